// A console for the settings tests: keys come from a queue the test fills, beeps are counted, and
// a wait with no key left throws, so a test that would hang fails instead.
#pragma once

#include <deque>
#include <initializer_list>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

#include "platform/console.h"

namespace torv::testing {

struct ScriptUsedUp : std::runtime_error {
  ScriptUsedUp() : std::runtime_error("the program waited for a key after the last one") {}
};

class ScriptedConsole : public Console {
 public:
  Screen& screen() override { return screen_; }
  void Refresh() override {}
  Key WaitKey() override {
    if (keys_.empty()) throw ScriptUsedUp();
    Key key = keys_.front();
    keys_.pop_front();
    return key;
  }
  std::optional<Key> PollKey() override { return std::nullopt; }
  void Beep(int, int) override { ++beeps_; }

  void Press(std::initializer_list<Key> keys) { keys_.insert(keys_.end(), keys); }
  void Type(std::string_view text) {
    for (char c : text) keys_.push_back(Key{static_cast<unsigned char>(c), false});
  }
  size_t KeysLeft() const { return keys_.size(); }
  int beeps() const { return beeps_; }

  // The characters of a row between two columns.
  std::string Text(int row, int first_column, int last_column) const {
    std::string text;
    for (int column = first_column; column <= last_column; ++column) {
      text.push_back(static_cast<char>(screen_.At(row, column).ch));
    }
    return text;
  }

 private:
  Screen screen_;
  std::deque<Key> keys_;
  int beeps_ = 0;
};

}  // namespace torv::testing
