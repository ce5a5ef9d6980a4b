/*
 * Turns what PDF tools print about a finished book into values a test can compare. One path reads
 * the word-box markup into pages, lines and words with PagesOfBboxLayout, sorts them into columns
 * with BodyColumns and joins them into headings and entries with BookBlockTexts. The other reads
 * JSON through ParseJson, from which OutlineOf and PageLabelsOf take the bookmarks and the page
 * labels. The paths meet in BookBlockTexts, which needs one folio per page as text, the form
 * PageLabelsOf returns.
 */
#include "tests/book/book_reading.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cstdlib>

namespace torv::testing {
namespace {

// Decodes in a single pass, so decoded text is not decoded again: "&amp;lt;" gives "&lt;", not
// "<".
std::string Unescaped(std::string_view text) {
  static const std::pair<std::string_view, char> kEntities[] = {
      {"&amp;", '&'}, {"&lt;", '<'}, {"&gt;", '>'}, {"&quot;", '"'}, {"&apos;", '\''}};
  std::string out;
  for (size_t i = 0; i < text.size(); ++i) {
    bool replaced = false;
    for (const auto& [entity, c] : kEntities) {
      if (text.substr(i, entity.size()) == entity) {
        out += c;
        // One less than the entity's length, because the loop's own ++i takes the last step.
        i += entity.size() - 1;
        replaced = true;
        break;
      }
    }
    if (!replaced) out += text[i];
  }
  return out;
}

// A missing attribute reads as 0. The number needs no end position, as strtod stops at the closing
// quote.
double Attribute(std::string_view tag, std::string_view name) {
  size_t at = tag.find(std::string(name) + "=\"");
  if (at == std::string_view::npos) return 0;
  return std::strtod(std::string(tag.substr(at + name.size() + 2)).c_str(), nullptr);
}

Box BoxOf(std::string_view tag) {
  return {Attribute(tag, "xMin"), Attribute(tag, "yMin"), Attribute(tag, "xMax"),
          Attribute(tag, "yMax")};
}

// Recursive descent over one shared cursor, at_: Value() and String() start on the first character
// of their piece and leave at_ just past it.
class JsonReader {
 public:
  explicit JsonReader(std::string_view text) : text_(text) {}

  Json Value() {
    Skip();
    Json value;
    if (at_ >= text_.size()) return Fail();
    char c = text_[at_];
    if (c == '{') {
      value.kind = Json::Kind::kObject;
      ++at_;
      // The comma operator skips white space before each test, so "{ }" ends at once. Commas are
      // optional here and in arrays; a missing or trailing one is not reported.
      while (Skip(), at_ < text_.size() && text_[at_] != '}') {
        Json key = Value();
        Skip();
        if (at_ >= text_.size() || text_[at_] != ':') return Fail();
        ++at_;
        // Of duplicate keys the last one wins.
        value.members[key.text] = Value();
        Skip();
        if (at_ < text_.size() && text_[at_] == ',') ++at_;
      }
      ++at_;
    } else if (c == '[') {
      value.kind = Json::Kind::kArray;
      ++at_;
      while (Skip(), at_ < text_.size() && text_[at_] != ']') {
        value.items.push_back(Value());
        Skip();
        if (at_ < text_.size() && text_[at_] == ',') ++at_;
      }
      ++at_;
    } else if (c == '"') {
      value.kind = Json::Kind::kString;
      value.text = String();
    } else if (text_.substr(at_, 4) == "true" || text_.substr(at_, 5) == "false") {
      value.kind = Json::Kind::kBool;
      value.boolean = c == 't';
      at_ += value.boolean ? 4 : 5;
    } else if (text_.substr(at_, 4) == "null") {
      // The value stays default-constructed, so an explicit null looks the same as a key that
      // operator[] doesn't find.
      at_ += 4;
    } else {
      value.kind = Json::Kind::kNumber;
      char* end = nullptr;
      // strtod needs a terminated string, which a view doesn't promise; the cap of 40 characters
      // avoids copying the rest of the document for each number.
      std::string rest(text_.substr(at_, 40));
      value.number = std::strtod(rest.c_str(), &end);
      if (end == rest.c_str()) return Fail();
      at_ += static_cast<size_t>(end - rest.c_str());
    }
    return value;
  }

