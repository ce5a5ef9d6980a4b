// POSIX files. Reads go through pread, so one open file serves any record order; output is
// written straight through with write(2), so a failing write is seen at the line that failed.
// Every file the program writes is a replacement: a fresh hidden file beside the target, renamed
// over it when complete; only devices and named pipes are written in place.
#include <fcntl.h>
#include <sys/file.h>
#include <sys/random.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstring>
#include <optional>

#include "platform/ending_signals.h"
#include "platform/file_system.h"
#include "platform/leftover_sweep.h"
#include "platform/temporary_names.h"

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

// A hidden file is removed only while its name still leads to the file that was found aged and
// unlocked, not to one put in its place since.
void RemoveLeftoverFile(int folder, const char* name, const struct stat& opened) {
  struct stat named;
  if (::fstatat(folder, name, &named, AT_SYMLINK_NOFOLLOW) == 0 && named.st_dev == opened.st_dev &&
      named.st_ino == opened.st_ino) {
    ::unlinkat(folder, name, 0);
  }
}

// The files' sweep leaves folders alone. Opened without waiting, so that a named pipe of a
// leftover's name does not hold the sweep.
constexpr LeftoverKind kLeftoverFiles = {
    .open_flags = O_NONBLOCK, .type = S_IFREG, .remove = RemoveLeftoverFile};

// A replacement that cannot be made beside a file the user may write: the folder refuses new
// files. Writing the file in place instead would let a failed or killed run cut it, so the
// message says why the file is refused.
Status FolderRefusal(const std::string& path, int error, bool replaces) {
  if (!replaces || (error != EACCES && error != EPERM)) return ErrnoStatus(path, error);
  return Status::IoError(path + ": " + std::strerror(error) + " (its folder takes no new file, " +
                         "and the file is only ever replaced whole)");
}

