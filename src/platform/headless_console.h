// The console of torvridx-headless: an in-memory 80×25 grid, a key script for the keyboard, and a
// bell that only counts.
//
// How the script's keys reach the program. The script is taken in order. A plain key reaches
// only a wait for a key (WaitKey); a test without waiting (PollKey) does not see it. A `~` key
// was pressed while the program was busy: it lies in the keyboard buffer, so the next test
// without waiting takes it, and a wait that comes first takes it too, as it would a key typed
// ahead. A `screen` step is written when the program reaches it: a wait writes the screens it
// passes on its way to the next key; a test without waiting writes them only when a `~` key
// follows them (the screen then shows the moment that key was found).
//
// When a wait finds the script used up, the console writes the final screen and runs its end
// action, which by default ends the process with status 0.
#pragma once

#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "platform/console.h"
#include "platform/key_script.h"

namespace torv {

// A screen as the headless runner writes it: 25 lines of 80 UTF-8 glyphs, "beeps: N", and with
// `attrs` 25 lines of 80 two-digit hexadecimal attributes (lower case).
std::string DumpScreen(const Screen& screen, int beeps, bool attrs);

class HeadlessConsole : public Console {
 public:
  HeadlessConsole(std::vector<ScriptStep> script, std::ostream& out, bool attrs);

  Screen& screen() override { return screen_; }
  void Refresh() override {}
  Key WaitKey() override;
  std::optional<Key> PollKey() override;
  void Beep(int frequency_hz, int duration_ticks) override;

  // Replaces the end action; one that returns gives the key that the wait then delivers (tests).
  void SetEndAction(std::function<Key()> action) { end_action_ = std::move(action); }
  // Writes the screen as it is now and starts counting beeps afresh.
  void WriteScreen();
  bool ScriptUsedUp() const { return next_ >= script_.size(); }

 private:
  // The index of the first step after the screens at next_.
  size_t AfterScreens() const;
  void WriteScreensBefore(size_t step);

  std::vector<ScriptStep> script_;
  size_t next_ = 0;
  std::ostream& out_;
  bool attrs_;
  int beeps_ = 0;
  Screen screen_;
  std::function<Key()> end_action_;
};

}  // namespace torv
