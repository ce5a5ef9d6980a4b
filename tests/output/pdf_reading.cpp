/*
 * Turns the output of the PDF tools, and expected text pages, into lists of lines that tests can
 * compare. Laid-out text goes through TextPages and then AsLaidOutText, which keeps the wording
 * and columns but not the exact line numbers. Word boxes go through WordBoxes and
 * PagesFromWordBoxes, which uses the page geometry to put words back at their line and column.
 * Both routes end in Trimmed, so blanks at line ends and page ends never count.
 */
#include "tests/output/pdf_reading.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <sstream>

#include "platform/cp437.h"

namespace torv::testing {
namespace {

bool IsEmpty(const std::string& line) { return line.empty(); }

std::string Attribute(std::string_view tag, std::string_view name) {
  // The leading blank and the =" make the whole attribute name match, not the tail of a longer
  // one.
  std::string key = " " + std::string(name) + "=\"";
  size_t start = tag.find(key);
  if (start == std::string_view::npos) return "";
  start += key.size();
  return std::string(tag.substr(start, tag.find('"', start) - start));
}

std::string DecodeEntities(std::string_view text) {
  static constexpr std::pair<std::string_view, char> kEntities[] = {
      {"&amp;", '&'}, {"&lt;", '<'}, {"&gt;", '>'}, {"&quot;", '"'}, {"&apos;", '\''}};
  std::string decoded;
  // One pass that never rereads its own output: "&amp;lt;" becomes "&lt;", not "<". An unknown
  // entity is copied unchanged.
  for (size_t i = 0; i < text.size();) {
    bool replaced = false;
    for (const auto& [entity, character] : kEntities) {
      if (text.substr(i, entity.size()) == entity) {
        decoded.push_back(character);
        i += entity.size();
        replaced = true;
        break;
      }
    }
    if (!replaced) decoded.push_back(text[i++]);
  }
  return decoded;
}

std::u32string CodePoints(std::string_view utf8) {
  std::u32string code_points;
  while (!utf8.empty()) {
    size_t length = Utf8Length(utf8);
    char32_t code_point = U'?';
    DecodeOneUtf8(utf8.substr(0, length), &code_point);
    code_points.push_back(code_point);
    utf8.remove_prefix(length);
  }
  return code_points;
}

std::string Utf8(const std::u32string& code_points) {
  std::string text;
  for (char32_t code_point : code_points) AppendUtf8(text, code_point);
  return text;
}

void PlaceWord(std::vector<std::u32string>& lines, int line, int column, std::u32string word) {
  // Must come before the arithmetic below, where column - 1 joins an unsigned sum and a negative
  // value would wrap.
  if (line < 1 || column < 1) {
    ADD_FAILURE() << "\"" << Utf8(word) << "\" stands above or left of the page's first line";
    return;
  }
  if (lines.size() < static_cast<size_t>(line)) lines.resize(line);
  std::u32string& text = lines[line - 1];
  // Widths count code points, so an accented letter takes one cell. A 5-letter word at column 8
  // needs 7 + 5 = 12 cells.
  if (text.size() < column - 1 + word.size()) text.resize(column - 1 + word.size(), U' ');
  text.replace(column - 1, word.size(), word);
}

}  // namespace

std::vector<PageLines> TextPages(std::string_view text) {
  std::vector<PageLines> pages(1);
  std::string line;
  for (char c : text) {
    if (c == '\f') {
      if (!line.empty()) pages.back().push_back(line);
      line.clear();
      pages.emplace_back();
    } else if (c == '\n') {
      if (!line.empty() && line.back() == '\r') line.pop_back();
      pages.back().push_back(line);
      line.clear();
    } else {
      line.push_back(c);
    }
  }
  if (!line.empty()) pages.back().push_back(line);
  // A form feed opens a new page, so "a\n\fb\n\f" leaves an empty third one to drop. A last page
  // of blank lines holds empty strings and stays.
  if (pages.back().empty()) pages.pop_back();
  return pages;
}

PageLines Trimmed(const PageLines& page) {
  PageLines trimmed;
  for (const std::string& line : page) {
    // For an all-blank line npos + 1 wraps to 0, giving an empty line.
    trimmed.push_back(line.substr(0, line.find_last_not_of(' ') + 1));
  }
  while (!trimmed.empty() && IsEmpty(trimmed.back())) trimmed.pop_back();
  return trimmed;
}

PageLines AsLaidOutText(const PageLines& page) {
  PageLines text;
  for (const std::string& line : Trimmed(page)) {
    bool after_empty = !text.empty() && IsEmpty(text.back());
    // Drops leading blank lines and reduces each run to one: "", "a", "", "", "b" becomes "a", "",
    // "b".
    if (IsEmpty(line) && (text.empty() || after_empty)) continue;
    text.push_back(line);
  }
  return text;
}

std::vector<std::vector<WordBox>> WordBoxes(std::string_view html) {
  std::vector<std::vector<WordBox>> pages;
  for (size_t at = html.find('<'); at != std::string_view::npos; at = html.find('<', at + 1)) {
    std::string_view rest = html.substr(at);
    if (rest.rfind("<page ", 0) == 0) {
      pages.emplace_back();
    } else if (rest.rfind("<word ", 0) == 0 && !pages.empty()) {
      size_t tag_end = rest.find('>');
      std::string_view tag = rest.substr(0, tag_end);
      // Cut out before decoding, so a decoded "<" cannot pass for a tag.
      std::string_view word = rest.substr(tag_end + 1, rest.find("</word>") - tag_end - 1);
      pages.back().push_back({DecodeEntities(word), std::atof(Attribute(tag, "xMin").c_str()),
                              std::atof(Attribute(tag, "yMin").c_str()),
                              std::atof(Attribute(tag, "xMax").c_str()),
                              std::atof(Attribute(tag, "yMax").c_str())});
    }
  }
  return pages;
}

std::vector<PageLines> PagesFromWordBoxes(std::string_view html, const PdfPageGeometry& page) {
  std::vector<PageLines> pages;
  for (const std::vector<WordBox>& words : WordBoxes(html)) {
    std::vector<std::u32string> grid;
    for (const WordBox& word : words) {
      double middle = (word.y_min + word.y_max) / 2;
      int line = static_cast<int>(std::floor((middle - page.top) / page.line_height)) + 1;
      // Rounded, because a word's left edge may fall slightly either side of its column's edge.
      int column = static_cast<int>(std::lround((word.x_min - page.left) / page.pitch)) + 1;
      PlaceWord(grid, line, column, CodePoints(word.text));
    }
    PageLines lines;
    for (const std::u32string& line : grid) lines.push_back(Utf8(line));
    pages.push_back(Trimmed(lines));
  }
  return pages;
}

std::string PdfInfoField(std::string_view info, std::string_view field) {
  std::istringstream lines{std::string(info)};
  // The colon keeps a field from matching a longer name that starts the same way.
  std::string prefix = std::string(field) + ":";
  for (std::string line; std::getline(lines, line);) {
    if (line.rfind(prefix, 0) != 0) continue;
    size_t value = line.find_first_not_of(' ', prefix.size());
    return value == std::string::npos ? "" : line.substr(value);
  }
  return "";
}

}  // namespace torv::testing
