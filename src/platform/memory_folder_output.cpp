/*
 * Gathers a folder's files in memory and swaps them for the old ones on Commit. Folders exist only
 * as path prefixes in the file map, so an output dropped before Commit leaves the map's files as
 * they were.
 */
#include <map>
#include <memory>

#include "platform/file_system.h"

namespace torv {
namespace {

// The new folder's files, stored under "path/NAME" in place of the old folder's on Commit.
class MemoryFolderOutput : public FolderOutput {
 public:
  MemoryFolderOutput(MemoryFileSystem& files, std::string path, const FolderMarker& marker)
      : files_(files), path_(std::move(path)) {
    // The marker goes in first, so that the committed folder is recognised as the program's own
    // next time.
    written_[std::string(marker.name)] = std::string(marker.text);
  }
  Status Write(std::string_view name, std::string_view bytes) override {
    if (files_.failing()[path_]) return Status::IoError(path_ + ": cannot write");
    written_[std::string(name)] = std::string(bytes);
    return Status::Ok();
  }
  Status Commit() override {
    if (files_.failing()[path_]) return Status::IoError(path_ + ": cannot replace the folder");
    std::string prefix = path_ + "/";
    // The prefix ends in a slash, so replacing "out" leaves "output/a" alone.
    std::erase_if(files_.files(), [&](const auto& file) { return file.first.starts_with(prefix); });
    for (auto& [name, bytes] : written_) files_.files()[prefix + name] = std::move(bytes);
    written_.clear();
    return Status::Ok();
  }

 private:
  MemoryFileSystem& files_;
  std::string path_;
  std::map<std::string, std::string> written_;
};

bool HoldsFilesUnder(const std::map<std::string, std::string>& files, const std::string& folder) {
  // Names with the prefix sort together from this point, so looking at the first one is enough.
  auto next = files.lower_bound(folder + "/");
  return next != files.end() && next->first.starts_with(folder + "/");
}

}  // namespace

Status MemoryFileSystem::CreateFolderOutput(const std::string& path, const FolderMarker& marker,
                                            std::unique_ptr<FolderOutput>* out) {
  bool ours = files_.count(path + "/" + std::string(marker.name)) != 0;
  // Refuses a path that is itself a file, or a folder with files but no marker; an empty folder
  // passes.
  if (files_.count(path) != 0 || (HoldsFilesUnder(files_, path) && !ours)) {
    return Status::Invalid(NotOurFolder(path, marker));
  }
  *out = std::make_unique<MemoryFolderOutput>(*this, path, marker);
  return Status::Ok();
}

}  // namespace torv
