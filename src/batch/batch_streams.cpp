/*
 * Passes bytes through, dropping one leading carriage return but counting it as written, so
 * callers' counts still match.
 */
#include "batch/batch_streams.h"

namespace torv {

Status ScreenLinesStream::Write(std::string_view bytes, size_t* written) {
  size_t dropped = 0;
  if (!begun_ && !bytes.empty()) {
    begun_ = true;
    if (bytes.front() == '\r') dropped = 1;
  }
  Status status = stream_->Write(bytes.substr(dropped), written);
  *written += dropped;
  return status;
}

}  // namespace torv
