/*
 * Hands control to another program by first saving the state block to a file and then either
 * replacing this process or, in the headless variant, only announcing the start. The exec path
 * looks up the program, writes the state, releases the terminal, resets signals and calls execve,
 * undoing the last steps if that returns. Both launchers borrow the file system and must not
 * outlive it.
 */
#include "platform/sibling_launcher.h"

#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "platform/process.h"

extern char** environ;

namespace torv {
namespace {

bool IsExecutableFile(const std::string& path) {
  struct stat st;
  // Folders can also pass the X_OK test, hence the regular-file check; stat follows symbolic
  // links, so a link to a program qualifies.
  return ::stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode) && ::access(path.c_str(), X_OK) == 0;
}

Status WriteState(FileSystem& files, const std::string& state_path, std::string_view bytes) {
  Status written = files.ReplaceFile(state_path, bytes);
  if (!written.ok()) return Status::IoError("cannot write the state file " + written.message());
  return Status::Ok();
}

class ExecLauncher : public SiblingLauncher {
 public:
  ExecLauncher(FileSystem& files, std::string state_path, ExecHooks hooks)
      : files_(files), state_path_(std::move(state_path)), hooks_(std::move(hooks)) {}

  Status Start(const std::string& program, std::string_view state_bytes) override {
    std::string path;
    const char* path_variable = std::getenv("PATH");
    Status found =
        FindSibling(program, ExecutableFolder(), path_variable ? path_variable : "", &path);
    // Looking up before writing means a program that cannot be found leaves the state file and the
    // terminal untouched.
    if (!found.ok()) return found;
    Status written = WriteState(files_, state_path_, state_bytes);
    if (!written.ok()) return written;

    // Runs only once the state is written, so a write error can still be shown on the terminal
    // this program holds.
    if (hooks_.before_exec) hooks_.before_exec();
    // The sibling starts with the signal set-up of a fresh program.
    sighandler_t pipe_handler = ::signal(SIGPIPE, SIG_DFL);
    // An ignored signal and the blocked mask both survive execve, so they are reset here; the old
    // values are kept for the case where execve returns.
    sigset_t none;
    sigemptyset(&none);
    sigset_t previous;
    ::sigprocmask(SIG_SETMASK, &none, &previous);
    std::vector<char*> argv = {const_cast<char*>(program.c_str()), nullptr};
    ::execve(path.c_str(), argv.data(), environ);
    // execve returns only on failure. Its errno is saved at once, because the restoring calls and
    // the hook below may overwrite it.
    int error = errno;
    ::sigprocmask(SIG_SETMASK, &previous, nullptr);
    ::signal(SIGPIPE, pipe_handler);
    if (hooks_.after_failed_exec) hooks_.after_failed_exec();
    return Status::IoError(path + ": " + std::strerror(error));
  }

 private:
  FileSystem& files_;
  std::string state_path_;
  ExecHooks hooks_;
};

class HeadlessLauncher : public SiblingLauncher {
 public:
  HeadlessLauncher(FileSystem& files, std::string state_path, std::ostream& out,
                   std::function<void()> after_start)
      : files_(files),
        state_path_(std::move(state_path)),
        out_(out),
        after_start_(std::move(after_start)) {}

  // Does not look the program up, so a name that exists nowhere is still reported as started.
  Status Start(const std::string& program, std::string_view state_bytes) override {
    Status written = WriteState(files_, state_path_, state_bytes);
    if (!written.ok()) return written;
    out_ << "started: " << program << "\n";
    out_.flush();
    // EndProcess does not return, so the call below is reached only with a non-empty function.
    if (!after_start_) EndProcess(0);
    after_start_();
    return Status::Ok();
  }

 private:
  FileSystem& files_;
  std::string state_path_;
  std::ostream& out_;
  std::function<void()> after_start_;
};

}  // namespace

Status FindSibling(const std::string& program, const std::string& folder,
                   std::string_view path_variable, std::string* found) {
  // Rejecting slashes keeps the joined path directly inside the searched folder; `../x` would
  // otherwise lead out of it.
  if (program.empty() || program.find('/') != std::string::npos) {
    return Status::Invalid("not a program name: " + program);
  }
  if (!folder.empty() && IsExecutableFile(folder + "/" + program)) {
    *found = folder + "/" + program;
    return Status::Ok();
  }
  while (!path_variable.empty()) {
    size_t colon = path_variable.find(':');
    std::string_view entry = path_variable.substr(0, colon);
    // For "/a:/b" the first pass takes "/a" and leaves "/b"; the second finds no colon, takes the
    // rest and empties the list, which ends the loop.
    path_variable = colon == std::string_view::npos ? "" : path_variable.substr(colon + 1);
    // An empty entry conventionally means the current folder, so it is skipped along with relative
    // ones such as "bin".
    if (entry.empty() || entry[0] != '/') continue;
    std::string candidate = std::string(entry) + "/" + program;
    if (IsExecutableFile(candidate)) {
      *found = candidate;
      return Status::Ok();
    }
  }
  return Status::NotFound(program + " is neither beside this program (" +
                          (folder.empty() ? std::string("folder unknown") : folder) +
                          ") nor on PATH");
}

std::unique_ptr<SiblingLauncher> MakeExecLauncher(FileSystem& files, std::string state_path,
                                                  ExecHooks hooks) {
  return std::make_unique<ExecLauncher>(files, std::move(state_path), std::move(hooks));
}

std::unique_ptr<SiblingLauncher> MakeHeadlessLauncher(FileSystem& files, std::string state_path,
                                                      std::ostream& out,
                                                      std::function<void()> after_start) {
  return std::make_unique<HeadlessLauncher>(files, std::move(state_path), out,
                                            std::move(after_start));
}

}  // namespace torv
