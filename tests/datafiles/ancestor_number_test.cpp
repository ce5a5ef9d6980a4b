// The 8-byte AncestorNumber of ancestor chart references and its generation.
#include <gtest/gtest.h>

#include <array>

#include "datafiles/database_files.h"
#include "datafiles/record_fields.h"
#include "tools/dbwriter/database_writer.h"

namespace torv {
namespace {

// The last byte is the exponent and the top bit of the byte before it is the sign. The other bits
// are a fraction below a leading 1 that is not stored, so the value is 1.fraction times 2 to the
// power (last byte - 0x81). For 100 the exponent 0x87 gives 64 and 0x48 gives 1.5625.
TEST(AncestorNumber, BytesAreDecoded) {
  struct BytesCase {
    std::array<uint8_t, 8> bytes;
    double value;
  };
  const BytesCase cases[] = {
      {{0, 0, 0, 0, 0, 0, 0, 0x81}, 1.0},
      {{0, 0, 0, 0, 0, 0, 0, 0x82}, 2.0},
      {{0, 0, 0, 0, 0, 0, 0x40, 0x82}, 3.0},
      {{0, 0, 0, 0, 0, 0, 0x80, 0x81}, -1.0},
      {{0, 0, 0, 0, 0, 0, 0x48, 0x87}, 100.0},
      {{0, 0, 0, 0, 0, 0, 0, 0x80}, 0.5},
      {{0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0x7F, 0}, 0.0},    // exponent 0: the value 0
      {{1, 0, 0, 0, 0, 0, 0, 0xB8}, 36028797018963968.0 + 1},  // the mantissa's lowest bit
  };
  // At 2^55 neighbouring doubles are 8 apart, so the expected sum of the last case rounds to 2^55
  // itself.
  for (const BytesCase& c : cases) {
    EXPECT_EQ(DecodeAncestorNumber(c.bytes.data()), c.value) << c.value;
  }
}

TEST(AncestorNumber, WriterEncodesWhatTheReaderDecodes) {
  for (double value : {1.0, 2.0, 5.0, 15.0, 16.0, -16.0, 100.0, 256.0, 65535.0, 1e15, -3.5}) {
    std::array<uint8_t, 8> bytes = dbwriter::EncodeAncestorNumber(value);
    EXPECT_EQ(DecodeAncestorNumber(bytes.data()), value);
  }
  // The round trip would also pass if both sides shared a mistake, so two encodings are fixed byte
  // by byte.
  EXPECT_EQ(dbwriter::EncodeAncestorNumber(1.0),
            (std::array<uint8_t, 8>{0, 0, 0, 0, 0, 0, 0, 0x81}));
  EXPECT_EQ(dbwriter::EncodeAncestorNumber(0.0), (std::array<uint8_t, 8>{}));
}

// Negative numbers go by their magnitude, -5 like 5, and 0 gives generation 0. 1e15 lies between
// 2^49 and 2^50, hence 49.
TEST(AncestorNumber, GenerationIsTheHighestPowerOfTwoNotAboveIt) {
  const std::pair<double, int> cases[] = {{0, 0},  {1, 0},   {1.99, 0}, {2, 1},   {3, 1},
                                          {4, 2},  {5, 2},   {7, 2},    {8, 3},   {-5, 2},
                                          {-1, 0}, {100, 6}, {255, 7},  {256, 8}, {1e15, 49}};
  for (auto [number, generation] : cases) {
    EXPECT_EQ(AncestorGeneration(number), generation) << number;
  }
}

}  // namespace
}  // namespace torv
