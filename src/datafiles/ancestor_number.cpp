// AncestorNumber, 8 bytes: byte 7 the exponent e biased by 128 (0 means the value 0); bit 7 of
// byte 6 the sign; bytes 0-6, with that bit taken as 1, a 56-bit little-endian mantissa M. The
// value is M × 2^(e − 184), so 1.0 is 00 00 00 00 00 00 00 81.
#include <cmath>

#include "datafiles/database_files.h"
#include "datafiles/record_fields.h"

namespace torv {

double DecodeAncestorNumber(const uint8_t* bytes8) {
  int exponent = bytes8[7];
  if (exponent == 0) return 0;
  uint64_t mantissa = 0;
  for (int i = 6; i >= 0; --i) mantissa = (mantissa << 8) | bytes8[i];
  mantissa |= uint64_t{1} << 55;
  double magnitude = std::ldexp(static_cast<double>(mantissa), exponent - 184);
  return (bytes8[6] & 0x80) ? -magnitude : magnitude;
}

int AncestorGeneration(double ancestor_number) {
  double magnitude = std::fabs(ancestor_number);
  if (!(magnitude >= 2)) return 0;
  int exponent = 0;
  std::frexp(magnitude, &exponent);  // magnitude = f × 2^exponent with f in [0.5, 1)
  return exponent - 1;
}

}  // namespace torv