// Creates a new file ".NAME.torvridx-XXXXXX.part" beside path, exclusively and never through a
// link, locked and registered for removal by an ending signal. Every run takes a fresh name, so a
// leftover is never opened again; the sweep before removes those of killed runs. `mode` is the
// replaced file's permission bits, or 0666 for a new file (the umask and the folder's default
// ACL then decide, as for any file the user creates), so that the file is never more open than
// the one it replaces, from its first byte on.
Status CreateTemporary(const std::string& path, mode_t mode, bool replaces, std::string* temporary,
                       int* fd, ending_signals::Cleanup* removal) {
  SweepLeftovers(path, kLeftoverFiles);
  std::string prefix = TemporaryPrefix(path);
  for (int attempt = 0; attempt < 100; ++attempt) {
    *temporary = prefix + UniqueSuffix() + std::string(kTemporaryEnd);
    ending_signals::Held held;
    *fd = ::open(temporary->c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, mode);
    if (*fd >= 0) {
      *removal = ending_signals::Cleanup::RemoveFile(*temporary);
      ::flock(*fd, LOCK_EX | LOCK_NB);  // a fresh file: nobody else holds it
      return Status::Ok();
    }
    if (errno != EEXIST) return FolderRefusal(path, errno, replaces);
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

// Makes the rename itself last through a crash. The file is already replaced, so a folder that
// cannot be opened or synced (some file systems refuse) is no failure of the save.
void SyncFolder(const std::string& path) {
  int fd = ::open(FolderOf(path).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return;
  ::fsync(fd);
  ::close(fd);
}

// Whether a replacement is brought to the disk before it is renamed. A saved file (settings, the
// option file) must last through a crash of the machine; a report is printed again, and making
// every print wait for the disk would cost more than the print itself.
enum class Durability { kSynced, kUnsynced };

// A new file beside the target, renamed over it when closed, removed when cancelled or dropped.
// The file stays open (and locked) until its name is gone, so the sweep of another run never
// takes it for a leftover.
class PosixReplacement : public OutputStream {
 public:
  // Fails, leaving nothing new, when the target is a file the user may not write.
  static Status Start(const std::string& path, Durability durability,
                      std::unique_ptr<PosixReplacement>* out) {
    // A name that can never be a file fails here, before anything is written for it.
    if (path.empty()) return ErrnoStatus(path, ENOENT);
    struct stat old;
    bool exists = ::lstat(path.c_str(), &old) == 0;
    // Only a name that is not there yet may become the file: one too long for the folder, or
    // below a file, never can.
    if (!exists && errno != ENOENT) return ErrnoStatus(path, errno);
    if (path.back() == '/' || (exists && S_ISDIR(old.st_mode))) return ErrnoStatus(path, EISDIR);
    // A link in place of the file is replaced itself, never written through: a link planted in
    // a shared folder must not lead the output to another file. Only a regular file's
    // protection, mode and owner carry over to the new one.
    std::optional<struct stat> replaced;
    if (exists && S_ISREG(old.st_mode)) {
      Status writable = CheckWritable(path, old);
      if (!writable.ok()) return writable;
      replaced = old;
    }
    std::string temporary;
    int fd = -1;
    ending_signals::Cleanup removal;
    mode_t mode = replaced ? replaced->st_mode & 0777 : 0666;
    Status s = CreateTemporary(path, mode, replaced.has_value(), &temporary, &fd, &removal);
    if (!s.ok()) return s;
    out->reset(new PosixReplacement(path, std::move(temporary), fd, replaced.has_value(),
                                    durability, std::move(removal)));
    if (replaced) s = KeepModeAndOwner(path, fd, *replaced);
    if (!s.ok()) out->reset();  // removes the new file
    return s;
  }
  ~PosixReplacement() override { Cancel(); }

  using OutputStream::Write;
  Status Write(std::string_view bytes, size_t* written) override {
    return out_.Write(bytes, written);
  }
  Status Close() override {
    if (done_) return Status::Ok();
    done_ = true;
    Status s = Status::Ok();
    bool synced = durability_ == Durability::kSynced;
    if (synced && ::fsync(out_.fd()) != 0) s = ErrnoStatus(path_, errno);
    {
      ending_signals::Held held;
      if (s.ok() && ::rename(temporary_.c_str(), path_.c_str()) != 0) s = ErrnoStatus(path_, errno);
      if (!s.ok()) ::unlink(temporary_.c_str());
      removal_.Forget();
    }
    Status closed = out_.Close();
    if (!s.ok()) return s;
    if (synced) SyncFolder(path_);
    return closed;
  }
  void Cancel() override {
    if (done_) return;
    done_ = true;
    {
      ending_signals::Held held;
      ::unlink(temporary_.c_str());
      removal_.Forget();
    }
    out_.Close();
  }
  bool KeepsAnOldFile() const override { return replaces_; }

 private:
  PosixReplacement(std::string path, std::string temporary, int fd, bool replaces,
                   Durability durability, ending_signals::Cleanup removal)
      : path_(std::move(path)),
        temporary_(std::move(temporary)),
        out_(path_, fd),
        replaces_(replaces),
        durability_(durability),
        removal_(std::move(removal)) {}

  std::string path_;
  std::string temporary_;
  PosixOutput out_;
  bool replaces_;
  Durability durability_;
  ending_signals::Cleanup removal_;
  bool done_ = false;
};

// The descriptor that a name of the program's own descriptors stands for (/dev/stdout is 1,
// /dev/fd/3 is 3); -1 for any other name.
int OwnDescriptor(const std::string& path) {
  if (path == "/dev/stdout") return STDOUT_FILENO;
  if (path == "/dev/stderr") return STDERR_FILENO;
  for (std::string_view folder : {"/dev/fd/", "/proc/self/fd/"}) {
    if (!path.starts_with(folder)) continue;
    std::string_view digits = std::string_view(path).substr(folder.size());
    if (digits.empty() || digits.size() > 6 ||
        digits.find_first_not_of("0123456789") != std::string_view::npos) {
      return -1;
    }
    return std::stoi(std::string(digits));
  }
  return -1;
}

// Devices, named pipes and sockets are written directly: they cannot be replaced. So is a link
// to one, when the link is the user's own or the system's: a link that someone else planted is
// replaced like any other, never followed.
bool IsWrittenDirectly(const std::string& path, const struct stat& st) {
  auto special = [](mode_t mode) { return !S_ISREG(mode) && !S_ISDIR(mode) && !S_ISLNK(mode); };
  if (!S_ISLNK(st.st_mode)) return special(st.st_mode);
  struct stat target;
  return (st.st_uid == 0 || st.st_uid == ::geteuid()) && ::stat(path.c_str(), &target) == 0 &&
         special(target.st_mode);
}

class PosixFileSystem : public FileSystem {
 public:
  Status CreateFolderOutput(const std::string& path, const FolderMarker& marker,
                            std::unique_ptr<FolderOutput>* out) override {
    return CreateMachineFolderOutput(path, marker, out);
  }

  bool Exists(const std::string& path) override {
    struct stat st;
    return !path.empty() && ::stat(path.c_str(), &st) == 0;
  }

  bool SameEntry(const std::string& a, const std::string& b) override {
    struct stat first, second, led_to;
    if (a.empty() || b.empty()) return false;
    if (::lstat(a.c_str(), &first) != 0 || ::lstat(b.c_str(), &second) != 0) return a == b;
    auto same = [&first](const struct stat& other) {
      return first.st_dev == other.st_dev && first.st_ino == other.st_ino;
    };
    return same(second) || (::stat(b.c_str(), &led_to) == 0 && same(led_to));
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

  // Blocking, unlike OpenForReading: a named pipe is read once its writer comes, as any reader
  // of it would.
  Status ReadToEnd(const std::string& path, size_t max_bytes, std::string* bytes) override {
    int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return ErrnoStatus(path, errno);
    struct stat st;
    Status s = ::fstat(fd, &st) != 0 ? ErrnoStatus(path, errno)
               : S_ISDIR(st.st_mode) ? Status::IoError(path + ": is a directory")
                                     : Status::Ok();
    bytes->clear();
    char buffer[16384];
    while (s.ok()) {
      ssize_t got = ::read(fd, buffer, sizeof buffer);
      if (got < 0 && errno == EINTR) continue;
      if (got < 0) s = ErrnoStatus(path, errno);
      if (got <= 0) break;
      bytes->append(buffer, static_cast<size_t>(got));
      if (bytes->size() > max_bytes) s = LongerThan(path, max_bytes);
    }
    ::close(fd);
    return s;
  }

  Status ReplaceFile(const std::string& path, std::string_view bytes) override {
    std::unique_ptr<PosixReplacement> out;
    Status s = PosixReplacement::Start(path, Durability::kSynced, &out);
    if (s.ok()) s = out->Write(bytes);
    return s.ok() ? out->Close() : s;  // a failure drops the replacement
  }

  Status CreateOutput(const std::string& path, std::unique_ptr<OutputStream>* out) override {
    // One of the program's own descriptors is written as whoever started it opened it (a file
    // given with >> is appended to), never replaced.
    if (int own = OwnDescriptor(path); own >= 0) {
      int fd = ::fcntl(own, F_DUPFD_CLOEXEC, 3);
      if (fd < 0) return ErrnoStatus(path, errno);
      *out = std::make_unique<PosixOutput>(path, fd);
      return Status::Ok();
    }
    struct stat st;
    if (::lstat(path.c_str(), &st) == 0 && IsWrittenDirectly(path, st)) {
      bool became_file = false;
      Status s = OpenDirectly(path, out, &became_file);
      if (!became_file) return s;
    }
    std::unique_ptr<PosixReplacement> replacement;
    Status s = PosixReplacement::Start(path, Durability::kUnsynced, &replacement);
    if (s.ok()) *out = std::move(replacement);
    return s;
  }

 private:
  // *became_file tells of a file put in the device's place after it was looked at: a file is
  // only ever replaced.
  static Status OpenDirectly(const std::string& path, std::unique_ptr<OutputStream>* out,
                             bool* became_file) {
    // Opened without waiting: a named pipe nobody reads fails at once instead of hanging the
    // program, and a serial port does not wait for its carrier. Writes then block as usual.
    int fd = ::open(path.c_str(), O_WRONLY | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0) return ErrnoStatus(path, errno);
    struct stat st;
    int flags = ::fcntl(fd, F_GETFL);
    if (::fstat(fd, &st) != 0 || flags < 0 || ::fcntl(fd, F_SETFL, flags & ~O_NONBLOCK) != 0) {
      int error = errno;
      ::close(fd);
      return ErrnoStatus(path, error);
    }
    *became_file = S_ISREG(st.st_mode);
    if (*became_file) {
      ::close(fd);
      return Status::Ok();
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
