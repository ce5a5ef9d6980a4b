// The option file TORVRIDX.OPT that the demo starts with: the program's default index options
// with a name column of 33, so that the sample's whole index fits an 80-column page and screen.
#pragma once

#include <string>

namespace torv::sample {

// The columns the defaults show take NW + 6 (birth year) + 6 (death year) + 12 (relationship) +
// 11 (an Ancestor Report's references) + 4 = NW + 39 characters; the default page of 80 with
// its inside margin of 8 leaves 72, so NW is 33 (the default 40 asks for a page of 87).
inline constexpr int kSampleNameWidth = 33;

std::string SampleOptionFileBytes();

}  // namespace torv::sample
