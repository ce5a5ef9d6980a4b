// Output names and where they lead: the screen, printer ports mapped through the environment
// to paths or spoolers, and files. A name is never run as a command.
#include "output/output_channel.h"

#include <gtest/gtest.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <unistd.h>

#include <fstream>
#include <sstream>

#include "output/output_destination.h"
#include "output/page_layout.h"
#include "platform/file_system.h"
#include "tests/output/output_fixture.h"

namespace torv::testing {
namespace {

std::string ReadFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

// A temporary folder with stub spoolers: shell scripts that record what they were given.
class SpoolerStubs {
 public:
  SpoolerStubs() {
    std::string pattern = ::testing::TempDir() + "spooler_XXXXXX";
    dir_ = mkdtemp(pattern.data());
  }
  ~SpoolerStubs() { std::system(("rm -rf '" + dir_ + "'").c_str()); }

  // Writes an executable script with the given body; $D is the folder.
  std::string Script(const std::string& name, const std::string& body) {
    std::string path = dir_ + "/" + name;
    std::ofstream(path) << "#!/bin/sh\nD='" << dir_ << "'\n" << body << "\n";
    chmod(path.c_str(), 0755);
    return path;
  }
  std::string Read(const std::string& name) const { return ReadFile(dir_ + "/" + name); }
  bool Exists(const std::string& name) const {
    return access((dir_ + "/" + name).c_str(), F_OK) == 0;
  }

