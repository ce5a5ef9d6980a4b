#include "book/book_composer.h"

#include <cairo-pdf.h>
#include <pango/pangocairo.h>

#include <algorithm>
#include <cstdio>

#include "book/book_markup.h"
#include "entries/entry_text.h"
#include "filing/index_words.h"

namespace torv {
namespace {

// One line of a laid-out paragraph, valid while its layout is unchanged.
struct LineBox {
  // Borrowed from the layout without a reference: setting new text in the same layout frees it.
  PangoLayoutLine* line;
  double x;       // from the layout's left edge (indents included)
  double ascent;  // from the line's top to its baseline
  double height;
};

// Pango measures from the layout's top: a line starting at 14 with its baseline at 25 has an
// ascent of 11. A layout holds at least one line even for empty text, so the result is never empty
// and callers may take front().
std::vector<LineBox> LinesOf(PangoLayout* layout) {
  std::vector<LineBox> lines;
  PangoLayoutIter* it = pango_layout_get_iter(layout);
  do {
    PangoRectangle logical;
    pango_layout_iter_get_line_extents(it, nullptr, &logical);
    int baseline = pango_layout_iter_get_baseline(it);
    lines.push_back({pango_layout_iter_get_line_readonly(it), pango_units_to_double(logical.x),
                     pango_units_to_double(baseline - logical.y),
                     pango_units_to_double(logical.height)});
  } while (pango_layout_iter_next_line(it));
  pango_layout_iter_free(it);
  return lines;
}

double Height(const std::vector<LineBox>& lines, size_t count) {
  double height = 0;
  for (size_t i = 0; i < count && i < lines.size(); ++i) height += lines[i].height;
  return height;
}

class Composer {
 public:
  Composer(cairo_t* cr, const BookGeometry& page, const BookText& text, int first_folio,
           const std::vector<BookEntry>& entries)
      : cr_(cr), page_(page), text_(text), entries_(entries), folio_(first_folio) {
    context_ = pango_cairo_create_context(cr_);
    pango_cairo_context_set_resolution(context_, 72);
    // Hinting fits glyphs to a pixel grid, which a PDF has not; with it off, widths stay true at
    // whatever scale the page is shown.
    cairo_font_options_t* options = cairo_font_options_create();
    cairo_font_options_set_hint_style(options, CAIRO_HINT_STYLE_NONE);
    cairo_font_options_set_hint_metrics(options, CAIRO_HINT_METRICS_OFF);
    pango_cairo_context_set_font_options(context_, options);
    cairo_font_options_destroy(options);
    font_ = pango_font_description_new();
    pango_font_description_set_family(font_, text_.family.c_str());
    pango_font_description_set_absolute_size(font_, page_.font_size * PANGO_SCALE);
    body_ = NewLayout();
    heading_ = NewLayout();
    other_ = NewLayout();
    head_ = NewLayout();
    pango_layout_set_markup(body_, "Xg", -1);
    body_line_ = LinesOf(body_).front().height;
    indent_ = page_.font_size;
    hang_ = 2 * page_.font_size;
  }

  ~Composer() {
    for (PangoLayout* layout : {body_, heading_, other_, head_}) g_object_unref(layout);
    pango_font_description_free(font_);
    g_object_unref(context_);
  }

  int Run(const std::vector<BookBlock>& blocks, FirstPage first_page) {
    if (first_page == FirstPage::kRight && folio_ % 2 == 0) LeaveBlankPage();
    OpenPage();
    PlaceOpening();
    for (size_t b = 0; b < blocks.size(); ++b) {
      if (!balance_checked_) BalanceLastPage(blocks, b);
      Place(blocks[b]);
    }
    ClosePage();
    return pages_;
  }

 private:
  PangoLayout* NewLayout() {
    PangoLayout* layout = pango_layout_new(context_);
    pango_layout_set_font_description(layout, font_);
    pango_layout_set_wrap(layout, PANGO_WRAP_WORD_CHAR);
    return layout;
  }

