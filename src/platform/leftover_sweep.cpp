/*
 * Walks the target's folder once, opens each name that looks like a leftover, and hands those that
 * pass the checks to the caller's removal.
 */
#include "platform/leftover_sweep.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <time.h>
#include <unistd.h>

#include "platform/temporary_names.h"

namespace torv {

void SweepLeftovers(const std::string& path, const LeftoverKind& kind) {
  DIR* folder = ::opendir(FolderOf(path).c_str());
  if (folder == nullptr) return;
  time_t old = ::time(nullptr) - kLeftoverAgeSeconds;
  while (struct dirent* entry = ::readdir(folder)) {
    if (!IsLeftoverName(entry->d_name)) continue;
    int fd = ::openat(::dirfd(folder), entry->d_name,
                      O_RDONLY | O_NOFOLLOW | O_CLOEXEC | kind.open_flags);
    if (fd < 0) continue;
    struct stat st;
    if (::fstat(fd, &st) == 0 && (st.st_mode & S_IFMT) == kind.type && st.st_uid == ::geteuid() &&
        st.st_mtime < old && ::flock(fd, LOCK_EX | LOCK_NB) == 0) {
      // The descriptor stays open across this call, so the lock just taken is still held while the
      // leftover is being removed.
      kind.remove(::dirfd(folder), entry->d_name, st);
    }
    ::close(fd);
  }
  ::closedir(folder);
}

}  // namespace torv
