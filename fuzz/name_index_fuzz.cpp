// Any bytes as the NAME, INDEX and MISC files: the checks pass or fail with a message, and every
// INDEX entry, NAME record and marriage of a passing database is read without fault.
#include "fuzz/datafiles_fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace torv;
  fuzzing::Input input(data, size);
  fuzzing::FuzzSession f;
  auto [shape, name, index, misc] = fuzzing::DatabaseFilesInput::Take(input);
  if (shape & 1) {
    fuzzing::FuzzSession::PutHeader(name, 'N', 5);
  }
  if (shape & 2) {
    fuzzing::FuzzSession::PutHeader(index, 'X', 2);
  }
  if (shape & 4) {
    fuzzing::FuzzSession::PutHeader(misc, 'M', 5);
  }
  f.memory.files()["SAMPLE.NAM"] = name;
  f.memory.files()["SAMPLE.NDX"] = index;
  f.memory.files()["SAMPLE.MSC"] = misc;
  if (!CheckNameFile(f.files).ok() || !CheckIndexFile(f.files).ok()) return 0;
  bool misc_ok = CheckMiscFile(f.files).ok();
  for (int entry = 1; entry <= f.files.entry_count; ++entry) {
    int person = 0;
    if (!ReadIndexEntry(f.files, entry, &person).ok()) return 0;
    if (person < 1 || person > f.files.person_count) std::abort();
    NameRecord record;
    if (!ReadNameRecord(f.files, person, &record).ok()) continue;
    MiscMarriageRecord marriage;
    if (misc_ok && record.marriage > 0) {
      ReadMarriageRecord(f.files, record.marriage, &marriage);
    }
  }
  f.files.CloseAll();
  return 0;
}
