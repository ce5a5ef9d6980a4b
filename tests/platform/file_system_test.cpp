#include "platform/file_system.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <linux/filter.h>
#include <linux/seccomp.h>
#include <sys/file.h>
#include <sys/prctl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <csignal>
#include <cstddef>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace torv {
namespace {

namespace fs = std::filesystem;

// A fresh folder that is removed with all it holds at the end of its scope, so loop passes that
// declare their own cannot see each other's files.
class TemporaryFolder {
 public:
  TemporaryFolder() {
    std::string pattern = (fs::temp_directory_path() / "torv-fs-XXXXXX").string();
    // mkdtemp overwrites the six X's in place, which is why it gets the string's own buffer and
    // why the final name is taken from there afterwards.
    EXPECT_NE(::mkdtemp(pattern.data()), nullptr);
    path_ = pattern;
  }
  ~TemporaryFolder() {
    // A test may have left the folder at 0555; without the owner's write bit back, an ordinary
    // user could not delete the files in it.
    fs::permissions(path_, fs::perms::owner_all, fs::perm_options::add);
    fs::remove_all(path_);
  }
  std::string File(const std::string& name) const { return path_ + "/" + name; }
  const std::string& path() const { return path_; }

 private:
  std::string path_;
};

// Follows links and gives an empty string for a file that cannot be opened, so tests about links
// also check what kind of entry the name itself is.
std::string Contents(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream bytes;
  bytes << in.rdbuf();
  return bytes.str();
}

// The folder's names, sorted: a temporary file that a save left behind shows up here.
std::vector<std::string> Entries(const std::string& folder) {
  std::vector<std::string> names;
  for (const fs::directory_entry& entry : fs::directory_iterator(folder)) {
    names.push_back(entry.path().filename().string());
  }
  // Directory iteration has no fixed order; sorting lets the tests compare with a literal list.
  std::sort(names.begin(), names.end());
  return names;
}

// Reports on the name itself, not on what a link points to. The mask keeps the set-user-ID,
// set-group-ID and sticky bits beside the permissions, so that a surviving 04000 would show.
mode_t Mode(const std::string& path) {
  struct stat st;
  EXPECT_EQ(::lstat(path.c_str(), &st), 0) << path;
  return st.st_mode & 07777;
}

// A replacement is found whole or not at all: the old file stays until the close renames the new
// one over it, and a cancelled or dropped one leaves the old file and no other behind.
TEST(PosixCreateOutput, TheFileIsReplacedAtTheCloseOrNotAtAll) {
  for (std::string end : {"close", "cancel", "drop"}) {
    SCOPED_TRACE(end);
    TemporaryFolder folder;
    std::string path = folder.File("INDEX.PDF");
    std::ofstream(path) << "old";
    ::chmod(path.c_str(), 0640);
    std::unique_ptr<OutputStream> out;
    ASSERT_TRUE(RealFileSystem().CreateOutput(path, &out).ok());
    ASSERT_TRUE(out->Write("new document").ok());
    // The write has succeeded, yet a reader of the name must still find the old contents.
    EXPECT_EQ(Contents(path), "old");
    if (end == "close") {
      EXPECT_TRUE(out->Close().ok());
    } else if (end == "cancel") {
      out->Cancel();
    }
    // For "drop" neither branch above ran, so destroying the unfinished stream is the step under
    // test. After a close or a cancel it must change nothing more.
    out.reset();
    EXPECT_EQ(Contents(path), end == "close" ? "new document" : "old");
    // The mode has to be carried over to the replacement, since 0640 is not what a new file would
    // get under a usual umask such as 022.
    EXPECT_EQ(Mode(path), 0640u);
    EXPECT_EQ(Entries(folder.path()), std::vector<std::string>{"INDEX.PDF"});
  }
  // A file without write bits is refused at the open already. The superuser is not skipped here,
  // so the refusal cannot rest on the kernel's access check alone.
  TemporaryFolder folder;
  std::string path = folder.File("READONLY.PDF");
  std::ofstream(path) << "kept";
  ::chmod(path.c_str(), 0444);
  std::unique_ptr<OutputStream> out;
  EXPECT_FALSE(RealFileSystem().CreateOutput(path, &out).ok());
  EXPECT_EQ(Contents(path), "kept");
}

// A report file is replaced, never written through: not through a link planted at its name, nor
// (for the superuser) through a link of the user's own kind that someone else owns. Only a device
// is written in place, itself or through a link of the user's own; nothing is made beside it.
TEST(PosixCreateOutput, AReportFileIsReplacedNeverWrittenThroughAndADeviceIsWrittenInPlace) {
  struct Case {
    const char* target;
    // Whether the name is still a link after the close, which also means that the bytes went to
    // the device and not into a new file.
    bool stays_a_link;
  };
  for (Case c : {Case{"a file", false}, Case{"a planted link to a file", false},
                 Case{"the user's own link to a device", true},
                 Case{"someone else's link to a device", false}}) {
    SCOPED_TRACE(c.target);
    std::string_view target = c.target;
    if (target.starts_with("someone") && ::geteuid() != 0) continue;  // only root can plant it
    TemporaryFolder folder;
    std::string path = folder.File("INDEX.TXT");
    std::string victim = folder.File("victim");
    std::ofstream(victim) << "victim";
    // The wording of the case picks the set-up: "a planted link to a file" matches only the second
    // line, and both device cases match the third, after which one link is given to another owner.
    if (target == "a file") std::ofstream(path) << "old";
    if (target.ends_with("to a file")) fs::create_symlink(victim, path);
    if (target.ends_with("to a device")) fs::create_symlink("/dev/null", path);
    if (target.starts_with("someone")) {
      // lchown changes the owner of the link; chown would follow it and give away /dev/null
      // itself.
      ASSERT_EQ(::lchown(path.c_str(), 65534, 65534), 0);
    }

    std::unique_ptr<OutputStream> out;
    ASSERT_TRUE(RealFileSystem().CreateOutput(path, &out).ok());
    ASSERT_TRUE(out->Write("new").ok());
    ASSERT_TRUE(out->Close().ok());
    EXPECT_EQ(Contents(victim), "victim");
    EXPECT_EQ(fs::is_symlink(path), c.stays_a_link);
    // Reading back through a link to /dev/null gives nothing, so contents are compared only where
    // a regular file has taken the name.
    if (!c.stays_a_link) {
      EXPECT_EQ(Contents(path), "new");
    }
    EXPECT_EQ(Entries(folder.path()), (std::vector<std::string>{"INDEX.TXT", "victim"}));
  }
  // A name that can never be a file fails at the open, before a line is printed for it.
  TemporaryFolder folder;
  // An empty name, a folder that exists, and a name ending in a slash whose folder does not exist.
  for (std::string name : {std::string(), folder.path(), folder.File("sub/")}) {
    std::unique_ptr<OutputStream> out;
    EXPECT_FALSE(RealFileSystem().CreateOutput(name, &out).ok()) << "'" << name << "'";
  }
  // The refused opens may leave neither a temporary nor a folder "sub" behind.
  EXPECT_TRUE(Entries(folder.path()).empty());

  // One of the program's own descriptors is written as it was opened: appended to, here.
  std::string redirected = folder.File("redirected");
  std::ofstream(redirected) << "before ";
  // Appending is a property of this open descriptor. With it "new" lands after the seven bytes of
  // "before "; a replacement or a truncating open by name would lose them.
  int own = ::open(redirected.c_str(), O_WRONLY | O_APPEND);
  std::unique_ptr<OutputStream> descriptor;
  ASSERT_TRUE(RealFileSystem().CreateOutput("/dev/fd/" + std::to_string(own), &descriptor).ok());
  EXPECT_TRUE(descriptor->Write("new").ok());
  EXPECT_TRUE(descriptor->Close().ok());
  ::close(own);
  EXPECT_EQ(Contents(redirected), "before new");
  std::unique_ptr<OutputStream> device;
  ASSERT_TRUE(RealFileSystem().CreateOutput("/dev/null", &device).ok());
  EXPECT_TRUE(device->Write("bytes").ok());
  device->Cancel();
  // A temporary for this target would start with ".null.", after the pattern used for report
  // files, so a match would mean that the device was handled like a replaceable file.
  for (const std::string& name : Entries("/dev")) EXPECT_FALSE(name.starts_with(".null.")) << name;
}

// Two runs writing one report file at once: each renames a whole file over it, the last one wins.
TEST(PosixCreateOutput, ConcurrentReportsToOneFileEachLeaveAWholeFile) {
  for (bool first_closes_first : {true, false}) {
    TemporaryFolder folder;
    std::string path = folder.File("INDEX.TXT");
    std::unique_ptr<OutputStream> small;
    std::unique_ptr<OutputStream> large;
    ASSERT_TRUE(RealFileSystem().CreateOutput(path, &small).ok());
    ASSERT_TRUE(RealFileSystem().CreateOutput(path, &large).ok());
    std::string small_index(1000, 's');
    std::string large_index(300'000, 'L');
    // 300 passes of 1000 bytes. The small index is complete after the first pass but stays open
    // through the rest, so both replacements are in flight together.
    for (size_t at = 0; at < large_index.size(); at += 1000) {
      if (at < small_index.size()) {
        ASSERT_TRUE(small->Write(small_index.substr(at, 1000)).ok());
      }
      ASSERT_TRUE(large->Write(large_index.substr(at, 1000)).ok());
    }
    // When the small one closes last, the result must be its 1000 bytes alone. Writing in place or
    // sharing one temporary could leave a tail of the large index behind them.
    OutputStream& last = first_closes_first ? *large : *small;
    ASSERT_TRUE((first_closes_first ? *small : *large).Close().ok());
    ASSERT_TRUE(last.Close().ok());
    EXPECT_EQ(Contents(path), first_closes_first ? large_index : small_index);
    EXPECT_EQ(Entries(folder.path()), std::vector<std::string>{"INDEX.TXT"});
  }
}

// After a kill -9 the next output to the same name removes what the killed run left: its own
// name pattern, the user's own files, older than a minute and not held by a run in flight.
// The sweep takes only names with the program's mark: a user's own ".INDEX.TXT.backup.part" (six
// characters where the random ones go) stays, and a leftover of another target in the folder goes.
TEST(PosixCreateOutput, TheSweepRemovesKilledRunsLeftoversOfAnyTargetAndNoFileOfTheUsers) {
  TemporaryFolder folder;
  auto make = [&](const std::string& name, bool old) {
    std::ofstream(folder.File(name)) << "leftover";
    if (!old) return;
    struct timespec times[2] = {{::time(nullptr) - 120, 0}, {::time(nullptr) - 120, 0}};
    ASSERT_EQ(::utimensat(AT_FDCWD, folder.File(name).c_str(), times, 0), 0);
  };
  make(".INDEX.TXT.torvridx-Ab12Cd.part", true);         // a killed run's: removed
  make(".OTHER.TXT.torvridx-Ab12Cd.part", true);         // another target's: removed too
  make(".0123456789abcdef.torvridx-Zz99zZ.part", true);  // a long name's: removed
  make(".INDEX.TXT.torvridx-Fresh1.part", false);        // perhaps a run starting now
  make(".INDEX.TXT.torvridx-Held99.part", true);         // a run in flight, waiting at a question
  make(".INDEX.TXT.torvridx-Long123.part", true);        // not the pattern
  make(".INDEX.TXT.backup.part", true);                  // a user's own hidden copy
  make(".INDEX.TXT.Ab12Cd.part", true);                  // no mark of the program's
  int held = ::open(folder.File(".INDEX.TXT.torvridx-Held99.part").c_str(), O_RDONLY);
  ASSERT_EQ(::flock(held, LOCK_EX), 0);
  std::vector<std::string> kept = {
      ".INDEX.TXT.torvridx-Fresh1.part", ".INDEX.TXT.torvridx-Held99.part",
      ".INDEX.TXT.torvridx-Long123.part", ".INDEX.TXT.backup.part", ".INDEX.TXT.Ab12Cd.part"};
  if (::geteuid() == 0) {
    make(".INDEX.TXT.torvridx-Theirs.part", true);
    ASSERT_EQ(::chown(folder.File(".INDEX.TXT.torvridx-Theirs.part").c_str(), 65534, 65534), 0);
    kept.push_back(".INDEX.TXT.torvridx-Theirs.part");
  }

  std::unique_ptr<OutputStream> out;
  ASSERT_TRUE(RealFileSystem().CreateOutput(folder.File("INDEX.TXT"), &out).ok());
  out->Cancel();
  ::close(held);
  std::sort(kept.begin(), kept.end());
  EXPECT_EQ(Entries(folder.path()), kept);
}

// The hidden file is as closed as the file it replaces while it is written, not only once it is
// renamed: a private index is never readable by others, also while a run waits at a page.
TEST(PosixCreateOutput, AReplacementOfAPrivateFileIsPrivateFromItsFirstByte) {
  for (mode_t old_mode : {0600u, 0640u, 0604u}) {
    SCOPED_TRACE(testing::Message() << std::oct << old_mode);
    TemporaryFolder folder;
    std::string path = folder.File("PRIV.PDF");
    std::ofstream(path) << "old";
    ASSERT_EQ(::chmod(path.c_str(), old_mode), 0);
    mode_t previous = ::umask(0);
    std::unique_ptr<OutputStream> out;
    Status s = RealFileSystem().CreateOutput(path, &out);
    ::umask(previous);
    ASSERT_TRUE(s.ok()) << s.message();
    std::vector<std::string> names = Entries(folder.path());
    ASSERT_EQ(names.size(), 2u);
    EXPECT_EQ(Mode(folder.File(names[0])), old_mode) << names[0];
    out->Cancel();
  }
}

// Makes every fchmod of this process succeed without doing anything, so that a file keeps the
// mode it was created with. False where the kernel refuses the filter.
bool IgnoreChangesOfMode() {
  struct sock_filter filter[] = {
      BPF_STMT(BPF_LD | BPF_W | BPF_ABS, offsetof(struct seccomp_data, nr)),
      BPF_JUMP(BPF_JMP | BPF_JEQ | BPF_K, SYS_fchmod, 0, 1),
      BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_ERRNO | 0),
      BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_ALLOW),
  };
  struct sock_fprog program = {.len = std::size(filter), .filter = filter};
  return ::prctl(PR_SET_NO_NEW_PRIVS, 1, 0, 0, 0) == 0 &&
         ::prctl(PR_SET_SECCOMP, SECCOMP_MODE_FILTER, &program) == 0;
}

