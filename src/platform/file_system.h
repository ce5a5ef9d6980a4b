// Files as the program uses them: existence tests, random-access reading of record files,
// output that replaces a file as a whole (a crash never leaves half a file), and whole small
// files replaced the same way.
// The real implementation is POSIX; MemoryFileSystem is the fake that tests use.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "platform/folder_output.h"
#include "platform/status.h"

namespace torv {

class RandomAccessFile {
 public:
  virtual ~RandomAccessFile() = default;
  // Reads up to n bytes at offset into dst; *got tells how many arrived (fewer at the end of the
  // file). Only a failing read is an error; a short read is not.
  virtual Status Read(uint64_t offset, size_t n, uint8_t* dst, size_t* got) = 0;
  virtual uint64_t Size() const = 0;
};

// Told, about ten times a second, how long a stream has been waiting to take bytes or to end (a
// spooler that stopped reading, or is slow to finish); false gives the wait up, and the stream's
// write or end then fails as cancelled.
class WaitWatcher {
 public:
  virtual ~WaitWatcher() = default;
  virtual bool KeepWaiting(int waited_ms) = 0;
};

class OutputStream {
 public:
  virtual ~OutputStream() = default;
  // Writes the bytes or fails; *written tells how many of them got through before a failure, so
  // a caller may go on from the first byte that did not.
  virtual Status Write(std::string_view bytes, size_t* written) = 0;
  // All of the bytes, or a failure.
  Status Write(std::string_view bytes) {
    size_t written = 0;
    return Write(bytes, &written);
  }
  // Streams that can keep the program waiting report to the watcher while they wait; null stops
  // the reports.
  virtual void WatchWaits(WaitWatcher* watcher) { (void)watcher; }
  // Ends the stream; for a command this waits for it and reports an error exit.
  virtual Status Close() = 0;
  // Drops the stream instead of ending it: a spooler is stopped before it sees the end of its
  // input, so it prints nothing. Other streams simply end.
  virtual void Cancel() { Close(); }
  // After Close: what the receiving end answered, such as the job name a print server's client
  // prints; empty for streams that answer nothing.
  virtual std::string Receipt() const { return {}; }
  // Whether the stream replaces a file that Cancel leaves as it was.
  virtual bool KeepsAnOldFile() const { return false; }
};

class FileSystem {
 public:
  virtual ~FileSystem() = default;
  virtual bool Exists(const std::string& path) = 0;
  // Whether writing path a would replace the entry b names or the file that b, a link, leads to
  // (a link at a counts as itself, not as its target).
  virtual bool SameEntry(const std::string& a, const std::string& b) { return a == b; }
  // Opens an existing file for reading only; never creates one.
  virtual Status OpenForReading(const std::string& path,
                                std::unique_ptr<RandomAccessFile>* file) = 0;
  // Reads a whole small file (the state block, the option file).
  virtual Status ReadWholeFile(const std::string& path, std::string* bytes) = 0;
  // Reads a file of any kind to its end (a regular file, a named pipe, a pipe such as /dev/stdin
  // or /dev/fd/N), up to max_bytes; a longer one is refused as invalid, naming the limit.
  virtual Status ReadToEnd(const std::string& path, size_t max_bytes, std::string* bytes) {
    Status s = ReadWholeFile(path, bytes);
    if (s.ok() && bytes->size() > max_bytes) return LongerThan(path, max_bytes);
    return s;
  }

 protected:
  static Status LongerThan(const std::string& path, size_t max_bytes) {
    return Status::Invalid(path + ": longer than " + std::to_string(max_bytes) + " bytes");
  }

 public:
  // Writes bytes to a new file beside path and renames it over path, so that a reader sees
  // either the old file or the whole new one, also after a crash of the machine: a CreateOutput
  // written whole and closed, brought to the disk before the rename.
  virtual Status ReplaceFile(const std::string& path, std::string_view bytes) = 0;
  // Output to path. A file is replaced as a whole: the bytes go to a fresh hidden file beside it
  // (".NAME.torvridx-XXXXXX.part", a hash in place of a NAME too long for the folder, made
  // exclusively, never through a link), which Close renames over path; Cancel, dropping the
  // stream or an ending signal removes it and leaves path as it was. A file the user may not
  // write, or that has no write bit at all, is refused and kept, also for the superuser, and so
  // is a file in a folder that takes no new file; the new file has the replaced file's
  // permission bits (and its owner where the user may give it away) from its first byte, a new
  // one the usual mode. A link at path is replaced, never written through,
  // unless it is the user's own or the system's and leads to a device. A device, named pipe or
  // socket is opened and written directly (Cancel then just ends it), and so is one of the
  // program's own descriptors (/dev/stdout, /dev/fd/N). Leftovers of killed runs
  // in path's folder, of any name (the user's own, older than a minute, not in use), are removed
  // first.
  virtual Status CreateOutput(const std::string& path, std::unique_ptr<OutputStream>* out) = 0;
  // A folder of output files at path, written beside it and put in its place whole
  // (platform/folder_output.h). Fails, leaving everything as it was, when path is anything but
  // nothing or a folder with the marker, or when the new folder cannot be made.
  virtual Status CreateFolderOutput(const std::string& path, const FolderMarker& marker,
                                    std::unique_ptr<FolderOutput>* out) {
    (void)marker;
    (void)out;
    return Status::IoError(path + ": folders cannot be written here");
  }
};

// The machine's file system, relative paths from the current directory.
FileSystem& RealFileSystem();

// The process's standard output as a stream, written straight through like a file; ending the
// stream leaves the descriptor open. Its failures name "standard output"; a write after its
// reader has gone (| head) fails as cancelled.
std::unique_ptr<OutputStream> StandardOutputStream();

// Files held in memory, for tests. Paths are plain keys; there are no directories.
class MemoryFileSystem : public FileSystem {
 public:
  bool Exists(const std::string& path) override;
  Status OpenForReading(const std::string& path,
                        std::unique_ptr<RandomAccessFile>* file) override;
  Status ReadWholeFile(const std::string& path, std::string* bytes) override;
  Status ReplaceFile(const std::string& path, std::string_view bytes) override;
  // A replacement: the bytes are stored under path when the stream is closed.
  Status CreateOutput(const std::string& path, std::unique_ptr<OutputStream>* out) override;
  // The folder's files are stored as "path/NAME" when it is committed; a folder is a path that
  // such names start with.
  Status CreateFolderOutput(const std::string& path, const FolderMarker& marker,
                            std::unique_ptr<FolderOutput>* out) override;

  std::map<std::string, std::string>& files() { return files_; }
  // Paths that fail every open and write, to test the error paths.
  std::map<std::string, bool>& failing() { return failing_; }

 private:
  std::map<std::string, std::string> files_;
  std::map<std::string, bool> failing_;
};

}  // namespace torv
