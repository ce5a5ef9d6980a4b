// Runs the suite's programs as a user would, in a sandbox: a fresh temporary folder that is the
// current directory of the run (so TORVRIDX.OPT, report files and device output land there),
// with TORVANE_STATE naming the state file TORVANE.STA in it.
//
//   torv::testing::Sandbox box;                 // holds the default settings block
//   box.WriteFile("TORVRIDX.OPT", bytes);
//   torv::testing::RunResult run = box.Run("F4 PgDn screen Esc");
//   EXPECT_EQ(run.exit_status, 0);
//   EXPECT_EQ(run.screens[0].Text(12, 26, 15), "Ancestor Report");
//   EXPECT_EQ(run.screens.back().Attr(6, 19), 0x70);   // needs Run(script, /*attrs=*/true)
//   torv::SuiteState after = box.ReadState();   // the block as the program left it
//
// The child's environment is the test's own without any TORVANE_ variable, plus TORVANE_STATE
// and the four devices sent to files of the folder (TORVANE_LPT1 → LPT1.OUT, TORVANE_LPT2 →
// LPT2.OUT, TORVANE_COM1 → COM1.OUT, TORVANE_COM2 → COM2.OUT), so no test ever reaches a real
// printer; SetEnv and UnsetEnv change that per sandbox. Standard input is /dev/null. A run that
// takes longer than the time limit is killed and fails the test.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "session/suite_state.h"

namespace torv::testing {

// One screen written by the headless console (`screen` in a script, or the final screen).
struct ScreenDump {
  std::vector<std::u32string> rows;  // 25 rows of 80 glyphs
  int beeps = 0;                     // beeps since the screen before
  std::vector<std::string> attrs;    // with --attrs: 25 lines of 80 hexadecimal pairs

  // The UTF-8 text of `count` cells from (row, column), 1-based; cells outside the screen are
  // left out.
  std::string Text(int row, int column, int count) const;
  // A whole row, 80 glyphs.
  std::string Row(int row) const { return Text(row, 1, 80); }
  // The attribute byte of a cell; 0 (with a test failure) when the run had no --attrs.
  uint8_t Attr(int row, int column) const;
  struct Position {
    int row = 0;
    int column = 0;
    bool operator==(const Position&) const = default;
  };
  // Where a UTF-8 text first stands on the screen (rows top to bottom).
  std::optional<Position> Find(std::string_view text) const;
};

struct RunResult {
  int exit_status = -1;                  // the exit status; 128 + the signal when a signal ended it
  std::string out;                       // standard output as written
  std::string err;                       // standard error as written
  std::vector<ScreenDump> screens;       // the screens of standard output, in order
  std::vector<std::string> other_lines;  // its other lines, such as "started: torvmenu"
};

class Sandbox {
 public:
  // A new folder holding `state` as TORVANE.STA (the default block unless told otherwise).
  Sandbox();
  explicit Sandbox(const SuiteState& state);
  ~Sandbox();
  Sandbox(const Sandbox&) = delete;
  Sandbox& operator=(const Sandbox&) = delete;

  // The folder (absolute) and the absolute path of a file in it.
  const std::string& dir() const { return dir_; }
  std::string Path(std::string_view name) const;
  std::string StatePath() const { return Path("TORVANE.STA"); }

  // The state file: written at once; a run starts from what is there and may change it.
  void SetState(const SuiteState& state);
  void SetStateBytes(std::string_view bytes);
  void RemoveState();
  std::string StateBytes() const;
  // The block as the state file holds it now; a test failure when the file is refused.
  SuiteState ReadState() const;

  void WriteFile(std::string_view name, std::string_view bytes);
  std::string ReadFile(std::string_view name) const;  // empty (with a failure) when missing
  bool Exists(std::string_view name) const;
  std::vector<std::string> ListFiles() const;  // the folder's file names, sorted

  void SetEnv(const std::string& name, const std::string& value) { env_[name] = value; }
  void UnsetEnv(const std::string& name) { env_.erase(name); }
  void SetTimeLimit(int seconds) { time_limit_seconds_ = seconds; }

  // torvridx-headless [--attrs] SCRIPT, the script written to a file outside the folder.
  RunResult Run(std::string_view script, bool attrs = false);
  // Any program of the build's bin folder (or an absolute path), with arguments.
  RunResult RunProgram(const std::string& program, const std::vector<std::string>& args);

 private:
  std::string root_;  // holds dir_ and the script file
  std::string dir_;
  std::map<std::string, std::string> env_;
  int time_limit_seconds_ = 30;
};

// A test with a fresh sandbox, whose runs fail the test unless the program exits with status 0.
class SandboxTest : public ::testing::Test {
 protected:
  RunResult Run(std::string_view script);

  Sandbox box;
};

// The build's bin folder (build/bin).
std::string BinDir();
// Splits a headless run's standard output into its screens (each followed by its attribute lines
// when `attrs`) and its other lines.
void SplitScreens(std::string_view out, bool attrs, RunResult* result);

}  // namespace torv::testing
