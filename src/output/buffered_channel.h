// The channel of a printer or a file gathers lines into writes of up to 64 KiB, one system call
// per batch instead of one per line. It keeps the promise of every OutputStream: a Write that
// fails has kept nothing of its bytes (the lines gathered before stay gathered for the next
// try), so a retry neither loses nor doubles a byte. The output code flushes before it waits
// for the user, so that a printer has everything up to the current line when printing pauses.
#pragma once

#include <memory>
#include <string>

#include "platform/file_system.h"
#include "platform/spooler_pipe.h"

namespace torv {

inline constexpr size_t kChannelBatchBytes = 64 * 1024;

class BufferedChannel : public OutputStream, public CancellableOutput {
 public:
  explicit BufferedChannel(std::unique_ptr<OutputStream> target,
                           size_t capacity = kChannelBatchBytes)
      : target_(std::move(target)), capacity_(capacity) {}

  Status Write(std::string_view bytes) override;
  // Sends what is gathered; on failure it stays gathered.
  Status Flush();
  // Flushes and ends the target; what cannot be sent is dropped.
  Status Close() override;
  // Forgets what is gathered, after the user gave up on sending it.
  void DropGathered() { gathered_.clear(); }
  // Drops what is gathered and the target (a spooler then prints nothing).
  void Cancel() override;

 private:
  std::unique_ptr<OutputStream> target_;
  size_t capacity_;
  std::string gathered_;
};

}  // namespace torv
