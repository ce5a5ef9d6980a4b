#include "platform/spooler_pipe.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/ioctl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>

#include "platform/cp437.h"
#include "platform/ending_signals.h"
#include "platform/process.h"

extern char** environ;

namespace torv {
namespace {

constexpr int kWatchIntervalMs = 100;
constexpr size_t kErrorTextBytes = 4096;  // of what the spooler wrote on its standard error
constexpr size_t kReceiptBytes = 4096;    // of what it wrote on its standard output

std::string ExitText(int status) {
  if (WIFEXITED(status)) return "exit status " + std::to_string(WEXITSTATUS(status));
  if (WIFSIGNALED(status)) return "ended by signal " + std::to_string(WTERMSIG(status));
  return "ended";
}

// The text a spooler wrote into one of its captured outputs, without the line ends at its end.
std::string CapturedText(int fd, size_t limit) {
  if (fd < 0) return {};
  std::string text(limit, '\0');
  ssize_t got = ::pread(fd, text.data(), limit, 0);
  text.resize(got > 0 ? static_cast<size_t>(got) : 0);
  size_t end = text.find_last_not_of("\r\n ");
  text.resize(end == std::string::npos ? 0 : end + 1);
  return text;
}

// How many of the code page 437 bytes make up the first `sent` bytes of their UTF-8 text; a
// character cut in the middle does not count as sent.
size_t Cp437BytesSent(std::string_view bytes, size_t sent) {
  size_t count = 0;
  size_t length = 0;
  for (unsigned char byte : bytes) {
    length += byte < 0x80 ? 1 : (Cp437ToUnicode(byte) < 0x800 ? 2 : 3);
    if (length > sent) break;
    ++count;
  }
  return count;
}

// 12118 as "12,118".
std::string Grouped(size_t count) {
  std::string digits = std::to_string(count);
  for (size_t at = digits.size(); at > 3; at -= 3) digits.insert(at - 3, ",");
  return digits;
}

// The spooler's captured standard error and output (-1 where none could be made).
struct SpawnedOutputs {
  int errors_fd = -1;
  int receipt_fd = -1;
};

// The program keeps a reading end of the pipe for itself, so that what the spooler left unread
// when it ended can still be counted; a spooler that has ended is therefore seen by looking for
// its end, never by a broken pipe.
//
// A spooler given a finished document as its standard input (fd is -1 and unread_fd is that
// file) counts what it left unread from the file's shared offset instead.
class SpoolerPipe : public OutputStream {
 public:
  SpoolerPipe(std::string command, SpoolerInput input, pid_t pid, int fd, int unread_fd,
              const SpawnedOutputs& outputs, ending_signals::Cleanup end_on_signal)
      : command_(std::move(command)),
        input_(input),
        pid_(pid),
        fd_(fd),
        unread_fd_(unread_fd),
        errors_fd_(outputs.errors_fd),
        receipt_fd_(outputs.receipt_fd),
        end_on_signal_(std::move(end_on_signal)),
        finished_input_(fd < 0) {
    if (finished_input_) given_ = FileSize(unread_fd_);
  }
  ~SpoolerPipe() override {
    if (!ended_ || !reaped_) Cancel();
    ::close(unread_fd_);
    if (errors_fd_ >= 0) ::close(errors_fd_);
    if (receipt_fd_ >= 0) ::close(receipt_fd_);
  }

  std::string Receipt() const override {
    std::string text = CapturedText(receipt_fd_, kReceiptBytes);
    return std::string(std::string_view(text).substr(0, text.find('\n')));
  }

  void WatchWaits(WaitWatcher* watcher) override { watcher_ = watcher; }

