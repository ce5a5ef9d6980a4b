/*
 * Gathers writes in a string and passes them to the target in batches, keeping their order.
 */
#include "output/buffered_channel.h"

namespace torv {

Status BufferedChannel::Write(std::string_view bytes) {
  if (gathered_.size() + bytes.size() > capacity_) {
    Status sent = Flush();
    if (!sent.ok()) return sent;
  }
  // The flush above has emptied the batch, so an oversized piece can go straight out without
  // overtaking earlier bytes.
  if (bytes.size() > capacity_) return target_->Write(bytes);
  gathered_.append(bytes);
  return Status::Ok();
}

Status BufferedChannel::Flush() {
  if (gathered_.empty()) return Status::Ok();
  Status sent = target_->Write(gathered_);
  if (sent.ok()) gathered_.clear();
  return sent;
}

Status BufferedChannel::Close() {
  // The target is closed even when this flush fails, and the flush's error is the one reported.
  Status sent = Flush();
  gathered_.clear();
  Status closed = target_->Close();
  return sent.ok() ? closed : sent;
}

void BufferedChannel::Cancel() {
  gathered_.clear();
  if (auto* cancellable = dynamic_cast<CancellableOutput*>(target_.get())) {
    cancellable->Cancel();
  } else {
    target_->Close();
  }
}

}  // namespace torv
