/*
 * Turns a Database description into the bytes of five binary files, builds the printer setup
 * table, and places files in memory or in a folder. Persons and marriages are added first; the
 * encoders then read the Database without changing it. They lay down filler bytes and overwrite
 * fields at fixed offsets, so a field they do not set keeps its filler. Optional values in the
 * description replace computed counts and stamps but not the records themselves, so a caller can
 * produce files whose headers disagree with their contents.
 */
#include "tools/dbwriter/database_writer.h"

#include <cmath>
#include <map>

namespace torv::dbwriter {
namespace {

constexpr size_t kNameRecordLength = 100;
constexpr size_t kMiscRecordLength = 50;
constexpr size_t kReferenceHeaderLength = 20;
constexpr size_t kReferenceRecordLength = 10;
constexpr size_t kRelativeRecordLength = 12;
constexpr size_t kPrinterSetupRecordLength = 80;
// A chain field holds the negated record number in 16 bits, so no link reaches past this record.
constexpr int kLastLinkableRecord = 32768;

// A record of zero bytes appended to file; returns its offset.
size_t AppendRecord(std::string& file, size_t length) {
  // An offset stays usable after later appends, whereas a pointer into the string could dangle
  // once the buffer grows.
  size_t offset = file.size();
  file.append(length, '\0');
  return offset;
}

void PutText(std::string& bytes, size_t offset, const std::string& text, size_t width) {
  // Longer text is cut and shorter text padded. Unlike PutByte, this never grows the string, so
  // the whole field must already exist.
  for (size_t i = 0; i < width; ++i) bytes[offset + i] = i < text.size() ? text[i] : ' ';
}

void PutStamp(std::string& bytes, size_t offset, const Stamp& stamp) {
  for (size_t i = 0; i < stamp.size(); ++i) bytes[offset + i] = static_cast<char>(stamp[i]);
}

int16_t Count(size_t n) { return static_cast<int16_t>(n); }

// Chain field of every reference: the negated record number of the person's next reference, or
// the person number on the last one (and wherever the next one is out of a link's reach).
std::vector<int16_t> ChainFields(const std::vector<Reference>& references) {
  std::vector<int16_t> chains(references.size());
  std::map<int16_t, int> next_record;  // person -> record number of the later reference
  // Walking backwards means that the person's next reference is already in the map. For references
  // to persons 7, 9 and 7, in records 3, 4 and 5, the fields become -5, 9 and 7.
  for (size_t i = references.size(); i-- > 0;) {
    const Reference& reference = references[i];
    // The 20-byte header fills two 10-byte records, so index 0 is record 3. The number is an int
    // because it may exceed 16 bits before the reach test.
    int record = static_cast<int>(i) + 3;
    auto next = next_record.find(reference.person);
    // Record 32768 is still linkable because -32768 fits in a signed 16-bit field.
    if (next != next_record.end() && next->second <= kLastLinkableRecord) {
      chains[i] = static_cast<int16_t>(-next->second);
    } else {
      chains[i] = reference.person;
    }
    // A stored chain value replaces this record's field only. The map is still updated below, so
    // an earlier reference of the same person links here as usual.
    if (reference.chain) chains[i] = *reference.chain;
    next_record[reference.person] = record;
  }
  return chains;
}

}  // namespace

int16_t Database::AddPerson(Person person) {
  persons.push_back(std::move(person));
  return Count(persons.size());
}

int16_t Database::AddMarriage(int16_t first_spouse, int16_t second_spouse) {
  marriages.push_back({first_spouse, second_spouse});
  int16_t number = Count(marriages.size());
  for (int16_t spouse : {first_spouse, second_spouse}) {
    // Spouses must be added before their marriage: a number outside the persons list is stored in
    // the marriage but links nobody. A person who already has a marriage number keeps it, so with
    // several marriages the first one stays.
    if (spouse >= 1 && spouse <= Count(persons.size()) && persons[spouse - 1].marriage == 0) {
      persons[spouse - 1].marriage = number;
    }
  }
  return number;
}

void PutByte(std::string& bytes, size_t offset, uint8_t value) {
  // An offset equal to the size appends a byte; EncodeIndexFile adds its entries this way through
  // PutI16.
  if (bytes.size() <= offset) bytes.resize(offset + 1, '\0');
  bytes[offset] = static_cast<char>(value);
}

void PutI16(std::string& bytes, size_t offset, int16_t value) {
  // The unsigned copy gives the bit pattern to split, low byte first: -5 is 0xFFFB and is written
  // as FB FF.
  uint16_t raw = static_cast<uint16_t>(value);
  PutByte(bytes, offset, static_cast<uint8_t>(raw & 0xFF));
  PutByte(bytes, offset + 1, static_cast<uint8_t>(raw >> 8));
}

std::array<uint8_t, 8> EncodeAncestorNumber(double value) {
  std::array<uint8_t, 8> bytes{};
  // Zero needs its own exit, since the steps below would store exponent byte 128 for it instead of
  // 0.
  if (value == 0) return bytes;
  int exponent = 0;
  double fraction = std::frexp(std::fabs(value), &exponent);  // in [0.5, 1)
  // Scaling by 2^56 puts the leading 1 of the fraction in bit 55, the top bit of byte 6. A double
  // has 53 significant bits, so the cast loses nothing.
  auto mantissa = static_cast<uint64_t>(std::ldexp(fraction, 56));
  for (int i = 0; i < 7; ++i) bytes[i] = static_cast<uint8_t>(mantissa >> (8 * i));
  // The leading 1 is always set for a nonzero value, so its place is reused for the sign. For 5,
  // the fraction 0.625 gives 0xA0 in byte 6, which becomes 0x20, and exponent 3 gives 131 in byte
  // 7.
  bytes[6] = static_cast<uint8_t>((bytes[6] & 0x7F) | (value < 0 ? 0x80 : 0));
  bytes[7] = static_cast<uint8_t>(exponent + 128);
  return bytes;
}

std::string EncodeNameFile(const Database& database) {
  std::string file;
  size_t header = AppendRecord(file, kNameRecordLength);
  file[header] = 'N';
  PutI16(file, header + 3, database.person_count.value_or(Count(database.persons.size())));
  PutStamp(file, header + 5, database.stamp);
  for (size_t i = 0; i < database.persons.size(); ++i) {
    const Person& person = database.persons[i];
    // The header is record 1, so person p starts at byte 100 * p.
    size_t at = AppendRecord(file, kNameRecordLength);
    PutI16(file, at + 1, person.RID.value_or(Count(i + 1)));
    PutI16(file, at + 15, person.marriage);
    PutByte(file, at + 33, person.date_marks);
    PutByte(file, at + 34, person.flags);
    PutByte(file, at + 37, static_cast<uint8_t>(person.sex));
    PutI16(file, at + 38, person.birth_year);
    PutI16(file, at + 40, person.birth_month_day);
    PutI16(file, at + 44, person.death_year);
    PutI16(file, at + 46, person.death_month_day);
    PutText(file, at + 50, person.surname, 20);
    PutText(file, at + 70, person.given_names, 30);
  }
  return file;
}

std::string EncodeMiscFile(const Database& database) {
  std::string file;
  size_t header = AppendRecord(file, kMiscRecordLength);
  file[header] = 'M';
  // The header gets no marriage count, so the number of marriages shows only in the file's length.
  PutStamp(file, header + 5, database.misc_stamp.value_or(database.stamp));
  for (const Marriage& marriage : database.marriages) {
    size_t at = AppendRecord(file, kMiscRecordLength);
    PutI16(file, at + 4, marriage.first_spouse);
    PutI16(file, at + 22, marriage.second_spouse);
  }
  return file;
}

std::string EncodeIndexFile(const Database& database) {
  const IndexSpec& index = database.index;
  size_t key_count = index.raw_key_codes.size();
  std::string file(14 + 2 * key_count, '\0');
  file[0] = 'X';
  // The low bits hold the header length and the top bit the married name flag: three keys give 20,
  // or 148 with the flag. Seven keys give 28, well clear of the flag bit.
  uint8_t size_byte =
      static_cast<uint8_t>((index.MarriedNameFlag ? 0x80 : 0) | (14 + 2 * key_count));
  PutByte(file, 1, index.size_byte.value_or(size_byte));
  PutStamp(file, 2, index.stamp.value_or(database.stamp));
  PutI16(file, 12, index.entry_count.value_or(Count(index.persons.size())));
  for (size_t k = 0; k < key_count; ++k) {
    PutByte(file, 14 + 2 * k, static_cast<uint8_t>(k + 1));
    PutByte(file, 15 + 2 * k, index.raw_key_codes[k]);
  }
  // The offset is taken before the call, so both bytes of an entry land at the old end of the
  // file, one after the other.
  for (int16_t person : index.persons) PutI16(file, file.size(), person);
  return file;
}

std::string EncodeReferenceFile(const Database& database) {
  const ReferenceFileSpec& reference_file = database.reference;
  std::string file(kReferenceHeaderLength, '\0');
  file[0] = 'W';
  PutByte(file, 1, reference_file.kind_number);
  PutByte(file, 2, reference_file.report_type);
  PutStamp(file, 3, reference_file.stamp.value_or(database.stamp));
  PutI16(file, 13, reference_file.record_count.value_or(Count(reference_file.references.size())));
  PutI16(file, 17, reference_file.last_page);
  PutByte(file, 19, reference_file.flags);
  bool layout_b = reference_file.report_type == 4;
  std::vector<int16_t> chains = ChainFields(reference_file.references);
  for (size_t i = 0; i < reference_file.references.size(); ++i) {
    const Reference& reference = reference_file.references[i];
    size_t at = AppendRecord(file, kReferenceRecordLength);
    PutI16(file, at, chains[i]);
    if (layout_b) {
      // The eight bytes fill the rest of the 10-byte record, so in this layout the four 16-bit
      // fields of the reference are not written.
      std::array<uint8_t, 8> number = EncodeAncestorNumber(reference.AncestorNumber);
      for (size_t b = 0; b < number.size(); ++b) PutByte(file, at + 2 + b, number[b]);
    } else {
      PutI16(file, at + 2, reference.offset2);
      PutI16(file, at + 4, reference.offset4);
      PutI16(file, at + 6, reference.first_number);
      PutI16(file, at + 8, reference.second_number);
    }
  }
  return file;
}

std::string EncodeRelativeFile(const Database& database) {
  const RelativeFileSpec& relative_file = database.relative;
  std::string file;
  size_t header = AppendRecord(file, kRelativeRecordLength);
  file[header] = 'W';
  PutByte(file, header + 1, relative_file.kind_number);
  PutStamp(file, header + 2, relative_file.stamp.value_or(database.stamp));
  size_t control = AppendRecord(file, kRelativeRecordLength);
  PutI16(file, control + 8,
         relative_file.last_line.value_or(static_cast<int16_t>(relative_file.lines.size() - 1)));
  std::vector<size_t> line_offsets;
  for (size_t i = 0; i < relative_file.lines.size(); ++i) {
    // All line records are laid down before any group, which keeps them consecutive from record 3
    // on; their links are filled in later.
    line_offsets.push_back(AppendRecord(file, kRelativeRecordLength));
  }
  auto record_number = [](size_t offset) { return Count(offset / kRelativeRecordLength + 1); };
  for (size_t i = 0; i < relative_file.lines.size(); ++i) {
    // Offset 0 belongs to the header, so it can stand for "no group yet".
    size_t previous_group = 0;
    for (const RelativeGroup& group : relative_file.lines[i].groups) {
      size_t at = AppendRecord(file, kRelativeRecordLength);
      if (previous_group == 0) {
        // The line points to its first group and each group to the next; a last group, or a line
        // without groups, keeps 0. With one line whose groups have 2 and 1 members, the line
        // (record 3) gets 4, the members are records 5 and 6, and group record 4 gets 7.
        PutI16(file, line_offsets[i] + 10, record_number(at));
      } else {
        PutI16(file, previous_group + 6, record_number(at));
      }
      PutI16(file, at + 2, group.generation);
      PutI16(file, at + 8, Count(group.member_RIDs.size()));
      for (int16_t rid : group.member_RIDs) {
        PutI16(file, AppendRecord(file, kRelativeRecordLength) + 4, rid);
      }
      previous_group = at;
    }
  }
  return file;
}

DatabaseBytes Encode(const Database& database) {
  // The order must follow the members of DatabaseBytes: all are strings, so a swap would still
  // compile.
  return {EncodeNameFile(database), EncodeMiscFile(database), EncodeIndexFile(database),
          EncodeReferenceFile(database), EncodeRelativeFile(database)};
}

void AddToMemory(MemoryFileSystem& files, const DatabaseBytes& bytes,
                 const DatabaseFileNames& names) {
  files.files()[names.name] = bytes.name;
  files.files()[names.misc] = bytes.misc;
  files.files()[names.index] = bytes.index;
  files.files()[names.reference] = bytes.reference;
  files.files()[names.relative] = bytes.relative;
}

std::vector<std::string> DatabaseFiles(const DatabaseFileNames& names) {
  // The printer setup table and the report are left out because Encode does not produce them.
  return {names.name, names.misc, names.index, names.reference, names.relative};
}

std::string FilesHeld(const std::string& folder, const std::vector<std::string>& names) {
  std::string held;
  for (const std::string& name : names) {
    if (RealFileSystem().Exists(folder + "/" + name)) held += (held.empty() ? "" : ", ") + name;
  }
  return held;
}

Status WriteToFolder(const std::string& folder, const DatabaseBytes& bytes,
                     const DatabaseFileNames& names) {
  const std::pair<const std::string*, const std::string*> files[] = {
      {&names.name, &bytes.name},
      {&names.misc, &bytes.misc},
      {&names.index, &bytes.index},
      {&names.reference, &bytes.reference},
      {&names.relative, &bytes.relative}};
  for (const auto& [name, content] : files) {
    Status status = RealFileSystem().ReplaceFile(folder + "/" + *name, *content);
    // The first failure ends the loop; files already replaced are not restored.
    if (!status.ok()) return status;
  }
  return Status::Ok();
}

void SetFileNames(SuiteState& state, const DatabaseFileNames& names, const std::string& folder) {
  // The list only grows, so a longer one keeps its extra slots, and slots not assigned below keep
  // their contents.
  if (state.FileNames.size() < 15) state.FileNames.resize(15);
  auto path = [&folder](const std::string& name) {
    // With an empty folder the names stay bare, matching the keys that AddToMemory uses.
    return folder.empty() ? name : folder + "/" + name;
  };
  state.FileNames[slot::kPrinterSetupTable] = path(names.printer_setup);
  state.FileNames[slot::kNameFile] = path(names.name);
  state.FileNames[slot::kMiscFile] = path(names.misc);
  state.FileNames[slot::kIndexFile] = path(names.index);
  state.FileNames[slot::kReferenceFile] = path(names.reference);
  state.FileNames[slot::kReportFile] = path(names.report);
  state.FileNames[slot::kRelativeFile] = path(names.relative);
}

std::string EncodePrinterSetupTable(const std::vector<PrinterSetup>& setups) {
  static constexpr size_t kControlOffset[5] = {11, 22, 29, 36, 43};
  static constexpr size_t kControlWidth[5] = {10, 6, 6, 6, 6};
  // These two blank records come first, so the first setup is record 3.
  std::string file(2 * kPrinterSetupRecordLength, ' ');
  for (const PrinterSetup& setup : setups) {
    size_t at = file.size();
    file.append(kPrinterSetupRecordLength, ' ');
    // A setup that is not set up still takes a blank record, which keeps the numbers of the later
    // ones.
    if (!setup.set_up) continue;
    PutText(file, at, "PRINT", 5);
    PutByte(file, at + 6, setup.code);
    PutByte(file, at + 7, setup.width);
    PutByte(file, at + 8, setup.length);
    for (size_t t = 0; t < 5; ++t) {
      const std::string& text = setup.control[t];
      // A text that fills its field gets no end byte. A 3-byte second text takes offsets 22 to 24,
      // with 255 at 25 and blanks at 26 and 27.
      bool ends_early = t < 4 && text.size() < kControlWidth[t];
      PutText(file, at + kControlOffset[t], text, kControlWidth[t]);
      // This has to follow PutText, whose padding would overwrite the end byte.
      if (ends_early) PutByte(file, at + kControlOffset[t] + text.size(), 0xFF);
    }
  }
  return file;
}

}  // namespace torv::dbwriter
