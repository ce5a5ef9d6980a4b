// Laying index lines out in pages: lines in, page events out. A Paginator knows the page layout
// (forms length, margins that swap between odd and even pages, headings, feet with page numbers,
// ejects) and the range of pages wanted; it counts every page, writes nothing of a page outside
// the range, and tells a PageSink what to send. It knows nothing of keys, screens or channels: the
// sink writes, tests the keyboard and pauses, answering whether the next page begins after a
// pause, and says when the user has given up. The sink never calls back into the paginator.
//
// A page: not begun (line -1), begun (line 0, the heading laid out), lines counted from 1, full
// once a line passes L - BB - 2 - (BF with page numbers), then the foot (blank lines, the
// page-number line, the eject) and closed (line -1, the page number one up).
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "output/line_text.h"

namespace torv {

struct PageLayout {
  int forms_length = 0;    // L, lines per page, for every destination
  int text_width = 0;      // T, between the margins
  int inside_margin = 0;   // IMG: the left margin of odd pages, and of every page without OMG
  int outside_margin = 0;  // OMG: the left margin of even pages; 0 keeps IMG on every page
  int top_lines = 0;       // BT, blank lines above a page's heading
  int heading_lines = 0;   // BH, blank lines below the column heading
  int foot_lines = 0;      // BF, blank lines above the page number
  int bottom_lines = 0;    // BB, lines below the foot
  bool page_numbers = false;
  bool ejects = false;            // pages end with the eject text (not on the screen)
  std::string eject;              // the printer's eject text, up to any wait byte in it
  bool waits_for_sheets = false;  // the eject text held a wait byte: pause before each next page
};

struct PageRange {
  int16_t first_page = 0;  // pages numbered lower are laid out but not written
  bool odd_only = false;
  bool even_only = false;
};

// The blanks before every line of a page: IMG on odd pages, OMG on even ones, and IMG on every
// page when OMG is 0.
int LeftMargin(const PageLayout& layout, bool even_page);

// The eject text of the printer's fourth control text: what precedes a wait byte (254), which
// itself is never sent; `waits` tells whether it held one.
std::string EjectText(std::string_view control_text, bool* waits);

// What a keyboard test or a pause asks of the pages that follow.
enum class PauseRequest { kNone, kAtNextPage };

class PageSink {
 public:
  virtual ~PageSink() = default;
  // One line of a written page: the margin's blanks and the text, at most 255 characters.
  virtual void Line(std::string_view page_line) = 0;
  // The eject text at the end of a written page that has room left for it.
  virtual void Eject(std::string_view eject) = 0;
  // After every line laid out while printing goes on, written or skipped: the keyboard test.
  virtual PauseRequest TestKeyboard() = 0;
  // A written page is complete (its foot and eject laid out), unless the user gave up.
  virtual void PageEnd() {}
  // A page was closed with a pause asked for before the next one.
  virtual PauseRequest PauseAtTopOfPage() = 0;
  // Whether the user has given up: nothing more is written, and the page ends without eject.
  virtual bool Abandoned() const = 0;
};

class Paginator {
 public:
  Paginator(const PageLayout& layout, const PageRange& range, int16_t first_page_number,
            PageSink& sink);

  // The first page: BT blank lines, the product name and the title centred, a blank line, the
  // column heading and BH blank lines. The page may end within it when the forms are short.
  void BeginIndexPages(std::string_view title, std::string_view heading);
  // An index line of `text` (its length is the line's length), beginning a page first when none
  // is begun and ending the page when it is full.
  void PrintLine(std::string_view text);
  // Writes the foot of the current page and closes it.
  void EndPage();
  // The next page begins only after a pause: a keyboard test outside the pages asked for it.
  void PauseAtNextPage() { pause_at_next_page_ = true; }

  int16_t page_number() const { return page_number_; }
  int16_t line_on_page() const { return line_on_page_; }

 private:
  void SetPageSide();
  void BeginPage();
  // Lays out one line: counted, written unless the page is skipped or printing was given up,
  // followed by the keyboard test. True when printing had been given up before the line.
  bool Emit(std::string_view text);
  void EmitBlank(int length) { Emit(blanks_.First(length)); }
  // A blank line of the foot.
  void FootLine();
  void CentredLine(std::string_view text);
  void PageNumberLine();
  void Eject();
  void ClosePage();
  int LastLineBeforeFull() const;

  PageLayout layout_;
  PageRange range_;
  PageSink& sink_;
  std::string heading_;
  int16_t page_number_;
  int16_t line_on_page_ = -1;
  int left_margin_ = 0;  // the page's, within the line
  bool skip_page_ = false;
  bool pause_at_next_page_ = false;
  int foot_length_ = 0;  // the first blank line of a foot holds only the margin, the others T
  LineText text_;        // the product name, title and page-number lines as they are composed
  LineText blanks_;      // never written
  std::string page_line_;
};

}  // namespace torv