  // The markup laid out at a width, its further lines `hang` points in. A line broken inside
  // a word gets no hyphen, which would read as part of a name or a reference; no ligature joins
  // marks or figures ("??" and "?!" are ligatures of some faces), nor, for one attribute where
  // every field would need its own, any other letters.
  std::vector<LineBox> Lay(PangoLayout* layout, const std::string& markup, double width,
                           double hang = 0) {
    pango_layout_set_width(layout, pango_units_from_double(width));
    pango_layout_set_indent(layout, pango_units_from_double(-hang));
    std::string text =
        "<span insert_hyphens=\"false\" font_features=\"liga=0, clig=0, dlig=0, hlig=0\">" +
        markup + "</span>";
    pango_layout_set_markup(layout, text.c_str(), -1);
    return LinesOf(layout);
  }

  // What placing blocks changes, so that a trial placement can be undone.
  struct PlacingState {
    int column;
    double y;
    bool column_empty;
    std::string first_surname, last_surname, group, letter;
    int letter_outline;
  };
  PlacingState Saved() const {
    return {column_,       y_,     column_empty_, first_surname_,
            last_surname_, group_, letter_,       letter_outline_};
  }
  void Restore(const PlacingState& state) {
    column_ = state.column;
    y_ = state.y;
    column_empty_ = state.column_empty;
    first_surname_ = state.first_surname;
    last_surname_ = state.last_surname;
    group_ = state.group;
    letter_ = state.letter;
    letter_outline_ = state.letter_outline;
  }

  // How the blocks from `from` on lie in what is left of this page's columns when the columns
  // end at `bottom`: whether they fit, and how far apart the columns' feet are (an empty column's
  // foot is its top). They are placed on trial, drawing nothing.
  struct Trial {
    bool fits;
    double spread;
    std::vector<double> feet;  // each column's
    std::vector<int> gaps;     // each column's blocks after its first
  };
  Trial TryOnThisPage(const std::vector<BookBlock>& blocks, size_t from, double bottom) {
    PlacingState state = Saved();
    double page_bottom = bottom_;
    trial_ = true;
    overflowed_ = false;
    trial_feet_.clear();
    trial_gaps_.assign(static_cast<size_t>(page_.columns), 0);
    bottom_ = bottom;
    for (size_t b = from; b < blocks.size() && !overflowed_; ++b) Place(blocks[b]);
    trial_feet_.push_back(y_);
    trial_feet_.resize(static_cast<size_t>(page_.columns), column_top_);
    auto [lowest, highest] = std::minmax_element(trial_feet_.begin(), trial_feet_.end());
    Trial trial{!overflowed_, *highest - *lowest, trial_feet_, trial_gaps_};
    trial_ = false;
    bottom_ = page_bottom;
    Restore(state);
    return trial;
  }

  // Once a page, in its first column: when the blocks left fit on it, it is the last page, and
  // its columns end at one height, as a typeset index's last page does: the lowest foot at
  // which they hold everything left, or a little lower down where the headings and paragraphs
  // that keep together leave the columns' feet closer.
  void BalanceLastPage(const std::vector<BookBlock>& blocks, size_t from) {
    balance_checked_ = true;
    if (page_.columns < 2 || column_ != 0) return;
    // Each block takes a line at least: more than the columns' lines cannot fit.
    double lines = page_.columns * (bottom_ - column_top_) / body_line_;
    if (static_cast<double>(blocks.size() - from) > lines) return;
    if (!TryOnThisPage(blocks, from, bottom_).fits) return;
    double low = y_;
    double high = bottom_;
    while (high - low > 0.05 * body_line_) {
      double middle = (low + high) / 2;
      (TryOnThisPage(blocks, from, middle).fits ? high : low) = middle;
    }
    double best = high;
    Trial best_trial = TryOnThisPage(blocks, from, high);
    for (double foot = high + 0.25 * body_line_;
         foot <= bottom_ && foot <= high + 4 * body_line_ && best_trial.spread > 0.5 * body_line_;
         foot += 0.25 * body_line_) {
      Trial trial = TryOnThisPage(blocks, from, foot);
      if (trial.fits && trial.spread < best_trial.spread) {
        best = foot;
        best_trial = std::move(trial);
      }
    }
    bottom_ = best;
    // What keeps together can leave a column shorter by a few lines: its blocks move apart, so
    // that it ends with the longest.
    double longest = *std::max_element(best_trial.feet.begin(), best_trial.feet.end());
    stretch_.assign(static_cast<size_t>(page_.columns), 0);
    for (size_t c = 0; c < stretch_.size(); ++c) {
      if (best_trial.gaps[c] > 0) stretch_[c] = (longest - best_trial.feet[c]) / best_trial.gaps[c];
    }
  }

