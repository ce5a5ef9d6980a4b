// The console of a run from a script: a grid that the print task may draw into and nobody sees,
// no keyboard and no bell. No terminal is touched.
#pragma once

#include <optional>

#include "platform/console.h"

namespace torv {

class UnseenConsole : public Console {
 public:
  Screen& screen() override { return screen_; }
  void Refresh() override {}
  // Nothing waits in a run from a script; a wait would be answered with Esc, never hang.
  Key WaitKey() override { return Key{keys::kEsc}; }
  std::optional<Key> PollKey() override { return std::nullopt; }
  void Beep(int, int) override {}

 private:
  Screen screen_;
};

}  // namespace torv
