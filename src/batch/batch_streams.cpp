#include "batch/batch_streams.h"

namespace torv {

Status NotedStream::Noted(Status status) {
  if (!status.ok()) failure_.reason = status.message();
  if (status.code() == Status::Code::kCancelled) failure_.cancelled = true;
  return status;
}

Status NotedStream::Write(std::string_view bytes, size_t* written) {
  return Noted(stream_->Write(bytes, written));
}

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
