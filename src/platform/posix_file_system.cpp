// POSIX files. Reads go through pread, so one open file serves any record order; output is
// written straight through with write(2), so a failing write is seen at the line that failed.
#include <fcntl.h>
#include <sys/random.h>
#include <sys/stat.h>
#include <time.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <optional>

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

// A descriptor the stream does not own (standard output) stays open when the stream ends.
class PosixOutput : public OutputStream {
 public:
  PosixOutput(std::string path, int fd, bool owns_fd = true)
      : path_(std::move(path)), fd_(fd), owns_fd_(owns_fd) {}
  ~PosixOutput() override {
    if (fd_ >= 0 && owns_fd_) ::close(fd_);
  }
  using OutputStream::Write;
  Status Write(std::string_view bytes, size_t* written) override {
    *written = 0;
    while (*written < bytes.size()) {
      ssize_t w = ::write(fd_, bytes.data() + *written, bytes.size() - *written);
      if (w < 0 && errno == EINTR) continue;
      if (w < 0) return WriteFailure(errno);
      *written += static_cast<size_t>(w);
    }
    return Status::Ok();
  }
  int fd() const { return fd_; }
  Status Close() override {
    int fd = fd_;
    fd_ = -1;
    if (fd >= 0 && owns_fd_ && ::close(fd) != 0) return ErrnoStatus(path_, errno);
    return Status::Ok();
  }

 private:
  // Standard output closed by its reader (| head) is that reader's wish, not a fault: the write
  // is cancelled, as when the user gives up.
  Status WriteFailure(int error) const {
    if (error == EPIPE && !owns_fd_) return Status::Cancelled(path_ + ": " + std::strerror(error));
    return ErrnoStatus(path_, error);
  }

  std::string path_;
  int fd_;
  bool owns_fd_;
};

// A save refuses a file the user may not write. The kernel lets the superuser write any file, so a
// file without any write bit counts as write-protected for everybody.
Status CheckWritable(const std::string& path, const struct stat& st) {
  if ((st.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) == 0) return ErrnoStatus(path, EACCES);
  if (::faccessat(AT_FDCWD, path.c_str(), W_OK, AT_EACCESS) != 0) return ErrnoStatus(path, errno);
  return Status::Ok();
}

// Six letters or digits for a temporary file's name. Uniqueness comes from O_EXCL; the random
// bits only make a name hard to plant in advance. The clock still varies the name when the
// random source is not ready yet.
std::string UniqueSuffix() {
  static constexpr std::string_view kLetters =
      "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
  uint64_t bits = 0;
  if (::getrandom(&bits, sizeof bits, GRND_NONBLOCK) != sizeof bits) bits = 0;
  struct timespec now;
  ::clock_gettime(CLOCK_MONOTONIC, &now);
  bits ^= static_cast<uint64_t>(now.tv_nsec) * 0x9E3779B97F4A7C15u;
  std::string suffix;
  for (int i = 0; i < 6; ++i, bits /= kLetters.size()) suffix += kLetters[bits % kLetters.size()];
  return suffix;
}