// The mode the hidden file of a replacement of a file of old_mode is created with, before
// anything changes it: from a child whose fchmod does nothing. 0 where that cannot be seen.
mode_t CreationModeOfTheReplacement(const TemporaryFolder& folder, mode_t old_mode) {
  std::string path = folder.File("PRIV.TXT");
  std::ofstream(path) << "old";
  if (::chmod(path.c_str(), old_mode) != 0) return 0;
  int report[2];
  if (::pipe(report) != 0) return 0;
  pid_t child = ::fork();
  if (child == 0) {
    ::close(report[0]);
    ::umask(0);
    mode_t seen = 0;
    std::unique_ptr<OutputStream> out;
    if (IgnoreChangesOfMode() && RealFileSystem().CreateOutput(path, &out).ok()) {
      for (const std::string& name : Entries(folder.path())) {
        struct stat st;
        if (name != "PRIV.TXT" && ::stat(folder.File(name).c_str(), &st) == 0) {
          seen = st.st_mode & 07777;
        }
      }
    }
    ssize_t written = ::write(report[1], &seen, sizeof seen);
    ::_exit(written == sizeof seen ? 0 : 1);
  }
  ::close(report[1]);
  mode_t seen = 0;
  if (::read(report[0], &seen, sizeof seen) != sizeof seen) seen = 0;
  ::close(report[0]);
  int status = 0;
  ::waitpid(child, &status, 0);
  return seen;
}

