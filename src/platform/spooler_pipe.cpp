#include "platform/spooler_pipe.h"

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "platform/cp437.h"
#include "platform/process.h"

extern char** environ;

namespace torv {
namespace {

std::string ExitText(int status) {
  if (WIFEXITED(status)) return "exit status " + std::to_string(WEXITSTATUS(status));
  if (WIFSIGNALED(status)) return "ended by signal " + std::to_string(WTERMSIG(status));
  return "ended";
}

class SpoolerPipe : public OutputStream {
 public:
  SpoolerPipe(std::string command, pid_t pid, int fd)
      : command_(std::move(command)), pid_(pid), fd_(fd) {}
  ~SpoolerPipe() override {
    if (fd_ >= 0) Cancel();
  }

  Status Write(std::string_view bytes) override {
    if (fd_ < 0) return Status::IoError(command_ + ": closed");
    std::string text = Cp437TextToUtf8(bytes);
    size_t done = 0;
    while (done < text.size()) {
      ssize_t w = ::write(fd_, text.data() + done, text.size() - done);
      if (w < 0 && errno == EINTR) continue;
      if (w < 0) {
        // Only a reader that has gone breaks a pipe, so nothing of a later retry can get
        // through either: no part of this write is ever sent twice.
        int error = errno;
        Reap(WNOHANG);
        std::string why = reaped_ ? ExitText(status_) : std::strerror(error);
        return Status::IoError(command_ + ": " + why);
      }
      done += static_cast<size_t>(w);
    }
    return Status::Ok();
  }

  Status Close() override {
    if (fd_ < 0) return Status::Ok();
    // A spooler that reads its input to the end cannot have finished before the end was sent.
    bool ended_early = Reap(WNOHANG);
    ::close(fd_);
    fd_ = -1;
    Reap(0);
    if (ended_early)
      return Status::IoError(command_ + ": ended before its input (" + ExitText(status_) + ")");
    if (!WIFEXITED(status_) || WEXITSTATUS(status_) != 0) {
      return Status::IoError(command_ + ": " + ExitText(status_));
    }
    return Status::Ok();
  }

  void Cancel() override {
    if (fd_ < 0) return;
    // Stopped before its input ends, the spooler queues nothing.
    if (!reaped_) ::kill(pid_, SIGTERM);
    ::close(fd_);
    fd_ = -1;
    Reap(0);
  }

 private:
  // Waits for the spooler (or only looks, with WNOHANG); true when it has ended.
  bool Reap(int options) {
    while (!reaped_) {
      pid_t r = ::waitpid(pid_, &status_, options);
      if (r < 0 && errno == EINTR) continue;
      if (r == pid_ || r < 0) reaped_ = true;
      break;
    }
    return reaped_;
  }

  std::string command_;
  pid_t pid_;
  int fd_;
  bool reaped_ = false;
  int status_ = 0;
};

}  // namespace

Status StartSpooler(const std::vector<std::string>& words, std::unique_ptr<OutputStream>* out) {
  if (words.empty()) return Status::Invalid("no spooler command");
  // A spooler that stops reading must show up as a failed write, never end the program.
  IgnoreWriteFailureSignals();
  int fds[2];
  if (::pipe2(fds, O_CLOEXEC) != 0) return Status::IoError(words[0] + ": " + std::strerror(errno));

  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, fds[0], STDIN_FILENO);
  // The spooler's own chatter must not reach the terminal the program draws on.
  posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
  posix_spawn_file_actions_adddup2(&actions, STDOUT_FILENO, STDERR_FILENO);
  posix_spawnattr_t attributes;
  posix_spawnattr_init(&attributes);
  sigset_t defaults;
  sigemptyset(&defaults);
  sigaddset(&defaults, SIGPIPE);
  sigaddset(&defaults, SIGXFSZ);
  posix_spawnattr_setsigdefault(&attributes, &defaults);
  posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSIGDEF);

  std::vector<char*> argv;
  for (const std::string& word : words) argv.push_back(const_cast<char*>(word.c_str()));
  argv.push_back(nullptr);
  pid_t pid = 0;
  int error = ::posix_spawnp(&pid, argv[0], &actions, &attributes, argv.data(), environ);
  posix_spawnattr_destroy(&attributes);
  posix_spawn_file_actions_destroy(&actions);
  ::close(fds[0]);
  if (error != 0) {
    ::close(fds[1]);
    return Status::IoError(words[0] + ": " + std::strerror(error));
  }
  *out = std::make_unique<SpoolerPipe>(words[0], pid, fds[1]);
  return Status::Ok();
}

}  // namespace torv
