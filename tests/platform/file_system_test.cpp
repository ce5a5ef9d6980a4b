#include "platform/file_system.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>

namespace torv {
namespace {

namespace fs = std::filesystem;

class TemporaryFolder {
 public:
  TemporaryFolder() {
    std::string pattern = (fs::temp_directory_path() / "torv-fs-XXXXXX").string();
    EXPECT_NE(::mkdtemp(pattern.data()), nullptr);
    path_ = pattern;
  }
  ~TemporaryFolder() {
    fs::permissions(path_, fs::perms::owner_all, fs::perm_options::add);
    fs::remove_all(path_);
  }
  std::string File(const std::string& name) const { return path_ + "/" + name; }
  const std::string& path() const { return path_; }

 private:
  std::string path_;
};

std::string Contents(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream bytes;
  bytes << in.rdbuf();
  return bytes.str();
}

TEST(PosixReplaceFile, ReplacesTheWholeFileAndLeavesNoTemporary) {
  TemporaryFolder folder;
  std::string path = folder.File("TORVANE.STA");
  ASSERT_TRUE(RealFileSystem().ReplaceFile(path, "old contents, longer").ok());
  ASSERT_TRUE(RealFileSystem().ReplaceFile(path, std::string("new\0", 4)).ok());
  EXPECT_EQ(Contents(path), std::string("new\0", 4));
  EXPECT_EQ(std::distance(fs::directory_iterator(folder.path()), fs::directory_iterator()), 1);
}

TEST(PosixReplaceFile, AFailedWriteLeavesTheOldFile) {
  TemporaryFolder folder;
  std::string path = folder.File("TORVANE.STA");
  ASSERT_TRUE(RealFileSystem().ReplaceFile(path, "old").ok());
  fs::create_directory(path + ".new");  // the temporary cannot be created

  Status s = RealFileSystem().ReplaceFile(path, "new");
  EXPECT_FALSE(s.ok());
  EXPECT_EQ(s.message(), path + ".new: Is a directory");
  EXPECT_EQ(Contents(path), "old");
}

TEST(PosixReplaceFile, AReadOnlyFolderLeavesTheOldFile) {
  if (::geteuid() == 0) GTEST_SKIP() << "the superuser may write into a read-only folder";
  TemporaryFolder folder;
  std::string path = folder.File("TORVANE.STA");
  ASSERT_TRUE(RealFileSystem().ReplaceFile(path, "old").ok());
  ::chmod(folder.path().c_str(), 0555);

  Status s = RealFileSystem().ReplaceFile(path, "new");
  EXPECT_EQ(s.code(), Status::Code::kIoError);
  EXPECT_EQ(s.message(), path + ".new: Permission denied");
  EXPECT_EQ(Contents(path), "old");
}

TEST(PosixFileSystem, MissingFilesAreNotFoundAndNeverCreated) {
  TemporaryFolder folder;
  std::string path = folder.File("SAMPLE.NAM");
  std::unique_ptr<RandomAccessFile> file;
  EXPECT_FALSE(RealFileSystem().Exists(path));
  EXPECT_EQ(RealFileSystem().OpenForReading(path, &file).code(), Status::Code::kNotFound);
  std::string bytes;
  EXPECT_EQ(RealFileSystem().ReadWholeFile(path, &bytes).code(), Status::Code::kNotFound);
  EXPECT_FALSE(fs::exists(path));
  EXPECT_EQ(RealFileSystem().OpenForReading(folder.path(), &file).message(),
            folder.path() + ": is a directory");
}

TEST(PosixFileSystem, ANamedPipeOrAHugeFileIsAFailureNotAHangOrACrash) {
  TemporaryFolder folder;
  std::string pipe = folder.File("TORVANE.STA");
  ASSERT_EQ(::mkfifo(pipe.c_str(), 0644), 0);
  std::string bytes = "x";
  EXPECT_TRUE(RealFileSystem().ReadWholeFile(pipe, &bytes).ok()) << "no writer is waited for";
  EXPECT_EQ(bytes, "") << "so the state file is refused as short";

  std::string huge = folder.File("HUGE.STA");
  ASSERT_EQ(::truncate((std::ofstream(huge), huge.c_str()), int64_t{1} << 40), 0);
  EXPECT_EQ(RealFileSystem().ReadWholeFile(huge, &bytes).message(),
            huge + ": too large (1099511627776 bytes)");
}

TEST(PosixFileSystem, OutputToANamedPipeNobodyReadsFailsAtOnce) {
  TemporaryFolder folder;
  std::string pipe = folder.File("INDEX.TXT");
  ASSERT_EQ(::mkfifo(pipe.c_str(), 0644), 0);
  std::unique_ptr<OutputStream> out;
  Status status = RealFileSystem().CreateOutput(pipe, &out);
  EXPECT_FALSE(status.ok());
  EXPECT_EQ(out, nullptr);
}

TEST(PosixFileSystem, OutputWritesWholeLinesAfterTheOpenWithoutWaiting) {
  TemporaryFolder folder;
  std::unique_ptr<OutputStream> out;
  ASSERT_TRUE(RealFileSystem().CreateOutput(folder.File("INDEX.TXT"), &out).ok());
  ASSERT_TRUE(out->Write(std::string(1 << 20, 'x')).ok());
  ASSERT_TRUE(out->Close().ok());
  EXPECT_EQ(Contents(folder.File("INDEX.TXT")).size(), size_t{1} << 20);
}

TEST(MemoryFileSystem, FilesReadersOutputsAndFailures) {
  MemoryFileSystem files;
  ASSERT_TRUE(files.ReplaceFile("A", "abcdef").ok());
  std::unique_ptr<RandomAccessFile> reader;
  ASSERT_TRUE(files.OpenForReading("A", &reader).ok());
  ASSERT_TRUE(files.ReplaceFile("A", "xy").ok());

  uint8_t buffer[8] = {};
  size_t got = 0;
  ASSERT_TRUE(reader->Read(4, 8, buffer, &got).ok());
  EXPECT_EQ(got, 2u) << "an open reader keeps the bytes it was opened on";
  EXPECT_EQ(std::string(reinterpret_cast<char*>(buffer), got), "ef");
  ASSERT_TRUE(reader->Read(6, 8, buffer, &got).ok());
  EXPECT_EQ(got, 0u);

  std::unique_ptr<OutputStream> out;
  ASSERT_TRUE(files.CreateOutput("B", &out).ok());
  ASSERT_TRUE(out->Write("line\r\n").ok());
  files.failing()["B"] = true;
  EXPECT_FALSE(out->Write("lost").ok());
  EXPECT_EQ(files.files()["B"], "line\r\n");

  files.failing()["A"] = true;
  EXPECT_EQ(files.ReplaceFile("A", "z").message(), "A: cannot write");
  std::string bytes;
  EXPECT_EQ(files.ReadWholeFile("A", &bytes).code(), Status::Code::kIoError);
  EXPECT_EQ(files.files()["A"], "xy") << "a failed replace leaves the old file";
  EXPECT_FALSE(files.Exists("C"));
  EXPECT_EQ(files.OpenForReading("C", &reader).code(), Status::Code::kNotFound);
}

}  // namespace
}  // namespace torv
