// The test bench of the data-file tests: a file system over memory whose files can be told to
// fail their reads or be padded with a tail of zeros, and a block whose FileNames point at the
// sample names.
#pragma once

#include <algorithm>
#include <map>
#include <ostream>
#include <string>

#include "datafiles/database_files.h"
#include "platform/file_system.h"
#include "screens/data_message_line.h"
#include "tools/dbwriter/database_writer.h"

namespace torv::testing {

// The files of a MemoryFileSystem as seen through three test knobs, each by path: reads that fail
// from a byte offset on, a tail of zeros up to a size (never stored, like a sparse file), and a
// count of the bytes that reads asked for.
class TestFileSystem : public FileSystem {
 public:
  explicit TestFileSystem(MemoryFileSystem& inner) : inner_(inner) {}

  bool Exists(const std::string& path) override { return inner_.Exists(path); }
  Status OpenForReading(const std::string& path, std::unique_ptr<RandomAccessFile>* file) override {
    Status status = inner_.OpenForReading(path, file);
    if (!status.ok()) return status;
    auto failing = fail_from.find(path);
    auto padded = padded_to.find(path);
    *file = std::make_unique<TestFile>(
        std::move(*file), failing == fail_from.end() ? UINT64_MAX : failing->second,
        padded == padded_to.end() ? 0 : padded->second, &bytes_asked[path]);
    return status;
  }
  Status ReadWholeFile(const std::string& path, std::string* bytes) override {
    return inner_.ReadWholeFile(path, bytes);
  }
  Status ReplaceFile(const std::string& path, std::string_view bytes) override {
    return inner_.ReplaceFile(path, bytes);
  }
  Status CreateOutput(const std::string& path, std::unique_ptr<OutputStream>* out) override {
    return inner_.CreateOutput(path, out);
  }

  std::map<std::string, uint64_t> fail_from;
  std::map<std::string, uint64_t> padded_to;
  std::map<std::string, uint64_t> bytes_asked;  // by all reads of all opens of the file

 private:
  class TestFile : public RandomAccessFile {
   public:
    TestFile(std::unique_ptr<RandomAccessFile> inner, uint64_t fail_from, uint64_t padded_to,
             uint64_t* bytes_asked)
        : inner_(std::move(inner)),
          fail_from_(fail_from),
          size_(std::max(inner_->Size(), padded_to)),
          bytes_asked_(bytes_asked) {}
    Status Read(uint64_t offset, size_t n, uint8_t* dst, size_t* got) override {
      *bytes_asked_ += n;
      *got = 0;
      if (offset + n > fail_from_) return Status::IoError("read failed");
      if (offset >= size_) return Status::Ok();
      size_t wanted = static_cast<size_t>(std::min<uint64_t>(n, size_ - offset));
      Status status = inner_->Read(offset, wanted, dst, got);
      if (!status.ok()) return status;
      std::fill(dst + *got, dst + wanted, 0);
      *got = wanted;
      return Status::Ok();
    }
    uint64_t Size() const override { return size_; }

   private:
    std::unique_ptr<RandomAccessFile> inner_;
    uint64_t fail_from_;
    uint64_t size_;
    uint64_t* bytes_asked_;
  };

  MemoryFileSystem& inner_;
};

// A failure as the message table describes it: the message line's column and text, and whether
// the line is blanked again after the key.
struct ShownMessage {
  int column = 0;
  std::string text;
  bool blanked_after_key = false;
  bool operator==(const ShownMessage&) const = default;
};
inline std::ostream& operator<<(std::ostream& out, const ShownMessage& m) {
  return out << m.column << ": \"" << m.text << "\"" << (m.blanked_after_key ? " (blanked)" : "");
}

struct DataFixture {
  DataFixture() { dbwriter::SetFileNames(suite); }

  void Store(const dbwriter::DatabaseBytes& bytes) { dbwriter::AddToMemory(memory, bytes); }
  void Store(const dbwriter::Database& database) { Store(dbwriter::Encode(database)); }
  // The message of a failed status; column 0 and "(passed)" for one that passed.
  ShownMessage MessageOf(const Status& status) const {
    if (status.ok()) return {0, "(passed)", false};
    std::optional<DataMessage> message = DataMessageOf(status);
    if (!message) return {0, "(no data message) " + status.message(), false};
    return {LineOf(*message).column, status.message(), LineOf(*message).blank_after_key};
  }

  MemoryFileSystem memory;
  TestFileSystem file_system{memory};
  SuiteState suite;
  DatabaseFiles files{file_system, suite};
  ReportInfo report;
};

// Three persons (a married couple and their daughter), with every file filled.
inline dbwriter::Database SmallDatabase() {
  dbwriter::Database db;
  int16_t john = db.AddPerson({.given_names = "John",
                               .surname = "Smith",
                               .sex = 'M',
                               .birth_year = 1850,
                               .birth_month_day = 312,
                               .RID = 2});
  int16_t mary = db.AddPerson({.given_names = "Mary",
                               .surname = "Brown",
                               .sex = 'F',
                               .birth_year = 1852,
                               .death_year = 1920,
                               .death_month_day = 1225,
                               .date_marks = dbwriter::kDeathMarkLow,
                               .RID = 1});
  int16_t ann = db.AddPerson({.given_names = "Ann",
                              .surname = "Smith",
                              .sex = 'F',
                              .birth_year = 1880,
                              .flags = dbwriter::kNoMarriedName,
                              .RID = 3});
  db.AddMarriage(john, mary);
  db.index = {.MarriedNameFlag = true, .raw_key_codes = {1, 2, 3}, .persons = {mary, john, ann}};
  db.reference.references = {{.person = ann, .offset2 = 0, .second_number = 1},
                             {.person = john, .offset2 = -1, .offset4 = -1, .second_number = 2},
                             {.person = mary, .offset2 = -1, .offset4 = -1, .second_number = 3},
                             {.person = john, .offset2 = -1, .first_number = -4}};
  db.reference.last_page = 36;
  db.relative.lines = {{{{0, {3}}}}, {{{-1, {2, 1}}, {0, {3}}}}};
  return db;
}

}  // namespace torv::testing
