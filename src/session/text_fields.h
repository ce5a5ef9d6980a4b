// Texts of fixed width, as the settings block stores them and the fields show them: stored names
// keep their length, new values are left-justified into them, and trailing blanks are padding.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace torv {

// "a"-"z" to "A"-"Z"; every other byte unchanged.
inline char UpperChar(char c) { return (c >= 'a' && c <= 'z') ? static_cast<char>(c - 32) : c; }
// A stored file name as opened: trailing blanks are not part of the name.
std::string TrimmedName(std::string_view stored);
// Left-justifies text into stored, keeping stored's length (padded with blanks or cut).
void LeftJustifyInto(std::string& stored, std::string_view text);
// Right-aligns text in width columns (blanks in front); a longer text keeps its last width bytes.
std::string RightAligned(std::string_view text, size_t width);
// RightAligned into `column`, in place: its length is the width.
void RightAlignInto(std::string& column, std::string_view text);

}  // namespace torv
