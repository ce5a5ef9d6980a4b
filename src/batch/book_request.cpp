#include "batch/book_request.h"

#include "platform/paper.h"

namespace torv {
namespace {

// A headnote is a few paragraphs; a file many times that long is not one.
constexpr size_t kMaxHeadnoteBytes = 64 * 1024;

}  // namespace

Status ResolveBookRequest(const BookArguments& request, FileSystem& files, BookChoice* choice) {
  std::optional<Paper> paper = request.paper ? PaperNamed(*request.paper) : SystemPaper();
  if (!paper) return Status::Invalid("the paper \"" + *request.paper + "\" is not known");
  BookChoice resolved;
  resolved.paper_width = paper->width;
  resolved.paper_height = paper->height;
  resolved.columns = request.columns.value_or(2);
  resolved.title = request.title;
  if (request.headnote && *request.headnote == "none") {
    resolved.headnote = "";
  } else if (request.headnote) {
    std::string text;
    Status read = files.ReadToEnd(*request.headnote, kMaxHeadnoteBytes, &text);
    if (read.code() == Status::Code::kInvalid) {
      return Status::Invalid("the headnote " + *request.headnote + " is longer than 64 KiB (" +
                             std::to_string(kMaxHeadnoteBytes) + " bytes), the most it may have");
    }
    if (!read.ok()) {
      return Status::IoError("the headnote cannot be read: " + read.message());
    }
    resolved.headnote = text;
  }
  resolved.font_family = request.font.value_or("");
  *choice = std::move(resolved);
  return Status::Ok();
}

}  // namespace torv