  // Leaves opening_page_ set, so the page after it still counts as the opening one and gets no
  // running head.
  void LeaveBlankPage() {
    SetPageLabel();
    cairo_show_page(cr_);
    ++pages_;
    ++folio_;
  }

  void SetPageLabel() {
    cairo_pdf_surface_set_page_label(cairo_get_target(cr_), std::to_string(folio_).c_str());
  }

  void OpenPage() {
    SetPageLabel();
    bottom_ = page_.BodyBottom();
    balance_checked_ = false;
    stretch_.clear();
    stretched_ = 0;
    column_ = 0;
    y_ = column_top_ = page_.BodyTop();
    column_empty_ = true;
    first_surname_.clear();
    last_surname_.clear();
  }

  // The head is drawn before folio_ moves on, as the folio decides both the number shown and which
  // margin is the wide one.
  void ClosePage() {
    DrawHead();
    cairo_show_page(cr_);
    ++pages_;
    ++folio_;
    opening_page_ = false;
  }

  void NextColumn() {
    if (trial_) trial_feet_.push_back(y_);
    if (++column_ >= page_.columns && trial_) {
      overflowed_ = true;
      column_ = 0;
      y_ = column_top_;
    } else if (column_ >= page_.columns) {
      ClosePage();
      OpenPage();
    } else {
      stretched_ = 0;
      y_ = column_top_;
    }
    column_empty_ = true;
  }

  // The stretch a column's blocks were moved apart by takes no room.
  double Room() const { return bottom_ + stretched_ - y_; }
  double ColumnX() const { return page_.ColumnLeft(folio_, column_); }

  void Draw(const LineBox& line, double x) {
    if (!trial_) {
      cairo_move_to(cr_, x + line.x, y_ + line.ascent);
      pango_cairo_show_layout_line(cr_, line.line);
    }
    y_ += line.height;
  }

  void Note(const std::string& surname) {
    if (first_surname_.empty()) first_surname_ = surname;
    last_surname_ = surname;
  }

  // The title and the headnote across the type area; the headnote runs on over pages if it
  // must. The columns start beneath them.
  void PlaceOpening() {
    pango_layout_set_alignment(other_, PANGO_ALIGN_CENTER);
    std::string title = "<span size=\"200%\">" + EscapedText(text_.title) + "</span>";
    for (const LineBox& line : Lay(other_, title, page_.TypeWidth())) Draw(line, page_.TypeLeft(folio_));
    y_ += body_line_;
    pango_layout_set_alignment(other_, PANGO_ALIGN_LEFT);
    pango_layout_set_justify(other_, TRUE);
    for (const std::string& paragraph : Paragraphs(text_.headnote)) {
      std::string markup = "<span size=\"92%\">" + EscapedText(paragraph) + "</span>";
      for (const LineBox& line : Lay(other_, markup, page_.TypeWidth())) {
        if (Room() < line.height) {
          ClosePage();
          OpenPage();
        }
        Draw(line, page_.TypeLeft(folio_));
      }
      y_ += 0.5 * body_line_;
    }
    pango_layout_set_justify(other_, FALSE);
    if (!text_.headnote.empty()) {
      y_ += 0.5 * body_line_;
      DrawRule(y_ - 0.5 * body_line_);
    }
    if (Room() < 3 * body_line_) {
      ClosePage();
      OpenPage();
    }
    // Later columns of this page go back to here; OpenPage resets it, so the following pages use
    // their full height.
    column_top_ = y_;
  }

