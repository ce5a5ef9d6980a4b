/*
 * Plays prepared keys to the program and records the message line, screen and cursor at each wait.
 * Press and Type fill the queue that WaitKey empties, while PollKey draws on a separate one.
 */
#include "tests/support/scripted_console.h"

#include <gtest/gtest.h>

namespace torv::testing {

std::string RowText(const Screen& screen, int row, int first, int last) {
  std::string text;
  for (int column = first; column <= last; ++column) {
    text.push_back(static_cast<char>(screen.At(row, column).ch));
  }
  return text;
}

bool AllInAttribute(const Screen& screen, int row, int first, int last, uint8_t attr) {
  for (int column = first; column <= last; ++column) {
    if (screen.At(row, column).attr != attr) return false;
  }
  return true;
}

Key ScriptedConsole::WaitKey() {
  messages_at_wait.push_back(Row(kScreenRows));
  screens_at_wait.push_back(screen_);
  cursor_shown_at_wait.push_back(screen_.CursorVisible());
  // Runs before the queue is checked, so the callback can still supply the key for this very wait.
  if (on_wait) on_wait();
  if (waiting_.empty()) return UsedUp();
  Key key = waiting_.front();
  waiting_.pop_front();
  return key;
}

Key ScriptedConsole::UsedUp() {
  switch (when_used_up_) {
    case WhenUsedUp::kAnswerEnter:
      return keys::Char(keys::kEnter);
    case WhenUsedUp::kThrow:
      throw ScriptUsedUp();
    case WhenUsedUp::kFailAndAnswerEsc:
      break;
  }
  // Only the first dry wait is reported; Esc then lets the program back out, until the limit ends
  // a loop that ignores it.
  if (dry_waits_++ == 0)
    ADD_FAILURE() << "the key script is used up at: " << messages_at_wait.back();
  if (dry_waits_ > kDryWaitLimit) throw ScriptUsedUp();
  return keys::Char(keys::kEsc);
}

std::optional<Key> ScriptedConsole::PollKey() {
  ++polls;
  // A key numbered 3 is held until the third poll, and entries behind it wait too.
  if (busy_.empty() || busy_.front().first > polls) return std::nullopt;
  Key key = busy_.front().second;
  busy_.pop_front();
  return key;
}

void ScriptedConsole::Press(const std::vector<Key>& keys) {
  waiting_.insert(waiting_.end(), keys.begin(), keys.end());
}

void ScriptedConsole::Type(std::string_view text) {
  for (char c : text) waiting_.push_back(keys::Char(static_cast<unsigned char>(c)));
}

}  // namespace torv::testing
