// Any bytes as the REFERENCE file: the check and the first-reference table pass or fail with a
// message, and every chain of a table that was built ends within the reference records.
#include "fuzz/datafiles_fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace torv;
  fuzzing::Input input(data, size);
  fuzzing::FuzzSession f;
  auto [shape, reference] = f.TakeFileBesideNameFile(input, 32768);
  if (shape & 1) {
    fuzzing::FuzzSession::PutHeader(reference, 'W', 3);
    dbwriter::PutByte(reference, 1, static_cast<uint8_t>(4 + (shape >> 1) % 4));
  }
  f.memory.files()["SAMPLE.REF"] = reference;
  if (!CheckNameFile(f.files).ok() || !CheckReferenceFile(f.files, &f.report).ok() ||
      !OpenReferenceFile(f.files).ok() || !ReadReferenceChains(f.files, f.report).ok()) {
    return 0;
  }
  // The index loop follows chains without checks of its own: each must end within the records.
  for (int32_t first : f.files.FirstReferenceTable) {
    int steps = 0;
    for (int32_t r = first; r != 0; ++steps) {
      if (steps > f.report.record_count) std::abort();
      ReferenceRecord record;
      if (!ReadReferenceRecord(f.files, f.report, r, &record).ok()) std::abort();
      r = record.chain < 0 ? record.chain : 0;
    }
  }
  f.files.CloseAll();
  return 0;
}