 private:
  std::string dir_;
};

class OutputChannelTest : public OutputTest {
 protected:
  ~OutputChannelTest() override { unsetenv("TORVANE_LPT1"); }
  std::unique_ptr<OutputStream> Open(std::string_view name) {
    std::unique_ptr<OutputStream> out;
    status = OpenOutputChannel(session, name, &out);
    return out;
  }
  Status status;
};

TEST_F(OutputChannelTest, FileNamesAndPortPathsGetTheBytesAsComposed) {
  setenv("TORVANE_LPT1", "printer.out", 1);
  for (std::string_view name : {"LPT1:", "REPORT.TXT    ", "|echo hi", "lpt1:", "LPT3:"}) {
    std::unique_ptr<OutputStream> out = Open(name);
    ASSERT_TRUE(status.ok()) << name;
    EXPECT_TRUE(out->Write("M\x81ller\r\n").ok());
    EXPECT_TRUE(out->Close().ok());
  }
  for (std::string path : {"printer.out", "REPORT.TXT", "|echo hi", "lpt1:", "LPT3:"}) {
    EXPECT_EQ(files.files()[path], "M\x81ller\r\n") << path;
  }
}

TEST_F(OutputChannelTest, ScreenNameWritesToTheScreen) {
  std::unique_ptr<OutputStream> out = Open("SCRN:");
  ASSERT_TRUE(status.ok());
  session.screen().SetCursor(3, 1);
  EXPECT_TRUE(out->Write("hello \n").ok());
  EXPECT_EQ(console.Row(3).substr(0, 6), "hello ");
  EXPECT_EQ(session.screen().CursorRow(), 4);
  EXPECT_TRUE(files.files().empty());
}

TEST_F(OutputChannelTest, SpoolerGetsItsWordsAndUtf8WithControlsKept) {
  SpoolerStubs stubs;
  std::string stub = stubs.Script("lp", "printf '%s\\n' \"$@\" > \"$D/args\"\ncat > \"$D/input\"");
  setenv("TORVANE_LPT1", ("|" + stub + " -s  -d X").c_str(), 1);
  std::unique_ptr<OutputStream> out = Open("LPT1:");
  ASSERT_TRUE(status.ok()) << status.message();
  EXPECT_TRUE(out->Write("Caf\x82 \xC9\xCD\r\n").ok());
  EXPECT_TRUE(out->Write("\f").ok());
  EXPECT_TRUE(out->Close().ok());
  EXPECT_EQ(stubs.Read("args"), "-s\n-d\nX\n");
  EXPECT_EQ(stubs.Read("input"), "Caf\xC3\xA9 \xE2\x95\x94\xE2\x95\x90\r\n\f");
}

TEST_F(OutputChannelTest, SpoolerErrorStatusFailsTheClose) {
  SpoolerStubs stubs;
  setenv("TORVANE_LPT1", ("|" + stubs.Script("lp", "cat > /dev/null; exit 3")).c_str(), 1);
  std::unique_ptr<OutputStream> out = Open("LPT1:");
  ASSERT_TRUE(status.ok());
  EXPECT_TRUE(out->Write("text\r\n").ok());
  Status closed = out->Close();
  EXPECT_FALSE(closed.ok());
  EXPECT_NE(closed.message().find("exit status 3"), std::string::npos) << closed.message();
}

TEST_F(OutputChannelTest, CommandThatCannotStartIsAnOpenFailure) {
  setenv("TORVANE_LPT1", "|/nonexistent/spooler -s", 1);
  EXPECT_EQ(Open("LPT1:"), nullptr);
  EXPECT_FALSE(status.ok());
  setenv("TORVANE_LPT1", "|", 1);
  EXPECT_EQ(Open("LPT1:"), nullptr);
  EXPECT_FALSE(status.ok());
}

// Through the destination question: "Unable to open file LPT1:..." and the question again.
TEST_F(OutputChannelTest, PrinterWhoseSpoolerCannotStartIsAskedForAgain) {
  setenv("TORVANE_LPT1", "|/nonexistent/spooler", 1);
  console.Press({keys::Char('2'), keys::Char(' '), keys::Char(keys::kEsc)});
  SelectOutput(job);
  EXPECT_FALSE(session.FileCheckOk);
  ASSERT_EQ(console.messages_at_wait.size(), 3u);
  EXPECT_EQ(console.messages_at_wait[1].substr(25, 28), "Unable to open file LPT1:...");
}

// A spooler that stops reading: the write fails with the write-error prompt (the broken pipe
// does not end the program), and Esc there gives up.
TEST_F(OutputChannelTest, SpoolerThatExitsEarlyGetsTheWriteErrorPrompt) {
  SpoolerStubs stubs;
  setenv("TORVANE_LPT1", ("|" + stubs.Script("lp", "exit 0")).c_str(), 1);
  UseExampleOptions();
  console.Press({keys::Char('2'), keys::Char(keys::kEsc)});
  SelectOutput(job);
  ASSERT_TRUE(session.FileCheckOk);
  ASSERT_TRUE(CheckPageWidth(job, 11));
  job.page.FirstPageToPrint = 0;
  BeginPages();
  PrintEntries(1, 3000);  // far more than a pipe holds
  EXPECT_TRUE(job.page.WriteAbandoned);
  EXPECT_EQ(console.messages_at_wait.back().substr(27, 25), "Error writing to LPT1:...");
  CloseOutput(job);
}

TEST_F(OutputChannelTest, SpoolerErrorAtTheEndGetsTheWriteErrorPrompt) {
  SpoolerStubs stubs;
  setenv("TORVANE_LPT1", ("|" + stubs.Script("lp", "cat > /dev/null; exit 1")).c_str(), 1);
  UseExampleOptions();
  console.Press({keys::Char('2'), keys::Char(' '), keys::Char(' ')});
  SelectOutput(job);
  ASSERT_TRUE(CheckPageWidth(job, 11));
  job.page.FirstPageToPrint = 0;
  BeginPages();
  PrintEntries(1, 3);
  EndReport(job);
  ASSERT_EQ(console.messages_at_wait.size(), 3u);
  EXPECT_EQ(console.messages_at_wait[1].substr(27, 25), "Error writing to LPT1:...");
  EXPECT_EQ(console.messages_at_wait[2].substr(31, 16), "END of REPORT...");
}

// A report that never ran (Esc at a later question): its spooler is stopped before the end of
// its input, so it queues nothing.
TEST_F(OutputChannelTest, SpoolerOfAReportThatNeverRanPrintsNothing) {
  SpoolerStubs stubs;
  std::string stub = stubs.Script("lp", "cat > \"$D/input\"\necho queued > \"$D/queued\"");
  setenv("TORVANE_LPT1", ("|" + stub).c_str(), 1);
  suite.PrinterParams[1] = "\x1B@";
  console.Press({keys::Char('2')});
  SelectOutput(job);
  ASSERT_TRUE(session.FileCheckOk);
  CloseOutput(job);
  EXPECT_EQ(job.output.OutputChannel, nullptr);
  EXPECT_FALSE(stubs.Exists("queued"));
}

// A report whose every page lies before the first page to print sends the spooler no line: the
// job is dropped rather than ended, so an empty job is neither printed nor refused as a failure.
TEST_F(OutputChannelTest, SpoolerOfAReportWithEveryPageSkippedPrintsNothing) {
  SpoolerStubs stubs;
  std::string stub = stubs.Script(
      "lp", "cat > \"$D/input\"\n[ -s \"$D/input\" ] || exit 1\necho queued > \"$D/queued\"");
  setenv("TORVANE_LPT1", ("|" + stub).c_str(), 1);
  UseExampleOptions();
  console.Press({keys::Char('2'), keys::Char(' ')});
  SelectOutput(job);
  ASSERT_TRUE(session.FileCheckOk);
  ASSERT_TRUE(CheckPageWidth(job, 11));
  job.page.FirstPageToPrint = 1000;
  BeginPages();
  PrintEntries(1, 3);
  EndReport(job);
  ASSERT_EQ(console.messages_at_wait.size(), 2u);
  EXPECT_EQ(console.messages_at_wait[1].substr(31, 16), "END of REPORT...");
  EXPECT_EQ(job.output.OutputChannel, nullptr);
  EXPECT_FALSE(stubs.Exists("queued"));
}

}  // namespace
}  // namespace torv::testing
