/*
 * Plays a key script against an in-memory grid. WaitKey and PollKey share one cursor, next_, which
 * only moves forward; both look past the screen steps with AfterScreens, then write those screens
 * before taking the key, so a dump shows the grid as the program left it when it asked.
 */
#include "platform/headless_console.h"

#include <cstdio>

#include "platform/cp437.h"
#include "platform/process.h"

namespace torv {

std::string DumpScreen(const Screen& screen, int beeps, bool attrs) {
  std::string out;
  for (int row = 1; row <= kScreenRows; ++row) {
    for (int column = 1; column <= kScreenColumns; ++column) {
      AppendUtf8(out, Cp437ToUnicode(screen.At(row, column).ch));
    }
    out.push_back('\n');
  }
  out += "beeps: " + std::to_string(beeps) + "\n";
  for (int row = 1; attrs && row <= kScreenRows; ++row) {
    for (int column = 1; column <= kScreenColumns; ++column) {
      char pair[3];
      // An attribute of 7 gives "07"; pair holds the two digits and the terminating zero.
      std::snprintf(pair, sizeof pair, "%02x", screen.At(row, column).attr);
      out += pair;
    }
    out.push_back('\n');
  }
  return out;
}

HeadlessConsole::HeadlessConsole(std::vector<ScriptStep> script, std::ostream& out, bool attrs)
    : script_(std::move(script)),
      out_(out),
      attrs_(attrs),
      end_action_([]() -> Key { EndProcess(0); }) {}

void HeadlessConsole::WriteScreen() {
  out_ << DumpScreen(screen_, beeps_, attrs_);
  out_.flush();
  // Two beeps, a dump, one beep and another dump report 2 and then 1.
  beeps_ = 0;
}

size_t HeadlessConsole::AfterScreens() const {
  size_t step = next_;
  while (step < script_.size() && script_[step].kind == ScriptStep::Kind::kScreen) ++step;
  return step;
}

void HeadlessConsole::WriteScreensBefore(size_t step) {
  for (; next_ < step; ++next_) WriteScreen();
}

Key HeadlessConsole::WaitKey() {
  WriteScreensBefore(AfterScreens());
  // A script that ends in a screen step gives two dumps here: that step's own and the final one.
  if (ScriptUsedUp()) {
    WriteScreen();
    return end_action_();
  }
  return script_[next_++].key;
}

std::optional<Key> HeadlessConsole::PollKey() {
  size_t step = AfterScreens();
  // Leaves before anything is written or consumed, so the screens ahead of a plain key stay for
  // the wait that takes it.
  if (step >= script_.size() || !script_[step].busy) return std::nullopt;
  WriteScreensBefore(step);
  return script_[next_++].key;
}

void HeadlessConsole::Beep(int, int) { ++beeps_; }

}  // namespace torv
