// A console for tests: plays a list of keys to WaitKey and PollKey, counts beeps, and records
// whether the cursor was shown at each wait. A wait after the keys are used up is a test failure
// (the code under test asked for more keys than the script holds) and answers Esc.
#pragma once

#include <gtest/gtest.h>

#include <deque>
#include <initializer_list>
#include <optional>
#include <string_view>
#include <vector>

#include "platform/console.h"
#include "platform/key.h"

namespace torv::testing {

class ScriptedConsole : public Console {
 public:
  Screen& screen() override { return screen_; }
  void Refresh() override {}
  Key WaitKey() override {
    cursor_shown_at_wait.push_back(screen_.CursorVisible());
    if (waiting_.empty()) {
      ADD_FAILURE() << "the key script is used up";
      ran_dry = true;
      return keys::Char(keys::kEsc);
    }
    Key key = waiting_.front();
    waiting_.pop_front();
    return key;
  }
  std::optional<Key> PollKey() override {
    if (pressed_while_busy_.empty()) return std::nullopt;
    Key key = pressed_while_busy_.front();
    pressed_while_busy_.pop_front();
    return key;
  }
  void Beep(int, int) override { ++beeps; }

  // Keys for the waits, in order.
  void Feed(const std::vector<Key>& keys) {
    waiting_.insert(waiting_.end(), keys.begin(), keys.end());
  }
  void Type(std::string_view text) {
    for (char c : text) waiting_.push_back(keys::Char(static_cast<unsigned char>(c)));
  }
  // Keys that the test without waiting finds.
  void PressWhileBusy(const std::vector<Key>& keys) {
    pressed_while_busy_.insert(pressed_while_busy_.end(), keys.begin(), keys.end());
  }
  size_t KeysLeft() const { return waiting_.size(); }

  int beeps = 0;
  bool ran_dry = false;
  std::vector<bool> cursor_shown_at_wait;

 private:
  Screen screen_;
  std::deque<Key> waiting_;
  std::deque<Key> pressed_while_busy_;
};

}  // namespace torv::testing
