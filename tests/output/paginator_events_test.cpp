// The paginator alone, lines in and page events out, without a console or a channel: margins by
// page side, skipped pages, the foot and the eject, and what it leaves out once the sink says the
// user has given up.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "output/pagination.h"

namespace torv {
namespace {

// Records every event as a string: "L|<line>", "E|<eject>", "P" for a pause at the top of a
// page. Keyboard tests are counted; one of them may give up, one may ask for a pause at the next
// page.
class RecordingSink : public PageSink {
 public:
  void Line(std::string_view page_line) override {
    events.push_back("L|" + std::string(page_line));
  }
  void Eject(std::string_view eject) override { events.push_back("E|" + std::string(eject)); }
  PauseRequest TestKeyboard() override {
    ++keyboard_tests;
    if (give_up_at_test == keyboard_tests) abandoned = true;
    return pause_at_test == keyboard_tests ? PauseRequest::kAtNextPage : PauseRequest::kNone;
  }
  PauseRequest PauseAtTopOfPage() override {
    events.emplace_back("P");
    return PauseRequest::kNone;
  }
  bool Abandoned() const override { return abandoned; }

  std::vector<std::string> Lines() const {
    std::vector<std::string> lines;
    for (const std::string& event : events) {
      if (event.starts_with("L|")) lines.push_back(event.substr(2));
    }
    return lines;
  }

  std::vector<std::string> events;
  int keyboard_tests = 0;
  int give_up_at_test = 0;
  int pause_at_test = 0;
  bool abandoned = false;
};

// Ten-line pages, text 10 wide, margins 3 (odd) and 1 (even), one blank line above the heading
// and one below, a page number above two bottom lines.
PageLayout SmallLayout() {
  PageLayout layout;
  layout.forms_length = 10;
  layout.text_width = 10;
  layout.inside_margin = 3;
  layout.outside_margin = 1;
  layout.top_lines = 1;
  layout.heading_lines = 1;
  layout.foot_lines = 1;
  layout.bottom_lines = 2;
  layout.page_numbers = true;
  layout.ejects = true;
  layout.eject = "\f";
  return layout;
}

TEST(Paginator, LaterPagesGetTheirHeadingFootPageNumberAndEject) {
  RecordingSink sink;
  Paginator pages(SmallLayout(), {}, 2, sink);
  for (const char* text : {"a", "b", "c"}) pages.PrintLine(text);
  // Page 2 (even, margin 1): blank, the (empty) heading, blank, a, b, c; the page is full after
  // line 6 (10 - 2 - 2 - 1 = 5): the first foot line holds only the margin, then "Page" at
  // (10 - 9) / 2 rounded to even and at least 1, then the eject.
  std::string blank = " " + std::string(10, ' ');
  std::vector<std::string> expected = {blank, blank, blank, " a", " b", " c", " ", " Page 2    "};
  EXPECT_EQ(sink.Lines(), expected);
  EXPECT_EQ(sink.events.back(), "E|\f");
  EXPECT_EQ(pages.page_number(), 3);
  EXPECT_EQ(pages.line_on_page(), -1);
  EXPECT_EQ(sink.keyboard_tests, 8) << "after every line laid out";
}

TEST(Paginator, PageSideSwapsMarginsAndSkipsUnwantedPages) {
  struct Case {
    int16_t page;
    int outside_margin;
    PageRange range;
    int margin;  // -1: the page is skipped
  };
  const Case cases[] = {
      {37, 2, {37, false, false}, 3},  {38, 2, {37, false, false}, 2},
      {38, 0, {37, false, false}, 3},  {36, 2, {37, false, false}, -1},
      {38, 2, {37, true, false}, -1},  {39, 2, {37, false, true}, -1},
      {-3, 2, {-2, false, false}, -1}, {-3, 2, {-4, false, false}, 3},
  };
  for (const Case& c : cases) {
    PageLayout layout = SmallLayout();
    layout.outside_margin = c.outside_margin;
    layout.top_lines = layout.heading_lines = 0;
    RecordingSink sink;
    Paginator pages(layout, c.range, c.page, sink);
    pages.PrintLine("x");
    std::vector<std::string> lines = sink.Lines();
    if (c.margin < 0) {
      EXPECT_TRUE(lines.empty()) << c.page;
      EXPECT_EQ(sink.keyboard_tests, 2) << "a skipped page still tests the keyboard";
      continue;
    }
    ASSERT_EQ(lines.size(), 2u) << c.page;
    EXPECT_EQ(lines[1], std::string(static_cast<size_t>(c.margin), ' ') + "x") << c.page;
  }
}

// A wait byte in the eject text pauses before the next page; the text after it never goes out.
TEST(Paginator, EjectTextStopsAtTheWaitByte) {
  bool waits = false;
  EXPECT_EQ(EjectText("\f\xFEXYZ", &waits), "\f");
  EXPECT_TRUE(waits);
  EXPECT_EQ(EjectText("\f", &waits), "\f");
  EXPECT_FALSE(waits);

  PageLayout layout = SmallLayout();
  layout.forms_length = 20;  // room for the first page's heading
  layout.waits_for_sheets = true;
  RecordingSink sink;
  Paginator pages(layout, {}, 1, sink);
  pages.BeginIndexPages("T", "H");
  pages.PrintLine("a");
  pages.EndPage();
  ASSERT_GE(sink.events.size(), 2u);
  EXPECT_EQ(sink.events[sink.events.size() - 2], "E|\f");
  EXPECT_EQ(sink.events.back(), "P");
}

// Once the user gives up, nothing more is written: the line after it, the foot and the eject are
// laid out (the page still closes) but not sent, and the keyboard is not tested again.
TEST(Paginator, NothingIsSentAfterTheUserGivesUp) {
  RecordingSink sink;
  sink.give_up_at_test = 4;  // after the first index line of page 1
  Paginator pages(SmallLayout(), {}, 1, sink);
  for (const char* text : {"a", "b", "c"}) pages.PrintLine(text);
  pages.EndPage();
  EXPECT_EQ(sink.Lines().size(), 4u);
  EXPECT_EQ(sink.Lines().back(), "   a");
  EXPECT_EQ(sink.keyboard_tests, 4);
  EXPECT_EQ(pages.page_number(), 2);
}

// A keyboard test that asks for a pause at the next page gets it once, after the page's eject
// and before anything of the next page.
TEST(Paginator, APauseAskedForAtAKeyboardTestComesAtTheTopOfTheNextPage) {
  RecordingSink sink;
  sink.pause_at_test = 4;  // after "a"
  Paginator pages(SmallLayout(), {}, 2, sink);
  for (const char* text : {"a", "b", "c", "d", "e", "f", "g", "h"}) pages.PrintLine(text);
  std::vector<std::string> expected_tail = {"E|\f", "P", "L|   " + std::string(10, ' ')};
  auto pause = std::find(sink.events.begin(), sink.events.end(), "P");
  ASSERT_NE(pause, sink.events.end());
  EXPECT_EQ(std::vector<std::string>(pause - 1, pause + 2), expected_tail);
  EXPECT_EQ(std::count(sink.events.begin(), sink.events.end(), "P"), 1);
}

}  // namespace
}  // namespace torv