  Status Write(std::string_view bytes, size_t* written) override {
    *written = 0;
    if (fd_ < 0) return Status::IoError(command_ + ": closed");
    // Its early end was told once; a run that goes on after it is not told again.
    if (told_ended_) return Status::Cancelled(command_ + ": ended before it read its input");
    std::string_view text = bytes;
    if (input_ == SpoolerInput::kText) {
      text_ = Cp437TextToUtf8(bytes);
      text = text_;
    }
    if (Reap(WNOHANG)) return EndedEarly(given_ + text.size());
    size_t sent = 0;
    int waited_ms = 0;
    while (sent < text.size()) {
      ssize_t w = ::write(fd_, text.data() + sent, text.size() - sent);
      if (w > 0) {
        sent += static_cast<size_t>(w);
        given_ += static_cast<size_t>(w);
        waited_ms = 0;
        continue;
      }
      if (w < 0 && errno == EINTR) continue;
      if (w < 0 && errno == EAGAIN) {
        // A full pipe: the spooler is slow, has stopped reading, or has ended.
        *written = BytesSent(bytes, sent);
        if (Reap(WNOHANG)) return EndedEarly(given_ + text.size() - sent);
        pollfd writable{fd_, POLLOUT, 0};
        if (::poll(&writable, 1, kWatchIntervalMs) == 0) waited_ms += kWatchIntervalMs;
        if (watcher_ != nullptr && waited_ms > 0 && !watcher_->KeepWaiting(waited_ms)) {
          Cancel();
          return Status::Cancelled(command_ + ": gave up waiting for it to read");
        }
        continue;
      }
      int error = errno;
      *written = BytesSent(bytes, sent);
      return Status::IoError(command_ + ": " + std::strerror(error));
    }
    *written = bytes.size();
    return Status::Ok();
  }

  Status Close() override {
    if (ended_) return Status::Ok();
    ended_ = true;
    if (fd_ >= 0) ::close(fd_);
    fd_ = -1;
    if (!WaitForEnd()) {
      Terminate();
      return Status::Cancelled(command_ + ": gave up waiting for it to finish");
    }
    if (Unread() > 0) return EndedEarly(given_);
    if (!WIFEXITED(status_) || WEXITSTATUS(status_) != 0) {
      return Status::IoError(command_ + ": " + ExitText(status_) + Colon(ErrorText()))
          .WithCause(ErrorText());
    }
    return Status::Ok();
  }

  // Stopped before it sees the end of its input, the spooler queues nothing.
  void Cancel() override { Terminate(); }

 private:
  // Waits for the spooler (or only looks, with WNOHANG); true when it has ended. The ending
  // signals' handler stops ending it once it is reaped, before its number can be reused.
  bool Reap(int options) {
    while (!reaped_) {
      ending_signals::Held held;
      pid_t r = ::waitpid(pid_, &status_, options);
      if (r < 0 && errno == EINTR) continue;
      if (r == pid_ || r < 0) {
        reaped_ = true;
        end_on_signal_.Forget();
      }
      break;
    }
    return reaped_;
  }

  // The bytes given to the spooler that it never read.
  size_t Unread() const {
    if (finished_input_) {
      off_t read_up_to = ::lseek(unread_fd_, 0, SEEK_CUR);
      return read_up_to < 0 ? 0 : given_ - std::min(given_, static_cast<size_t>(read_up_to));
    }
    int unread = 0;
    if (::ioctl(unread_fd_, FIONREAD, &unread) != 0 || unread < 0) return 0;
    return static_cast<size_t>(unread);
  }

  // A spooler that ended before it read all it was offered (`offered` bytes of which given_
  // went into the pipe) printed part of the index at best.
  Status EndedEarly(size_t offered) {
    told_ended_ = true;
    size_t taken = given_ - std::min(given_, Unread());
    std::string text =
        command_ + ": took " + Grouped(taken) + " of " + Grouped(offered) + " bytes and exited";
    if (!WIFEXITED(status_) || WEXITSTATUS(status_) != 0) text += " (" + ExitText(status_) + ")";
    return Status::IoError(text + Colon(ErrorText())).WithCause(ErrorText());
  }

  // Looks for the spooler's end at growing intervals, so that a quick spooler costs no wait and a
  // slow one is watched about ten times a second. False when the watcher gave the wait up.
  bool WaitForEnd() {
    int waited_ms = 0;
    for (int interval = 1; !Reap(WNOHANG); interval = std::min(interval * 2, kWatchIntervalMs)) {
      ::poll(nullptr, 0, interval);
      waited_ms += interval;
      if (watcher_ != nullptr && waited_ms >= kWatchIntervalMs &&
          !watcher_->KeepWaiting(waited_ms)) {
        return false;
      }
    }
    return true;
  }

