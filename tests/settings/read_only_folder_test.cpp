// Saving into a folder that cannot be written: the old file stays whole and readable, and the
// failure is returned (the option pages tell it). (The real folder's refusal itself is tested in
// tests/platform.)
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
  OptionRecord old_record = DefaultOptionRecord(132);
  f.options.working = old_record;
  ASSERT_EQ(SaveOptionFile(f.files, f.options), OptionFileResult::kDone);
  const std::string old_file = f.files.files()[kOptionFileName];

  ReadOnlyFolder folder(f.files);
  f.options.working = DefaultOptionRecord(80);
  EXPECT_EQ(SaveOptionFile(folder, f.options), OptionFileResult::kUnableToOpen);
  EXPECT_EQ(f.files.files()[kOptionFileName], old_file);

  EXPECT_EQ(LoadOptionFile(folder, f.options), OptionFileResult::kDone);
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
