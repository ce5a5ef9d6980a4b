// Report files end to end: a print refused or given up before its first line keeps the old file,
// a report file is never written through a planted link or over a write-protected file, a
// spooler that takes nothing is no success, and a settings file that cannot be read is refused.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <string>
#include <vector>

#include "tests/cups/installed_programs.h"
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
    const char* told;  // the line on standard error after the write error
  } cases[] = {
      {"a text file", "torvridx print --labels reference --to INDEX.TXT", "INDEX.TXT", 1,
       "torvridx: INDEX.TXT: The old file is kept as it was\n"},
      {"a port's file", "torvridx print --labels reference --to LPT1:", "LPT1.OUT", 1,
       "torvridx: LPT1: The old file is kept as it was\n"},
      {"a book", "torvridx print --labels reference --style book --to BOOK.PDF", "BOOK.PDF", 1,
       "torvridx: BOOK.PDF: The old file is kept as it was\n"},
      {"F5 to a file", "torvridx-headless keys.txt", "INDEX.TXT", 0, ""},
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
      EXPECT_NE(run.err.find(c.told), std::string::npos) << run.err;
    } else {
      SplitScreens(run.out, false, &run);
      ASSERT_GE(run.screens.size(), 3u) << run.out;
      EXPECT_TRUE(run.screens[0].Find("Error writing to INDEX.TXT"));
      EXPECT_TRUE(run.screens[1].Find("The old file is kept as it was..."));
      EXPECT_TRUE(run.screens[2].Find("END of REPORT..."));
    }
  }
}

// A report over the settings file would leave every later run with "not a state file"; so would
// one over the file that a settings file which is a link leads to, or a printer port whose path
// is the settings file.
TEST(ReportFile, AReportFileThatIsTheSettingsFileIsRefusedAndTheSettingsKept) {
  if (!fs::exists(BinDir() + "/torvridx")) GTEST_SKIP() << "torvridx is not built";
  Sandbox box;
  PrepareThreePersonReport(box, /*fits=*/true);
  std::string state = box.ReadFile("TORVANE.STA");
  fs::create_symlink("TORVANE.STA", box.Path("LINK.STA"));
  for (std::string name :
       {box.StatePath(), std::string("TORVANE.STA"), std::string("link"), std::string("port")}) {
    SCOPED_TRACE(name);
    if (name == "link") {
      box.SetEnv("TORVANE_STATE", box.Path("LINK.STA"));
      name = "TORVANE.STA";
    }
    if (name == "port") {
      box.SetEnv("TORVANE_LPT1", box.StatePath());
      name = "LPT1:";
    }
    RunResult run = BatchPrint(box, {"--to", name});
    EXPECT_EQ(run.exit_status, 1) << run.err;
    EXPECT_NE(run.err.find("the suite's settings file, which the index would replace"),
              std::string::npos)
        << run.err;
    EXPECT_EQ(box.ReadFile("TORVANE.STA"), state);
  }
}