// The hidden file is created with the replaced file's mode, not opened wider and narrowed after:
// whoever opens it in between keeps reading a private index.
TEST(PosixCreateOutput, AReplacementOfAPrivateFileIsCreatedPrivateNotNarrowedAfter) {
  for (mode_t old_mode : {0600u, 0640u}) {
    SCOPED_TRACE(testing::Message() << std::oct << old_mode);
    TemporaryFolder folder;
    mode_t created = CreationModeOfTheReplacement(folder, old_mode);
    if (created == 0) GTEST_SKIP() << "the kernel refuses a seccomp filter";
    EXPECT_EQ(created, old_mode);
  }
}

// A name the folder takes is a name the program can write, however long: the hidden name holds a
// hash in its place when the name and the mark would not fit.
TEST(PosixCreateOutput, ATargetNameTooLongForTheHiddenNameIsStillWrittenAndSaved) {
  for (size_t length : {242u, 243u, 255u}) {
    SCOPED_TRACE(length);
    TemporaryFolder folder;
    std::string path = folder.File(std::string(length - 4, 'N') + ".TXT");
    std::unique_ptr<OutputStream> out;
    Status s = RealFileSystem().CreateOutput(path, &out);
    ASSERT_TRUE(s.ok()) << s.message();
    ASSERT_TRUE(out->Write("index").ok());
    ASSERT_TRUE(out->Close().ok());
    EXPECT_EQ(Contents(path), "index");
    s = RealFileSystem().ReplaceFile(path, "settings");
    ASSERT_TRUE(s.ok()) << s.message();
    EXPECT_EQ(Contents(path), "settings");
    EXPECT_EQ(Entries(folder.path()).size(), 1u);
  }
}