 private:
  void Skip() {
    while (at_ < text_.size() && std::isspace(static_cast<unsigned char>(text_[at_]))) ++at_;
  }
  // Moving the cursor to the end makes the loops of all enclosing values stop, so a malformed text
  // ends the parse. The callers may still report further failures on the way out.
  Json Fail() {
    ADD_FAILURE() << "not JSON at " << at_;
    at_ = text_.size();
    return {};
  }
  std::string String() {
    std::string out;
    for (++at_; at_ < text_.size() && text_[at_] != '"'; ++at_) {
      if (text_[at_] != '\\') {
        out += text_[at_];
        continue;
      }
      char e = text_[++at_];
      if (e == 'u') {
        unsigned code = static_cast<unsigned>(std::stoul(std::string(text_.substr(at_ + 1, 4)), nullptr, 16));
        // Stops on the last hex digit; the loop's ++at_ moves past it.
        at_ += 4;
        if (code < 0x80) {
          out += static_cast<char>(code);
        } else if (code < 0x800) {
          out += static_cast<char>(0xC0 | (code >> 6));
          out += static_cast<char>(0x80 | (code & 0x3F));
        } else {
          out += static_cast<char>(0xE0 | (code >> 12));
          out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
          out += static_cast<char>(0x80 | (code & 0x3F));
        }
      } else {
        out += e == 'n' ? '\n' : e == 't' ? '\t' : e;
      }
    }
    ++at_;
    return out;
  }

