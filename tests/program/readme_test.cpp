// The README's commands and key scripts, run as they stand, so that the README cannot drift from
// the programs. Every shell block of the README is in the table below: run in a fresh folder that
// holds build/bin, tests, bench and scripts as in the repository, and checked for what it says it
// makes; or named with the tests that cover what it does where running it here cannot work.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

namespace torv::testing {
namespace {

namespace fs = std::filesystem;

std::string ReadText(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

// The ```sh blocks of the README, each as its text.
std::vector<std::string> ShellBlocks(const std::string& readme) {
  std::vector<std::string> blocks;
  std::istringstream lines(readme);
  std::string line;
  std::string block;
  bool inside = false;
  while (std::getline(lines, line)) {
    if (!inside && line == "```sh") {
      inside = true;
      block.clear();
    } else if (inside && line == "```") {
      inside = false;
      blocks.push_back(block);
    } else if (inside) {
      block += line + "\n";
    }
  }
  return blocks;
}

// A folder laid out as the repository for the README's paths, removed at the end.
class ReadmeFolder {
 public:
  ReadmeFolder() {
    std::string pattern = (fs::temp_directory_path() / "torv-readme-XXXXXX").string();
    EXPECT_NE(::mkdtemp(pattern.data()), nullptr);
    dir_ = pattern;
    fs::create_directories(dir_ / "build");
    fs::create_directory_symlink(TORV_BIN_DIR, dir_ / "build" / "bin");
    for (const char* folder : {"tests", "bench", "scripts"}) {
      fs::create_directory_symlink(fs::path(TORV_SOURCE_DIR) / folder, dir_ / folder);
    }
  }
  ~ReadmeFolder() { fs::remove_all(dir_); }

  // Runs the block with bash, stopping at its first failing command; the exit status.
  int Run(const std::string& block) {
    std::ofstream(dir_ / "block.sh") << "set -e\n" << block;
    std::string command = "cd '" + dir_.string() + "' && env -u TORVANE_STATE -u TORVANE_LPT1 " +
                          "bash block.sh > block.out 2>&1 < /dev/null";
    int status = std::system(command.c_str());
    output = ReadText(dir_ / "block.out");
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  }
  const fs::path& dir() const { return dir_; }
  // What the blocks left at the top of the folder besides the repository's parts.
  std::vector<std::string> NewEntries() const {
    std::vector<std::string> names;
    for (const fs::directory_entry& entry : fs::directory_iterator(dir_)) {
      std::string name = entry.path().filename().string();
      bool repository = name == "build" || name == "tests" || name == "bench" ||
                        name == "scripts" || name == "block.sh" || name == "block.out";
      if (!repository) names.push_back(entry.is_directory() ? "/" + name + "/" : "/" + name);
    }
    return names;
  }
  std::string output;

 private:
  fs::path dir_;
};

struct ReadmeBlock {
  std::string_view starts_with;
  // Empty when the block is run; else where what it does is tested.
  std::string_view covered_by;
  std::function<void(const ReadmeFolder&)> check;
};

const ReadmeBlock kBlocks[] = {
    {"scripts/demo.sh   #",
     "CI runs scripts/test.sh itself; demo.sh builds the tree and starts the suite in the "
     "terminal: its steps are the sample's option file (SamplePrinting tests), torvinit and "
     "torvmenu (stand-in tests) and its printer choice (tried by hand)",
     nullptr},
    {"scripts/build.sh && cmake --install build",
     "the install test installs the build into a temporary prefix and runs every program", nullptr},
    {"lpstat -p -d", "tests/cups prints through a private print server, LPDEST included", nullptr},
    {"build/bin/torvgedcom", "",
     [](const ReadmeFolder& folder) {
       EXPECT_TRUE(fs::exists(folder.dir() / "tree" / "SAMPLE.NAM"));
       std::string index = ReadText(folder.dir() / "tree" / "INDEX.TXT");
       EXPECT_NE(index.find("Descendant Report Index"), std::string::npos);
     }},
    {"build/bin/torvsample --option-file demo", "",
     [](const ReadmeFolder& folder) {
       std::string index = ReadText(folder.dir() / "demo" / "INDEX.TXT");
       EXPECT_NE(index.find("Ancestor Report Index"), std::string::npos);
       EXPECT_NE(index.find("Page "), std::string::npos);
     }},
    {"build/bin/torvsample --option-file sample", "",
     [](const ReadmeFolder& folder) {
       fs::path sample = folder.dir() / "sample";
       EXPECT_NE(ReadText(sample / "index.txt").find("Ancestor Report Index"), std::string::npos);
       EXPECT_NE(ReadText(sample / "screen.txt").find("Ancestor Report Index"),
                 std::string::npos);
       EXPECT_NE(ReadText(sample / "LPT1.TXT").find("Page 38"), std::string::npos);
       EXPECT_EQ(ReadText(sample / "page38.pdf").substr(0, 5), "%PDF-");
       EXPECT_NE(folder.output.find("torvridx: 58 persons, 86 references, 1 page written to "
                                    "page38.pdf\n"),
                 std::string::npos)
           << folder.output;
     }},
    {"build/bin/torvsample --option-file book", "",
     [](const ReadmeFolder& folder) {
       fs::path book = folder.dir() / "book";
       EXPECT_EQ(ReadText(book / "index-book.pdf").substr(0, 5), "%PDF-");
       EXPECT_EQ(ReadText(book / "letter-book.pdf").substr(0, 5), "%PDF-");
       EXPECT_NE(folder.output.find("torvridx: 58 persons, 86 references, "), std::string::npos)
           << folder.output;
     }},
    {"build/bin/torvsample --option-file web", "",
     [](const ReadmeFolder& folder) {
       fs::path site = folder.dir() / "web" / "site";
       EXPECT_NE(ReadText(site / "index.html").find("<h1>The Bramleys and their kin</h1>"),
                 std::string::npos);
       EXPECT_TRUE(fs::exists(site / "b.html"));
       EXPECT_NE(folder.output.find("torvridx: 58 persons, 86 references, 25 pages written to "
                                    "site\n"),
                 std::string::npos)
           << folder.output;
     }},
    {"build/bin/reference_table_bench", "the benchmarks are built by the test script's build",
     nullptr},
    {"scripts/fuzz.sh  ", "the test script's fuzz step is scripts/fuzz.sh --runs 50000", nullptr},
    {"build-fuzz/bin/fuzz_seed_corpus .",
     "scripts/fuzz.sh runs fuzz_seed_corpus --check before every run", nullptr},
};

TEST(Readme, EveryShellBlockRunsOrIsCoveredByATest) {
  std::string readme = ReadText(fs::path(TORV_SOURCE_DIR) / "README.md");
  std::vector<std::string> blocks = ShellBlocks(readme);
  const std::string ignored = "\n" + ReadText(fs::path(TORV_SOURCE_DIR) / ".gitignore");
  ASSERT_FALSE(blocks.empty());
  for (const std::string& block : blocks) {
    SCOPED_TRACE(block);
    const ReadmeBlock* known = nullptr;
    for (const ReadmeBlock& entry : kBlocks) {
      if (block.starts_with(entry.starts_with)) known = &entry;
    }
    ASSERT_NE(known, nullptr) << "a README block that no test runs: add it to kBlocks";
    if (!known->covered_by.empty()) continue;
    ReadmeFolder folder;
    EXPECT_EQ(folder.Run(block), 0) << folder.output;
    known->check(folder);
    // Run in a clone, the block leaves its work tree clean.
    for (const std::string& entry : folder.NewEntries()) {
      EXPECT_NE(ignored.find("\n" + entry + "\n"), std::string::npos)
          << entry << " is written into the clone and not in .gitignore";
    }
  }
  for (const ReadmeBlock& entry : kBlocks) {
    bool shown = false;
    for (const std::string& block : blocks) shown = shown || block.starts_with(entry.starts_with);
    EXPECT_TRUE(shown) << "no README block starts with: " << entry.starts_with;
  }
}

}  // namespace
}  // namespace torv::testing
