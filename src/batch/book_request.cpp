/*
 * Turns the book options given into a complete choice, with defaults for those left out. The
 * caller's choice is assigned only at the end, so an unknown paper or an unreadable headnote
 * leaves it as it was.
 */
#include "batch/book_request.h"

#include "platform/paper.h"

namespace torv {

Status ResolveBookRequest(const BookArguments& request, FileSystem& files, BookChoice* choice) {
  std::optional<Paper> paper = request.paper ? PaperNamed(*request.paper) : SystemPaper();
  if (!paper) return Status::Invalid("the paper \"" + *request.paper + "\" is not known");
  BookChoice resolved;
  resolved.paper_width = paper->width;
  resolved.paper_height = paper->height;
  resolved.columns = request.columns.value_or(2);
  resolved.title = request.title;
  // No --headnote leaves the field untouched, which stays distinct from the empty text of "none".
  // A file of that name needs a path such as ./none.
  if (request.headnote && *request.headnote == "none") {
    resolved.headnote = "";
  } else if (request.headnote) {
    std::string text;
    Status read = files.ReadWholeFile(*request.headnote, &text);
    if (!read.ok()) {
      return Status::IoError("the headnote cannot be read: " + read.message());
    }
    resolved.headnote = text;
  }
  resolved.font_family = request.font.value_or("");
  resolved.filing.mode = request.filing.value_or(FilingMode::kWordByWord);
  resolved.filing.mac = request.mac;
  resolved.filing.particles = request.particles.value_or(ParticlePlace::kBefore);
  resolved.filing.order = request.order.value_or(EntryOrder::kFiled);
  *choice = std::move(resolved);
  return Status::Ok();
}

}  // namespace torv
