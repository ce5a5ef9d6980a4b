// The machine's printer ports: the environment names each port's target, a "|command" is started
// without a shell and fed UTF-8 with the control bytes kept, and a spooler's failures reach the
// caller as failed writes or a failed close. Run against real stub spoolers.
#include "platform/printer_ports.h"

#include <gtest/gtest.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstdio>
#include <fstream>
#include <sstream>

namespace torv {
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
  std::string Path(const std::string& name) const { return dir_ + "/" + name; }

 private:
  std::string dir_;
};

class MachinePortsTest : public ::testing::Test {
 protected:
  ~MachinePortsTest() override { unsetenv("TORVANE_LPT1"); }
  std::unique_ptr<OutputStream> Open(const std::string& target) {
    setenv("TORVANE_LPT1", target.c_str(), 1);
    std::unique_ptr<OutputStream> out;
    status = MachinePrinterPorts().Open(*FindDevice("LPT1:"), &out);
    return out;
  }
  Status status;
  SpoolerStubs stubs;
};

// The print server's client sees a job only when it is whole: a program killed (SIGKILL, which
// nothing can catch) while it writes the pages, or a run given up on, has started no client, and
// one killed while the client reads leaves the client the whole document to read to its end.
TEST_F(MachinePortsTest, KillDashNineNeverLeavesThePrintServersClientAPartialJob) {
  std::string stub = stubs.Script("lp", "echo started > \"$D/started\"\nsleep 0.3\n"
                                        "cat > \"$D/input\"\necho eof > \"$D/eof\"");
  const std::string document(1 << 20, 'x');
  enum class End { kKilledWhileWriting, kGivenUp, kKilledWhileTheClientReads };
  for (End end : {End::kKilledWhileWriting, End::kGivenUp, End::kKilledWhileTheClientReads}) {
    SCOPED_TRACE(static_cast<int>(end));
    std::remove(stubs.Path("started").c_str());
    pid_t program = ::fork();
    if (program == 0) {
      std::unique_ptr<OutputStream> out = Open("|" + stub + " -s");
      if (!status.ok() || !out->Write(document.substr(0, document.size() / 2)).ok()) ::_exit(1);
      if (end == End::kKilledWhileWriting) ::raise(SIGKILL);
      if (end == End::kGivenUp) {
        out->Cancel();
        ::raise(SIGKILL);
      }
      if (!out->Write(document.substr(document.size() / 2)).ok()) ::_exit(1);
      out->Close();  // waits for the client, which sleeps before it reads
      ::_exit(0);
    }
    if (end == End::kKilledWhileTheClientReads) {
      for (int i = 0; i < 300 && stubs.Read("started").empty(); ++i) ::usleep(10'000);
      ASSERT_EQ(::kill(program, SIGKILL), 0);
    }
    int status_of_program = 0;
    ASSERT_EQ(::waitpid(program, &status_of_program, 0), program);
    EXPECT_TRUE(WIFSIGNALED(status_of_program) && WTERMSIG(status_of_program) == SIGKILL);
    if (end != End::kKilledWhileTheClientReads) {
      ::usleep(500'000);
      EXPECT_EQ(stubs.Read("started"), "");
    } else {
      for (int i = 0; i < 300 && stubs.Read("eof").empty(); ++i) ::usleep(10'000);
      EXPECT_EQ(stubs.Read("input"), document);
    }
  }
}

TEST_F(MachinePortsTest, APathGetsTheBytesAsComposed) {
  std::unique_ptr<OutputStream> out = Open(stubs.Path("printer.out"));
  ASSERT_TRUE(status.ok()) << status.message();
  EXPECT_TRUE(out->Write("M\x81ller\r\n").ok());
  EXPECT_TRUE(out->Close().ok());
  EXPECT_EQ(stubs.Read("printer.out"), "M\x81ller\r\n");
}

TEST_F(MachinePortsTest, SpoolerGetsItsWordsAndUtf8WithControlsKept) {
  std::string stub = stubs.Script("spool", "printf '%s\\n' \"$@\" > \"$D/args\"\ncat > \"$D/input\"");
  std::unique_ptr<OutputStream> out = Open("|" + stub + " -s  -d X");
  ASSERT_TRUE(status.ok()) << status.message();
  EXPECT_TRUE(out->Write("Caf\x82 \xC9\xCD\r\n").ok());
  EXPECT_TRUE(out->Write("\f").ok());
  EXPECT_TRUE(out->Close().ok());
  EXPECT_EQ(stubs.Read("args"), "-s\n-d\nX\n");
  EXPECT_EQ(stubs.Read("input"), "Caf\xC3\xA9 \xE2\x95\x94\xE2\x95\x90\r\n\f");
}

// The print server's client is given the bytes as they are (a PDF, or a raw queue's printer
// codes), and what it prints on its standard output is the job's receipt, not terminal output.
TEST_F(MachinePortsTest, PrintServerClientGetsBytesAndItsAnswerIsTheReceipt) {
  std::string stub = stubs.Script(
      "lp", "cat > \"$D/input\"\necho 'request id is PDF-12 (1 file(s))'\necho second line");
  for (const char* words : {"", " -o raw", " -d office"}) {
    std::unique_ptr<OutputStream> out = Open("|" + stub + words);
    ASSERT_TRUE(status.ok()) << status.message();
    EXPECT_TRUE(out->Write("%PDF-1.5 \x81\xC9\x1B@\r\n\f").ok());
    EXPECT_TRUE(out->Close().ok());
    EXPECT_EQ(stubs.Read("input"), "%PDF-1.5 \x81\xC9\x1B@\r\n\f") << words;
    EXPECT_EQ(out->Receipt(), "request id is PDF-12 (1 file(s))") << words;
  }
}

TEST(PortTargets, ThePrintServersClientIsKnownByItsProgramAndRawWords) {
  struct Case {
    std::string_view target;
    PortTargetKind kind;
  };
  const Case cases[] = {
      {"|lp -s", PortTargetKind::kPrintServer},
      {"|/usr/bin/lpr -P office", PortTargetKind::kPrintServer},
      {"|lp -s -d office -o cpi=12", PortTargetKind::kPrintServer},
      {"|lp -s -o raw", PortTargetKind::kRawPrintServer},
      {"|lp -oraw", PortTargetKind::kRawPrintServer},
      {"|lpr -l", PortTargetKind::kRawPrintServer},
      {"|cat", PortTargetKind::kTextCommand},
      {"|enscript -p out.ps", PortTargetKind::kTextCommand},
      {"|lpq", PortTargetKind::kTextCommand},
      {"|sudo lp -s", PortTargetKind::kTextCommand},
      {"|", PortTargetKind::kTextCommand},
      {"/dev/usb/lp0", PortTargetKind::kPath},
      {"lp", PortTargetKind::kPath},
  };
  for (const Case& c : cases) EXPECT_EQ(KindOfTarget(c.target), c.kind) << c.target;
}

TEST_F(MachinePortsTest, SpoolerErrorStatusFailsTheClose) {
  std::unique_ptr<OutputStream> out = Open("|" + stubs.Script("lp", "cat > /dev/null; exit 3"));
  ASSERT_TRUE(status.ok());
  EXPECT_TRUE(out->Write("text\r\n").ok());
  Status closed = out->Close();
  EXPECT_FALSE(closed.ok());
  EXPECT_NE(closed.message().find("exit status 3"), std::string::npos) << closed.message();
}

// A spooler that stops reading: the write fails (the broken pipe does not end the program).
TEST_F(MachinePortsTest, SpoolerThatExitsEarlyFailsTheWrite) {
  std::unique_ptr<OutputStream> out = Open("|" + stubs.Script("spool", "exit 0"));
  ASSERT_TRUE(status.ok());
  std::string line(100, 'x');
  bool failed = false;
  for (int i = 0; i < 3000 && !failed; ++i) failed = !out->Write(line).ok();  // past a pipe's room
  EXPECT_TRUE(failed);
  out->Cancel();
}

// A spooler that has ended early is one failure: the write that finds it tells it, and a write
// after that gives up quietly (cancelled), so that a run going on after it does not tell it
// again with other counts.
TEST_F(MachinePortsTest, ASpoolerThatEndedEarlyIsToldOnceAndTheNextWriteGivesUpQuietly) {
  std::unique_ptr<OutputStream> out = Open("|" + stubs.Script("spool", "exit 0"));
  ASSERT_TRUE(status.ok());
  ::usleep(100'000);  // the spooler is done
  Status first = out->Write("heading\r\n");
  EXPECT_EQ(first.code(), Status::Code::kIoError);
  EXPECT_NE(first.message().find(": took 0 of 9 bytes and exited"), std::string::npos)
      << first.message();
  EXPECT_EQ(out->Write("entry\r\n").code(), Status::Code::kCancelled);
  out->Cancel();
}

// A spooler that ends before it has read all it was given printed part of the index at best: a
// write failure, also when everything fit the pipe and it exited 0.
TEST_F(MachinePortsTest,
       SpoolerThatExitsWithoutReadingEverythingIsAWriteFailureEvenWhenItFitThePipe) {
  struct Case {
    const char* body;
    std::string message;  // after the command
  } cases[] = {
      {"exit 0", ": took 0 of 12 bytes and exited"},
      {"exec dd bs=1 count=5 of=/dev/null 2>/dev/null", ": took 5 of 12 bytes and exited"},
      {"echo 'lp: out of paper' >&2; exit 3",
       ": took 0 of 12 bytes and exited (exit status 3): lp: out of paper"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.body);
    std::string stub = stubs.Script("lp", c.body);
    std::unique_ptr<OutputStream> out = Open("|" + stub);
    ASSERT_TRUE(status.ok());
    ::usleep(100'000);  // the spooler is done, whether or not the write comes first
    Status wrote = out->Write("0123456789\r\n");
    Status failed = wrote.ok() ? out->Close() : wrote;
    EXPECT_EQ(failed.code(), Status::Code::kIoError);
    EXPECT_EQ(failed.message(), stub + c.message);
    out.reset();
  }
}

TEST_F(MachinePortsTest, CommandThatCannotStartIsAnOpenFailure) {
  EXPECT_EQ(Open("|/nonexistent/spooler -s"), nullptr);
  EXPECT_FALSE(status.ok());
  EXPECT_EQ(Open("|"), nullptr);
  EXPECT_FALSE(status.ok());
}

// A job dropped before its input ends queues nothing.
TEST_F(MachinePortsTest, CancelledSpoolerPrintsNothing) {
  std::string stub = stubs.Script("lp", "cat > \"$D/input\"\necho queued > \"$D/queued\"");
  std::unique_ptr<OutputStream> out = Open("|" + stub);
  ASSERT_TRUE(status.ok());
  EXPECT_TRUE(out->Write("\x1B@").ok());
  out->Cancel();
  EXPECT_EQ(access(stubs.Path("queued").c_str(), F_OK), -1);
}

// Gives the wait up once it has lasted `limit_ms`, and counts how often it was asked.
class GivingUp : public WaitWatcher {
 public:
  explicit GivingUp(int limit_ms) : limit_ms_(limit_ms) {}
  bool KeepWaiting(int waited_ms) override {
    ++asked;
    return waited_ms < limit_ms_;
  }
  int asked = 0;

 private:
  int limit_ms_;
};

// A spooler that never reads: the write waits in steps, watched, and ends when the watcher gives
// up; the spooler is ended with it.
TEST_F(MachinePortsTest, SpoolerThatStopsReadingIsWaitedForUntilTheWatcherGivesUp) {
  std::unique_ptr<OutputStream> out = Open("|" + stubs.Script("spool", "exec sleep 1000"));
  ASSERT_TRUE(status.ok());
  GivingUp watcher(300);
  out->WatchWaits(&watcher);
  size_t written = 0;
  Status wrote = out->Write(std::string(1 << 20, 'x'), &written);
  EXPECT_EQ(wrote.code(), Status::Code::kCancelled) << wrote.message();
  EXPECT_GE(watcher.asked, 3);
  EXPECT_GT(written, 0u) << "what the pipe held";
  EXPECT_LT(written, size_t{1} << 20);
}

// A spooler that reads its input but never ends: the close is watched and given up the same way.
TEST_F(MachinePortsTest, SpoolerThatNeverEndsIsWaitedForUntilTheWatcherGivesUp) {
  std::unique_ptr<OutputStream> out = Open("|" + stubs.Script("lp", "cat > /dev/null; exec sleep 1000"));
  ASSERT_TRUE(status.ok());
  GivingUp watcher(300);
  out->WatchWaits(&watcher);
  EXPECT_TRUE(out->Write("text\r\n").ok());
  EXPECT_EQ(out->Close().code(), Status::Code::kCancelled);
  EXPECT_GE(watcher.asked, 2);
}

// A spooler that takes its time and then reads everything loses nothing.
TEST_F(MachinePortsTest, SlowSpoolerGetsEveryByte) {
  std::string stub = stubs.Script("lp", "sleep 0.3; cat > \"$D/input\"");
  std::unique_ptr<OutputStream> out = Open("|" + stub);
  ASSERT_TRUE(status.ok());
  GivingUp watcher(10'000);
  out->WatchWaits(&watcher);
  std::string bytes(200'000, 'y');
  EXPECT_TRUE(out->Write(bytes).ok());
  EXPECT_TRUE(out->Close().ok());
  EXPECT_GE(watcher.asked, 1) << "the full pipe was waited for";
  EXPECT_EQ(stubs.Read("input"), bytes);
}

// A failing spooler's own error text explains its failure.
TEST_F(MachinePortsTest, SpoolerFailureCarriesItsErrorText) {
  std::unique_ptr<OutputStream> out =
      Open("|" + stubs.Script("lp", "cat > /dev/null; echo 'lp: no default destination' >&2; exit 1"));
  ASSERT_TRUE(status.ok());
  EXPECT_TRUE(out->Write("text").ok());
  Status closed = out->Close();
  EXPECT_NE(closed.message().find("exit status 1: lp: no default destination"), std::string::npos)
      << closed.message();
}

TEST(MemoryPrinterPorts, KeepBytesAndFailWhenToldTo) {
  MemoryPrinterPorts ports;
  ports.port("LPT2:").failing_writes = {2};
  std::unique_ptr<OutputStream> out;
  ASSERT_TRUE(ports.Open(*FindDevice("LPT2:"), &out).ok());
  EXPECT_TRUE(out->Write("a").ok());
  EXPECT_FALSE(out->Write("b").ok());
  EXPECT_TRUE(out->Write("c").ok());
  out->Cancel();
  EXPECT_EQ(ports.port("LPT2:").bytes, "ac");
  EXPECT_EQ(ports.port("LPT2:").end, MemoryPrinterPorts::End::kCancelled);
  ports.port("COM1:").refuses_open = true;
  EXPECT_FALSE(ports.Open(*FindDevice("COM1:"), &out).ok());
}

TEST(Devices, NamesAreComparedExactlyAfterThePadding) {
  EXPECT_EQ(FindDevice("LPT1:   ")->kind, DeviceKind::kPrinterPort);
  EXPECT_EQ(FindDevice("SCRN:")->kind, DeviceKind::kScreen);
  for (std::string_view name : {"lpt1:", "LPT3:", "|echo hi", " LPT1:", ""}) {
    EXPECT_EQ(FindDevice(name), nullptr) << name;
  }
}

}  // namespace
}  // namespace torv
