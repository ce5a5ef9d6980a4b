#include "screens/main_menu.h"

#include <array>
#include <string>

#include "forms/drawing.h"
#include "forms/form_table.h"
#include "forms/message_line.h"
#include "index/print_index.h"
#include "index/report_checks.h"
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

// What a task ends with: the entry point to continue at (none once the menu program was started)
// and, when it ran a file check, an option-file save or load or a destination choice, how the
// last of them came out.
struct TaskEnd {
  std::optional<EntryPoint> next;
  std::optional<bool> check_ok;
};

TaskEnd ChangeFileNamesTask(ProgramState& state) {
  return {ChangeFileNames(state.session, state.options), std::nullopt};
}
TaskEnd ChangePrinterTask(ProgramState& state) {
  return {ChangePrinterParameters(state.session), std::nullopt};
}
TaskEnd EditOptionsTask(ProgramState& state) {
  std::optional<bool> ok = EditIndexOptions(state.session, state.options, state.option_pages);
  ApplyIndexOptions(state.options);
  return {EntryPoint::kMainKeyLoop, ok};
}
TaskEnd PrintIndexTask(ProgramState& state) {
  Session& session = state.session;
  ScreenPrintDialog dialog(session);
  PrintContext context = ScreenPrintContext(session);
  PrintTaskEnd end = PrintIndex(context, dialog, state.options, state.report);
  if (end.next == EntryPoint::kDrawMainScreen) {
    session.screen().Clear(session.current_attr);
    session.screen().SetCursor(1, 1);
  }
  return {end.next, end.last_check_ok};
}
TaskEnd LeaveTask(ProgramState& state) {
  LeaveForMenu(state);
  return {};
}

struct MenuKey {
  int scan_code;
  int label_row;  // the label stands at column 9 of this row
  std::string_view label;
  TaskEnd (*task)(ProgramState&);
  bool leaves;        // F9 is not remembered as the last task: it never comes back
  bool checks_after;  // the main screen checks the report files again when it shows the values
};

constexpr std::array<MenuKey, 5> kMenuKeys = {{
    {keys::kF1, 16, "F1", ChangeFileNamesTask, false, true},
    {keys::kF2, 17, "F2", ChangePrinterTask, false, false},
    {keys::kF4, 19, "F4", EditOptionsTask, false, false},
    {keys::kF5, 20, "F5", PrintIndexTask, false, false},
    {keys::kF9, 22, "F9", LeaveTask, true, false},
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
      std::string(session.suite.FileName(slot::kNameFile)),
      std::string(session.suite.FileName(slot::kMiscFile)),
      std::string(session.suite.FileName(slot::kIndexFile)),
      std::string(session.suite.FileName(slot::kRelativeFile)),
      std::string(session.suite.FileName(slot::kReferenceFile)),
      std::string(session.suite.FileName(slot::kPrinterDestination)),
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

// The NAME and REFERENCE checks, their failure shown; true when they passed.
bool CheckAndShowReportFiles(ProgramState& state, const MenuProgress& progress) {
  Session& session = state.session;
  Status status = CheckReportFiles(session.files, session.suite, &state.report);
  MessageMoment moment = progress.at_start_up ? MessageMoment::kAtStartUp : MessageMoment::kLater;
  if (!status.ok()) ShowDataMessage(session, status, moment);
  return status.ok();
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
  state.option_pages = {};
  ShowOptionPage(session, state.options, state.option_pages);
  return EntryPoint::kShowMainValues;
}

EntryPoint ShowMainValues(ProgramState& state, MenuProgress& progress) {
  Session& session = state.session;
  session.screen().ShowCursor(false);
  WriteMainFields(state);
  if (progress.check_files) progress.last_check_ok = CheckAndShowReportFiles(state, progress);
  if (progress.last_check_ok) FollowReportLastPage(state.options, state.report.last_page);
  WriteReportType(state);
  ShowOptionValues(session, state.options, state.option_pages);
  return EntryPoint::kMainKeyLoop;
}

std::optional<EntryPoint> MainKeyLoop(ProgramState& state, MenuProgress& progress) {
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
    TaskEnd end = chosen->task(state);
    progress.at_start_up = false;
    progress.check_files = chosen->checks_after;
    if (end.check_ok) progress.last_check_ok = *end.check_ok;
    return end.next;
  }
}

void RunMainMenu(ProgramState& state, EntryPoint entry) {
  MenuProgress progress;
  for (std::optional<EntryPoint> next = entry; next;) {
    switch (*next) {
      case EntryPoint::kDrawMainScreen:
        next = DrawMainScreen(state);
        break;
      case EntryPoint::kShowMainValues:
        next = ShowMainValues(state, progress);
        break;
      case EntryPoint::kMainKeyLoop:
        next = MainKeyLoop(state, progress);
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
