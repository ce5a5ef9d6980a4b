/*
 * Wraps the environment, /proc, signal settings and stream flushing, so that the state file's path
 * is settled once and then read back from the environment.
 */
#include "platform/process.h"

#include <limits.h>
#include <signal.h>
#include <stdlib.h>
#include <unistd.h>

#include <cstdio>
#include <iostream>

namespace torv {

std::string ResolveStateFilePath() {
  const char* named = std::getenv(kStateVariable);
  if (named != nullptr && *named != '\0') return named;
  std::string path = kDefaultStateFile;
  char folder[PATH_MAX];
  // The root folder already ends in a slash: "/" gives "/TORVANE.STA", "/home" gives
  // "/home/TORVANE.STA". If getcwd fails, the bare file name is kept.
  if (::getcwd(folder, sizeof folder) != nullptr) {
    path = std::string(folder) + (folder[1] == '\0' ? "" : "/") + kDefaultStateFile;
  }
  ::setenv(kStateVariable, path.c_str(), 1);
  return path;
}

std::string StateFilePath() {
  const char* named = std::getenv(kStateVariable);
  return named != nullptr && *named != '\0' ? named : kDefaultStateFile;
}

std::string ExecutableFolder() {
  char path[PATH_MAX];
  // readlink adds no terminating zero, so the string is built from the returned length.
  ssize_t length = ::readlink("/proc/self/exe", path, sizeof path - 1);
  if (length <= 0) return {};
  std::string executable(path, static_cast<size_t>(length));
  size_t slash = executable.rfind('/');
  if (slash == std::string::npos) return {};
  // An executable directly under the root, such as "/torv", gives "/" and not an empty string.
  return slash == 0 ? "/" : executable.substr(0, slash);
}

void IgnoreWriteFailureSignals() {
  struct sigaction ignore {};
  ignore.sa_handler = SIG_IGN;
  sigemptyset(&ignore.sa_mask);
  for (int signal_number : {SIGPIPE, SIGXFSZ}) ::sigaction(signal_number, &ignore, nullptr);
}

int BrokenPipeExitStatus() { return 128 + SIGPIPE; }

void EndProcess(int status) {
  std::cout.flush();
  std::fflush(nullptr);
  std::exit(status);
}

}  // namespace torv