// A name longer than any the folder takes can never be the report: it is refused at the open,
// not after the whole index was written beside it under a hashed hidden name.
TEST(PosixCreateOutput, ANameTheFolderCannotTakeIsRefusedBeforeTheIndexIsWritten) {
  TemporaryFolder folder;
  std::string path = folder.File(std::string(252, 'N') + ".TXT");
  std::unique_ptr<OutputStream> out;
  Status s = RealFileSystem().CreateOutput(path, &out);
  EXPECT_FALSE(s.ok());
  EXPECT_NE(s.message().find("File name too long"), std::string::npos) << s.message();
  EXPECT_EQ(Entries(folder.path()), std::vector<std::string>{});
}

TEST(PosixReplaceFile, ReplacesTheWholeFileAndLeavesNoTemporary) {
  TemporaryFolder folder;
  std::string path = folder.File("TORVANE.STA");
  ASSERT_TRUE(RealFileSystem().ReplaceFile(path, "old contents, longer").ok());
  // The explicit length keeps the zero byte, which a plain literal would lose. The text is also
  // shorter than the first one, so a remaining tail of the old contents would show.
  ASSERT_TRUE(RealFileSystem().ReplaceFile(path, std::string("new\0", 4)).ok());
  EXPECT_EQ(Contents(path), std::string("new\0", 4));
  EXPECT_EQ(Entries(folder.path()), std::vector<std::string>{"TORVANE.STA"});
}

