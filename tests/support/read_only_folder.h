// Files in a folder the user may read but not write (mode 0555), for the tests of what the program
// does there, which the real folder shows only to a user who is not the superuser. It fails the
// calls that the real folder fails, as the real file system reports them: ReplaceFile and
// CreateOutput, which must create a new file beside the path (a report file is replaced whole,
// like a saved one); everything can be read. A refused call changes nothing.
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "platform/file_system.h"

namespace torv::testing {

class ReadOnlyFolder : public FileSystem {
 public:
  explicit ReadOnlyFolder(MemoryFileSystem& inner) : inner_(inner) {}

  bool Exists(const std::string& path) override { return inner_.Exists(path); }
  Status OpenForReading(const std::string& path, std::unique_ptr<RandomAccessFile>* file) override {
    return inner_.OpenForReading(path, file);
  }
  Status ReadWholeFile(const std::string& path, std::string* bytes) override {
    return inner_.ReadWholeFile(path, bytes);
  }
  Status ReplaceFile(const std::string& path, std::string_view) override { return Refused(path); }
  Status CreateOutput(const std::string& path, std::unique_ptr<OutputStream>*) override {
    return Refused(path);
  }

 private:
  static Status Refused(const std::string& path) {
    return Status::IoError(path + ": Permission denied");
  }

  MemoryFileSystem& inner_;
};

}  // namespace torv::testing
