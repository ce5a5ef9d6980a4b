// POSIX files. Reads go through pread, so one open file serves any record order; output is
// written straight through with write(2), so a failing write is seen at the line that failed.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "platform/file_system.h"

namespace torv {
namespace {

// The whole files read at once are small settings files; a larger one is refused rather than
// read into memory.
constexpr uint64_t kMaxWholeFileSize = 64 << 20;

Status ErrnoStatus(const std::string& path, int error) {
  std::string message = path + ": " + std::strerror(error);
  return error == ENOENT ? Status::NotFound(message) : Status::IoError(message);
}

class PosixFile : public RandomAccessFile {
 public:
  PosixFile(std::string path, int fd, uint64_t size)
      : path_(std::move(path)), fd_(fd), size_(size) {}
  ~PosixFile() override { ::close(fd_); }
  Status Read(uint64_t offset, size_t n, uint8_t* dst, size_t* got) override {
    *got = 0;
    while (*got < n) {
      ssize_t r = ::pread(fd_, dst + *got, n - *got, static_cast<off_t>(offset + *got));
      if (r < 0 && errno == EINTR) continue;
      if (r < 0) return ErrnoStatus(path_, errno);
      if (r == 0) break;
      *got += static_cast<size_t>(r);
    }
    return Status::Ok();
  }
  uint64_t Size() const override { return size_; }

 private:
  std::string path_;
  int fd_;
  uint64_t size_;
};

class PosixOutput : public OutputStream {
 public:
  PosixOutput(std::string path, int fd) : path_(std::move(path)), fd_(fd) {}
  ~PosixOutput() override {
    if (fd_ >= 0) ::close(fd_);
  }
  Status Write(std::string_view bytes) override {
    size_t done = 0;
    while (done < bytes.size()) {
      ssize_t w = ::write(fd_, bytes.data() + done, bytes.size() - done);
      if (w < 0 && errno == EINTR) continue;
      if (w < 0) {
        int error = errno;
        // Keep the file as it was before this write, so a retry does not double the part
        // that got through.
        if (done > 0) ::lseek(fd_, -static_cast<off_t>(done), SEEK_CUR);
        return ErrnoStatus(path_, error);
      }
      done += static_cast<size_t>(w);
    }
    return Status::Ok();
  }
  Status Close() override {
    int fd = fd_;
    fd_ = -1;
    if (fd >= 0 && ::close(fd) != 0) return ErrnoStatus(path_, errno);
    return Status::Ok();
  }

 private:
  std::string path_;
  int fd_;
};

class PosixFileSystem : public FileSystem {
 public:
  bool Exists(const std::string& path) override {
    struct stat st;
    return !path.empty() && ::stat(path.c_str(), &st) == 0;
  }

  Status OpenForReading(const std::string& path, std::unique_ptr<RandomAccessFile>* file) override {
    // Non-blocking, so that a named pipe given as a file does not wait for a writer forever.
    int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0) return ErrnoStatus(path, errno);
    struct stat st;
    if (::fstat(fd, &st) != 0) {
      int error = errno;
      ::close(fd);
      return ErrnoStatus(path, error);
    }
    if (S_ISDIR(st.st_mode)) {
      ::close(fd);
      return Status::IoError(path + ": is a directory");
    }
    *file = std::make_unique<PosixFile>(path, fd, static_cast<uint64_t>(st.st_size));
    return Status::Ok();
  }

  Status ReadWholeFile(const std::string& path, std::string* bytes) override {
    std::unique_ptr<RandomAccessFile> file;
    Status s = OpenForReading(path, &file);
    if (!s.ok()) return s;
    if (file->Size() > kMaxWholeFileSize) {
      return Status::IoError(path + ": too large (" + std::to_string(file->Size()) + " bytes)");
    }
    bytes->assign(file->Size(), '\0');
    size_t got = 0;
    s = file->Read(0, bytes->size(), reinterpret_cast<uint8_t*>(bytes->data()), &got);
    bytes->resize(got);
    return s;
  }

  Status ReplaceFile(const std::string& path, std::string_view bytes) override {
    std::string temporary = path + ".new";
    int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) return ErrnoStatus(temporary, errno);
    PosixOutput out(temporary, fd);
    Status s = out.Write(bytes);
    if (s.ok() && ::fsync(fd) != 0) s = ErrnoStatus(temporary, errno);
    Status closed = out.Close();
    if (s.ok()) s = closed;
    if (s.ok() && ::rename(temporary.c_str(), path.c_str()) != 0) s = ErrnoStatus(path, errno);
    if (!s.ok()) ::unlink(temporary.c_str());
    return s;
  }

  Status CreateOutput(const std::string& path, std::unique_ptr<OutputStream>* out) override {
    // Opened without waiting: a named pipe nobody reads fails at once instead of hanging the
    // program, and a serial port does not wait for its carrier. Writes then block as usual.
    int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC | O_NONBLOCK, 0644);
    if (fd < 0) return ErrnoStatus(path, errno);
    int flags = ::fcntl(fd, F_GETFL);
    if (flags < 0 || ::fcntl(fd, F_SETFL, flags & ~O_NONBLOCK) != 0) {
      int error = errno;
      ::close(fd);
      return ErrnoStatus(path, error);
    }
    *out = std::make_unique<PosixOutput>(path, fd);
    return Status::Ok();
  }
};

}  // namespace

FileSystem& RealFileSystem() {
  static PosixFileSystem file_system;
  return file_system;
}

}  // namespace torv
