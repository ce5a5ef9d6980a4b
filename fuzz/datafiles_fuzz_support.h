// What the data-file fuzz targets share: a MemoryFileSystem and a block whose FileNames point at
// the sample names, and the two layouts their inputs take, which the seed corpus tool writes too.
#pragma once

#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "datafiles/database_files.h"
#include "platform/file_system.h"
#include "session/suite_state.h"
#include "tools/dbwriter/database_writer.h"

namespace torv::fuzzing {

// Takes bytes from the front of the input.
class Input {
 public:
  Input(const uint8_t* data, size_t size) : rest_(reinterpret_cast<const char*>(data), size) {}
  uint8_t Byte() {
    std::string_view byte = Take(1);
    return byte.empty() ? 0 : static_cast<uint8_t>(byte[0]);
  }
  uint16_t U16() {
    uint8_t low = Byte();
    return static_cast<uint16_t>(low | (Byte() << 8));
  }
  std::string_view Take(size_t n) {
    std::string_view taken = rest_.substr(0, n);
    rest_.remove_prefix(taken.size());
    return taken;
  }
  std::string_view Rest() { return Take(rest_.size()); }

 private:
  std::string_view rest_;
};

inline void PutU16(std::string& bytes, uint16_t value) {
  bytes.push_back(static_cast<char>(value & 0xFF));
  bytes.push_back(static_cast<char>(value >> 8));
}

// The NAME, INDEX and MISC files of one database: a shape byte (bits 0, 1 and 2 put a matching
// kind byte and the default stamp into the NAME, INDEX and MISC header), the NAME file's length
// modulo 2048 and its bytes, the INDEX file's likewise, then the MISC file.
struct DatabaseFilesInput {
  static constexpr size_t kLongestFile = 2047;
  uint8_t shape = 0;
  std::string name, index, misc;

  static DatabaseFilesInput Take(Input& input) {
    DatabaseFilesInput files;
    files.shape = input.Byte();
    files.name = input.Take(input.U16() % (kLongestFile + 1));
    files.index = input.Take(input.U16() % (kLongestFile + 1));
    files.misc = input.Rest();
    return files;
  }
  // The bytes that Take reads back; NAME and INDEX files past kLongestFile do not fit.
  std::string Encode() const {
    std::string bytes(1, static_cast<char>(shape));
    for (const std::string* file : {&name, &index}) {
      PutU16(bytes, static_cast<uint16_t>(file->size()));
      bytes += *file;
    }
    return bytes + misc;
  }
};

struct FuzzSession {
  FuzzSession() { dbwriter::SetFileNames(suite); }
  // A valid NAME file of person_count persons (the records blank) with the default stamp.
  void StoreNameFile(int16_t person_count) {
    dbwriter::Database db;
    db.person_count = person_count;
    memory.files()["SAMPLE.NAM"] = dbwriter::EncodeNameFile(db);
  }
  // The input of a target about one file beside a valid NAME file: a shape byte, the NAME file's
  // person count (the next two bytes modulo person_limit), then the bytes of the file.
  struct FileInput {
    uint8_t shape;
    std::string bytes;
  };
  FileInput TakeFileBesideNameFile(Input& input, int person_limit) {
    uint8_t shape = input.Byte();
    StoreNameFile(static_cast<int16_t>(input.U16() % person_limit));
    return {shape, std::string(input.Rest())};
  }
  // The bytes that TakeFileBesideNameFile reads back.
  static std::string FileBesideNameFileInput(uint8_t shape, uint16_t person_count,
                                             std::string_view bytes) {
    std::string input(1, static_cast<char>(shape));
    PutU16(input, person_count);
    return input.append(bytes);
  }
  // Puts the kind byte at offset 0 of a header and the default stamp at stamp_offset, so the
  // checks get past the kind and stamp tests.
  static void PutHeader(std::string& bytes, uint8_t kind, size_t stamp_offset) {
    dbwriter::PutByte(bytes, 0, kind);
    for (size_t i = 0; i < dbwriter::kDefaultStamp.size(); ++i) {
      dbwriter::PutByte(bytes, stamp_offset + i, dbwriter::kDefaultStamp[i]);
    }
  }

  MemoryFileSystem memory;
  SuiteState suite;
  DatabaseFiles files{memory, suite};
  ReportInfo report;
};

}  // namespace torv::fuzzing