  void Place(const BookBlock& block) {
    if (!column_empty_) {
      if (trial_) ++trial_gaps_[static_cast<size_t>(column_)];
      if (!stretch_.empty()) {
        y_ += stretch_[static_cast<size_t>(column_)];
        stretched_ += stretch_[static_cast<size_t>(column_)];
      }
    }
    const std::string& surname = block.Surname();
    switch (block.kind) {
      case BlockKind::kLetter:
        return PlaceLetter(*block.letter);
      case BlockKind::kGroup:
        return PlaceGroup(surname);
      case BlockKind::kEntry:
        return PlaceParagraph(EntryMarkup(entries_[block.line->entry], *block.line), indent_,
                              surname, true);
      case BlockKind::kSee:
        return PlaceParagraph(SeeMarkup(*block.line), indent_, surname, true);
      case BlockKind::kLoneSee:
        group_.clear();
        return PlaceParagraph(SeeMarkup(*block.line, surname), 0, surname, false);
      case BlockKind::kPointer:
        group_.clear();
        return PlaceParagraph(PointerMarkup(surname, block.group->see), 0, surname, false);
    }
  }

  // A heading keeps `following` body lines with it at the foot of a column.
  void PlaceHeading(const std::vector<LineBox>& lines, double space_before, double following) {
    // Space above is dropped at the head of a column. An empty column also takes the heading
    // however tall, since moving on would gain nothing and only leave a column blank.
    if (column_empty_) space_before = 0;
    if (!column_empty_ && Room() < space_before + Height(lines, lines.size()) + following) {
      NextColumn();
      space_before = 0;
    }
    y_ += space_before;
    for (const LineBox& line : lines) Draw(line, ColumnX());
    column_empty_ = false;
  }

  void PlaceLetter(const std::string& letter) {
    pango_layout_set_alignment(heading_, PANGO_ALIGN_CENTER);
    std::vector<LineBox> lines = Lay(heading_, LetterMarkup(letter), page_.ColumnWidth());
    PlaceHeading(lines, 0.8 * body_line_, 3.3 * body_line_);
    double top = y_ - Height(lines, lines.size());
    y_ += 0.3 * body_line_;
    pango_layout_set_alignment(heading_, PANGO_ALIGN_LEFT);
    letter_outline_ = AddOutline(CAIRO_PDF_OUTLINE_ROOT, letter, top);
    letter_ = letter;
    group_.clear();
  }

  void PlaceGroup(const std::string& surname) {
    // The surname-less group's heading is its letter heading.
    if (surname == letter_ && letter_ == Word(IndexWord::kUnknownName)) {
      group_ = surname;
      return;
    }
    std::vector<LineBox> lines = Lay(heading_, GroupMarkup(surname, false), page_.ColumnWidth());
    PlaceHeading(lines, 0.35 * body_line_, body_line_);
    Note(surname);
    if (letter_outline_ != 0) AddOutline(letter_outline_, surname, y_ - Height(lines, lines.size()));
    group_ = surname;
  }

  // An entry or a "see" line: its first two lines stay together; a line that finds no room
  // goes on in the next column, beneath the group's surname and "(cont.)".
  void PlaceParagraph(const std::string& markup, double indent, const std::string& surname,
                      bool in_group) {
    std::vector<LineBox> lines = Lay(body_, markup, page_.ColumnWidth() - indent, hang_);
    if (!column_empty_ && Room() < Height(lines, 2)) BreakColumn(in_group);
    for (const LineBox& line : lines) {
      // After a break the column counts as empty, even beneath "(cont.)", so at least one line is
      // placed before the next break and the loop cannot turn pages forever.
      if (!column_empty_ && Room() < line.height) BreakColumn(in_group);
      Note(surname);
      Draw(line, ColumnX() + indent);
      column_empty_ = false;
    }
  }

  void BreakColumn(bool in_group) {
    NextColumn();
    if (!in_group || group_.empty()) return;
    for (const LineBox& line : Lay(heading_, GroupMarkup(group_, true), page_.ColumnWidth())) {
      Draw(line, ColumnX());
    }
    Note(group_);
  }

  int AddOutline(int parent, const std::string& name, double top) {
    if (trial_) return 0;
    char link[64];
    std::snprintf(link, sizeof link, "page=%d pos=[%d %d]", pages_ + 1,
                  static_cast<int>(ColumnX()), static_cast<int>(top));
    return cairo_pdf_surface_add_outline(cairo_get_target(cr_), parent, name.c_str(), link,
                                         static_cast<cairo_pdf_outline_flags_t>(0));
  }