TEST(PosixReplaceFile, ALinkOrLeftoverBesideTheFileIsNeitherFollowedNorInTheWay) {
  // A link planted under a name a save might write to, a folder and a file left there.
  for (std::string obstacle : {"link", "folder", "file"}) {
    SCOPED_TRACE(obstacle);
    TemporaryFolder folder;
    std::string path = folder.File("TORVRIDX.OPT");
    std::string victim = folder.File("victim");
    std::ofstream(victim) << "victim";
    ASSERT_TRUE(RealFileSystem().ReplaceFile(path, "old").ok());
    std::string planted = path + ".new";
    if (obstacle == "link") fs::create_symlink(victim, planted);
    if (obstacle == "folder") fs::create_directory(planted);
    if (obstacle == "file") std::ofstream(planted) << "leftover";

    Status s = RealFileSystem().ReplaceFile(path, "new");
    EXPECT_TRUE(s.ok()) << s.message();
    EXPECT_EQ(Contents(path), "new");
    // symlink_status looks at the name itself; status would follow a link and could report a
    // regular file for it.
    EXPECT_EQ(fs::symlink_status(path).type(), fs::file_type::regular);
    EXPECT_EQ(Contents(victim), "victim");
    // The obstacle keeps its place in all three cases, and nothing else may have been added beside
    // it.
    EXPECT_EQ(Entries(folder.path()),
              (std::vector<std::string>{"TORVRIDX.OPT", "TORVRIDX.OPT.new", "victim"}));
  }
}

TEST(PosixReplaceFile, ALinkInPlaceOfTheFileIsReplacedNotWrittenThrough) {
  TemporaryFolder folder;
  std::string path = folder.File("TORVRIDX.OPT");
  std::string linked = folder.File("elsewhere");
  std::ofstream(linked) << "linked";
  fs::create_symlink(linked, path);

  ASSERT_TRUE(RealFileSystem().ReplaceFile(path, "new").ok());
  EXPECT_EQ(fs::symlink_status(path).type(), fs::file_type::regular);
  EXPECT_EQ(Contents(path), "new");
  // A write through the link would have changed this file and left the link in place.
  EXPECT_EQ(Contents(linked), "linked");
}

