/*
 * Builds fuzz inputs for the settings readers by taking valid bytes and bending them: fields
 * pushed out of range, bytes cut off or added, a key misspelt. Local helpers make a record, a
 * table or a block, and the public functions pair the encoded bytes with a name. The corpus tool
 * uses that name as a file name in one target's folder, so it must be unique within its list, and
 * it refuses a seed longer than 2048 bytes.
 */
#include "fuzz/seeds/settings_seeds.h"

#include <cstdint>
#include <string>
#include <vector>

#include "session/suite_state.h"
#include "settings/index_options.h"
#include "settings/option_file.h"
#include "tools/dbwriter/database_writer.h"
#include "tools/stand_ins/default_state.h"
#include "tools/torvsample/printer_setups.h"

namespace torv::fuzzing {
namespace {

OptionRecord EveryOptionSet() {
  OptionRecord record = DefaultOptionRecord(132);
  // Positions count from 1 and the record's bytes from 0, hence the - 1 on direct writes;
  // StoreRecordInt16 is handed the position as it stands.
  record[option_position::kNW - 1] = 30;
  for (int p = option_position::kID; p <= option_position::kOY; ++p) record[p - 1] = 'Y';
  record[option_position::kRR - 1] = '2';
  StoreRecordInt16(record, option_position::kFP, 12);
  record[option_position::kIMG - 1] = 4;
  record[option_position::kOMG - 1] = 2;
  std::string_view blank_lines = "0909";
  // Fills four bytes in a row from kBT with the digits '0', '9', '0', '9' as characters, unlike
  // the binary numbers stored at kIMG and kOMG.
  for (int i = 0; i < 4; ++i) record[option_position::kBT - 1 + i] = blank_lines[i];
  return record;
}

// Values no page offers: a negative page number and width, margins past the line, letters for
// blank lines.
OptionRecord OptionsOutOfRange() {
  OptionRecord record = DefaultOptionRecord(80);
  record[option_position::kNW - 1] = 255;
  record[option_position::kSX - 1] = 'y';
  record[option_position::kRR - 1] = 'X';
  StoreRecordInt16(record, option_position::kFP, -1);
  StoreRecordInt16(record, option_position::kPW, -300);
  record[option_position::kIMG - 1] = 200;
  record[option_position::kOMG - 1] = 255;
  record[option_position::kBT - 1] = 'x';
  return record;
}

// Puts the setup number in front of the table as one raw byte: setup 9 gives the byte 9, then the
// table.
Seed SetupOfTable(std::string name, int setup, const std::string& table) {
  return {std::move(name), static_cast<char>(setup) + table};
}

// Setup 9 with every control text as long as its field, so that no byte 255 ends one.
std::string FullTextsTable() {
  std::vector<dbwriter::PrinterSetup> setups(9);
  for (int i = 0; i < 8; ++i) setups[i].set_up = false;
  // Index 8 holds code 9. The control texts are 10, 6, 1, 6 and 6 bytes long; shortening one would
  // leave its field unfilled and the seed would lose its point.
  setups[8] = {.code = 9,
               .width = 132,
               .length = 88,
               .control = {"\x1B\x40\x1B\x4D\x1B\x6C\x05\x1B\x51\x84", "\r\n\r\n\r\n", "\x0C",
                           "\x1B\x45\x1B\x46\x0D\x0A", "ABCDEF"}};
  return dbwriter::EncodePrinterSetupTable(setups);
}

Seed State(std::string name, const SuiteState& state) {
  return {std::move(name), EncodeSuiteState(state)};
}

}  // namespace

Seeds OptionFileSeeds() {
  const std::string standard = OptionFileBytes(DefaultOptionRecord(80));
  std::string lower_case_key = standard;
  // Eight characters replace eight, so the bytes behind the key keep their places.
  lower_case_key.replace(0, 8, "torvridx");
  return {
      {"default-options", standard},
      {"default-options-forms-width-132", OptionFileBytes(DefaultOptionRecord(132))},
      {"every-option-set", OptionFileBytes(EveryOptionSet())},
      {"options-out-of-range", OptionFileBytes(OptionsOutOfRange())},
      {"bytes-after-the-option-record", standard + "TORVRIDX"},
      {"option-record-cut-short", standard.substr(0, kOptionFileLength - 1)},
      {"key-record-only", standard.substr(0, kOptionRecordLength)},
      {"lower-case-key", lower_case_key},
      // The target also lays every input behind a key record, which makes this a whole file.
      {"option-record-alone", standard.substr(kOptionRecordLength)},
  };
}

// The spelling "colums" is what makes the unknown-key seed: spelt right, the line would set a
// known key. In bad-value-on-line-2 the same key gets 2 and then 4, so the bad line is not the
// first one.
Seeds BookOptionFileSeeds() {
  return {
      {"every-key",
       "# the family history\ntitle = The Bramleys and their kin\ncolumns = 3\n"
       "paper = letter\nheadnote = none\nfont = DejaVu Serif\nfirst-page = any\n"
       "language = de\nfiling = letter\nmac = yes\nparticles = after\n"
       "order = index\n"},
      {"blanks-and-carriage-returns", "  columns=1  \r\n\n\t# a note\r\npaper =A5\r\n"},
      {"bad-value-on-line-2", "columns = 2\ncolumns = 4\n"},
      {"unknown-key", "colums = 2\n"},
      {"no-equals-sign", "title\n"},
      {"empty", ""},
  };
}

// The byte in front picks the setup, so one table serves several seeds, with 0 and 11 as numbers
// outside it. The cut table keeps 200 bytes, which makes a seed of 201.
Seeds PrinterSetupTableSeeds() {
  const std::string standard = DefaultPrinterSetupTable();
  const std::string sample_table = sample::PrinterSetupTableBytes();
  return {
      SetupOfTable("default-table-setup-1", 1, standard),
      SetupOfTable("default-table-setup-2-not-set-up", 2, standard),
      SetupOfTable("sample-table-setup-2", 2, sample_table),
      SetupOfTable("setup-9-control-texts-fill-their-fields", 9, FullTextsTable()),
      SetupOfTable("setup-0", 0, standard),
      SetupOfTable("setup-11-past-the-table", 11, standard),
      SetupOfTable("table-cut-inside-setup-1", 1, standard.substr(0, 200)),
  };
}

Seeds SuiteStateSeeds() {
  const SuiteState standard = DefaultSuiteState();
  // Each variant starts as a copy of the default block, so its seed differs from default-block
  // only by the change made here.
  SuiteState with_options = standard;
  const OptionRecord record = DefaultOptionRecord(80);
  // Copied by iterators, so a zero byte in the record does not end the text.
  with_options.ProgramOptions[kIndexOptionsSlot] = std::string(record.begin(), record.end());
  with_options.Reserved2 = {"TORVANE", std::string(300, 'x'), "1.0", ""};
  SuiteState short_colours = standard;
  short_colours.ColorFg.pop_back();
  SuiteState short_setup = standard;
  short_setup.PrinterParams[0] = "\x01\x00\x50";
  SuiteState few_names = standard;
  few_names.FileNames.resize(14);
  const std::string encoded = EncodeSuiteState(standard);
  return {
      State("default-block", standard),
      State("blank-block", SuiteState{}),
      State("block-with-index-options-and-long-reserved-texts", with_options),
      State("eleven-foreground-colours", short_colours),
      State("printer-setup-text-of-three-characters", short_setup),
      State("fourteen-file-names", few_names),
      {"default-block-with-a-trailing-byte", encoded + "x"},
      {"default-block-cut-short", encoded.substr(0, encoded.size() / 2)},
  };
}

}  // namespace torv::fuzzing
