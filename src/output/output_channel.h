// The one output channel of a print run: the destination's stream behind a buffer. Writers append
// to the pending bytes, and the print job flushes them in large writes: when 64 KiB are pending,
// at the end of every page of a printer, before every wait for a key and at the end. A flush that
// fails keeps the bytes that did not get through, so the next flush goes on from the first of
// them: a retry loses nothing and doubles nothing.
#pragma once

#include <memory>
#include <string>

#include "platform/file_system.h"
#include "platform/status.h"

namespace torv {

class OutputChannel {
 public:
  static constexpr size_t kBufferBytes = 64 * 1024;

  OutputChannel() = default;
  explicit OutputChannel(std::unique_ptr<OutputStream> stream) : stream_(std::move(stream)) {}

  bool is_open() const { return stream_ != nullptr; }
  // Whether the stream replaces a file that Cancel keeps.
  bool KeepsAnOldFile() const { return stream_ != nullptr && stream_->KeepsAnOldFile(); }
  // Where the writers append; what is there is sent at the next flush.
  std::string& pending() { return pending_; }
  bool full() const { return pending_.size() - sent_ >= kBufferBytes; }
  Status Flush();
  // Drops what is pending, as a write given up on.
  void DropPending();
  // Ends the stream (after a flush); a spooler is waited for.
  Status Close();
  // What the stream's receiving end answered when it was closed (a print server's job name).
  const std::string& receipt() const { return receipt_; }
  // Drops the stream and what is pending: a spooler prints nothing.
  void Cancel();
  void WatchWaits(WaitWatcher* watcher);

 private:
  std::unique_ptr<OutputStream> stream_;
  std::string pending_;
  size_t sent_ = 0;  // the front of pending_ that a failed flush did get through
  std::string receipt_;
};

}  // namespace torv
