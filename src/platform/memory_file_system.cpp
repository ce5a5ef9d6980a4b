/*
 * Keeps files in memory as a map from path to bytes, beside a second map that marks paths whose
 * operations are to fail. A reader copies the bytes when it is opened, while an output stream
 * gathers its own and puts them into the map on Close. The stream holds a reference to the file
 * system, which must therefore outlive it.
 */
#include <algorithm>
#include <cstring>

#include "platform/file_system.h"

namespace torv {
namespace {

class MemoryFile : public RandomAccessFile {
 public:
  explicit MemoryFile(const std::string& bytes) : bytes_(bytes) {}
  Status Read(uint64_t offset, size_t n, uint8_t* dst, size_t* got) override {
    *got = 0;
    // Reading at or past the end succeeds with no bytes, and returning here keeps the subtraction
    // below from wrapping. With 10 bytes, offset 8 and n 5, the read gives 2.
    if (offset >= bytes_.size()) return Status::Ok();
    *got = std::min<size_t>(n, bytes_.size() - offset);
    std::memcpy(dst, bytes_.data() + offset, *got);
    return Status::Ok();
  }
  uint64_t Size() const override { return bytes_.size(); }

 private:
  std::string bytes_;  // a snapshot: later changes to the file do not reach an open reader
};

// Collects the bytes and stores them under the name only when closed; until then the name holds
// what it held, or nothing.
class MemoryReplacement : public OutputStream {
 public:
  // path_ is declared before replaces_, so it is already filled when Exists reads it. The answer
  // stays as it was at creation.
  MemoryReplacement(MemoryFileSystem& files, std::string path)
      : files_(files), path_(std::move(path)), replaces_(files.Exists(path_)) {}
  Status Write(std::string_view bytes, size_t* written) override {
    *written = 0;
    if (Failing()) return Status::IoError("write failed");
    bytes_.append(bytes);
    *written = bytes.size();
    return Status::Ok();
  }
  Status Close() override {
    if (Failing()) return Status::IoError("cannot replace the file");
    files_.files()[path_] = std::move(bytes_);
    return Status::Ok();
  }
  void Cancel() override { bytes_.clear(); }
  bool KeepsAnOldFile() const override { return replaces_; }

 private:
  // Asked at each Write and Close, so a path marked as failing midway stops the next call.
  bool Failing() const {
    auto it = files_.failing().find(path_);
    return it != files_.failing().end() && it->second;
  }

  MemoryFileSystem& files_;
  std::string path_;
  bool replaces_;
  std::string bytes_;
};

}  // namespace

bool MemoryFileSystem::Exists(const std::string& path) { return files_.count(path) != 0; }

Status MemoryFileSystem::OpenForReading(const std::string& path,
                                        std::unique_ptr<RandomAccessFile>* file) {
  auto it = files_.find(path);
  if (it == files_.end()) return Status::NotFound(path + ": no such file");
  // A missing file is NotFound even when its path is marked. For an unmarked path the lookup adds
  // a false entry, which still counts as not failing.
  if (failing_[path]) return Status::IoError(path + ": cannot open");
  *file = std::make_unique<MemoryFile>(it->second);
  return Status::Ok();
}

Status MemoryFileSystem::ReadWholeFile(const std::string& path, std::string* bytes) {
  auto it = files_.find(path);
  if (it == files_.end()) return Status::NotFound(path + ": no such file");
  if (failing_[path]) return Status::IoError(path + ": cannot read");
  *bytes = it->second;
  return Status::Ok();
}

Status MemoryFileSystem::ReplaceFile(const std::string& path, std::string_view bytes) {
  if (failing_[path]) return Status::IoError(path + ": cannot write");
  files_[path] = std::string(bytes);
  return Status::Ok();
}

Status MemoryFileSystem::CreateOutput(const std::string& path,
                                      std::unique_ptr<OutputStream>* out) {
  if (failing_[path]) return Status::IoError(path + ": cannot create");
  *out = std::make_unique<MemoryReplacement>(*this, path);
  return Status::Ok();
}

}  // namespace torv
