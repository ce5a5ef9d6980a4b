// Folders of output files on the machine. The new folder is made beside the target under a
// temporary name (platform/temporary_names.h) and held locked while it is written; Commit swaps
// it with the old folder in one rename (RENAME_EXCHANGE), so a reader finds the old folder or the
// new one at every moment, then removes the old one.
// Where the file system cannot swap, the old folder is first moved aside. A run killed before
// Commit leaves its hidden folder, which the next run's sweep removes once it is a minute old.
#include <dirent.h>
#include <fcntl.h>
#include <stdio.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "platform/folder_output.h"
#include "platform/leftover_sweep.h"
#include "platform/temporary_names.h"

namespace torv {
namespace {

Status ErrnoStatus(const std::string& path, int error) {
  return Status::IoError(path + ": " + std::strerror(error));
}

// A new hidden name beside path, of the kind every replacement takes.
std::string StagingName(const std::string& path) {
  return TemporaryPrefix(path) + UniqueSuffix() + std::string(kTemporaryEnd);
}

// Removes a folder and all it holds, never following a link out of it.
void RemoveTreeAt(int parent, const char* name) {
  int fd = ::openat(parent, name, O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
  if (fd >= 0) {
    if (DIR* folder = ::fdopendir(fd)) {
      while (struct dirent* entry = ::readdir(folder)) {
        std::string_view entry_name = entry->d_name;
        if (entry_name == "." || entry_name == "..") continue;
        if (::unlinkat(fd, entry->d_name, 0) != 0 && errno == EISDIR) {
          RemoveTreeAt(fd, entry->d_name);
        }
      }
      ::closedir(folder);
    } else {
      ::close(fd);
    }
  }
  ::unlinkat(parent, name, AT_REMOVEDIR);
}

void RemoveTree(const std::string& path) { RemoveTreeAt(AT_FDCWD, path.c_str()); }

void RemoveLeftoverFolder(int folder, const char* name, const struct stat&) {
  RemoveTreeAt(folder, name);
}

// The folders' sweep leaves files alone.
constexpr LeftoverKind kLeftoverFolders = {
    .open_flags = O_DIRECTORY, .type = S_IFDIR, .remove = RemoveLeftoverFolder};

enum class Target { kNone, kOurs, kOther };

Target TargetAt(const std::string& path, const FolderMarker& marker) {
  struct stat st;
  if (::lstat(path.c_str(), &st) != 0) return errno == ENOENT ? Target::kNone : Target::kOther;
  if (!S_ISDIR(st.st_mode)) return Target::kOther;
  struct stat mark;
  std::string marker_path = path + "/" + std::string(marker.name);
  if (::lstat(marker_path.c_str(), &mark) != 0 || !S_ISREG(mark.st_mode)) return Target::kOther;
  return Target::kOurs;
}

bool IsPlainName(std::string_view name) {
  return !name.empty() && name != "." && name != ".." && name.find('/') == std::string_view::npos;
}

class PosixFolderOutput : public FolderOutput {
 public:
  PosixFolderOutput(std::string path, std::string staging, int fd, const FolderMarker& marker)
      : path_(std::move(path)), staging_(std::move(staging)), fd_(fd), marker_(marker) {}
  ~PosixFolderOutput() override {
    if (!committed_) RemoveTree(staging_);
    ::close(fd_);
  }

  Status Write(std::string_view name, std::string_view bytes) override {
    std::string file(name);
    if (!IsPlainName(name))
      return Status::Invalid(path_ + ": no file may be named \"" + file + "\"");
    int fd =
        ::openat(fd_, file.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
    if (fd < 0) return ErrnoStatus(path_ + "/" + file, errno);
    size_t written = 0;
    while (written < bytes.size()) {
      ssize_t w = ::write(fd, bytes.data() + written, bytes.size() - written);
      if (w < 0 && errno == EINTR) continue;
      if (w < 0) {
        int error = errno;
        ::close(fd);
        return ErrnoStatus(path_ + "/" + file, error);
      }
      written += static_cast<size_t>(w);
    }
    if (::close(fd) != 0) return ErrnoStatus(path_ + "/" + file, errno);
    return Status::Ok();
  }

  Status Commit() override {
    Target target = TargetAt(path_, marker_);
    if (target == Target::kOther) return Status::Invalid(NotOurFolder(path_, marker_));
    if (target == Target::kNone) {
      if (::renameat2(AT_FDCWD, staging_.c_str(), AT_FDCWD, path_.c_str(), RENAME_NOREPLACE) != 0) {
        return ErrnoStatus(path_, errno);
      }
    } else if (::renameat2(AT_FDCWD, staging_.c_str(), AT_FDCWD, path_.c_str(), RENAME_EXCHANGE) !=
               0) {
      if (errno != EINVAL && errno != ENOSYS) return ErrnoStatus(path_, errno);
      Status moved = ReplaceInTwoSteps();
      if (!moved.ok()) return moved;
    }
    committed_ = true;
    // The old folder now stands where the new one was written.
    RemoveTree(staging_);
    return Status::Ok();
  }

 private:
  // The old folder moved aside under a hidden name, the new one renamed into its place.
  Status ReplaceInTwoSteps() {
    std::string aside = StagingName(path_);
    if (::renameat2(AT_FDCWD, path_.c_str(), AT_FDCWD, aside.c_str(), RENAME_NOREPLACE) != 0) {
      return ErrnoStatus(path_, errno);
    }
    if (::rename(staging_.c_str(), path_.c_str()) != 0) {
      int error = errno;
      ::rename(aside.c_str(), path_.c_str());
      return ErrnoStatus(path_, error);
    }
    RemoveTree(aside);
    return Status::Ok();
  }

  std::string path_;
  std::string staging_;
  int fd_;  // the new folder, locked against the sweeps of other runs
  FolderMarker marker_;
  bool committed_ = false;
};

}  // namespace

std::string NotOurFolder(const std::string& path, const FolderMarker& marker) {
  return path + ": not a folder of web pages this program made (it has no " +
         std::string(marker.name) + "), so it is left as it is; give a new name";
}

Status CreateMachineFolderOutput(const std::string& given, const FolderMarker& marker,
                                 std::unique_ptr<FolderOutput>* out) {
  std::string path = given;
  while (path.size() > 1 && path.back() == '/') path.pop_back();
  if (path.empty()) return ErrnoStatus(given, ENOENT);
  if (TargetAt(path, marker) == Target::kOther) return Status::Invalid(NotOurFolder(path, marker));
  SweepLeftovers(path, kLeftoverFolders);
  for (int attempt = 0; attempt < 100; ++attempt) {
    std::string staging = StagingName(path);
    if (::mkdir(staging.c_str(), 0777) != 0) {
      if (errno == EEXIST) continue;
      return ErrnoStatus(path, errno);
    }
    int fd = ::open(staging.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0) {
      int error = errno;
      RemoveTree(staging);
      return ErrnoStatus(path, error);
    }
    ::flock(fd, LOCK_EX | LOCK_NB);
    auto folder = std::make_unique<PosixFolderOutput>(path, staging, fd, marker);
    Status marked = folder->Write(marker.name, marker.text);
    if (!marked.ok()) return marked;
    *out = std::move(folder);
    return Status::Ok();
  }
  return ErrnoStatus(path, EEXIST);
}

}  // namespace torv
