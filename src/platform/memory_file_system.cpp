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
    if (offset >= bytes_.size()) return Status::Ok();
    *got = std::min<size_t>(n, bytes_.size() - offset);
    std::memcpy(dst, bytes_.data() + offset, *got);
    return Status::Ok();
  }
  uint64_t Size() const override { return bytes_.size(); }

 private:
  std::string bytes_;  // a snapshot: later changes to the file do not reach an open reader
};

class MemoryOutput : public OutputStream {
 public:
  MemoryOutput(std::string* target, const bool* failing) : target_(target), failing_(failing) {}
  Status Write(std::string_view bytes, size_t* written) override {
    *written = 0;
    if (*failing_) return Status::IoError("write failed");
    target_->append(bytes);
    *written = bytes.size();
    return Status::Ok();
  }
  Status Close() override { return Status::Ok(); }

 private:
  std::string* target_;
  const bool* failing_;
};

// Collects the bytes and stores them under the name only when closed.
class MemoryReplacement : public OutputStream {
 public:
  MemoryReplacement(std::string* target, const bool* failing)
      : target_(target), failing_(failing) {}
  Status Write(std::string_view bytes, size_t* written) override {
    *written = 0;
    if (*failing_) return Status::IoError("write failed");
    bytes_.append(bytes);
    *written = bytes.size();
    return Status::Ok();
  }
  Status Close() override {
    if (*failing_) return Status::IoError("cannot replace the file");
    *target_ = std::move(bytes_);
    return Status::Ok();
  }
  void Cancel() override { bytes_.clear(); }

 private:
  std::string* target_;
  const bool* failing_;
  std::string bytes_;
};

}  // namespace

bool MemoryFileSystem::Exists(const std::string& path) { return files_.count(path) != 0; }

Status MemoryFileSystem::OpenForReading(const std::string& path,
                                        std::unique_ptr<RandomAccessFile>* file) {
  auto it = files_.find(path);
  if (it == files_.end()) return Status::NotFound(path + ": no such file");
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
  files_[path].clear();
  *out = std::make_unique<MemoryOutput>(&files_[path], &failing_[path]);
  return Status::Ok();
}

Status MemoryFileSystem::CreateReplacement(const std::string& path,
                                           std::unique_ptr<OutputStream>* out) {
  if (failing_[path]) return Status::IoError(path + ": cannot create");
  *out = std::make_unique<MemoryReplacement>(&files_[path], &failing_[path]);
  return Status::Ok();
}

}  // namespace torv
