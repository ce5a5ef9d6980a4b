#include "output/headnote_file.h"

namespace torv {

Status ReadHeadnote(FileSystem& files, const BookSettings& settings,
                    std::optional<std::string>* text) {
  if (!settings.headnote) return Status::Ok();
  if (*settings.headnote == kNoHeadnote) {
    *text = "";
    return Status::Ok();
  }
  std::string read;
  if (Status status = files.ReadWholeFile(*settings.headnote, &read); !status.ok()) {
    return Status::IoError("the headnote cannot be read: " + status.message());
  }
  *text = std::move(read);
  return Status::Ok();
}

}  // namespace torv
