// A console for tests: plays a list of keys to WaitKey, hands keys "pressed while busy" to
// PollKey at chosen polls, counts beeps, and keeps the message line, the screen and the cursor
// as they stood at every wait. What a wait meets after the last key is a choice of the test; in
// every choice a run that asks for more keys than the script holds ends instead of hanging.
#pragma once

#include <cstddef>
#include <deque>
#include <functional>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/console.h"
#include "platform/key.h"
#include "platform/screen.h"

namespace torv::testing {

// Thrown out of a wait that finds the script used up (see WhenUsedUp).
struct ScriptUsedUp : std::runtime_error {
  ScriptUsedUp() : std::runtime_error("the program waited for a key after the last one") {}
};

// What a wait meets once the script is used up.
enum class WhenUsedUp {
  kFailAndAnswerEsc,  // the test fails and the wait answers Esc, so the run can wind up
  kThrow,             // the wait throws ScriptUsedUp
  kAnswerEnter,       // every wait is answered with Enter, as by a user who reads each message
};

// The characters of a screen row from column first to last, blanks included.
std::string RowText(const Screen& screen, int row, int first = 1, int last = kScreenColumns);
// Whether every cell of the run carries the attribute.
bool AllInAttribute(const Screen& screen, int row, int first, int last, uint8_t attr);

class ScriptedConsole : public Console {
 public:
  explicit ScriptedConsole(WhenUsedUp when_used_up = WhenUsedUp::kFailAndAnswerEsc)
      : when_used_up_(when_used_up) {}

  Screen& screen() override { return screen_; }
  const Screen& screen() const { return screen_; }
  void Refresh() override {}
  Key WaitKey() override;
  std::optional<Key> PollKey() override;
  void Beep(int, int) override { ++beeps; }

  // Keys for the waits, in order.
  void Press(const std::vector<Key>& keys);
  void Type(std::string_view text);
  // A key that the code under test finds without waiting at its poll-th poll (counted from 1),
  // or at the first poll after that.
  void PressAtPoll(int poll, Key key) { busy_.emplace_back(poll, key); }
  size_t KeysLeft() const { return waiting_.size(); }

  // The text of a row of the screen as it is now.
  std::string Row(int row, int first = 1, int last = kScreenColumns) const {
    return RowText(screen_, row, first, last);
  }

  int beeps = 0;
  int polls = 0;
  std::vector<std::string> messages_at_wait;  // row 25 at every wait
  std::vector<Screen> screens_at_wait;
  std::vector<bool> cursor_shown_at_wait;
  std::function<void()> on_wait;  // called at every wait before it takes its key

 private:
  // Waits after the last key that answer Esc before the run is cut short by a throw: enough for
  // any code to wind up, few enough that a loop which ignores Esc still ends.
  static constexpr int kDryWaitLimit = 100;

  Key UsedUp();

  WhenUsedUp when_used_up_;
  int dry_waits_ = 0;
  Screen screen_;
  std::deque<Key> waiting_;
  std::deque<std::pair<int, Key>> busy_;
};

}  // namespace torv::testing
