// The sweep of the hidden files and folders that killed runs left beside their targets: the one
// walk over a folder's names that both kinds of replacement share, with what differs between
// them (how a leftover is opened and how it is removed) given by the caller.
#pragma once

#include <sys/stat.h>

#include <string>

namespace torv {

// One kind of leftover. `remove` is handed the folder's descriptor, the name and what the open
// leftover is; it may still decline to remove it.
struct LeftoverKind {
  int open_flags;  // added to O_RDONLY | O_NOFOLLOW | O_CLOEXEC
  mode_t type;     // S_IFREG or S_IFDIR: a leftover of another type stays
  void (*remove)(int folder, const char* name, const struct stat& opened);
};

// Removes the leftovers of `kind` in path's folder, whatever their target: the user's own, older
// than a minute, and not locked (a run in flight holds its hidden file or folder locked until it
// is renamed or removed, however long it waits at a question).
void SweepLeftovers(const std::string& path, const LeftoverKind& kind);

}  // namespace torv
