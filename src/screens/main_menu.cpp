#include "screens/main_menu.h"

#include <array>
#include <string>

#include "forms/drawing.h"
#include "forms/form_table.h"
#include "forms/message_line.h"
#include "index/print_index.h"
#include "screens/data_message_line.h"
#include "screens/option_pages.h"
#include "screens/screen_print_dialog.h"
#include "screens/screen_stream.h"
#include "screens/settings_screens.h"
#include "session/number_text.h"
#include "session/report_types.h"
#include "session/suite_state.h"
#include "session/text_fields.h"

namespace torv {
namespace {

constexpr int kLabelColumn = 9;

// Items of MainScreenForm where the value routines start: all fields, the report type.
constexpr int kFirstItem = 1;
constexpr int kAllItems = 29;
constexpr int kReportTypeItem = 22;
constexpr int kReportTypeItems = 2;
constexpr int kReportTypeLastColumn = 59;

std::optional<EntryPoint> ChangeFileNamesTask(ProgramState& state) {
  return ChangeFileNames(state.session, state.options);
}
std::optional<EntryPoint> ChangePrinterTask(ProgramState& state) {
  return ChangePrinterParameters(state.session);
}
std::optional<EntryPoint> EditOptionsTask(ProgramState& state) {
  if (std::optional<bool> ok = EditIndexOptions(state.session, state.options)) {
    state.last_check_ok = *ok;
  }
  ApplyIndexOptions(state.options);
  return EntryPoint::kMainKeyLoop;
}
std::optional<EntryPoint> PrintIndexTask(ProgramState& state) {
  Session& session = state.session;
  ScreenPrintDialog dialog(session);
  PrintContext context = ScreenPrintContext(session);
  PrintTaskEnd end = PrintIndex(context, dialog, state.options, state.report);
  state.last_check_ok = end.last_check_ok;
  if (end.next == EntryPoint::kDrawMainScreen) {
    session.screen().Clear(session.current_attr);
    session.screen().SetCursor(1, 1);
  }
  return end.next;
}
std::optional<EntryPoint> LeaveTask(ProgramState& state) {
  LeaveForMenu(state);
  return std::nullopt;
}

struct MenuKey {
  int scan_code;
  int label_row;  // the label stands at column 9 of this row
  std::string_view label;
  std::optional<EntryPoint> (*task)(ProgramState&);
  bool leaves;  // F9 is not remembered as the last task: it never comes back
};

constexpr std::array<MenuKey, 5> kMenuKeys = {{
    {keys::kF1, 16, "F1", ChangeFileNamesTask, false},
    {keys::kF2, 17, "F2", ChangePrinterTask, false},
    {keys::kF4, 19, "F4", EditOptionsTask, false},
    {keys::kF5, 20, "F5", PrintIndexTask, false},
    {keys::kF9, 22, "F9", LeaveTask, true},
}};

const MenuKey* FindMenuKey(int scan_code) {
  for (const MenuKey& key : kMenuKeys) {
    if (key.scan_code == scan_code) return &key;
  }
  return nullptr;
}

void WriteLabel(Session& session, const MenuKey& key, int role) {
  session.SetRole(role);
  session.Write(key.label_row, kLabelColumn, key.label);
}

// A value in the field at the cursor: exactly the field's width, so a short value does not
// leave earlier text behind and a long stored one never runs over the labels beside it.
void WriteField(Session& session, const CurrentField& field, std::string_view value) {
  std::string shown(value.substr(0, static_cast<size_t>(field.length)));
  shown.resize(static_cast<size_t>(field.length), ' ');
  session.WriteAtCursor(shown);
}

void WriteMainFields(ProgramState& state) {
  Session& session = state.session;
  const std::string values[] = {
      std::string(session.FileName(slot::kNameFile)),
      std::string(session.FileName(slot::kMiscFile)),
      std::string(session.FileName(slot::kIndexFile)),
      std::string(session.FileName(slot::kRelativeFile)),
      std::string(session.FileName(slot::kReferenceFile)),
      std::string(session.FileName(slot::kPrinterDestination)),
      RightAligned(IntText(session.psetup), 1),
      RightAligned(IntText(session.fwidth), 3),
      RightAligned(IntText(session.flength), 3),
  };
  FieldCursor cursor = StartFieldCursor(MainScreenForm(), kFirstItem, kAllItems);
  for (const std::string& value : values) {
    std::optional<CurrentField> field = NextFieldItem(session, cursor);
    if (!field) return;
    WriteField(session, *field, value);
  }
}

// The NAME and REFERENCE checks; all files are closed again afterwards.
// The last check's outcome is left for the first page number, as every file check leaves it.
void CheckReportFiles(ProgramState& state) {
  Session& session = state.session;
  DatabaseFiles files(session.files, session.suite);
  Status status = CheckNameFile(files);
  if (status.ok()) {
    session.SetRole(role::kPlain);
    status = CheckReferenceFile(files, &state.report);
  }
  state.last_check_ok = status.ok();
  if (!status.ok()) ShowDataMessage(session, status);
  files.CloseAll();
}

void WriteReportType(ProgramState& state) {
  Session& session = state.session;
  FieldCursor cursor = StartFieldCursor(MainScreenForm(), kReportTypeItem, kReportTypeItems);
  if (!NextFieldItem(session, cursor)) return;
  std::string shown(ReportTypeName(state.report.ReportType));
  int room = kReportTypeLastColumn - session.screen().CursorColumn() + 1;
  shown.resize(static_cast<size_t>(std::max(room, 0)), ' ');
  session.WriteAtCursor(shown);
}

}  // namespace

EntryPoint DrawMainScreen(ProgramState& state) {
  Session& session = state.session;
  DrawActiveFrame(session, 1, 1, 24, 79);
  DrawForm(session, MainScreenForm());
  session.SetRole(role::kInactiveFrame);
  DrawFrame(session, 14, 43, 24, 79);
  DrawForm(session, OptionBoxForm());
  state.options.OptionPageShown = 0;
  state.options.OptionPageWanted = 1;
  ShowOptionPage(session, state.options);
  return EntryPoint::kShowMainValues;
}

EntryPoint ShowMainValues(ProgramState& state) {
  Session& session = state.session;
  session.screen().ShowCursor(false);
  WriteMainFields(state);
  if (session.LastFunctionKey < keys::kF2) CheckReportFiles(state);  // at start-up and after F1
  if (state.last_check_ok) FollowReportLastPage(state.options, state.report.last_page);
  WriteReportType(state);
  ShowOptionValues(session, state.options);
  return EntryPoint::kMainKeyLoop;
}

std::optional<EntryPoint> MainKeyLoop(ProgramState& state) {
  Session& session = state.session;
  session.screen().ShowCursor(false);
  BlankMessageLine(session);
  if (const MenuKey* last = FindMenuKey(session.LastFunctionKey)) {
    WriteLabel(session, *last, role::kPlain);
  }
  session.SetRole(role::kHeading);
  for (;;) {
    Key key = session.console.WaitKey();
    const MenuKey* chosen = key.extended ? FindMenuKey(key.code) : nullptr;
    if (chosen == nullptr) {
      session.Beep();
      continue;
    }
    WriteLabel(session, *chosen, role::kHeading);
    if (!chosen->leaves) {
      session.LastFunctionKey = static_cast<int16_t>(chosen->scan_code);
      session.SetRole(role::kPlain);
    }
    return chosen->task(state);
  }
}

void RunMainMenu(ProgramState& state, EntryPoint entry) {
  for (std::optional<EntryPoint> next = entry; next;) {
    switch (*next) {
      case EntryPoint::kDrawMainScreen:
        next = DrawMainScreen(state);
        break;
      case EntryPoint::kShowMainValues:
        next = ShowMainValues(state);
        break;
      case EntryPoint::kMainKeyLoop:
        next = MainKeyLoop(state);
        break;
    }
  }
}

void LeaveForMenu(ProgramState& state) {
  Session& session = state.session;
  DrawActiveFrame(session, 1, 1, 24, 79);
  session.SetRole(role::kPlain);
  // No file is open here: every task and the value display close theirs before the key wait.
  for (;;) {
    Status started = state.launcher.Start(kMenuProgram, EncodeSuiteState(session.suite));
    if (started.ok()) return;
    ShowMessageAndWait(session, kProgramDiskColumn, kProgramDiskMessage);
    BlankMessageLine(session);
  }
}

}  // namespace torv
