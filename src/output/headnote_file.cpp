#include "output/headnote_file.h"

namespace torv {
namespace {

// A headnote is a few paragraphs; a file many times that long is not one.
constexpr size_t kMaxHeadnoteBytes = 64 * 1024;

}  // namespace

Status ReadHeadnote(FileSystem& files, const BookSettings& settings,
                    std::optional<std::string>* text) {
  if (!settings.headnote) return Status::Ok();
  if (*settings.headnote == kNoHeadnote) {
    *text = "";
    return Status::Ok();
  }
  std::string read;
  Status status = files.ReadToEnd(*settings.headnote, kMaxHeadnoteBytes, &read);
  if (status.code() == Status::Code::kInvalid) {
    return Status::Invalid("the headnote " + *settings.headnote + " is longer than 64 KiB (" +
                           std::to_string(kMaxHeadnoteBytes) + " bytes), the most it may have");
  }
  if (!status.ok()) return Status::IoError("the headnote cannot be read: " + status.message());
  *text = std::move(read);
  return Status::Ok();
}

}  // namespace torv