// The check goes by the file's mode bits, so it holds for the superuser too, whom the kernel lets
// write any file.
TEST(PosixReplaceFile, AWriteProtectedFileIsRefusedAndKept) {
  TemporaryFolder folder;
  std::string path = folder.File("TORVRIDX.OPT");
  ASSERT_TRUE(RealFileSystem().ReplaceFile(path, "old").ok());
  ASSERT_EQ(::chmod(path.c_str(), 0444), 0);

  Status s = RealFileSystem().ReplaceFile(path, "new");
  EXPECT_EQ(s.code(), Status::Code::kIoError);
  // The message is the path followed by the system's text for the error, so these comparisons also
  // pin down which error was met.
  EXPECT_EQ(s.message(), path + ": Permission denied");
  EXPECT_EQ(Contents(path), "old");
  EXPECT_EQ(Mode(path), 0444u);
  EXPECT_EQ(Entries(folder.path()), std::vector<std::string>{"TORVRIDX.OPT"});
}

TEST(PosixReplaceFile, AReplacedFileKeepsItsModeAndANewOneGetsTheUsualMode) {
  // Lies outside the range of modes, so it cannot be confused with a real one such as 0.
  constexpr int kNoFile = -1;
  struct Case {
    int old_mode;
    mode_t umask;
    mode_t expected;
  };
  // A new file gets 0666 less the umask: 002 gives 0664 and 027 gives 0640. An old file's
  // permissions win over the umask, so 0604 stays as it is under 077, but the set-user-ID bit is
  // not carried over and 04755 becomes 0755.
  for (Case c : {Case{kNoFile, 002, 0664}, Case{kNoFile, 027, 0640}, Case{0640, 002, 0640},
                 Case{0604, 077, 0604}, Case{04755, 022, 0755}}) {
    SCOPED_TRACE(testing::Message() << std::oct << "old " << c.old_mode << ", umask " << c.umask);
    TemporaryFolder folder;
    std::string path = folder.File("TORVRIDX.OPT");
    if (c.old_mode != kNoFile) {
      std::ofstream(path) << "old";
      // chmod is not narrowed by the umask, unlike the mode given at creation, so the old file has
      // exactly the mode of the case.
      ASSERT_EQ(::chmod(path.c_str(), static_cast<mode_t>(c.old_mode)), 0);
    }
    // The umask holds for the whole process. It is put back right after the call, before an
    // assertion that could leave the test early.
    mode_t previous = ::umask(c.umask);
    Status s = RealFileSystem().ReplaceFile(path, "new");
    ::umask(previous);
    ASSERT_TRUE(s.ok()) << s.message();
    EXPECT_EQ(Contents(path), "new");
    EXPECT_EQ(Mode(path), c.expected);
  }
}

// A replacement is a new file and would belong to root, so owner and group have to be handed over
// to it; otherwise users could lose the right to write their own file.
TEST(PosixReplaceFile, TheSuperuserReplacingAUsersFileLeavesItTheUsers) {
  if (::geteuid() != 0) GTEST_SKIP() << "only the superuser can give a file to another user";
  TemporaryFolder folder;
  std::string path = folder.File("TORVRIDX.OPT");
  std::ofstream(path) << "old";
  ASSERT_EQ(::chown(path.c_str(), 65534, 65534), 0);

  ASSERT_TRUE(RealFileSystem().ReplaceFile(path, "new").ok());
  struct stat st;
  ASSERT_EQ(::stat(path.c_str(), &st), 0);
  EXPECT_EQ(st.st_uid, 65534u);
  EXPECT_EQ(st.st_gid, 65534u);
}

TEST(PosixReplaceFile, AFolderInPlaceOfTheFileIsKeptAndNoTemporaryIsLeft) {
  TemporaryFolder folder;
  std::string path = folder.File("TORVANE.STA");
  fs::create_directory(path);  // the rename fails

  Status s = RealFileSystem().ReplaceFile(path, "new");
  EXPECT_EQ(s.code(), Status::Code::kIoError);
  EXPECT_EQ(s.message(), path + ": Is a directory");
  EXPECT_TRUE(fs::is_directory(path));
  // The failure comes after the new contents were written, so the temporary has to be removed on
  // this path too.
  EXPECT_EQ(Entries(folder.path()), std::vector<std::string>{"TORVANE.STA"});
}

