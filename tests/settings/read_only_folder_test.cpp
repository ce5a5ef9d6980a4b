// Saving into a folder that cannot be written: the old file stays whole and readable, and the
// failure is told. (The real folder's refusal itself is tested in tests/platform.)
#include "tests/support/read_only_folder.h"

#include <gtest/gtest.h>

#include <sstream>

#include "platform/key.h"
#include "platform/sibling_launcher.h"
#include "settings/option_file.h"
#include "tests/settings/settings_fixture.h"

namespace torv::testing {
namespace {

TEST(ReadOnlyFolder, SavingTheOptionsKeepsTheOldFileWhichStillLoads) {
  SettingsFixture f;
  f.session.LastFunctionKey = keys::kF4;
  OptionRecord old_record = DefaultOptionRecord(132);
  f.options.working = old_record;
  ASSERT_TRUE(SaveOptionFile(f.session, f.options));
  const std::string old_file = f.files.files()[kOptionFileName];

  ReadOnlyFolder folder(f.files);
  Session session{f.console, folder, f.suite};
  session.LastFunctionKey = keys::kF4;
  f.options.working = DefaultOptionRecord(80);
  f.console.Press({keys::Char(' ')});
  EXPECT_FALSE(SaveOptionFile(session, f.options));
  EXPECT_EQ(f.console.beeps, 1);
  EXPECT_EQ(f.files.files()[kOptionFileName], old_file);

  EXPECT_TRUE(LoadOptionFile(session, f.options));
  EXPECT_EQ(f.options.working, old_record);
}

TEST(ReadOnlyFolder, HandingOverKeepsTheOldStateFileAndSaysWhy) {
  MemoryFileSystem files;
  files.files()["/s/TORVANE.STA"] = "old block";
  ReadOnlyFolder folder(files);
  std::ostringstream out;
  auto launcher = MakeHeadlessLauncher(folder, "/s/TORVANE.STA", out, [] {});
  Status started = launcher->Start(kMenuProgram, "new block");
  EXPECT_EQ(started.message(), "cannot write the state file /s/TORVANE.STA: Permission denied");
  EXPECT_EQ(files.files()["/s/TORVANE.STA"], "old block");
  EXPECT_EQ(out.str(), "") << "nothing is started";
}

}  // namespace
}  // namespace torv::testing