// Creates a new file ".NAME.XXXXXX" beside path, exclusively and never through a link. A save
// killed midway may leave one behind; that is harmless: every save takes a fresh name, so a
// leftover is never opened again, and nothing reads these names. The mode 0666 leaves the new
// file's permissions to the umask and the folder's default ACL, as for any file the user creates.
Status CreateTemporary(const std::string& path, std::string* temporary, int* fd) {
  size_t name = path.rfind('/') + 1;  // 0 when path has no folder
  std::string prefix = path.substr(0, name) + "." + path.substr(name) + ".";
  for (int attempt = 0; attempt < 100; ++attempt) {
    *temporary = prefix + UniqueSuffix();
    *fd = ::open(temporary->c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
    if (*fd >= 0) return Status::Ok();
    if (errno != EEXIST) return ErrnoStatus(path, errno);
  }
  return ErrnoStatus(path, EEXIST);
}

// The replaced file's owner, group and permission bits (not its set-id bits: the new file may
// belong to someone else). Giving a file away needs a right the user may lack: the new file then
// is the user's own, as any file they create, and what the old file granted its group is not
// granted to another group.
Status KeepModeAndOwner(const std::string& path, int fd, const struct stat& old) {
  bool group_kept = ::fchown(fd, old.st_uid, old.st_gid) == 0 ||
                    ::fchown(fd, static_cast<uid_t>(-1), old.st_gid) == 0;
  if (::fchmod(fd, old.st_mode & (group_kept ? 0777 : 0707)) != 0) return ErrnoStatus(path, errno);
  return Status::Ok();
}

// Writes bytes to the temporary file fd and brings them to the disk; old, when set, is the file
// that it replaces. Closes fd in every case.
Status WriteTemporary(const std::string& path, int fd, std::string_view bytes,
                      const struct stat* old) {
  PosixOutput out(path, fd);
  Status s = out.Write(bytes);
  if (s.ok() && old != nullptr) s = KeepModeAndOwner(path, fd, *old);
  if (s.ok() && ::fsync(fd) != 0) s = ErrnoStatus(path, errno);
  Status closed = out.Close();
  return s.ok() ? closed : s;
}

// Makes the rename itself last through a crash. The file is already replaced, so a folder that
// cannot be opened or synced (some file systems refuse) is no failure of the save.
void SyncFolder(const std::string& path) {
  size_t slash = path.rfind('/');
  std::string folder = slash == std::string::npos ? "." : path.substr(0, slash + 1);
  int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return;
  ::fsync(fd);
  ::close(fd);
}

// A new file beside the target, renamed over it when closed, removed when cancelled.
class PosixReplacement : public OutputStream {
 public:
  PosixReplacement(std::string path, std::string temporary, int fd, std::optional<struct stat> old)
      : path_(std::move(path)), temporary_(std::move(temporary)), out_(path_, fd), old_(old) {}
  ~PosixReplacement() override { Cancel(); }

  Status Write(std::string_view bytes, size_t* written) override {
    return out_.Write(bytes, written);
  }
  Status Close() override {
    if (done_) return Status::Ok();
    done_ = true;
    Status s = old_ ? KeepModeAndOwner(path_, out_.fd(), *old_) : Status::Ok();
    if (s.ok() && ::fsync(out_.fd()) != 0) s = ErrnoStatus(path_, errno);
    Status closed = out_.Close();
    if (s.ok()) s = closed;
    if (s.ok() && ::rename(temporary_.c_str(), path_.c_str()) != 0) s = ErrnoStatus(path_, errno);
    if (!s.ok()) {
      ::unlink(temporary_.c_str());
      return s;
    }
    SyncFolder(path_);
    return Status::Ok();
  }
  void Cancel() override {
    if (done_) return;
    done_ = true;
    out_.Close();
    ::unlink(temporary_.c_str());
  }

 private:
  std::string path_;
  std::string temporary_;
  PosixOutput out_;
  std::optional<struct stat> old_;
  bool done_ = false;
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
    struct stat old;
    // A link in place of the file is replaced itself, never written through: a link planted
    // in a shared folder must not lead the save to another file. Only a regular file's
    // protection, mode and owner carry over to the new one.
    bool replaces_file = ::lstat(path.c_str(), &old) == 0 && S_ISREG(old.st_mode);
    if (replaces_file) {
      Status writable = CheckWritable(path, old);
      if (!writable.ok()) return writable;
    }
    std::string temporary;
    int fd = -1;
    Status s = CreateTemporary(path, &temporary, &fd);
    if (!s.ok()) return s;
    s = WriteTemporary(path, fd, bytes, replaces_file ? &old : nullptr);
    if (s.ok() && ::rename(temporary.c_str(), path.c_str()) != 0) s = ErrnoStatus(path, errno);
    if (!s.ok()) {
      ::unlink(temporary.c_str());
      return s;
    }
    SyncFolder(path);
    return Status::Ok();
  }

  Status CreateReplacement(const std::string& path, std::unique_ptr<OutputStream>* out) override {
    struct stat old;
    std::optional<struct stat> replaced;
    if (::lstat(path.c_str(), &old) == 0 && S_ISREG(old.st_mode)) {
      Status writable = CheckWritable(path, old);
      if (!writable.ok()) return writable;
      replaced = old;
    }
    std::string temporary;
    int fd = -1;
    Status s = CreateTemporary(path, &temporary, &fd);
    if (!s.ok()) return s;
    *out = std::make_unique<PosixReplacement>(path, temporary, fd, replaced);
    return Status::Ok();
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

std::unique_ptr<OutputStream> StandardOutputStream() {
  return std::make_unique<PosixOutput>("standard output", STDOUT_FILENO, /*owns_fd=*/false);
}

}  // namespace torv