TEST(PosixReplaceFile, AFailedWriteLeavesTheOldFileAndNoTemporary) {
  TemporaryFolder folder;
  std::string path = folder.File("TORVANE.STA");
  ASSERT_TRUE(RealFileSystem().ReplaceFile(path, "old").ok());

  // A file size limit makes the write fail, for the superuser too.
  struct rlimit previous;
  ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &previous), 0);
  struct rlimit small = previous;
  // Only the soft limit is lowered, because an unprivileged process can raise that again up to the
  // hard one. Of the 20 bytes at most four fit, so the write may start well and fail on the rest.
  small.rlim_cur = 4;
  // Going over the limit raises SIGXFSZ, which ends the process by default. Ignored, it turns into
  // a failed write with "File too large".
  sighandler_t handler = ::signal(SIGXFSZ, SIG_IGN);
  ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &small), 0);
  Status s = RealFileSystem().ReplaceFile(path, "more than four bytes");
  // The limit covers every file the process writes, the test's own report included, so it is
  // lifted before the results are checked.
  ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &previous), 0);
  ::signal(SIGXFSZ, handler);

  EXPECT_EQ(s.code(), Status::Code::kIoError);
  EXPECT_EQ(s.message(), path + ": File too large");
  EXPECT_EQ(Contents(path), "old");
  EXPECT_EQ(Entries(folder.path()), std::vector<std::string>{"TORVANE.STA"});
}

// The message of ReplaceFile(path, "new") as a user who is not the superuser, whom the kernel
// lets write into any folder: run as nobody in a child when the tests run as the superuser.
std::string ReplaceAsAUser(const std::string& path) {
  if (::geteuid() != 0) return RealFileSystem().ReplaceFile(path, "new").message();
  int pipe_fds[2];
  if (::pipe(pipe_fds) != 0) return "pipe failed";
  pid_t child = ::fork();
  if (child == 0) {
    ::close(pipe_fds[0]);
    if (::setgid(65534) != 0 || ::setuid(65534) != 0) ::_exit(1);
    std::string message = RealFileSystem().ReplaceFile(path, "new").message();
    ssize_t written = ::write(pipe_fds[1], message.data(), message.size());
    ::_exit(written == static_cast<ssize_t>(message.size()) ? 0 : 1);
  }
  ::close(pipe_fds[1]);
  std::string message;
  char buffer[512];
  for (ssize_t got; (got = ::read(pipe_fds[0], buffer, sizeof buffer)) > 0;) {
    message.append(buffer, static_cast<size_t>(got));
  }
  ::close(pipe_fds[0]);
  int status = 0;
  ::waitpid(child, &status, 0);
  return WIFEXITED(status) && WEXITSTATUS(status) == 0 ? message : "the child failed";
}

// Writing the file in place would let a failed or killed run cut it, so it is refused, and the
// message says that the folder is why.
TEST(PosixReplaceFile, AWritableFileInAFolderThatTakesNoNewFileIsRefusedSayingWhy) {
  TemporaryFolder folder;
  std::string path = folder.File("TORVANE.STA");
  ASSERT_TRUE(RealFileSystem().ReplaceFile(path, "old").ok());
  if (::geteuid() == 0) {
    ASSERT_EQ(::chown(folder.path().c_str(), 65534, 65534), 0);
    ASSERT_EQ(::chown(path.c_str(), 65534, 65534), 0);
  }
  ::chmod(folder.path().c_str(), 0555);

  EXPECT_EQ(ReplaceAsAUser(path), path +
                                      ": Permission denied (its folder takes no new file, and the "
                                      "file is only ever replaced whole)");
  EXPECT_EQ(Contents(path), "old");
  EXPECT_EQ(Entries(folder.path()), std::vector<std::string>{"TORVANE.STA"});
}

TEST(PosixFileSystem, MissingFilesAreNotFoundAndNeverCreated) {
  TemporaryFolder folder;
  std::string path = folder.File("SAMPLE.NAM");
  std::unique_ptr<RandomAccessFile> file;
  EXPECT_FALSE(RealFileSystem().Exists(path));
  EXPECT_EQ(RealFileSystem().OpenForReading(path, &file).code(), Status::Code::kNotFound);
  std::string bytes;
  EXPECT_EQ(RealFileSystem().ReadWholeFile(path, &bytes).code(), Status::Code::kNotFound);
  // Neither of the failed reads may have created the file they were asked for.
  EXPECT_FALSE(fs::exists(path));
  // POSIX lets a folder be opened for reading and fails only at the read, so it is refused with a
  // message of its own, in lower case unlike the system's text.
  EXPECT_EQ(RealFileSystem().OpenForReading(folder.path(), &file).message(),
            folder.path() + ": is a directory");
}

