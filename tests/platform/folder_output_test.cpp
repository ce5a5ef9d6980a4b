// Folders of output files on the machine and in memory: made new, replaced whole only when the
// program made them, refused and left alone otherwise, and kept as they were when a run drops its
// new folder before the end.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <string>

#include "platform/file_system.h"

namespace torv {
namespace {

namespace fs = std::filesystem;

// Exercises the folder writer through two file systems: the real one, inside a scratch folder per
// test, and the in-memory one. A writer comes from CreateFolderOutput, takes pages through Write
// and puts them under the final name at Commit; destroying it without Commit gives the run up. The
// marker below is passed to each create call, and its file is expected in a committed folder,
// which is how a later run may replace that folder. The disk tests compare the whole listing of
// the scratch folder, so a leftover working folder fails them too.
constexpr FolderMarker kMarker{.name = ".made-by-test", .text = "test pages\n"};

class FolderOutputTest : public ::testing::Test {
 protected:
  FolderOutputTest() {
    std::string pattern = (fs::temp_directory_path() / "torv-folder-XXXXXX").string();
    // mkdtemp overwrites the X's in place, so the string must be writable and root_ is copied only
    // afterwards.
    EXPECT_NE(::mkdtemp(pattern.data()), nullptr);
    root_ = pattern;
  }
  ~FolderOutputTest() override { fs::remove_all(root_); }

  std::string Path(const std::string& name) const { return root_ + "/" + name; }
  // The names in the root folder, hidden ones included.
  std::set<std::string> RootNames() const {
    // A sorted set makes comparisons independent of the order in which the directory is iterated.
    std::set<std::string> names;
    for (const auto& entry : fs::directory_iterator(root_)) {
      names.insert(entry.path().filename().string());
    }
    return names;
  }
  // A file that can't be opened reads as an empty string, so a missing page fails a comparison
  // with non-empty text.
  static std::string Read(const std::string& path) {
    std::ifstream in(path);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
  }
  // Returns the first failure of create, write or commit. With commit false the writer is
  // destroyed on return, uncommitted, which stands for a run that stops early.
  Status WriteSite(const std::string& path, const std::string& page, bool commit = true) {
    std::unique_ptr<FolderOutput> out;
    Status made = RealFileSystem().CreateFolderOutput(path, kMarker, &out);
    if (!made.ok()) return made;
    Status written = out->Write("index.html", page);
    if (!written.ok() || !commit) return written;
    return out->Commit();
  }

