// The database writer: builds NAME, MISC, INDEX, REFERENCE and RELATIVE files byte for byte from
// plain descriptions, for tests, benchmarks and the sample database. Describe a Database, call
// Encode() to get the bytes of every file (damage any byte you like with PutByte/PutI16), then put
// them into a MemoryFileSystem (AddToMemory) or write real files into a folder (WriteToFolder).
//
//   dbwriter::Database db;
//   int16_t ann = db.AddPerson({.given_names = "Ann", .surname = "Lee", .sex = 'F'});
//   db.index.persons = {ann};
//   db.reference.references = {{.person = ann, .second_number = 5}};
//   dbwriter::DatabaseBytes bytes = dbwriter::Encode(db);
//   dbwriter::PutByte(bytes.index, 0, 'Q');  // a damaged INDEX kind byte
//   dbwriter::AddToMemory(memory_fs, bytes);
//
// Every field that the reading program ignores is written with fixed filler, so the same
// description always gives the same bytes. The layouts written are those of docs/formats.md.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/file_system.h"
#include "platform/status.h"
#include "session/suite_state.h"

namespace torv::dbwriter {

using Stamp = std::array<uint8_t, 6>;
inline constexpr Stamp kDefaultStamp = {0x26, 0x12, 0x22, 0x07, 0x3A, 0x19};

// NAME record date mark bits and flag bits.
inline constexpr uint8_t kBirthMarkLow = 0x10;  // with kBirthMarkHigh: the birth date's mark
inline constexpr uint8_t kBirthMarkHigh = 0x20;
inline constexpr uint8_t kDeathMarkLow = 0x40;
inline constexpr uint8_t kDeathMarkHigh = 0x80;
inline constexpr uint8_t kNoMarriedName = 0x80;  // flag bits: never shown under a married name

struct Person {
  std::string given_names{};  // cut to 30 bytes, padded with blanks
  std::string surname{};      // cut to 20 bytes, padded with blanks
  char sex = 'M';
  int16_t birth_year = 0;
  int16_t birth_month_day = 0;  // month × 100 + day
  int16_t death_year = 0;
  int16_t death_month_day = 0;
  uint8_t date_marks = 0;
  uint8_t flags = 0;
  std::optional<int16_t> RID{};  // default: the person number
  int16_t marriage = 0;          // MISC marriage number; AddMarriage fills it when it is 0
};

// MISC record m + 1.
struct Marriage {
  int16_t first_spouse = 0;
  int16_t second_spouse = 0;
};

struct IndexSpec {
  bool MarriedNameFlag = false;
  // The raw key code of each sort key (the second byte of its descriptor), in key order, 0 to 7
  // keys. The descriptor's first byte is written as the key's number.
  std::vector<uint8_t> raw_key_codes{};
  std::vector<int16_t> persons{};        // person numbers in print order
  std::optional<int16_t> entry_count{};  // stored count; default persons.size()
  std::optional<uint8_t> size_byte{};    // stored header byte 1; default flag | (14 + 2n)
  std::optional<Stamp> stamp{};          // default the database's stamp
};

// One reference record. The writer computes the chain field from the order of the references:
// each record links (negated record number) to the person's next record, the last one holds the
// person number.
struct Reference {
  int16_t person = 0;
  // Layout A (every report type but 4).
  int16_t offset2 = 0;  // ancestor generation, or the role code for type 5
  int16_t offset4 = 0;  // person generation (type 7: also the first number)
  int16_t first_number = 0;
  int16_t second_number = 0;
  // Layout B (report type 4).
  double AncestorNumber = 0;
  std::optional<int16_t> chain{};  // stored chain field instead of the computed one
};

struct ReferenceFileSpec {
  uint8_t kind_number = 4;  // 4 to 7 for a report's file
  uint8_t report_type = 1;  // the stored byte: 1 to 8 (8 with flags 0x10/0x20 for 9 and 10)
  uint8_t flags = 0;
  int16_t last_page = 0;
  std::optional<int16_t> record_count{};  // stored count; default references.size()
  std::optional<Stamp> stamp{};           // default the database's stamp
  std::vector<Reference> references{};    // in file order: reference i is 10-byte record i + 2
};

struct RelativeGroup {
  int16_t generation = 0;
  std::vector<int16_t> member_RIDs{};
};

// One line per common ancestor; its groups are chained in this order.
struct RelativeLine {
  std::vector<RelativeGroup> groups{};
};

// Layout written: record 1 header, record 2 control (last line index at offset 8), records 3 to
// L + 3 the lines, then each line's groups in order, every group record followed by its members.
struct RelativeFileSpec {
  uint8_t kind_number = 3;
  std::vector<RelativeLine> lines{};
  std::optional<int16_t> last_line{};  // stored L; default lines.size() - 1
  std::optional<Stamp> stamp{};        // default the database's stamp
};

struct Database {
  Stamp stamp = kDefaultStamp;
  std::vector<Person> persons{};  // person p is persons[p - 1]
  std::vector<Marriage> marriages{};
  std::optional<int16_t> person_count{};  // stored NAME count; default persons.size()
  std::optional<Stamp> misc_stamp{};      // default the database's stamp
  IndexSpec index;
  ReferenceFileSpec reference;
  RelativeFileSpec relative;

