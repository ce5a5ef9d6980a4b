// The fuzz targets' console: it answers every wait with one key, finds no key when polled, and
// keeps its grid to itself.
#pragma once

#include <optional>

#include "platform/console.h"
#include "platform/key.h"

namespace torv::fuzzing {

class AnsweringConsole : public Console {
 public:
  explicit AnsweringConsole(Key answer) : answer_(answer) {}
  Screen& screen() override { return screen_; }
  void Refresh() override {}
  Key WaitKey() override { return answer_; }
  std::optional<Key> PollKey() override { return std::nullopt; }
  void Beep(int, int) override {}

 private:
  Key answer_;
  Screen screen_;
};

}  // namespace torv::fuzzing
