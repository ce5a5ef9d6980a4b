// The screen's lines on standard output in UTF-8: a write cut inside a glyph is retried from that
// glyph, and neither loses nor repeats a byte.
#include "batch/batch_streams.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>

namespace torv {
namespace {

// Takes at most `room` bytes per write and fails when it cannot take them all.
class NarrowStream : public OutputStream {
 public:
  NarrowStream(std::string* out, size_t room) : out_(out), room_(room) {}
  using OutputStream::Write;
  Status Write(std::string_view bytes, size_t* written) override {
    *written = std::min(bytes.size(), room_);
    out_->append(bytes.substr(0, *written));
    return *written == bytes.size() ? Status::Ok() : Status::IoError("full");
  }
  Status Close() override { return Status::Ok(); }

 private:
  std::string* out_;
  size_t room_;
};

TEST(Utf8TextStream, AWriteCutInsideAGlyphIsRetriedWithTheRestOfIt) {
  const std::string pc = "J\x81rgen \xC9\xCD\xBB";  // Jürgen ╔═╗
  const std::string utf8 = "J\xC3\xBCrgen \xE2\x95\x94\xE2\x95\x90\xE2\x95\x97";
  for (size_t room = 1; room <= utf8.size(); ++room) {
    std::string out;
    Utf8TextStream stream(std::make_unique<NarrowStream>(&out, room));
    std::string_view rest = pc;
    for (int tries = 0; !rest.empty() && tries < 100; ++tries) {
      size_t written = 0;
      Status status = stream.Write(rest, &written);
      ASSERT_LE(written, rest.size());
      rest.remove_prefix(written);
      if (status.ok()) {
        EXPECT_TRUE(rest.empty()) << "room " << room;
      }
    }
    EXPECT_EQ(out, utf8) << "room " << room;
  }
}

}  // namespace
}  // namespace torv
