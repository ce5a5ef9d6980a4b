/*
 * Checks a console that can be given back and taken again while its screen content is kept. Two
 * callbacks stand for starting and stopping the real console; they count their calls, and
 * can_start makes a start fail. The test goes through start, draw, stop, start again and a refused
 * start.
 */
#include "platform/resumable_console.h"

#include <gtest/gtest.h>

namespace torv {
namespace {

class CountingConsole : public Console {
 public:
  // The count lives outside the object, since each start makes a new console and the total must
  // span them.
  explicit CountingConsole(int* refreshes) : refreshes_(refreshes) {}
  Screen& screen() override { return screen_; }
  void Refresh() override { ++*refreshes_; }
  Key WaitKey() override { return keys::Scan(keys::kF1); }
  std::optional<Key> PollKey() override { return std::nullopt; }
  void Beep(int, int) override {}

 private:
  Screen screen_;
  int* refreshes_;
};

TEST(ResumableConsole, TheGridOutlivesAStopAndIsShownWhenTakenAgain) {
  int starts = 0, stops = 0, refreshes = 0;
  bool can_start = true;
  ResumableConsole console(
      [&](std::unique_ptr<Console>* out) {
        if (!can_start) return Status::IoError("not a terminal");
        ++starts;
        *out = std::make_unique<CountingConsole>(&refreshes);
        return Status::Ok();
      },
      [&](Console&) { ++stops; });

  ASSERT_TRUE(console.Resume().ok());
  console.screen().Write(25, 22, "Put PROGRAM disk", 0x17);
  console.Suspend();
  console.Suspend();
  EXPECT_EQ(stops, 1) << "a console is given back once";

  ASSERT_TRUE(console.Resume().ok());
  EXPECT_EQ(starts, 2);
  // The second start made a console with a fresh Screen, so this cell can only come from the kept
  // grid.
  EXPECT_EQ(console.screen().At(25, 22), (Cell{'P', 0x17}));
  EXPECT_EQ(refreshes, 2) << "each start shows the grid at once";
  EXPECT_EQ(console.WaitKey(), keys::Scan(keys::kF1));

  console.Suspend();
  can_start = false;
  // The failed start's own status reaches the caller of Resume.
  EXPECT_EQ(console.Resume().message(), "not a terminal");
}

}  // namespace
}  // namespace torv
