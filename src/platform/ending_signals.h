// The one handler of the signals that end the program: SIGINT, SIGTERM, SIGHUP and SIGQUIT. It
// gives the terminal back (when a console has said how), ends the spoolers in flight before their
// input closes, so that a print server never takes half an index for a whole job, removes the
// replacement files not yet renamed over their targets, and ends the program with status 128 + the
// signal's number. A program that ends with exit() cleans up the same way: what is still
// registered then belongs to a run that never finished.
//
// Everything the handler uses is prepared beforehand in static slots, and it makes only
// async-signal-safe calls: the console's restore, kill, waitpid, poll, unlink and _exit. A signal
// that was ignored when the handler would be installed (nohup) stays ignored.
#pragma once

#include <signal.h>
#include <sys/types.h>

#include <string>

namespace torv::ending_signals {

// How long a spooler asked to end may take before it is killed.
inline constexpr int kGraceMs = 500;

// Holds the ending signals back while it lives, so that something made and registered within it
// (a file and its removal, a process and its end) cannot be left behind by a signal in between.
class Held {
 public:
  Held();
  ~Held();
  Held(const Held&) = delete;
  Held& operator=(const Held&) = delete;

 private:
  sigset_t previous_;
};

// One thing an ending signal cleans up: a file it removes, or a process group it ends. Registering
// one installs the handler. The registration is given up when the owner has removed the file or
// reaped the process itself (Forget, or the destructor); register and forget under Held. When every
// slot is taken, nothing is registered: the file is then left to the sweep of the next run.
class Cleanup {
 public:
  static Cleanup RemoveFile(const std::string& path);
  static Cleanup EndProcess(pid_t pid);  // pid leads its own process group

  Cleanup() = default;
  Cleanup(Cleanup&& other) noexcept : slot_(other.slot_) { other.slot_ = -1; }
  Cleanup& operator=(Cleanup&& other) noexcept;
  ~Cleanup() { Forget(); }

  void Forget();

 private:
  explicit Cleanup(int slot) : slot_(slot) {}
  int slot_ = -1;
};

// The console's restore of the terminal, run first by the handler (async-signal-safe); null when
// no terminal is to be given back. Installs the handler.
void SetTerminalRestore(void (*restore)());

// Asks the process group led by pid to end (SIGTERM), kills it when pid has not ended after
// kGraceMs, and reaps pid; returns its wait status. Whatever else is left of the group is killed
// too, so no helper of a spooler reads on to the end of its input. Async-signal-safe, so the
// handler uses it too.
int EndWithGrace(pid_t pid);

}  // namespace torv::ending_signals