TEST(PosixFileSystem, ANamedPipeOrAHugeFileIsAFailureNotAHangOrACrash) {
  TemporaryFolder folder;
  std::string pipe = folder.File("TORVANE.STA");
  ASSERT_EQ(::mkfifo(pipe.c_str(), 0644), 0);
  // Filled beforehand, so that the empty result shows that the old value was cleared and not just
  // left alone.
  std::string bytes = "x";
  // A plain open of a pipe for reading blocks until a writer comes, which would hang the test
  // here.
  EXPECT_TRUE(RealFileSystem().ReadWholeFile(pipe, &bytes).ok()) << "no writer is waited for";
  EXPECT_EQ(bytes, "") << "so the state file is refused as short";

  std::string huge = folder.File("HUGE.STA");
  // The comma expression creates the empty file first and then yields its name. truncate stretches
  // it to 2^40 bytes without storing them, so the size must be refused before memory is reserved
  // for it.
  ASSERT_EQ(::truncate((std::ofstream(huge), huge.c_str()), int64_t{1} << 40), 0);
  EXPECT_EQ(RealFileSystem().ReadWholeFile(huge, &bytes).message(),
            huge + ": too large (1099511627776 bytes)");
}

// Opening a pipe for writing normally waits for a reader. The failure has to come from the open
// itself, and it leaves the caller without a stream.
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
  // One mebibyte in a single Write; the size read back shows that no part of it was lost.
  ASSERT_TRUE(out->Write(std::string(1 << 20, 'x')).ok());
  ASSERT_TRUE(out->Close().ok());
  EXPECT_EQ(Contents(folder.File("INDEX.TXT")).size(), size_t{1} << 20);
}

// Holds the in-memory file system to the rules of the real one, so that tests built on it see the
// same replacing, reading and failing.
TEST(MemoryFileSystem, FilesReadersOutputsAndFailures) {
  MemoryFileSystem files;
  ASSERT_TRUE(files.ReplaceFile("A", "abcdef").ok());
  std::unique_ptr<RandomAccessFile> reader;
  ASSERT_TRUE(files.OpenForReading("A", &reader).ok());
  ASSERT_TRUE(files.ReplaceFile("A", "xy").ok());

  uint8_t buffer[8] = {};
  size_t got = 0;
  // From offset 4 only two of the six bytes "abcdef" are left, so a request for 8 succeeds with 2.
  // In the new contents "xy" that offset would already lie past the end.
  ASSERT_TRUE(reader->Read(4, 8, buffer, &got).ok());
  EXPECT_EQ(got, 2u) << "an open reader keeps the bytes it was opened on";
  EXPECT_EQ(std::string(reinterpret_cast<char*>(buffer), got), "ef");
  // Offset 6 is exactly the end: a read there is a success with no bytes, not an error.
  ASSERT_TRUE(reader->Read(6, 8, buffer, &got).ok());
  EXPECT_EQ(got, 0u);

  // Output is a replacement: the name holds nothing new until the close, and a cancelled or
  // failing one leaves it as it was.
  std::unique_ptr<OutputStream> out;
  ASSERT_TRUE(files.CreateOutput("B", &out).ok());
  ASSERT_TRUE(out->Write("line\r\n").ok());
  EXPECT_FALSE(files.Exists("B"));
  ASSERT_TRUE(out->Close().ok());
  EXPECT_EQ(files.files()["B"], "line\r\n");
  ASSERT_TRUE(files.CreateOutput("B", &out).ok());
  ASSERT_TRUE(out->Write("dropped").ok());
  out->Cancel();
  EXPECT_EQ(files.files()["B"], "line\r\n");
  ASSERT_TRUE(files.CreateOutput("B", &out).ok());
  // Set while the stream is already open, so the failure hits the write and the close and not the
  // open.
  files.failing()["B"] = true;
  EXPECT_FALSE(out->Write("lost").ok());
  EXPECT_FALSE(out->Close().ok());
  EXPECT_EQ(files.files()["B"], "line\r\n");

  files.failing()["A"] = true;
  EXPECT_EQ(files.ReplaceFile("A", "z").message(), "A: cannot write");
  std::string bytes;
  EXPECT_EQ(files.ReadWholeFile("A", &bytes).code(), Status::Code::kIoError);
  // Looks at the stored bytes directly, because reading "A" through the file system fails while
  // its flag is set.
  EXPECT_EQ(files.files()["A"], "xy") << "a failed replace leaves the old file";
  EXPECT_FALSE(files.Exists("C"));
  EXPECT_EQ(files.OpenForReading("C", &reader).code(), Status::Code::kNotFound);
}

}  // namespace
}  // namespace torv