  // Ends the spooler (asked first, killed after a grace) before its input is closed, so that it
  // never takes the end of its input for a complete job.
  void Terminate() {
    ended_ = true;
    if (!reaped_) {
      ending_signals::Held held;
      status_ = ending_signals::EndWithGrace(pid_);
      reaped_ = true;
      end_on_signal_.Forget();
    }
    if (fd_ >= 0) {
      ::close(fd_);
      fd_ = -1;
    }
  }

  static size_t FileSize(int fd) {
    struct stat st;
    return ::fstat(fd, &st) == 0 ? static_cast<size_t>(st.st_size) : 0;
  }

  static std::string Colon(const std::string& text) { return text.empty() ? text : ": " + text; }

  // How many of the written bytes the first `sent` bytes through the pipe stand for.
  size_t BytesSent(std::string_view bytes, size_t sent) const {
    return input_ == SpoolerInput::kText ? Cp437BytesSent(bytes, sent) : sent;
  }

  // The last line the spooler wrote on its standard error; empty for none.
  std::string ErrorText() const {
    std::string text = CapturedText(errors_fd_, kErrorTextBytes);
    size_t start = text.find_last_of('\n');
    return start == std::string::npos ? text : text.substr(start + 1);
  }

  std::string command_;
  SpoolerInput input_;
  pid_t pid_;
  int fd_;
  int unread_fd_;  // the program's own reading end of the pipe
  int errors_fd_;
  int receipt_fd_;
  ending_signals::Cleanup end_on_signal_;
  WaitWatcher* watcher_ = nullptr;
  bool finished_input_;
  bool told_ended_ = false;  // EndedEarly has said so
  bool ended_ = false;
  bool reaped_ = false;
  int status_ = 0;
  size_t given_ = 0;  // bytes put into the pipe
  std::string text_;  // the UTF-8 of the last write, kept to reuse its storage
};

// Starts the spooler without a shell, its standard input `input_fd`, its standard output and
// error captured. The caller holds the ending signals back until it has registered the spooler.
Status Spawn(const std::vector<std::string>& words, int input_fd, pid_t* pid,
             SpawnedOutputs* outputs) {
  // What the spooler says on its standard error is kept to explain its failure, and what it says
  // on its standard output is its receipt; neither may reach the terminal the program draws on.
  outputs->errors_fd = ::memfd_create("spooler-errors", MFD_CLOEXEC);
  outputs->receipt_fd = ::memfd_create("spooler-receipt", MFD_CLOEXEC);

  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, input_fd, STDIN_FILENO);
  if (outputs->receipt_fd >= 0) {
    posix_spawn_file_actions_adddup2(&actions, outputs->receipt_fd, STDOUT_FILENO);
  } else {
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
  }
  if (outputs->errors_fd >= 0) {
    posix_spawn_file_actions_adddup2(&actions, outputs->errors_fd, STDERR_FILENO);
  } else {
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
  }
  posix_spawnattr_t attributes;
  posix_spawnattr_init(&attributes);
  sigset_t defaults;
  sigemptyset(&defaults);
  sigaddset(&defaults, SIGPIPE);
  sigaddset(&defaults, SIGXFSZ);
  posix_spawnattr_setsigdefault(&attributes, &defaults);
  sigset_t none;  // the ending signals are held back here while the spooler is registered
  sigemptyset(&none);
  posix_spawnattr_setsigmask(&attributes, &none);
  // In a process group of its own, the spooler and any helper it starts are ended together, and
  // the terminal's Ctrl-C reaches it only through the program's own clean-up.
  posix_spawnattr_setpgroup(&attributes, 0);
  posix_spawnattr_setflags(&attributes,
                           POSIX_SPAWN_SETSIGDEF | POSIX_SPAWN_SETSIGMASK | POSIX_SPAWN_SETPGROUP);

