// A folder of output files written as a whole: the files go into a new hidden folder beside the
// target (".NAME.XXXXXX.part"), which takes the target's place only when every file is written,
// so a run that fails or is given up leaves the old folder whole. A folder is replaced only when
// the program made it: its marker file, written into every folder it makes, says so; any other
// folder, file or link of that name is refused and left alone.
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "platform/status.h"

namespace torv {

// The file inside the folder that tells the program made it, and what it holds.
struct FolderMarker {
  std::string_view name;  // a plain file name
  std::string_view text;
};

class FolderOutput {
 public:
  // Dropped before Commit: the new folder is removed, the old one is kept.
  virtual ~FolderOutput() = default;
  // A file of the new folder; `name` is a plain file name, without a slash.
  virtual Status Write(std::string_view name, std::string_view bytes) = 0;
  // Puts the new folder in place of the target, the old one removed.
  virtual Status Commit() = 0;
};

// The message of a refused target: what is there and why it stays.
std::string NotOurFolder(const std::string& path, const FolderMarker& marker);

// The machine's folders (the real file system's CreateFolderOutput).
Status CreateMachineFolderOutput(const std::string& path, const FolderMarker& marker,
                                 std::unique_ptr<FolderOutput>* out);

}  // namespace torv
