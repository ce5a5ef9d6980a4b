#include "screens/settings_screens.h"

#include <algorithm>
#include <array>
#include <limits>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "forms/field_editor.h"
#include "forms/form_table.h"
#include "forms/message_line.h"
#include "platform/key.h"
#include "platform/visible_text.h"
#include "session/number_text.h"
#include "session/text_fields.h"
#include "settings/printer_params.h"
#include "settings/printer_setup_table.h"

namespace torv {
namespace {

struct Message {
  int column;
  std::string_view text;
};
constexpr Message kChangeFileNamesPrompt{24, "Change FILE Names, then Press F1"};
constexpr Message kChangePrinterPrompt{20, "Change PRINTER Parameters, then Press F1"};
constexpr int kSetupNotReadyColumn = 18;  // "Table for SETUP n  has not been initialized..."
constexpr int kPlaceDisketteColumn = 13;  // "Place diskette with NAME in default drive..."
constexpr int kSizeRefusedColumn = 12;    // "Forms WIDTH must be 1 to 255: correct it, ..."

// The main screen's file-name fields (rows 6-10) and printer fields (rows 6-7).
constexpr FieldArea kFileNameArea{6, 10, 19, 32, 6, 19};
constexpr FieldArea kPrinterArea{6, 8, 53, 73, 6, 54};
constexpr int kFileFieldsItem = 1;
constexpr int kFileFieldsCount = 29;
constexpr int kPrinterFieldsItem = 14;
constexpr int kPrinterFieldsCount = 11;

// The slots of the first four file fields in reading order; the fifth, REFERENCE, has its own
// rule.
constexpr std::array<int, 4> kFileFieldSlots = {slot::kNameFile, slot::kMiscFile, slot::kIndexFile,
                                                slot::kRelativeFile};

// Prompts on the message line and edits the area; false when the edit was abandoned with Esc.
bool EditWithPrompt(Session& session, const Message& prompt, const FieldArea& area) {
  ShowMessage(session, prompt.column, prompt.text);
  EditResult edit = EditArea(session, area);
  BlankMessageLine(session);
  return edit.key != keys::Char(keys::kEsc);
}

// Left-justifies text into the stored name of a slot; true when that changed the stored name.
bool StoreName(Session& session, int slot, std::string_view text) {
  std::vector<std::string>& names = session.suite.FileNames;
  if (slot < 0 || static_cast<size_t>(slot) >= names.size()) return false;
  std::string updated = names[slot];
  LeftJustifyInto(updated, text);
  if (updated == names[slot]) return false;
  names[slot] = std::move(updated);
  return true;
}

// The forms width and length: where each is stored, what its refusal calls it, which of the
// printer fields read back holds it and its item in the main screen's form.
struct FormsSizeField {
  int position;  // in PrinterParams[0]
  std::string_view name;
  size_t text;
  std::string_view variable;
  int16_t Session::*shown;
};
constexpr FormsSizeField kFormsSizeFields[] = {
    {printer_code::kWidth, "Forms WIDTH", 2, "fwidth", &Session::fwidth},
    {printer_code::kLength, "Forms LENGTH", 3, "flength", &Session::flength},
};
// A forms size is stored in one byte, and 0 would be no forms at all.
constexpr int64_t kLargestFormsSize = 255;

// A blank, zero or negative entry keeps the stored size.
bool ChangesFormsSize(double value) { return value > 0; }

// The first forms size typed that its byte cannot hold, with the message that says why.
struct Refusal {
  std::string text;
  FieldArea area;  // the printer area, editing from the refused field
};
std::optional<Refusal> RefusedFormsSize(const std::array<std::string, 4>& texts) {
  for (const FormsSizeField& field : kFormsSizeFields) {
    double value = NumberValue(texts[field.text]);
    int64_t rounded = RoundHalfEven(value);
    if (!ChangesFormsSize(value) || (rounded >= 1 && rounded <= kLargestFormsSize)) continue;
    FieldArea area = kPrinterArea;
    for (const FormItem& item : MainScreenForm()) {
      if (item.variable != field.variable) continue;
      area.start_row = item.row;
      area.start_column = item.column;
    }
    return Refusal{std::string(field.name) + " must be 1 to " + std::to_string(kLargestFormsSize) +
                       ": correct it, then Press F1",
                   area};
  }
  return std::nullopt;
}

// A width or length typed over the shown value: a value other than the one shown replaces the
// code.
void StoreFormsSize(Session& session, const FormsSizeField& field, std::string_view text) {
  double value = NumberValue(text);
  if (ChangesFormsSize(value) && value != session.*field.shown) {
    SetPrinterCode(session.suite, field.position, RoundHalfEven(value));
  }
}

}  // namespace

EntryPoint ChangeFileNames(Session& session, OptionState& options) {
  if (!EditWithPrompt(session, kChangeFileNamesPrompt, kFileNameArea)) {
    return EntryPoint::kShowMainValues;  // the stored names are shown again over the typing
  }
  FieldCursor cursor = StartFieldCursor(MainScreenForm(), kFileFieldsItem, kFileFieldsCount);
  for (int slot : kFileFieldSlots) {
    if (std::optional<std::string> text = ReadNextField(session, cursor)) {
      StoreName(session, slot, *text);
    }
  }
  // A new REFERENCE file brings its own first page number.
  std::optional<std::string> reference = ReadNextField(session, cursor);
  if (reference && StoreName(session, slot::kReferenceFile, *reference)) options.decoded.FP = 0;
  return EntryPoint::kShowMainValues;
}

EntryPoint ChangePrinterParameters(Session& session) {
  std::array<std::string, 4> texts;  // destination, setup, width, length
  // A refused size is corrected where it was typed, with every other field as the user left it.
  std::optional<Refusal> refusal;
  do {
    const Message prompt =
        refusal ? Message{kSizeRefusedColumn, refusal->text} : kChangePrinterPrompt;
    const FieldArea area = refusal ? refusal->area : kPrinterArea;
    if (!EditWithPrompt(session, prompt, area)) return EntryPoint::kShowMainValues;
    FieldCursor cursor =
        StartFieldCursor(MainScreenForm(), kPrinterFieldsItem, kPrinterFieldsCount);
    for (std::string& text : texts) {
      std::optional<std::string> field = ReadNextField(session, cursor);
      if (!field) return EntryPoint::kShowMainValues;
      text = *field;
    }
    refusal = RefusedFormsSize(texts);
  } while (refusal);
  StoreName(session, slot::kPrinterDestination, texts[0]);
  int64_t setup = RoundHalfEven(NumberValue(texts[1]));
  if (setup > 0 && setup != PrinterCode(session.suite, printer_code::kSetup)) {
    LoadPrinterSetup(session,
                     static_cast<int>(std::min<int64_t>(setup, std::numeric_limits<int>::max())));
  }
  for (const FormsSizeField& field : kFormsSizeFields) {
    StoreFormsSize(session, field, texts[field.text]);
  }
  RefreshPrinterWorkingValues(session);
  return EntryPoint::kShowMainValues;
}

void LoadPrinterSetup(Session& session, int n) {
  if (n < 1) return;  // no setup has that number
  const std::string stored_name(session.suite.FileName(slot::kPrinterSetupTable));
  for (;;) {
    std::string record;
    if (ReadPrinterSetupRecord(session.files, TrimmedName(stored_name), n, &record).ok()) {
      if (std::optional<PrinterSetup> setup = DecodePrinterSetup(record)) {
        ApplyPrinterSetup(session.suite, n, *setup);
      } else {
        ShowMessageAndWait(session, kSetupNotReadyColumn,
                           "Table for SETUP" + MessageNumber(n) + " has not been initialized...");
        BlankMessageLine(session);
      }
      return;
    }
    Key answer = ShowMessageAndWait(
        session, kPlaceDisketteColumn,
        "Place diskette with " + VisibleText(stored_name) + " in default drive...");
    BlankMessageLine(session);
    if (answer == keys::Char(keys::kEsc)) return;
  }
}

}  // namespace torv
