// The signals that end the program leave nothing behind: the replacement file in flight is
// removed, and a spooler is ended before its input closes, so it never takes half an index for a
// whole job. Run in a child process that the signal ends for real.
#include "platform/ending_signals.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "platform/file_system.h"
#include "platform/spooler_pipe.h"

namespace torv {
namespace {

namespace fs = std::filesystem;

class Folder {
 public:
  Folder() {
    std::string pattern = (fs::temp_directory_path() / "torv-signals-XXXXXX").string();
    EXPECT_NE(::mkdtemp(pattern.data()), nullptr);
    path_ = pattern;
  }
  ~Folder() { fs::remove_all(path_); }
  std::string File(const std::string& name) const { return path_ + "/" + name; }
  std::vector<std::string> Entries() const {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(path_)) {
      names.push_back(entry.path().filename().string());
    }
    std::sort(names.begin(), names.end());
    return names;
  }

 private:
  std::string path_;
};

// In a child: a report file and a spooler in flight, each given some of the index, then the end
// by `signal_number` (0: the program calls exit()). Never returns.
[[noreturn]] void PrintAndEnd(const Folder& folder, const std::string& spooler, int signal_number) {
  std::unique_ptr<OutputStream> report;
  std::unique_ptr<OutputStream> printer;
  if (!RealFileSystem().CreateOutput(folder.File("INDEX.TXT"), &report).ok()) _exit(2);
  if (!StartSpooler({"/bin/sh", spooler}, SpoolerInput::kText, &printer).ok()) _exit(3);
  if (!report->Write(std::string(100'000, 'x')).ok()) _exit(4);
  if (!printer->Write("the first page\r\n\f").ok()) _exit(5);
  for (int i = 0; i < 500 && !fs::exists(folder.File("ready")); ++i) ::usleep(10'000);
  if (signal_number == 0) std::exit(0);
  ::kill(::getpid(), signal_number);
  _exit(6);  // not reached
}

TEST(EndingSignals, EndingSignalsRemoveTheReportInFlightAndStopTheSpoolerBeforeItsInputEnds) {
  struct Case {
    int signal_number;
    bool spooler_ignores_sigterm;  // then it is killed after the grace
  } cases[] = {{SIGINT, false},  {SIGTERM, false}, {SIGHUP, false},
               {SIGQUIT, false}, {SIGTERM, true},  {0, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << "signal " << c.signal_number
                                      << (c.spooler_ignores_sigterm ? ", SIGTERM ignored" : ""));
    Folder folder;
    std::ofstream(folder.File("INDEX.TXT")) << "old";
    std::string spooler = folder.File("lp");
    std::ofstream(spooler) << (c.spooler_ignores_sigterm ? "trap '' TERM\n" : "") << "export D='"
                           << folder.File("")
                           << "'\n"
                           // A helper of the spooler reads the input and tells when it ends.
                           << "sh -c 'exec 3> \"$D/input\"; : > \"$D/ready\"; cat >&3; "
                              "echo eof > \"$D/eof\"'\n";
    pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) PrintAndEnd(folder, spooler, c.signal_number);
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status)) << "ended by signal " << WTERMSIG(status);
    EXPECT_EQ(WEXITSTATUS(status), c.signal_number == 0 ? 0 : 128 + c.signal_number);
    ::usleep(50'000);  // an orphaned reader would write its end now
    std::ifstream old(folder.File("INDEX.TXT"));
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(old), {}), "old");
    EXPECT_EQ(folder.Entries(), (std::vector<std::string>{"INDEX.TXT", "input", "lp", "ready"}))
        << "no replacement left, and the spooler never saw the end of its input";
  }
}

}  // namespace
}  // namespace torv