  std::string root_;
};

TEST_F(FolderOutputTest, ANewFolderHoldsItsFilesAndTheMarkerAndNothingIsLeftBeside) {
  ASSERT_TRUE(WriteSite(Path("site"), "one").ok());
  EXPECT_EQ(Read(Path("site/index.html")), "one");
  EXPECT_EQ(Read(Path("site/.made-by-test")), "test pages\n");
  EXPECT_EQ(RootNames(), std::set<std::string>{"site"});
}

TEST_F(FolderOutputTest, AFolderTheProgramMadeIsReplacedWhole) {
  ASSERT_TRUE(WriteSite(Path("site"), "one").ok());
  std::ofstream(Path("site/stale.html")) << "old page";
  // The trailing slash must name the same folder: the page is replaced and no second entry appears
  // in the root.
  ASSERT_TRUE(WriteSite(Path("site/"), "two").ok());
  EXPECT_EQ(Read(Path("site/index.html")), "two");
  EXPECT_FALSE(fs::exists(Path("site/stale.html")));
  EXPECT_EQ(RootNames(), std::set<std::string>{"site"});
}

TEST_F(FolderOutputTest, ARunThatDropsItsFolderLeavesTheOldOneWhole) {
  ASSERT_TRUE(WriteSite(Path("site"), "one").ok());
  ASSERT_TRUE(WriteSite(Path("site"), "two", /*commit=*/false).ok());
  EXPECT_EQ(Read(Path("site/index.html")), "one");
  EXPECT_EQ(RootNames(), std::set<std::string>{"site"});
}

TEST_F(FolderOutputTest, AnythingElseOfThatNameIsRefusedAndLeftAlone) {
  fs::create_directory(Path("mine"));
  std::ofstream(Path("mine/notes.txt")) << "keep";
  fs::create_directory(Path("empty"));
  std::ofstream(Path("file")) << "keep";
  // The link leads to a real folder, yet the link itself must be refused and stay in place.
  fs::create_directory_symlink(Path("mine"), Path("link"));
  for (const char* name : {"mine", "empty", "file", "link"}) {
    Status refused = WriteSite(Path(name), "page");
    EXPECT_EQ(refused.code(), Status::Code::kInvalid) << name;
    EXPECT_NE(refused.message().find("not a folder of web pages this program made"),
              std::string::npos)
        << refused.message();
  }
  EXPECT_EQ(Read(Path("mine/notes.txt")), "keep");
  EXPECT_EQ(Read(Path("file")), "keep");
  EXPECT_FALSE(fs::exists(Path("mine/index.html")));
  EXPECT_EQ(RootNames(), (std::set<std::string>{"empty", "file", "link", "mine"}));
}

TEST_F(FolderOutputTest, AFileNameWithAFolderInItIsRefused) {
  std::unique_ptr<FolderOutput> out;
  ASSERT_TRUE(RealFileSystem().CreateFolderOutput(Path("site"), kMarker, &out).ok());
  for (const char* name : {"../escape.html", "", "..", "a/b"}) {
    EXPECT_EQ(out->Write(name, "x").code(), Status::Code::kInvalid) << name;
  }
  // Dropping the writer before listing the root shows that neither "site" nor a working folder
  // remains.
  out.reset();
  EXPECT_TRUE(RootNames().empty());
}

TEST_F(FolderOutputTest, AKilledRunsHiddenFolderIsSweptOnceItIsOld) {
  fs::create_directory(Path(".site.torvridx-Ab12Cd.part"));
  std::ofstream(Path(".site.torvridx-Ab12Cd.part/index.html")) << "half";
  // Sets both times two minutes back. This comes after index.html is written, because creating a
  // file in the folder renews its modification time.
  struct timespec old[2] = {{::time(nullptr) - 120, 0}, {::time(nullptr) - 120, 0}};
  ASSERT_EQ(::utimensat(AT_FDCWD, Path(".site.torvridx-Ab12Cd.part").c_str(), old, 0), 0);
  // Keeps its fresh times, so it must survive the sweep: it could belong to a run still going.
  fs::create_directory(Path(".site.torvridx-Young1.part"));
  ASSERT_TRUE(WriteSite(Path("site"), "one").ok());
  EXPECT_EQ(RootNames(), (std::set<std::string>{".site.torvridx-Young1.part", "site"}));
}

TEST(MemoryFolderOutputTest, StoresTheFolderOnCommitAndRefusesAForeignOne) {
  MemoryFileSystem files;
  files.files()["theirs/page.html"] = "keep";
  std::unique_ptr<FolderOutput> out;
  EXPECT_EQ(files.CreateFolderOutput("theirs", kMarker, &out).code(), Status::Code::kInvalid);
  ASSERT_TRUE(files.CreateFolderOutput("site", kMarker, &out).ok());
  ASSERT_TRUE(out->Write("index.html", "one").ok());
  // Uses count because operator[] would insert the missing key.
  EXPECT_EQ(files.files().count("site/index.html"), 0u);
  ASSERT_TRUE(out->Commit().ok());
  EXPECT_EQ(files.files()["site/index.html"], "one");
  EXPECT_EQ(files.files()["site/.made-by-test"], "test pages\n");
  // The committed folder now carries the marker, so creating it again is accepted.
  ASSERT_TRUE(files.CreateFolderOutput("site", kMarker, &out).ok());
}

}  // namespace
}  // namespace torv