  std::vector<char*> argv;
  for (const std::string& word : words) argv.push_back(const_cast<char*>(word.c_str()));
  argv.push_back(nullptr);
  int error = ::posix_spawnp(pid, argv[0], &actions, &attributes, argv.data(), environ);
  posix_spawnattr_destroy(&attributes);
  posix_spawn_file_actions_destroy(&actions);
  if (error == 0) return Status::Ok();
  for (int fd : {outputs->errors_fd, outputs->receipt_fd}) {
    if (fd >= 0) ::close(fd);
  }
  return Status::IoError(words[0] + ": " + std::strerror(error));
}

// The print server's client is handed the whole document at once: the pages go into an unnamed
// file, and only a complete one becomes the client's standard input, so that nothing that ends
// the program halfway (kill -9 included) leaves it a partial job to print. A dropped document
// starts no client. Once started, the client has the whole job and is left to queue it.
class DocumentSpooler : public OutputStream {
 public:
  DocumentSpooler(std::vector<std::string> words, int fd) : words_(std::move(words)), fd_(fd) {}
  ~DocumentSpooler() override { Cancel(); }

  using OutputStream::Write;
  Status Write(std::string_view bytes, size_t* written) override {
    *written = 0;
    if (fd_ < 0) return Status::IoError(words_[0] + ": closed");
    while (*written < bytes.size()) {
      ssize_t w = ::write(fd_, bytes.data() + *written, bytes.size() - *written);
      if (w < 0 && errno == EINTR) continue;
      if (w < 0) return Status::IoError(words_[0] + ": " + std::strerror(errno));
      *written += static_cast<size_t>(w);
    }
    return Status::Ok();
  }
  void WatchWaits(WaitWatcher* watcher) override {
    watcher_ = watcher;
    if (client_) client_->WatchWaits(watcher);
  }
  Status Close() override {
    if (fd_ < 0) return client_ ? Status::Ok() : Status::IoError(words_[0] + ": closed");
    int document = fd_;
    fd_ = -1;
    if (::lseek(document, 0, SEEK_SET) != 0) {
      Status failed = Status::IoError(words_[0] + ": " + std::strerror(errno));
      ::close(document);
      return failed;
    }
    pid_t pid = 0;
    SpawnedOutputs outputs;
    Status started = Spawn(words_, document, &pid, &outputs);
    if (!started.ok()) {
      ::close(document);
      return started;
    }
    client_ = std::make_unique<SpoolerPipe>(words_[0], SpoolerInput::kBytes, pid, -1, document,
                                            outputs, ending_signals::Cleanup());
    client_->WatchWaits(watcher_);
    return client_->Close();
  }
  void Cancel() override {
    if (fd_ >= 0) ::close(fd_);
    fd_ = -1;
    if (client_) client_->Cancel();
  }
  std::string Receipt() const override { return client_ ? client_->Receipt() : std::string(); }

 private:
  std::vector<std::string> words_;
  int fd_;
  WaitWatcher* watcher_ = nullptr;
  std::unique_ptr<SpoolerPipe> client_;
};

}  // namespace

Status StartSpooler(const std::vector<std::string>& words, SpoolerInput input,
                    std::unique_ptr<OutputStream>* out) {
  if (words.empty()) return Status::Invalid("no spooler command");
  // A spooler that stops reading must show up as a failed write, never end the program.
  IgnoreWriteFailureSignals();
  int fds[2];
  if (::pipe2(fds, O_CLOEXEC) != 0) return Status::IoError(words[0] + ": " + std::strerror(errno));
  // The program's end of the pipe never blocks: a full pipe is waited for in small steps, with
  // the keyboard read in between.
  ::fcntl(fds[1], F_SETFL, ::fcntl(fds[1], F_GETFL) | O_NONBLOCK);
  pid_t pid = 0;
  SpawnedOutputs outputs;
  ending_signals::Held held;
  Status started = Spawn(words, fds[0], &pid, &outputs);
  if (!started.ok()) {
    ::close(fds[0]);
    ::close(fds[1]);
    return started;
  }
  *out = std::make_unique<SpoolerPipe>(words[0], input, pid, fds[1], fds[0], outputs,
                                       ending_signals::Cleanup::EndProcess(pid));
  return Status::Ok();
}

Status StartDocumentSpooler(const std::vector<std::string>& words,
                            std::unique_ptr<OutputStream>* out) {
  if (words.empty()) return Status::Invalid("no spooler command");
  IgnoreWriteFailureSignals();
  int fd = ::memfd_create("print-job", MFD_CLOEXEC);
  if (fd < 0) return Status::IoError(words[0] + ": " + std::strerror(errno));
  *out = std::make_unique<DocumentSpooler>(words, fd);
  return Status::Ok();
}

}  // namespace torv
