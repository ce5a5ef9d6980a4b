// The reference of an ancestor chart: ancestors are numbered by doubling (the subject is 1, the
// parents of n are 2n and 2n + 1) and every chart shows four generations, so a number names the
// generation of its chart's root, the chart among that generation's charts and the position on
// the chart: 100 is "4-10 #4".
#pragma once

#include <string>

namespace torv {

struct ChartReference {
  std::string text;    // K "-" M " #" P
  int generation = 0;  // the ancestor's generation g, for the relationship (−g, −g)
};

// The sign of the stored number is ignored.
ChartReference ChartReferenceOf(double ancestor_number);

}  // namespace torv
