// A console for the output tests: plays keys to WaitKey (and, pressed "while busy", to PollKey),
// counts beeps and keeps the message line as it stood at every wait. A wait after the keys are
// used up fails the test and answers Esc, so a run that asks more than expected still ends.
#pragma once

#include <gtest/gtest.h>

#include <deque>
#include <optional>
#include <string>
#include <vector>

#include "platform/console.h"
#include "platform/key.h"

namespace torv::testing {

class ScriptedConsole : public Console {
 public:
  Screen& screen() override { return screen_; }
  void Refresh() override {}
  Key WaitKey() override {
    messages_at_wait.push_back(Row(kScreenRows));
    screens_at_wait.push_back(screen_);
    if (waiting_.empty()) {
      ADD_FAILURE() << "the key script is used up at: " << messages_at_wait.back();
      return keys::Char(keys::kEsc);
    }
    Key key = waiting_.front();
    waiting_.pop_front();
    return key;
  }
  std::optional<Key> PollKey() override {
    ++polls;
    if (busy_.empty() || busy_.front().first > polls) return std::nullopt;
    Key key = busy_.front().second;
    busy_.pop_front();
    return key;
  }
  void Beep(int, int) override { ++beeps; }

  void Feed(const std::vector<Key>& keys) {
    waiting_.insert(waiting_.end(), keys.begin(), keys.end());
  }
  void Type(std::string_view text) {
    for (char c : text) waiting_.push_back(keys::Char(static_cast<unsigned char>(c)));
  }
  // A key that the test without waiting finds at its poll-th call (counted from 1).
  void PressAtPoll(int poll, Key key) { busy_.emplace_back(poll, key); }
  size_t KeysLeft() const { return waiting_.size(); }

  // The text of a screen row, trailing blanks included.
  std::string Row(int row) const { return RowOf(screen_, row); }
  static std::string RowOf(const Screen& screen, int row) {
    std::string text;
    for (int column = 1; column <= kScreenColumns; ++column) {
      text.push_back(static_cast<char>(screen.At(row, column).ch));
    }
    return text;
  }

  int beeps = 0;
  int polls = 0;
  std::vector<std::string> messages_at_wait;  // row 25 at every wait
  std::vector<Screen> screens_at_wait;

 private:
  Screen screen_;
  std::deque<Key> waiting_;
  std::deque<std::pair<int, Key>> busy_;
};

}  // namespace torv::testing
