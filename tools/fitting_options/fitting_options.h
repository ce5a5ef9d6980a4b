// The option file TORVRIDX.OPT that a written database starts with: the program's default index
// options with the name column narrowed so that the whole index of one report type fits the
// forms width, and F5 asks no width question and the screen shows the references.
#pragma once

#include <string>

namespace torv::tools {

// The forms width of the default settings block.
inline constexpr int kDefaultFormsWidth = 80;

// The name field width NW with which the default options' columns and the reference column of
// report type report_type (1 to 10) fill the page of forms_width between the default margins:
// the defaults show both dates as years, relationship labels and an inside margin of 8, so an
// Ancestor Report at 80 columns gets NW 33 (33 + 6 + 6 + 12 + 11 + 4 = 72 = 80 - 8).
int FittingNameWidth(int forms_width, int report_type);

// The 42 bytes of that option file.
std::string FittingOptionFileBytes(int forms_width, int report_type);

}  // namespace torv::tools
