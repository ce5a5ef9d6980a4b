// Any bytes as the RELATIVE file: the relationship table is built or refused with a message, in
// bounded time, and every entry it holds unpacks into generations within the packed ranges.
#include "datafiles/relationship_table.h"
#include "fuzz/datafiles_fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace torv;
  fuzzing::Input input(data, size);
  fuzzing::FuzzSession f;
  auto [shape, relative] = f.TakeFileBesideNameFile(input, 4096);
  if (shape & 1) {
    fuzzing::FuzzSession::PutHeader(relative, 'W', 2);
    dbwriter::PutByte(relative, 1, 3);
  }
  f.memory.files()["SAMPLE.REL"] = relative;
  if (!CheckNameFile(f.files).ok() || !BuildRelationshipTable(f.files).ok()) return 0;
  if (f.files.RelationshipTable.size() != static_cast<size_t>(f.files.person_count) + 2) {
    std::abort();
  }
  for (int16_t entry : f.files.RelationshipTable) {
    int ancestor = 0, person = 0;
    UnpackRelationship(entry, &ancestor, &person);
    if (ancestor > 0 || ancestor < -127 || person < -127 || person > 127) std::abort();
  }
  return 0;
}
