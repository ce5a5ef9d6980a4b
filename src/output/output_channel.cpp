/*
 * Sends pending bytes to the stream and ends it by Close or Cancel, both of which drop whatever
 * was not flushed first.
 */
#include "output/output_channel.h"

namespace torv {

Status OutputChannel::Flush() {
  if (stream_ == nullptr || sent_ == pending_.size()) {
    DropPending();
    return Status::Ok();
  }
  size_t written = 0;
  Status status = stream_->Write(std::string_view(pending_).substr(sent_), &written);
  // Counted even on failure: after 4 of 10 bytes, the next flush starts at offset 4.
  sent_ += written;
  if (status.ok()) DropPending();
  return status;
}

void OutputChannel::DropPending() {
  pending_.clear();
  sent_ = 0;
}

Status OutputChannel::Close() {
  DropPending();
  if (stream_ == nullptr) return Status::Ok();
  Status closed = stream_->Close();
  // Copied before reset destroys the stream.
  receipt_ = stream_->Receipt();
  stream_.reset();
  return closed;
}

void OutputChannel::Cancel() {
  DropPending();
  if (stream_ == nullptr) return;
  stream_->Cancel();
  stream_.reset();
}

void OutputChannel::WatchWaits(WaitWatcher* watcher) {
  if (stream_ != nullptr) stream_->WatchWaits(watcher);
}

}  // namespace torv
