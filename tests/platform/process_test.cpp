#include "platform/process.h"

#include <gtest/gtest.h>
#include <sys/resource.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <string>

#include "platform/file_system.h"

namespace torv {
namespace {

namespace fs = std::filesystem;

// Writes past a 1 KiB file-size limit and tells by its exit status whether the write failed (0)
// or got through (1); the limit's signal, if not ignored, ends it first.
[[noreturn]] void WritePastTheLimit(const std::string& path) {
  IgnoreWriteFailureSignals();
  rlimit limit{1024, 1024};
  setrlimit(RLIMIT_FSIZE, &limit);
  std::unique_ptr<OutputStream> out;
  Status opened = RealFileSystem().CreateOutput(path, &out);
  if (!opened.ok()) _exit(2);
  Status written = out->Write(std::string(4096, 'x'));
  std::fprintf(stderr, "%s\n", written.message().c_str());
  _exit(written.ok() ? 1 : 0);
}

TEST(WriteFailureSignalsTest, WriteBeyondTheFileSizeLimitFailsInsteadOfEndingTheProcess) {
  fs::path path = fs::temp_directory_path() / ("torv-fsize-" + std::to_string(getpid()));
  EXPECT_EXIT(WritePastTheLimit(path.string()), ::testing::ExitedWithCode(0), "File too large");
  fs::remove(path);
}

}  // namespace
}  // namespace torv