  std::string_view text_;
  size_t at_ = 0;
};

OutlineEntry EntryOf(const Json& item) {
  OutlineEntry entry{item["title"].text, static_cast<int>(item["destpageposfrom1"].number), {}};
  for (const Json& kid : item["kids"].items) entry.kids.push_back(EntryOf(kid));
  return entry;
}

}  // namespace

std::string TextLine::Text() const {
  std::string text;
  for (const std::string& word : words) text += (text.empty() ? "" : " ") + word;
  return text;
}

// Follows the opening tags in document order and ignores closing ones: a line belongs to the last
// page seen and a word to the last line seen.
std::vector<BookPage> PagesOfBboxLayout(std::string_view html) {
  std::vector<BookPage> pages;
  size_t at = 0;
  while ((at = html.find('<', at)) != std::string_view::npos) {
    size_t end = html.find('>', at);
    if (end == std::string_view::npos) break;
    std::string_view tag = html.substr(at, end - at + 1);
    if (tag.starts_with("<page ")) {
      pages.push_back({Attribute(tag, "width"), Attribute(tag, "height"), {}});
    } else if (tag.starts_with("<line ") && !pages.empty()) {
      pages.back().lines.push_back({BoxOf(tag), {}, {}});
    } else if (tag.starts_with("<word ") && !pages.empty() && !pages.back().lines.empty()) {
      size_t close = html.find("</word>", end);
      TextLine& line = pages.back().lines.back();
      line.words.push_back(Unescaped(html.substr(end + 1, close - end - 1)));
      line.word_boxes.push_back(BoxOf(tag));
    }
    at = end + 1;
  }
  return pages;
}

const Json& Json::operator[](const std::string& key) const {
  // Static, so the returned reference stays valid and lookups can be chained through absent keys.
  static const Json kNull;
  auto found = members.find(key);
  return found == members.end() ? kNull : found->second;
}

Json ParseJson(std::string_view text) { return JsonReader(text).Value(); }

std::vector<OutlineEntry> OutlineOf(const Json& qpdf) {
  std::vector<OutlineEntry> entries;
  for (const Json& item : qpdf["outlines"].items) entries.push_back(EntryOf(item));
  return entries;
}

// The lines of the columns, column by column and top to bottom, without the head line and,
// on the opening page, without the title and the headnote across the type area.
std::vector<std::vector<TextLine>> BodyColumns(const BookPage& page, const BookGeometry& geometry,
                                           int folio) {
  // y grows downwards. Each line wider than a column, at or below the current top, pushes the top
  // down to its own bottom edge, so the second loop drops that line and what stands above it.
  double body_top = geometry.BodyTop() - kTolerance;
  for (const TextLine& line : page.lines) {
    if (line.box.y0 >= body_top && line.box.x1 - line.box.x0 > geometry.ColumnWidth() + kTolerance) {
      body_top = std::max(body_top, line.box.y1);
    }
  }
  std::vector<std::vector<TextLine>> columns(static_cast<size_t>(geometry.columns));
  for (const TextLine& line : page.lines) {
    if (line.box.y0 < body_top) continue;
    int column = static_cast<int>((line.box.x0 - geometry.TypeLeft(folio) + kTolerance) /
                                  (geometry.ColumnWidth() + geometry.column_gap));
    columns[static_cast<size_t>(std::clamp(column, 0, geometry.columns - 1))].push_back(line);
  }
  // Top to bottom by the middle of each line; pieces of one printed line (the tools may cut it
  // where a wide space or another face begins, each with its own box) left to right.
  auto middle = [](const TextLine& line) { return (line.box.y0 + line.box.y1) / 2; };
  for (auto& column : columns) {
    std::stable_sort(column.begin(), column.end(), [&](const TextLine& a, const TextLine& b) {
      return middle(a) < middle(b);
    });
    // Kept out of the comparator because overlapping is not transitive, which a sort's ordering
    // must be. Each piece moves left past neighbours whose box spans its middle, until one starts
    // further left.
    for (size_t i = 1; i < column.size(); ++i) {
      for (size_t j = i; j > 0; --j) {
        const Box& above = column[j - 1].box;
        bool same_line = middle(column[j]) < above.y1 && middle(column[j]) > above.y0;
        if (!same_line || above.x0 < column[j].box.x0) break;
        std::swap(column[j - 1], column[j]);
      }
    }
  }
  return columns;
}

// Each range labels every page to the end and the next overwrites its tail, so ranges must come in
// ascending order. With 5 pages, a range at 0 from 1 and one at 2 from 10 give 1, 2, 10, 11, 12.
std::vector<std::string> PageLabelsOf(const Json& qpdf, int pages) {
  std::vector<std::string> labels(static_cast<size_t>(pages));
  for (const Json& range : qpdf["pagelabels"].items) {
    int first = static_cast<int>(range["index"].number);
    const Json& label = range["label"];
    EXPECT_EQ(label["/S"].text, "/D") << "not a decimal page label";
    // Without a start value, numbering begins at 1.
    double start = label["/St"].kind == Json::Kind::kNumber ? label["/St"].number : 1;
    for (int page = first; page < pages; ++page) {
      labels[static_cast<size_t>(page)] = std::to_string(static_cast<int>(start) + page - first);
    }
  }
  return labels;
}

namespace {

// Headings hold capitals only (ASCII and Latin-1), and no figure; "[—?—]" heads the surname-less
// group.
bool IsHeadingText(const std::string& text) {
  std::string name = text.substr(0, text.find(" (cont.)"));
  if (name == "[\u2014?\u2014]") return true;
  bool letter = false;
  for (size_t i = 0; i < name.size(); ++i) {
    unsigned char c = static_cast<unsigned char>(name[i]);
    if (std::isdigit(c) || std::islower(c)) return false;
    // In UTF-8 the small Latin-1 letters are 0xC3 followed by 0xA0 or more: é (0xC3 0xA9) rules a
    // heading out, É (0xC3 0x89) doesn't.
    if (c == 0xC3 && i + 1 < name.size() && static_cast<unsigned char>(name[i + 1]) >= 0xA0) {
      return false;
    }
    letter = letter || std::isupper(c) || c >= 0x80;
  }
  return letter;
}

}  // namespace

// The block list runs on across columns and pages, so a turned line at the top of a column still
// joins the entry begun before it. A repeated "(cont.)" heading becomes a block of its own.
std::vector<BookBlockText> BookBlockTexts(const std::vector<BookPage>& pages,
                                          const std::vector<std::string>& folios,
                                          const BookGeometry& geometry) {
  std::vector<BookBlockText> blocks;
  for (size_t p = 0; p < pages.size() && p < folios.size(); ++p) {
    int folio = std::atoi(folios[p].c_str());
    std::vector<std::vector<TextLine>> columns = BodyColumns(pages[p], geometry, folio);
    for (size_t c = 0; c < columns.size(); ++c) {
      double left = geometry.ColumnLeft(folio, static_cast<int>(c));
      const TextLine* previous = nullptr;
      for (const TextLine& line : columns[c]) {
        double middle = (line.box.y0 + line.box.y1) / 2;
        // A further piece of the same printed line is joined on, wherever it starts; otherwise
        // capitals after a wide space could pass for a heading.
        bool piece = previous != nullptr && middle < previous->box.y1 && middle > previous->box.y0;
        previous = &line;
        std::string text = line.Text();
        if (!piece && IsHeadingText(text)) {
          blocks.push_back({true, text});
        } else if (blocks.empty()) {
          // Text before the first heading belongs to no block and is dropped.
          continue;
        } else if (!piece && line.box.x0 - left < 1.5 * geometry.font_size) {
          blocks.push_back({false, text});
        } else {
          blocks.back().text += " " + text;
        }
      }
    }
  }
  return blocks;
}

}  // namespace torv::testing
