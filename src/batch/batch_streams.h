// The output streams of a run from a script. The screen's output goes to standard output: the
// carriage return that puts the screen's cursor at the start of its row is dropped, so standard
// output holds the screen's lines, each ended by a blank and a line feed. Every stream of the run
// keeps the reason of its last failure, which the messages on standard error name.
#pragma once

#include <memory>
#include <string>

#include "platform/file_system.h"

namespace torv {

// The last failure of the run's streams, as the machine told it ("x.txt: No space left on
// device"); empty while none failed. A write cancelled by the stream itself, not by the dialog,
// means that standard output lost its reader.
struct OutputFailure {
  std::string reason;
  bool cancelled = false;
};

// A stream that notes the failures of the stream it wraps and passes everything else on.
class NotedStream : public OutputStream {
 public:
  NotedStream(std::unique_ptr<OutputStream> stream, OutputFailure& failure)
      : stream_(std::move(stream)), failure_(failure) {}
  using OutputStream::Write;
  Status Write(std::string_view bytes, size_t* written) override;
  void WatchWaits(WaitWatcher* watcher) override { stream_->WatchWaits(watcher); }
  Status Close() override { return Noted(stream_->Close()); }
  void Cancel() override { stream_->Cancel(); }
  std::string Receipt() const override { return stream_->Receipt(); }

 private:
  Status Noted(Status status);

  std::unique_ptr<OutputStream> stream_;
  OutputFailure& failure_;
};

// The screen's output on a stream of text lines: the carriage return it begins with is dropped.
class ScreenLinesStream : public OutputStream {
 public:
  explicit ScreenLinesStream(std::unique_ptr<OutputStream> stream) : stream_(std::move(stream)) {}
  using OutputStream::Write;
  Status Write(std::string_view bytes, size_t* written) override;
  Status Close() override { return stream_->Close(); }

 private:
  std::unique_ptr<OutputStream> stream_;
  bool begun_ = false;
};

}  // namespace torv
