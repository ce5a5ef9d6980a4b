/*
 * Tests which file is chosen for a program name, in what order a launcher writes the state file
 * and reports or starts the program, and where the state file lies. The search tests build real
 * files in a temporary tree, because execute permission and the current folder decide the result.
 * The launcher tests hand over a MemoryFileSystem and an output stream and then look at both. The
 * exec launcher is given only a name that cannot be found, so the test process is never replaced.
 */
#include "platform/sibling_launcher.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "platform/process.h"

namespace torv {
namespace {

namespace fs = std::filesystem;

// Each test gets a tree of its own with the folders bin, path1 and path2, removed again after the
// test.
class Folders : public ::testing::Test {
 protected:
  Folders() {
    // mkdtemp overwrites the six X characters in place, so the pattern must be a writable string
    // and holds the real folder name afterwards.
    std::string pattern = (fs::temp_directory_path() / "torv-launch-XXXXXX").string();
    EXPECT_NE(::mkdtemp(pattern.data()), nullptr);
    root_ = pattern;
    for (const char* name : {"bin", "path1", "path2"}) fs::create_directory(root_ + "/" + name);
  }
  ~Folders() override { fs::remove_all(root_); }

  std::string Make(const std::string& folder, const std::string& name, bool executable) {
    std::string path = root_ + "/" + folder + "/" + name;
    // The unnamed stream closes at the end of this statement, so the content is written before the
    // mode is set.
    std::ofstream(path) << "#!/bin/sh\n";
    ::chmod(path.c_str(), executable ? 0755 : 0644);
    return path;
  }
  std::string Dir(const std::string& folder) { return root_ + "/" + folder; }

  std::string root_;
};

TEST_F(Folders, TheProgramBesideTheExecutableComesFirst) {
  std::string beside = Make("bin", "torvmenu", true);
  Make("path1", "torvmenu", true);
  std::string found;
  ASSERT_TRUE(FindSibling("torvmenu", Dir("bin"), Dir("path1"), &found).ok());
  EXPECT_EQ(found, beside);
}

TEST_F(Folders, ThenTheFirstExecutableOnPath) {
  Make("bin", "torvmenu", false);  // not executable
  Make("path1", "torvmenu", false);
  std::string on_path = Make("path2", "torvmenu", true);
  std::string found;
  // The search has to pass over a relative entry, a file without execute permission and an empty
  // entry before it reaches path2.
  std::string path = "relative:" + Dir("path1") + "::" + Dir("path2");
  ASSERT_TRUE(FindSibling("torvmenu", Dir("bin"), path, &found).ok());
  EXPECT_EQ(found, on_path);
}

TEST_F(Folders, RelativeAndEmptyPathEntriesAreNotSearched) {
  fs::path here = fs::current_path();
  // From inside path1, an empty entry or "." would lead to the executable torvinit, so kNotFound
  // proves that neither was searched.
  fs::current_path(Dir("path1"));
  Make("path1", "torvinit", true);
  std::string found;
  Status s = FindSibling("torvinit", Dir("bin"), ":.:path1", &found);
  // The current folder belongs to the whole process and must be restored before the fixture
  // removes the tree.
  fs::current_path(here);
  EXPECT_EQ(s.code(), Status::Code::kNotFound);
  EXPECT_EQ(s.message(),
            "torvinit is neither beside this program (" + Dir("bin") + ") nor on PATH");
}

TEST(FindSibling, ANameWithASlashIsRefused) {
  std::string found;
  EXPECT_EQ(FindSibling("../torvmenu", "/usr/bin", "/usr/bin", &found).code(),
            Status::Code::kInvalid);
}

TEST(HeadlessLauncher, WritesTheStateFileThenNamesTheProgram) {
  MemoryFileSystem files;
  std::ostringstream out;
  bool ended = false;
  auto launcher = MakeHeadlessLauncher(files, "/s/TORVANE.STA", out, [&] { ended = true; });
  // The length 6 keeps the zero byte; built from the literal alone, the string would end after
  // "block".
  ASSERT_TRUE(launcher->Start(kMenuProgram, std::string("block\0", 6)).ok());
  EXPECT_EQ(files.files()["/s/TORVANE.STA"], std::string("block\0", 6));
  EXPECT_EQ(out.str(), "started: torvmenu\n");
  EXPECT_TRUE(ended);
}

TEST(HeadlessLauncher, AStateFileThatCannotBeWrittenIsTheFailure) {
  MemoryFileSystem files;
  files.failing()["/s/TORVANE.STA"] = true;
  std::ostringstream out;
  auto launcher = MakeHeadlessLauncher(files, "/s/TORVANE.STA", out, [] {});
  Status s = launcher->Start(kMenuProgram, "block");
  EXPECT_EQ(s.message(), "cannot write the state file /s/TORVANE.STA: cannot write");
  EXPECT_EQ(out.str(), "");
}

TEST(ExecLauncher, AProgramThatIsNowhereIsReportedBeforeTheStateFileIsTouched) {
  MemoryFileSystem files;
  bool stopped = false;
  auto launcher = MakeExecLauncher(files, "/s/TORVANE.STA", {[&] { stopped = true; }, {}});
  Status s = launcher->Start("torv-no-such-program", "block");
  EXPECT_EQ(s.code(), Status::Code::kNotFound);
  EXPECT_FALSE(files.Exists("/s/TORVANE.STA"));
  EXPECT_FALSE(stopped) << "the terminal is kept while nothing can be started";
}

TEST(StateFilePath, TheVariableWinsElseTheCurrentFolderIsNamedForTheSibling) {
  ::setenv(kStateVariable, "/data/STATE.BIN", 1);
  EXPECT_EQ(ResolveStateFilePath(), "/data/STATE.BIN");
  ::unsetenv(kStateVariable);
  std::string expected = fs::current_path().string() + "/TORVANE.STA";
  EXPECT_EQ(ResolveStateFilePath(), expected);
  // Resolving the default also sets the variable, so a program started later inherits the same
  // absolute path. The assertion stops the test before a null pointer could reach std::string.
  ASSERT_NE(std::getenv(kStateVariable), nullptr);
  EXPECT_EQ(std::string(std::getenv(kStateVariable)), expected);
  ::unsetenv(kStateVariable);
}

}  // namespace
}  // namespace torv
