#include "platform/ending_signals.h"

#include <limits.h>
#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <cstdlib>
#include <cstring>

namespace torv::ending_signals {
namespace {

constexpr std::array<int, 4> kEndingSignals = {SIGINT, SIGTERM, SIGHUP, SIGQUIT};
constexpr int kPollMs = 10;

enum SlotKind : sig_atomic_t { kFree, kFile, kProcess };

struct Slot {
  volatile sig_atomic_t kind = kFree;
  pid_t pid = 0;
  char path[PATH_MAX] = {};
};

// Changed only while the ending signals are held, so the handler never sees a slot half made.
// A print run has a replacement file and perhaps a spooler in flight; the rest is room.
std::array<Slot, 16> slots;
void (*volatile terminal_restore)() = nullptr;

sigset_t EndingSet() {
  sigset_t set;
  sigemptyset(&set);
  for (int signal_number : kEndingSignals) sigaddset(&set, signal_number);
  return set;
}

void CleanUp() {
  for (Slot& slot : slots) {
    if (slot.kind == kProcess) EndWithGrace(slot.pid);
  }
  for (Slot& slot : slots) {
    if (slot.kind == kFile) unlink(slot.path);
  }
}

void OnEndingSignal(int signal_number) {
  if (terminal_restore != nullptr) terminal_restore();
  CleanUp();
  _exit(128 + signal_number);
}

// A program that ends with exit() while a run is in flight (the headless runner at the end of
// its script) has not finished that run either.
void CleanUpAtExit() {
  Held held;
  CleanUp();
}

void Install() {
  static bool at_exit = std::atexit(CleanUpAtExit) == 0;
  (void)at_exit;
  struct sigaction ending {};
  ending.sa_handler = OnEndingSignal;
  sigfillset(&ending.sa_mask);
  for (int signal_number : kEndingSignals) {
    struct sigaction current {};
    if (sigaction(signal_number, nullptr, &current) != 0) continue;
    if (current.sa_handler == SIG_IGN || current.sa_handler == OnEndingSignal) continue;
    sigaction(signal_number, &ending, nullptr);
  }
}

int Take(SlotKind kind, pid_t pid, const std::string& path) {
  if (path.size() >= PATH_MAX) return -1;
  Held held;
  Install();
  for (size_t i = 0; i < slots.size(); ++i) {
    Slot& slot = slots[i];
    if (slot.kind != kFree) continue;
    std::memcpy(slot.path, path.c_str(), path.size() + 1);
    slot.pid = pid;
    slot.kind = kind;
    return static_cast<int>(i);
  }
  return -1;
}

}  // namespace

Held::Held() {
  sigset_t ending = EndingSet();
  pthread_sigmask(SIG_BLOCK, &ending, &previous_);
}

Held::~Held() { pthread_sigmask(SIG_SETMASK, &previous_, nullptr); }

Cleanup Cleanup::RemoveFile(const std::string& path) { return Cleanup(Take(kFile, 0, path)); }

Cleanup Cleanup::EndProcess(pid_t pid) { return Cleanup(Take(kProcess, pid, {})); }

Cleanup& Cleanup::operator=(Cleanup&& other) noexcept {
  if (this != &other) {
    Forget();
    slot_ = other.slot_;
    other.slot_ = -1;
  }
  return *this;
}

void Cleanup::Forget() {
  if (slot_ < 0) return;
  Held held;
  slots[static_cast<size_t>(slot_)].kind = kFree;
  slot_ = -1;
}

void SetTerminalRestore(void (*restore)()) {
  Held held;
  terminal_restore = restore;
  if (restore != nullptr) Install();
}

int EndWithGrace(pid_t pid) {
  int saved_errno = errno;  // the handler must leave errno as it found it
  int status = 0;
  kill(-pid, SIGTERM);
  bool reaped = false;
  for (int waited_ms = 0; waited_ms < kGraceMs && !reaped; waited_ms += kPollMs) {
    pid_t r = waitpid(pid, &status, WNOHANG);
    if (r < 0 && errno == EINTR) continue;
    reaped = r != 0;  // ended, or not ours to wait for
    if (!reaped) poll(nullptr, 0, kPollMs);
  }
  kill(-pid, SIGKILL);  // what the process started and left behind, too
  if (!reaped) {
    while (waitpid(pid, &status, 0) < 0 && errno == EINTR) {
    }
  }
  errno = saved_errno;
  return status;
}

}  // namespace torv::ending_signals