  void DrawRule(double y) {
    cairo_save(cr_);
    cairo_set_line_width(cr_, 0.4);
    cairo_move_to(cr_, page_.TypeLeft(folio_), y);
    cairo_line_to(cr_, page_.TypeRight(folio_), y);
    cairo_stroke(cr_);
    cairo_restore(cr_);
  }

  // The folio at the outer corner of the head line; the running head between.
  void DrawHead() {
    double saved = y_;
    bool right_hand = folio_ % 2 != 0;
    pango_layout_set_alignment(head_, right_hand ? PANGO_ALIGN_RIGHT : PANGO_ALIGN_LEFT);
    y_ = page_.top;
    Draw(Lay(head_, std::to_string(folio_), page_.TypeWidth()).front(), page_.TypeLeft(folio_));
    if (!opening_page_ && !first_surname_.empty()) {
      std::string head = first_surname_;
      if (last_surname_ != first_surname_) head += " \u2013 " + last_surname_;
      pango_layout_set_alignment(head_, PANGO_ALIGN_CENTER);
      y_ = page_.top;
      std::string markup = "<i>" + EscapedText(head) + "</i>";
      // The folio's room at both ends stays free.
      double room = page_.TypeWidth() - 8 * page_.font_size;
      // Four ems stay free at each end: with 10 point type on a 400 point width the head has 320,
      // starting 40 in. Only its first line is drawn, so a longer one is cut there.
      Draw(Lay(head_, markup, room).front(), page_.TypeLeft(folio_) + 4 * page_.font_size);
      DrawRule(page_.top + 1.55 * page_.font_size);
    }
    pango_layout_set_alignment(head_, PANGO_ALIGN_LEFT);
    y_ = saved;
  }

  // A bare ampersand in a title would make Pango refuse the whole markup and keep the layout's
  // former text.
  static std::string EscapedText(const std::string& utf8) {
    gchar* escaped = g_markup_escape_text(utf8.c_str(), static_cast<gssize>(utf8.size()));
    std::string text(escaped);
    g_free(escaped);
    return text;
  }

  cairo_t* cr_;
  const BookGeometry& page_;
  const BookText& text_;
  const std::vector<BookEntry>& entries_;
  PangoContext* context_ = nullptr;
  PangoFontDescription* font_ = nullptr;
  PangoLayout* body_ = nullptr;     // entries and "see" lines
  PangoLayout* heading_ = nullptr;  // letters and surnames
  PangoLayout* other_ = nullptr;    // title and headnote
  // The head line, drawn when a page closes, which may be in the middle of another layout's
  // lines (a headnote that runs on): it has a layout of its own.
  PangoLayout* head_ = nullptr;
  double body_line_ = 0;
  double indent_ = 0;  // of a group's persons
  double hang_ = 0;    // of a paragraph's further lines
  int folio_;
  int pages_ = 0;
  bool opening_page_ = true;
  int column_ = 0;
  double y_ = 0;
  double column_top_ = 0;
  double bottom_ = 0;  // where the columns end: the type area's foot, higher on the last page
  bool column_empty_ = true;
  bool balance_checked_ = false;    // whether this page was looked at as the last one
  bool trial_ = false;              // blocks are placed on trial: nothing is drawn
  bool overflowed_ = false;         // a trial ran out of this page's columns
  std::vector<double> trial_feet_;  // where a trial's columns ended, from the first on
  std::vector<int> trial_gaps_;     // a trial's blocks after the first of each column
  std::vector<double> stretch_;     // the last page's: the space added between each column's blocks
  double stretched_ = 0;            // the space added in this column so far
  std::string first_surname_;
  std::string last_surname_;
  std::string group_;   // the surname whose group is open
  std::string letter_;  // the last letter heading
  int letter_outline_ = 0;
};

}  // namespace

int ComposeBook(cairo_t* cr, const BookGeometry& page, const BookText& text, int first_folio,
                FirstPage first_page, const std::vector<BookBlock>& blocks,
                const std::vector<BookEntry>& entries) {
  Composer composer(cr, page, text, first_folio, entries);
  return composer.Run(blocks, first_page);
}

}  // namespace torv
