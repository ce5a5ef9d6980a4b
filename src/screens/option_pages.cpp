/*
 * Shows the index options a page at a time in a box on the main screen, and lets them be edited,
 * saved and loaded. Values travel from the working record to the fields and back through the
 * page's bindings, walked in step with its field items. `wanted` asks for a page and `shown` tells
 * which one is drawn; drawing makes them equal. F1 and a successful save or load copy the working
 * record to the shared one, while Esc falls back to a kept record.
 */
#include "screens/option_pages.h"

#include <optional>
#include <string>

#include "forms/drawing.h"
#include "forms/field_editor.h"
#include "forms/message_line.h"
#include "screens/option_file_messages.h"
#include "screens/option_page_tables.h"
#include "screens/option_value_text.h"
#include "settings/option_file.h"

namespace torv {
namespace {

constexpr int kMenuColumn = 27;
constexpr std::string_view kMenuPrompt = "Select    1) Save   2) Load";

// The option box, and the main frame around the whole screen.
struct Box {
  int top, left, bottom, right;
};
constexpr Box kMainFrame{1, 1, 24, 79};
constexpr Box kOptionBox{14, 43, 24, 79};
constexpr Box kOptionPageArea{15, 43, 23, 79};  // ClearInside blanks rows 16-22, columns 44-78

void DrawFrameIn(Session& session, int frame_role, const Box& box) {
  session.SetRole(frame_role);
  DrawFrame(session, box.top, box.left, box.bottom, box.right);
}

// Items count from 1. The n-th item goes with the n-th binding, so callers must advance both
// together.
FieldCursor StartPageFields(const OptionPage& page) {
  return StartFieldCursor(page.fields, 1, static_cast<int>(page.fields.size()));
}

struct FieldStart {
  int16_t row, column;
};

// Stores the shown page; the first cell of the first refused field, when one was refused.
std::optional<FieldStart> StoreShownPage(Session& session, OptionState& options,
                                         const OptionPageState& pages) {
  const OptionPage& page = OptionPageTable(pages.shown);
  FieldCursor cursor = StartPageFields(page);
  std::optional<FieldStart> refused;
  for (const OptionBinding& binding : page.bindings) {
    std::optional<CurrentField> field = NextFieldItem(session, cursor);
    if (!field) break;
    std::string text = ReadFieldText(session, *field);
    // A refusal does not end the walk: later fields are still stored, and the refused one is
    // rewritten from the working record.
    if (StoreOptionText(options.working, binding, text)) continue;
    session.Write(field->row, field->start, OptionValueText(options.working, binding, text.size()));
    if (!refused)
      refused = FieldStart{static_cast<int16_t>(field->row), static_cast<int16_t>(field->start)};
  }
  if (refused) session.Beep();
  return refused;
}

// Paging wraps round: page 3 leads on to 1, and page 1 back to 3.
int PageAfter(int page) { return page == kOptionPageCount ? 1 : page + 1; }
int PageBefore(int page) { return page == 1 ? kOptionPageCount : page - 1; }

}  // namespace

void ShowOptionPage(Session& session, const OptionState& options, OptionPageState& pages) {
  if (pages.wanted < 1 || pages.wanted > kOptionPageCount) {
    pages.wanted = 1;
  }
  // Another page's labels could show through where the new page has none. A `shown` of 0 counts as
  // no page drawn, so nothing is cleared.
  if (pages.shown != 0 && pages.shown != pages.wanted) {
    ClearInside(session, kOptionPageArea.top, kOptionPageArea.left, kOptionPageArea.bottom,
                kOptionPageArea.right);
  }
  DrawForm(session, OptionPageTable(pages.wanted).labels);
  // Must be set before the values are written, since ShowOptionValues picks the page by it.
  pages.shown = pages.wanted;
  ShowOptionValues(session, options, pages);
}

void ShowOptionValues(Session& session, const OptionState& options, const OptionPageState& pages) {
  if (pages.shown < 1 || pages.shown > kOptionPageCount) return;
  const OptionPage& page = OptionPageTable(pages.shown);
  FieldCursor cursor = StartPageFields(page);
  for (const OptionBinding& binding : page.bindings) {
    std::optional<CurrentField> field = NextFieldItem(session, cursor);
    if (!field) break;
    size_t width = static_cast<size_t>(field->length);
    session.WriteAtCursor(OptionValueText(options.working, binding, width));
  }
}

// False when a field was refused; the accepted ones are in the working record even then.
bool StoreOptionValues(Session& session, OptionState& options, const OptionPageState& pages) {
  return !StoreShownPage(session, options, pages).has_value();
}

std::optional<bool> EditIndexOptions(Session& session, OptionState& options,
                                     OptionPageState& pages) {
  if (pages.shown < 1 || pages.shown > kOptionPageCount) {
    pages.wanted = 1;
    ShowOptionPage(session, options, pages);
  }
  DrawFrameIn(session, role::kInactiveFrame, kMainFrame);
  DrawFrameIn(session, role::kActiveFrame, kOptionBox);
  // What Esc goes back to: the record as F4 found it, or as the last save or load left it. It
  // equals the shared copy but for the first page number that the main screen wrote into the
  // working record alone, which Esc must not take back to the shared copy's.
  OptionRecord kept = options.working;
  FieldArea area = OptionPageTable(pages.shown).area;
  std::optional<bool> file_outcome;
  while (true) {
    Key key = EditArea(session, area).key;
    // Taken afresh after each key, so a start cell set by a refusal serves one round of editing
    // only.
    area = OptionPageTable(pages.shown).area;
    // Tested before the page is stored, so a refused field cannot hold the user here.
    if (key == keys::Char(keys::kEsc)) break;
    // The key is dropped on a refusal: F1 with a bad field does not leave, and PgDn does not turn
    // the page.
    if (std::optional<FieldStart> refused = StoreShownPage(session, options, pages)) {
      area.start_row = refused->row;  // edit the refused field again
      area.start_column = refused->column;
      continue;
    }
    if (key == keys::Scan(keys::kPgDn) || key == keys::Scan(keys::kPgUp)) {
      int shown = pages.shown;
      pages.wanted = key == keys::Scan(keys::kPgDn) ? PageAfter(shown) : PageBefore(shown);
      ShowOptionPage(session, options, pages);
      area = OptionPageTable(pages.shown).area;
    } else if (key == keys::Scan(keys::kF2)) {
      // Esc from the menu with nothing tried gives nullopt and leaves an earlier outcome standing.
      if (std::optional<bool> outcome = OptionFileMenu(session, options, pages)) {
        file_outcome = outcome;
        if (*outcome) kept = options.working;
      }
    } else if (key == keys::Scan(keys::kF1)) {
      CopyWorkingToShared(session.suite, options);
      // Every way out puts `kept` back into the working record, so without this F1 would lose its
      // edits.
      kept = options.working;
      break;
    } else {
      session.Beep();  // F3-F9 have no use here
    }
  }
  if (pages.shown != 1) {
    pages.wanted = 1;
    ShowOptionPage(session, options, pages);
  }
  options.working = kept;
  // The fields may still show edits that Esc has just dropped, so they are written again from the
  // restored record.
  ShowOptionValues(session, options, pages);
  // The box shares row 24 and column 79 with the main frame, so it is drawn second to keep its own
  // border there.
  DrawActiveFrame(session, kMainFrame.top, kMainFrame.left, kMainFrame.bottom, kMainFrame.right);
  DrawFrameIn(session, role::kInactiveFrame, kOptionBox);
  return file_outcome;
}

// After a failure the menu asks again, and the last attempt decides the result: a failed load
// followed by Esc returns false, a failed load followed by a good save returns true.
std::optional<bool> OptionFileMenu(Session& session, OptionState& options,
                                   const OptionPageState& pages) {
  std::optional<bool> outcome;
  while (true) {
    Key key = ShowMessageAndWait(session, kMenuColumn, kMenuPrompt);
    if (key == keys::Char(keys::kEsc)) break;
    if (key == keys::Char('1')) {
      outcome = SaveOptionFileTelling(session, options);
    } else if (key == keys::Char('2')) {
      outcome = LoadOptionFileTelling(session, options);
      // The loaded values must reach the fields at once, because the next key in the editor stores
      // the fields' text back into the record.
      if (*outcome) ShowOptionValues(session, options, pages);
    } else {
      continue;  // any other key only asks again
    }
    if (*outcome) {
      CopyWorkingToShared(session.suite, options);
      break;
    }
  }
  BlankMessageLine(session);
  return outcome;
}

}  // namespace torv
