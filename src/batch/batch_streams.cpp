/*
 * Both streams change bytes on their way out but report progress in the caller's own bytes, so the
 * caller can resume correctly after a short write.
 */
#include "batch/batch_streams.h"

#include <algorithm>

#include "platform/cp437.h"

namespace torv {

Status ScreenLinesStream::Write(std::string_view bytes, size_t* written) {
  size_t dropped = 0;
  if (!begun_ && !bytes.empty()) {
    begun_ = true;
    if (bytes.front() == '\r') dropped = 1;
  }
  Status status = next().Write(bytes.substr(dropped), written);
  *written += dropped;
  return status;
}

Status Utf8TextStream::Write(std::string_view bytes, size_t* written) {
  *written = 0;
  std::string text = Cp437TextToUtf8(bytes);
  size_t skipped = std::min(cut_glyph_sent_, text.size());
  size_t sent = 0;
  Status status = next().Write(std::string_view(text).substr(skipped), &sent);
  size_t through = skipped + sent;  // the bytes of text that are out
  size_t whole = 0;                 // those of the glyphs that are out whole
  while (*written < bytes.size()) {
    size_t glyph = Cp437TextToUtf8(bytes.substr(*written, 1)).size();
    if (whole + glyph > through) break;
    whole += glyph;
    ++*written;
  }
  // Take "A" and 0x82 (two bytes in UTF-8) with two bytes sent: one byte counts as written and 1
  // is kept here. The retry from 0x82 skips that byte.
  cut_glyph_sent_ = through - whole;
  return status;
}

}  // namespace torv
