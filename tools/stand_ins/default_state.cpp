#include "tools/stand_ins/default_state.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string_view>

#include "session/text_fields.h"
#include "settings/printer_params.h"
#include "settings/printer_setup_table.h"

namespace torv {
namespace {

constexpr int kFileNameLength = 14;

// Colours by role: {foreground, background}.
constexpr std::array<std::array<int16_t, 2>, 16> kRoleColors = {{
    {7, 0},   // 0
    {7, 1},   // 1 plain text: light grey on blue
    {7, 1},   // 2
    {7, 1},   // 3
    {7, 1},   // 4
    {14, 1},  // 5 key names: yellow
    {15, 1},  // 6 headings: white
    {11, 1},  // 7 shown values: light cyan
    {0, 7},   // 8 text fields: black on light grey
    {0, 3},   // 9 numeric fields: black on cyan
    {3, 1},   // 10 inactive frame: cyan
    {15, 1},  // 11 active frame: white
    {7, 1},   // 12
    {7, 1},   // 13
    {7, 1},   // 14
    {7, 1},   // 15
}};

struct DefaultFileName {
  int slot;
  const char* name;
};
constexpr DefaultFileName kFileNames[] = {
    {slot::kPrinterSetupTable, "TORVPRN.TBL"}, {slot::kNameFile, "SAMPLE.NAM"},
    {slot::kMiscFile, "SAMPLE.MSC"},           {slot::kIndexFile, "SAMPLE.NDX"},
    {slot::kReferenceFile, "SAMPLE.REF"},      {slot::kReportFile, "INDEX.TXT"},
    {slot::kRelativeFile, "SAMPLE.REL"},
};
constexpr int kFileNameSlots = 15;
constexpr int kProgramOptionSlots = 8;

std::string Padded(std::string_view name) {
  std::string stored(kFileNameLength, ' ');
  LeftJustifyInto(stored, name);
  return stored;
}

// A control text of the setup record: its bytes, then the end byte 255 when there is room.
void PutControlText(std::string& record, int first_byte, int width, std::string_view text) {
  std::string field(text.substr(0, static_cast<size_t>(width)));
  if (field.size() < static_cast<size_t>(width)) field.push_back('\xFF');
  record.replace(static_cast<size_t>(first_byte - 1), field.size(), field);
}

}  // namespace

SuiteState DefaultSuiteState() {
  SuiteState s;
  s.BeepFrequency = 800;
  s.BeepDuration = 2;
  s.BoxChars = "\xC9\xCD\xBB\xBA\xBA\xC8\xCD\xBC";
  for (const auto& [fg, bg] : kRoleColors) {
    s.ColorFg.push_back(fg);
    s.ColorBg.push_back(bg);
  }
  s.PrinterParams = {std::string(4, '\0')};
  // Setup 1 of the default table, as torvinit leaves it; the table is made here and always holds
  // it.
  std::string table = DefaultPrinterSetupTable();
  std::optional<PrinterSetup> setup = DecodePrinterSetup(
      std::string_view(table).substr(2 * kPrinterSetupRecordLength, kPrinterSetupRecordLength));
  if (setup) ApplyPrinterSetup(s, 1, *setup);
  s.FileNames.assign(kFileNameSlots, std::string(kFileNameLength, ' '));
  s.FileNames[slot::kPrinterDestination] = "SCRN:";
  for (const DefaultFileName& file : kFileNames) s.FileNames[file.slot] = Padded(file.name);
  s.ProgramOptions.assign(kProgramOptionSlots, "");
  s.Reserved2 = {"TORVANE", "", "1.0"};
  return s;
}

std::string DefaultPrinterSetupTable() {
  constexpr size_t kLength = kPrinterSetupRecordLength;
  std::string table;
  std::string title(kLength, ' ');
  title.replace(0, 21, "TORVANE PRINTER SETUP");
  table += title;
  table += std::string(kLength, ' ');

  std::string setup1(kLength, ' ');
  setup1.replace(0, 5, "PRINT");
  setup1[6] = '\x00';  // byte 7: the setup's code
  setup1[7] = static_cast<char>(80);
  setup1[8] = static_cast<char>(66);
  PutControlText(setup1, 12, 10, "");
  PutControlText(setup1, 23, 6, "");
  PutControlText(setup1, 30, 6, "\r\n");
  PutControlText(setup1, 37, 6, "\f");
  setup1.replace(43, 6, std::string(6, '\xFF'));  // control text 5 is taken whole
  table += setup1;

  for (int setup = 2; setup <= 9; ++setup) table += std::string(kLength, ' ');
  return table;
}

}  // namespace torv
