// The screen's output of a run from a script, which goes to standard output: the carriage return
// that puts the screen's cursor at the start of its row is dropped, so standard output holds the
// screen's lines, each ended by a blank and a line feed; on a terminal whose character set is
// UTF-8 the PC bytes are written as their UTF-8 glyphs, as the screens show them.
#pragma once

#include <memory>

#include "platform/file_system.h"

namespace torv {

// A stream that changes the bytes on their way to the one it holds; its end is that one's end.
class FilteredStream : public OutputStream {
 public:
  explicit FilteredStream(std::unique_ptr<OutputStream> stream) : stream_(std::move(stream)) {}
  Status Close() override { return stream_->Close(); }

 protected:
  OutputStream& next() { return *stream_; }

 private:
  std::unique_ptr<OutputStream> stream_;
};

// The screen's output on a stream of text lines: the carriage return it begins with is dropped.
class ScreenLinesStream : public FilteredStream {
 public:
  using FilteredStream::FilteredStream;
  using OutputStream::Write;
  Status Write(std::string_view bytes, size_t* written) override;

 private:
  bool begun_ = false;
};

// The PC bytes 0x80-0xFF as UTF-8 (Cp437TextToUtf8), bytes below 0x80 as they are. A write cut
// inside a glyph counts only the whole glyphs as written; the retry, which begins with the cut
// glyph's byte, sends only the rest of it.
class Utf8TextStream : public FilteredStream {
 public:
  using FilteredStream::FilteredStream;
  using OutputStream::Write;
  Status Write(std::string_view bytes, size_t* written) override;

 private:
  size_t cut_glyph_sent_ = 0;  // the bytes of the cut glyph that are out
};

}  // namespace torv
