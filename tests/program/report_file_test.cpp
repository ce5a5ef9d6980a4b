// Report files end to end: a print refused or given up before its first line keeps the old file,
// a report file is never written through a planted link or over a write-protected file, a
// spooler that takes nothing is no success, and a settings file that cannot be read is refused.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <string>
#include <vector>

#include "tests/program/headless_harness.h"
#include "tests/program/three_person_report.h"

namespace torv::testing {
namespace {

namespace fs = std::filesystem;

RunResult BatchPrint(Sandbox& box, std::vector<std::string> options) {
  options.insert(options.begin(), {"print", "--labels", "reference"});
  return box.RunProgram("torvridx", options);
}

TEST(ReportFile, ARefusedOrAbandonedPrintKeepsTheOldReportFileAndLeavesNothingBeside) {
  if (!fs::exists(BinDir() + "/torvridx")) GTEST_SKIP() << "torvridx is not built";
  struct {
    const char* how;
    bool fits;
    bool unreadable_reference;
    std::vector<std::string> batch_options;  // empty: the keys run torvridx-headless
    const char* keys;
    const char* file;
  } cases[] = {
      {"--fit refuses the page width", false, false, {"--fit", "--to", "keep.txt"}, "", "keep.txt"},
      {"a data error after the open", true, true, {"--to", "keep.txt"}, "", "keep.txt"},
      {"N at the page width question", false, false, {}, "F5 2 3 Enter N F9", "INDEX.TXT"},
      {"Esc at the first page question", true, false, {}, "F5 2 3 Enter 1 Esc F9", "INDEX.TXT"},
      {"Esc before a port's file", true, false, {}, "F5 2 2 1 Esc F9", "LPT1.OUT"},
      {"the key script ends at a question", false, false, {}, "F5 2 3 Enter", "INDEX.TXT"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.how);
    Sandbox box;
    PrepareThreePersonReport(box, c.fits, c.unreadable_reference);
    box.WriteFile(c.file, "old\n");
    std::vector<std::string> before = box.ListFiles();
    RunResult run = c.batch_options.empty() ? box.Run(c.keys) : BatchPrint(box, c.batch_options);
    EXPECT_EQ(run.exit_status, c.batch_options.empty() ? 0 : 1) << run.err;
    EXPECT_EQ(box.ReadFile(c.file), "old\n");
    EXPECT_EQ(box.ListFiles(), before);
  }
}

// A document's end that cannot be written (here the file size limit stops it) is no document:
// the write given up on leaves the old PDF as it was, not the part that got through.
TEST(ReportFile, ADocumentWhoseEndCannotBeWrittenLeavesTheOldPdf) {
  if (!fs::exists(BinDir() + "/torvridx")) GTEST_SKIP() << "torvridx is not built";
  Sandbox box;
  PrepareThreePersonReport(box, /*fits=*/true);
  box.WriteFile("INDEX.PDF", "old\n");
  std::vector<std::string> before = box.ListFiles();
  RunResult run = box.RunProgram(
      "/bin/sh", {"-c", "ulimit -f 2; exec '" + BinDir() +
                            "/torvridx' print --labels reference --to INDEX.PDF"});
  EXPECT_EQ(run.exit_status, 1) << run.err;
  EXPECT_NE(run.err.find("INDEX.PDF"), std::string::npos) << run.err;
  EXPECT_EQ(box.ReadFile("INDEX.PDF"), "old\n");
  EXPECT_EQ(box.ListFiles(), before);
}

// A full disk, a quota or a file size limit that stops a run halfway leaves the old, complete
// file, never the part that got through, on every path a report file is written by; the message
// says the old file is kept.
TEST(ReportFile, AWriteGivenUpOnKeepsTheOldFileNotTheCutReport) {
  if (!fs::exists(BinDir() + "/torvridx")) GTEST_SKIP() << "torvridx is not built";
  struct {
    const char* how;
    std::string command;  // after the file size limit
    const char* file;
    int exit_status;
  } cases[] = {
      {"a text file", "torvridx print --labels reference --to INDEX.TXT", "INDEX.TXT", 1},
      {"a port's file", "torvridx print --labels reference --to LPT1:", "LPT1.OUT", 1},
      {"a book", "torvridx print --labels reference --style book --to BOOK.PDF", "BOOK.PDF", 1},
      {"F5 to a file", "torvridx-headless keys.txt", "INDEX.TXT", 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.how);
    Sandbox box;
    PrepareThreePersonReport(box, /*fits=*/true);
    box.WriteFile(c.file, "old\n");
    box.WriteFile("keys.txt", "F5 2 3 Enter 1 Y screen Esc screen Enter screen Enter F9");
    std::vector<std::string> before = box.ListFiles();
    RunResult run =
        box.RunProgram("/bin/sh", {"-c", "ulimit -f 1; exec '" + BinDir() + "'/" + c.command});
    EXPECT_EQ(run.exit_status, c.exit_status) << run.err;
    EXPECT_EQ(box.ReadFile(c.file), "old\n");
    EXPECT_EQ(box.ListFiles(), before);
    if (c.exit_status == 1) {
      EXPECT_NE(run.err.find("The old file is kept as it was"), std::string::npos) << run.err;
    } else {
      SplitScreens(run.out, false, &run);
      ASSERT_GE(run.screens.size(), 3u) << run.out;
      EXPECT_TRUE(run.screens[0].Find("Error writing to INDEX.TXT"));
      EXPECT_TRUE(run.screens[1].Find("The old file is kept as it was..."));
      EXPECT_TRUE(run.screens[2].Find("END of REPORT..."));
    }
  }
}

// A report over the settings file would leave every later run with "not a state file".
TEST(ReportFile, AReportFileThatIsTheSettingsFileIsRefusedAndTheSettingsKept) {
  if (!fs::exists(BinDir() + "/torvridx")) GTEST_SKIP() << "torvridx is not built";
  Sandbox box;
  PrepareThreePersonReport(box, /*fits=*/true);
  std::string state = box.ReadFile("TORVANE.STA");
  for (std::string name : {box.StatePath(), std::string("TORVANE.STA")}) {
    SCOPED_TRACE(name);
    RunResult run = BatchPrint(box, {"--to", name});
    EXPECT_EQ(run.exit_status, 1) << run.err;
    EXPECT_NE(run.err.find("the suite's settings file, which the index would replace"),
              std::string::npos)
        << run.err;
    EXPECT_EQ(box.ReadFile("TORVANE.STA"), state);
  }
}

// The database's own file under another spelling of its name is still the database's file.
TEST(ReportFile, AReportFileThatIsADatabaseFileUnderAnotherNameIsRefused) {
  if (!fs::exists(BinDir() + "/torvridx")) GTEST_SKIP() << "torvridx is not built";
  Sandbox box;
  PrepareThreePersonReport(box, /*fits=*/true);
  std::string before = box.ReadFile("SAMPLE.NAM");
  RunResult run = BatchPrint(box, {"--to", "./SAMPLE.NAM"});
  EXPECT_EQ(run.exit_status, 1) << run.err;
  EXPECT_NE(run.err.find("a file of the database"), std::string::npos) << run.err;
  EXPECT_EQ(box.ReadFile("SAMPLE.NAM"), before);
}

TEST(ReportFile, APlantedLinkOrAWriteProtectedReportFileIsNeverWrittenThrough) {
  if (!fs::exists(BinDir() + "/torvridx")) GTEST_SKIP() << "torvridx is not built";
  Sandbox box;
  PrepareThreePersonReport(box, /*fits=*/true);
  box.WriteFile("victim.txt", "victim\n");
  fs::create_symlink("victim.txt", box.Path("INDEX.TXT"));
  RunResult linked = BatchPrint(box, {"--to", "INDEX.TXT"});
  EXPECT_EQ(linked.exit_status, 0) << linked.err;
  EXPECT_EQ(box.ReadFile("victim.txt"), "victim\n");
  EXPECT_FALSE(fs::is_symlink(box.Path("INDEX.TXT")));
  EXPECT_NE(box.ReadFile("INDEX.TXT").find("Lee"), std::string::npos);

  // Refused by its mode bits, for the superuser too; a port's path the same way.
  struct {
    const char* file;
    std::string destination;
    std::string named;  // the path in the machine's reason
  } protected_files[] = {{"INDEX.TXT", "INDEX.TXT", "INDEX.TXT"},
                         {"LPT1.OUT", "LPT1:", box.Path("LPT1.OUT")}};
  for (const auto& c : protected_files) {
    SCOPED_TRACE(c.file);
    box.WriteFile(c.file, "kept\n");
    ::chmod(box.Path(c.file).c_str(), 0444);
    RunResult refused = BatchPrint(box, {"--to", c.destination});
    EXPECT_EQ(refused.exit_status, 1);
    EXPECT_EQ(refused.err, "torvridx: Unable to open file " + c.destination + "... (" + c.named +
                               ": Permission denied)\n");
    EXPECT_EQ(box.ReadFile(c.file), "kept\n");
  }
}

TEST(ReportFile, ASpoolerThatExitsWithoutReadingIsAWriteFailureNotPagesWritten) {
  if (!fs::exists(BinDir() + "/torvridx")) GTEST_SKIP() << "torvridx is not built";
  Sandbox box;
  PrepareThreePersonReport(box, /*fits=*/true);
  box.SetEnv("TORVANE_LPT1", "|true");
  RunResult run = BatchPrint(box, {});
  EXPECT_EQ(run.exit_status, 1);
  EXPECT_NE(run.err.find("Error writing to LPT1:... (true: took 0 of "), std::string::npos)
      << run.err;
  EXPECT_EQ(run.err.find("written to"), std::string::npos) << run.err;
}

TEST(ReportFile, ASettingsFileThatIsALinkLoopOrAFolderIsRefusedAndNeverReplaced) {
  for (const char* what : {"a link loop", "a folder"}) {
    SCOPED_TRACE(what);
    Sandbox box;
    box.RemoveState();
    std::string path = box.StatePath();
    std::string reason = "is a directory";
    if (std::string(what) == "a link loop") {
      fs::create_symlink(box.Path("OTHER.STA"), path);
      fs::create_symlink(path, box.Path("OTHER.STA"));
      reason = "Too many levels of symbolic links";
    } else {
      fs::create_directory(path);
    }
    RunResult run = box.Run("F9");
    EXPECT_EQ(run.exit_status, 2);
    EXPECT_EQ(run.err, "torvridx: " + path + ": " + reason + "\n");
    EXPECT_TRUE(std::string(what) == "a folder" ? fs::is_directory(path) : fs::is_symlink(path));
  }
}

}  // namespace
}  // namespace torv::testing