// A headnote is read to its end whatever the file is: a pipe or a named pipe has no size to go by.
// One longer than any headnote is refused, the limit named, rather than set off the page.
TEST(ReportFile, AHeadnoteFromAPipeIsReadToItsEndAndAnOverlongOneIsRefused) {
  if (!fs::exists(BinDir() + "/torvridx")) GTEST_SKIP() << "torvridx is not built";
  if (FindInstalledProgram("pdftotext").empty()) GTEST_SKIP() << "pdftotext is not installed";
  const std::string print = "exec '" + BinDir() +
                            "/torvridx' print --labels reference --style book --to BOOK.PDF "
                            "--headnote ";
  struct {
    const char* how;
    std::string shell;
    int exit_status;
    std::string found;  // in the book, or on standard error
  } cases[] = {
      {"a pipe", "printf 'Words from a pipe.' | " + print + "/dev/stdin", 0, "Words from a pipe."},
      {"a named pipe", "mkfifo note; printf 'Words from a FIFO.' > note & " + print + "note", 0,
       "Words from a FIFO."},
      {"a pipe too long", "head -c 70000 /dev/zero | tr '\\0' x | " + print + "/dev/stdin", 1,
       "torvridx: the headnote /dev/stdin is longer than 64 KiB (65536 bytes), the most it may "
       "have\n"},
      {"a file too long", "head -c 65537 /dev/zero | tr '\\0' x > note; " + print + "note", 1,
       "torvridx: the headnote note is longer than 64 KiB (65536 bytes), the most it may have\n"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.how);
    Sandbox box;
    PrepareThreePersonReport(box, /*fits=*/true);
    RunResult run = box.RunProgram("/bin/sh", {"-c", c.shell});
    EXPECT_EQ(run.exit_status, c.exit_status) << run.err;
    if (c.exit_status != 0) {
      EXPECT_EQ(run.err, c.found);
      EXPECT_FALSE(box.Exists("BOOK.PDF"));
      continue;
    }
    RunResult text = box.RunProgram(FindInstalledProgram("pdftotext"), {"BOOK.PDF", "-"});
    EXPECT_NE(text.out.find(c.found), std::string::npos) << text.out.substr(0, 400);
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

// The spooler's failure is one failure: told once, whether the run met it at a write (true has
// ended before the heading goes out, and the entries would meet it again) or at the close (the
// stub ends later), from a script or on the screen.
TEST(ReportFile, ASpoolerThatReadsNothingIsToldOnceNotTwice) {
  if (!fs::exists(BinDir() + "/torvridx")) GTEST_SKIP() << "torvridx is not built";
  auto count = [](const std::string& text, const std::string& what) {
    size_t found = 0;
    for (size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + 1)) {
      ++found;
    }
    return found;
  };
  for (const char* spooler : {"true", "late"}) {
    SCOPED_TRACE(spooler);
    Sandbox box;
    PrepareThreePersonReport(box, /*fits=*/true);
    box.WriteFile("late", "#!/bin/sh\nsleep 0.2\n");
    fs::permissions(box.Path("late"), fs::perms::owner_all);
    box.SetEnv("TORVANE_LPT1", std::string("|") + (*spooler == 't' ? "true" : box.Path("late")));
    RunResult batch = BatchPrint(box, {});
    EXPECT_EQ(batch.exit_status, 1);
    EXPECT_EQ(count(batch.err, "Error writing to LPT1:"), 1u) << batch.err;

    RunResult screen = box.Run("F5 2 2 1 Y screen Esc screen Enter screen Enter F9");
    size_t told = 0;
    for (const auto& shown : screen.screens) told += shown.Find("Error writing to LPT1:") ? 1 : 0;
    EXPECT_EQ(told, 1u) << screen.out;
  }
}

// Any name the folder takes works: the hidden name beside it is shortened, not refused as too
// long, for a report file and for the settings file that F9 saves.
TEST(ReportFile, ALongNameTheFolderTakesIsPrintedToAndSavedAtF9) {
  if (!fs::exists(BinDir() + "/torvridx")) GTEST_SKIP() << "torvridx is not built";
  Sandbox box;
  PrepareThreePersonReport(box, /*fits=*/true);
  const std::string report = std::string(251, 'R') + ".TXT";
  RunResult printed = BatchPrint(box, {"--to", report});
  EXPECT_EQ(printed.exit_status, 0) << printed.err;
  EXPECT_NE(box.ReadFile(report).find("Lee, Person 1"), std::string::npos);

  const std::string state = std::string(251, 'S') + ".STA";
  box.WriteFile(state, box.ReadFile("TORVANE.STA"));
  box.SetEnv("TORVANE_STATE", box.Path(state));
  RunResult saved = box.Run("F9");
  EXPECT_EQ(saved.other_lines, std::vector<std::string>{"started: torvmenu"}) << saved.out;
  EXPECT_EQ(saved.out.find("Put PROGRAM disk"), std::string::npos) << saved.out;
  for (const std::string& name : box.ListFiles()) EXPECT_EQ(name.find(".part"), std::string::npos);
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