  // Appends a person and returns the person number.
  int16_t AddPerson(Person person);
  // Appends a marriage and returns its number; sets each spouse's marriage number if it is 0.
  int16_t AddMarriage(int16_t first_spouse, int16_t second_spouse);
};

// The bytes of every file; change any of them before writing them out.
struct DatabaseBytes {
  std::string name, misc, index, reference, relative;
};

DatabaseBytes Encode(const Database& database);
std::string EncodeNameFile(const Database& database);
std::string EncodeMiscFile(const Database& database);
std::string EncodeIndexFile(const Database& database);
std::string EncodeReferenceFile(const Database& database);
std::string EncodeRelativeFile(const Database& database);

// The 8-byte AncestorNumber of a layout B record: byte 7 the exponent biased by 128 (0 for the
// value 0), bit 7 of byte 6 the sign, bytes 0 to 6 the mantissa with its top bit implied.
std::array<uint8_t, 8> EncodeAncestorNumber(double value);

// Damage helpers: overwrite bytes at offset, growing the file with zero bytes when needed.
void PutByte(std::string& bytes, size_t offset, uint8_t value);
void PutI16(std::string& bytes, size_t offset, int16_t value);

// The file names the team's sample uses.
struct DatabaseFileNames {
  std::string name = "SAMPLE.NAM";
  std::string misc = "SAMPLE.MSC";
  std::string index = "SAMPLE.NDX";
  std::string reference = "SAMPLE.REF";
  std::string relative = "SAMPLE.REL";
  std::string printer_setup = "TORVPRN.TBL";
  std::string report = "INDEX.TXT";
};

// Stores the five files under their names (paths are plain keys in a MemoryFileSystem).
void AddToMemory(MemoryFileSystem& files, const DatabaseBytes& bytes,
                 const DatabaseFileNames& names = {});
// The names of the five files.
std::vector<std::string> DatabaseFiles(const DatabaseFileNames& names = {});
// Those of `names` that the real folder holds, in their order and joined by ", " (what writing
// them would replace); empty when it holds none.
std::string FilesHeld(const std::string& folder, const std::vector<std::string>& names);
// Writes the five files into an existing folder.
Status WriteToFolder(const std::string& folder, const DatabaseBytes& bytes,
                     const DatabaseFileNames& names = {});
// Points the FileNames slots of state at the files (growing FileNames to 15 slots if needed),
// each name prefixed with folder + "/" when folder is not empty.
void SetFileNames(SuiteState& state, const DatabaseFileNames& names = {},
                  const std::string& folder = "");

// The printer setup table: 80-byte records; setup n (1 to 9) is record n + 2, records 1 and 2 are
// filler.
struct PrinterSetup {
  bool set_up = true;   // bytes 1-5 "PRINT" when set up
  uint8_t code = 0;     // byte 7
  uint8_t width = 80;   // byte 8, forms width
  uint8_t length = 66;  // byte 9, forms length
  // Control texts 1 to 5 (10, 6, 6, 6, 6 bytes); texts 1 to 4 shorter than their field end with
  // a byte 255, text 5 is padded with blanks.
  std::array<std::string, 5> control{};
};
std::string EncodePrinterSetupTable(const std::vector<PrinterSetup>& setups);

}  // namespace torv::dbwriter
