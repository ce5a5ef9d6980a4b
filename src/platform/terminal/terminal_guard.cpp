#include "platform/terminal/terminal_guard.h"

#include <fcntl.h>
#include <signal.h>
#include <termios.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cstdlib>
#include <cstring>

#include "platform/ending_signals.h"
#include "platform/process.h"

namespace torv::terminal_guard {
namespace {

constexpr std::array<int, 5> kFatalSignals = {SIGSEGV, SIGBUS, SIGFPE, SIGILL, SIGABRT};
// Ignored while the terminal is ours, so that a failed write reaches the program's prompt.
constexpr std::array<int, 2> kWriteFailureSignals = {SIGPIPE, SIGXFSZ};

// Signal handlers can reach nothing but static data, so the guard keeps its record here. It is
// written before the handlers are installed and after they are removed, never while they run.
struct GuardRecord {
  int tty_fd = -1;
  bool modes_saved = false;
  termios modes{};
  std::array<char, 512> restore{};
  size_t restore_length = 0;
  int held_stderr = -1;      // the temporary file that receives standard error
  int original_stderr = -1;  // standard error as it was
  std::array<struct sigaction, NSIG> previous{};
  bool armed = false;
  volatile sig_atomic_t restored = 0;
};

GuardRecord guard;

void WriteAll(int fd, const char* bytes, size_t length) {
  while (length > 0) {
    ssize_t written = write(fd, bytes, length);
    if (written <= 0) return;
    bytes += written;
    length -= static_cast<size_t>(written);
  }
}

// Async-signal-safe: dup2, lseek, read and write only.
void GiveBackStandardError() {
  if (guard.original_stderr < 0) return;
  dup2(guard.original_stderr, STDERR_FILENO);
  close(guard.original_stderr);
  guard.original_stderr = -1;
  if (lseek(guard.held_stderr, 0, SEEK_SET) == 0) {
    char buffer[4096];
    ssize_t count;
    while ((count = read(guard.held_stderr, buffer, sizeof buffer)) > 0) {
      WriteAll(STDERR_FILENO, buffer, static_cast<size_t>(count));
    }
  }
  close(guard.held_stderr);
  guard.held_stderr = -1;
}

// The minimal restore of a signal handler, in place of endwin().
void RestoreFromSignal() {
  if (guard.restored) return;
  guard.restored = 1;
  WriteAll(guard.tty_fd, guard.restore.data(), guard.restore_length);
  if (guard.modes_saved) tcsetattr(guard.tty_fd, TCSADRAIN, &guard.modes);
  GiveBackStandardError();
}

void OnFatalSignal(int signal_number, siginfo_t* info, void*) {
  RestoreFromSignal();
  struct sigaction previous = guard.previous[signal_number];
  if (previous.sa_handler == SIG_IGN) previous.sa_handler = SIG_DFL;
  sigaction(signal_number, &previous, nullptr);
  // A fault happens again when the handler returns, now reaching the handler from before; a
  // signal that was sent (or raised by abort) has to be sent again.
  if (info == nullptr || info->si_code <= 0) raise(signal_number);
}

void Install(int signal_number, struct sigaction action) {
  sigfillset(&action.sa_mask);
  sigaction(signal_number, &action, nullptr);
}

void HoldStandardError() {
  if (!isatty(STDERR_FILENO)) return;
  const char* folder = std::getenv("TMPDIR");
  std::string path = std::string(folder && *folder ? folder : "/tmp") + "/torvridx-stderr-XXXXXX";
  int held = mkstemp(path.data());
  if (held < 0) return;
  unlink(path.c_str());
  int original = fcntl(STDERR_FILENO, F_DUPFD_CLOEXEC, 3);
  if (original < 0 || dup2(held, STDERR_FILENO) < 0) {
    close(held);
    if (original >= 0) close(original);
    return;
  }
  guard.held_stderr = held;
  guard.original_stderr = original;
}

}  // namespace

void Begin(int tty_fd) {
  guard.tty_fd = tty_fd;
  guard.restored = 0;
  guard.modes_saved = tcgetattr(tty_fd, &guard.modes) == 0;
  for (int signal_number : kFatalSignals)
    sigaction(signal_number, nullptr, &guard.previous[signal_number]);
  for (int signal_number : kWriteFailureSignals)
    sigaction(signal_number, nullptr, &guard.previous[signal_number]);
  HoldStandardError();
}

void Arm(std::string restore) {
  guard.restore_length = std::min(restore.size(), guard.restore.size());
  std::memcpy(guard.restore.data(), restore.data(), guard.restore_length);
  // The ending signals' one handler restores the terminal first, then cleans up.
  ending_signals::SetTerminalRestore(RestoreFromSignal);
  struct sigaction fatal {};
  fatal.sa_sigaction = OnFatalSignal;
  fatal.sa_flags = SA_SIGINFO;
  for (int signal_number : kFatalSignals) Install(signal_number, fatal);
  IgnoreWriteFailureSignals();
  guard.armed = true;
}

void End() {
  if (guard.armed) {
    ending_signals::SetTerminalRestore(nullptr);
    for (int signal_number : kFatalSignals)
      sigaction(signal_number, &guard.previous[signal_number], nullptr);
    for (int signal_number : kWriteFailureSignals)
      sigaction(signal_number, &guard.previous[signal_number], nullptr);
    guard.armed = false;
  }
  guard.restored = 1;
  GiveBackStandardError();
}

}  // namespace torv::terminal_guard
