#include "index/chart_reference.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "datafiles/database_files.h"
#include "session/number_text.h"

namespace torv {

ChartReference ChartReferenceOf(double ancestor_number) {
  double a = std::fabs(ancestor_number);
  int g = AncestorGeneration(a);
  int k = g - g % 4;  // charts begin every fourth generation
  double root = a;
  for (int step = 0; step < g - k; ++step) root = (root - IsOdd(root)) * 0.5;
  double chart = root - std::ldexp(1.0, k) + 1;
  // a − (root − 1) × 2^(g − k), taken from a's last g − k binary digits so that it stays exact
  // for numbers too large for every unit to count.
  double chart_size = std::ldexp(1.0, g - k);
  double position = chart_size + std::fmod(a, chart_size);
  int64_t p = std::clamp<int64_t>(RoundHalfEven(position), INT16_MIN, INT16_MAX);
  return {IntText(k) + "-" + RealText(chart).substr(1) + " #" + IntText(p), g};
}

}  // namespace torv
