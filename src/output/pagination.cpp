#include "output/pagination.h"

#include <algorithm>
#include <limits>

#include "session/number_text.h"

namespace torv {
namespace {

constexpr std::string_view kProductName = "Torvane";
constexpr std::string_view kPageWord = "Page";
constexpr int kPageNumberOffset = 5;  // from "Page" to the number
constexpr int kPageNumberWidth = 4;
constexpr char kWaitByte = '\xFE';

}  // namespace

std::string EjectText(std::string_view control_text, bool* waits) {
  size_t mark = control_text.find(kWaitByte);
  *waits = mark != std::string_view::npos;
  return std::string(control_text.substr(0, mark));
}

int LeftMargin(const PageLayout& layout, bool even_page) {
  return (layout.outside_margin == 0 || !even_page) ? layout.inside_margin : layout.outside_margin;
}

Paginator::Paginator(const PageLayout& layout, const PageRange& range, int16_t first_page_number,
                     PageSink& sink)
    : layout_(layout), range_(range), sink_(sink), page_number_(first_page_number) {
  page_line_.reserve(kLineTextLength);
}

void Paginator::SetPageSide() {
  bool even = page_number_ % 2 == 0;
  // The page's lines all start with its margin, kept in page_line_ from line to line.
  left_margin_ = std::clamp(LeftMargin(layout_, even), 0, kLineTextLength);
  page_line_.assign(static_cast<size_t>(left_margin_), ' ');
  skip_page_ =
      page_number_ < range_.first_page || (range_.odd_only && even) || (range_.even_only && !even);
}

void Paginator::BeginIndexPages(std::string_view title, std::string_view heading) {
  heading_ = heading;
  SetPageSide();
  line_on_page_ = 0;
  for (int i = 0; i < layout_.top_lines; ++i) PrintLine(blanks_.First(0));
  CentredLine(kProductName);
  CentredLine(title);
  PrintLine(blanks_.First(0));
  text_.Put(1, heading_);
  PrintLine(text_.First(layout_.text_width));
  text_.Blank();
  for (int i = 0; i < layout_.heading_lines; ++i) PrintLine(blanks_.First(layout_.text_width));
}

// On a page too narrow for the text it starts at position 1, and the line grows to keep it whole.
void Paginator::CentredLine(std::string_view text) {
  int width = layout_.text_width;
  int position = std::max((width - static_cast<int>(text.size())) / 2, 1);
  text_.Put(position, text);
  PrintLine(text_.First(std::max(width, position + static_cast<int>(text.size()) - 1)));
  text_.Blank();
}

// The heading of every page after the first. The forms are never shorter than a heading, an
// index line and the foot (the print refuses such settings), so a page cannot end within it.
void Paginator::BeginPage() {
  SetPageSide();
  line_on_page_ = 0;
  int width = layout_.text_width;
  for (int i = 0; i < layout_.top_lines; ++i) EmitBlank(width);
  LineText heading;
  heading.Put(1, heading_);
  Emit(heading.First(width));
  for (int i = 0; i < layout_.heading_lines; ++i) EmitBlank(width);
}

void Paginator::PrintLine(std::string_view text) {
  if (line_on_page_ < 0) BeginPage();
  bool abandoned = Emit(text);
  if (!abandoned && line_on_page_ > LastLineBeforeFull()) EndPage();
}

bool Paginator::Emit(std::string_view text) {
  ++line_on_page_;
  bool abandoned = sink_.Abandoned();
  if (!abandoned) {
    if (!skip_page_) {
      page_line_.resize(static_cast<size_t>(left_margin_));
      page_line_.append(text.substr(0, static_cast<size_t>(kLineTextLength - left_margin_)));
      sink_.Line(page_line_);
    }
    if (!sink_.Abandoned() && sink_.TestKeyboard() == PauseRequest::kAtNextPage) {
      pause_at_next_page_ = true;
    }
  }
  return abandoned;
}

void Paginator::EndPage() {
  const int length = layout_.forms_length;
  const int bottom = layout_.bottom_lines;
  if (!skip_page_) {
    foot_length_ = 0;
    if (layout_.page_numbers) {
      while (line_on_page_ < length - bottom - layout_.foot_lines - 1) FootLine();
      while (line_on_page_ < length - bottom - 1) FootLine();
      PageNumberLine();
    } else {
      while (line_on_page_ < length - bottom) FootLine();
    }
    if (layout_.ejects && !sink_.Abandoned()) Eject();
    if (!sink_.Abandoned()) sink_.PageEnd();
  }
  ClosePage();
  if (pause_at_next_page_) {
    pause_at_next_page_ = sink_.PauseAtTopOfPage() == PauseRequest::kAtNextPage;
  }
}

void Paginator::FootLine() {
  EmitBlank(foot_length_);
  foot_length_ = layout_.text_width;
}

// "Page" centred, the number five positions after it, written whole with its sign.
void Paginator::PageNumberLine() {
  int x = static_cast<int>(RoundHalfEven((layout_.text_width - 9) / 2.0));
  x = std::max(x, 1);
  std::string number = IntText(page_number_);
  text_.Blank();
  text_.Put(x, kPageWord);
  text_.Put(x + kPageNumberOffset, number);
  int number_width = std::max(kPageNumberWidth, static_cast<int>(number.size()));
  Emit(text_.First(x + kPageNumberOffset + number_width));
  text_.Blank();
  foot_length_ = layout_.text_width;
}

void Paginator::Eject() {
  if (layout_.waits_for_sheets) pause_at_next_page_ = true;
  if (line_on_page_ >= layout_.forms_length) return;
  if (!layout_.eject.empty()) {
    sink_.Eject(layout_.eject);
    return;
  }
  while (line_on_page_ < layout_.forms_length) FootLine();
}

void Paginator::ClosePage() {
  line_on_page_ = -1;
  // The count stops at the largest page number rather than turn negative, which would skip
  // every page that follows as lying before the first page to print.
  if (page_number_ < std::numeric_limits<int16_t>::max()) ++page_number_;
}

int Paginator::LastLineBeforeFull() const {
  return layout_.forms_length - layout_.bottom_lines - 2 -
         (layout_.page_numbers ? layout_.foot_lines : 0);
}

}  // namespace torv
