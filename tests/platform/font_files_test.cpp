// The report's font through the machine's font configuration: the monospaced face the set-up
// installs, and no face at all where the configuration offers only proportional ones.
#include "platform/font_files.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>

namespace torv {
namespace {

namespace fs = std::filesystem;

TEST(FontFiles, FindsTheInstalledMonospacedFace) {
  std::string path;
  Status found = FindMonospacedFont(&path);
  ASSERT_TRUE(found.ok()) << found.message() << " (scripts/install-deps.sh installs it)";
  EXPECT_EQ(fs::path(path).filename(), "DejaVuSansMono.ttf");
  EXPECT_TRUE(fs::exists(path)) << path;
}

// A font configuration of its own, named by FONTCONFIG_FILE while the object lives, whose only
// font folder holds the given files.
class PrivateFontConfiguration {
 public:
  explicit PrivateFontConfiguration(const std::vector<fs::path>& fonts) {
    std::string pattern = ::testing::TempDir() + "fonts_XXXXXX";
    dir_ = mkdtemp(pattern.data());
    for (const fs::path& font : fonts) fs::copy_file(font, dir_ / font.filename());
    std::ofstream(dir_ / "fonts.conf")
        << "<?xml version=\"1.0\"?>\n<!DOCTYPE fontconfig SYSTEM \"fonts.dtd\">\n<fontconfig>\n"
        << "<dir>" << dir_.string() << "</dir>\n<cachedir>" << (dir_ / "cache").string()
        << "</cachedir>\n</fontconfig>\n";
    const char* previous = getenv("FONTCONFIG_FILE");
    if (previous != nullptr) previous_ = previous;
    setenv("FONTCONFIG_FILE", (dir_ / "fonts.conf").c_str(), 1);
  }
  ~PrivateFontConfiguration() {
    if (previous_.empty()) {
      unsetenv("FONTCONFIG_FILE");
    } else {
      setenv("FONTCONFIG_FILE", previous_.c_str(), 1);
    }
    fs::remove_all(dir_);
  }

 private:
  fs::path dir_;
  std::string previous_;
};

TEST(FontFiles, ProportionalFacesAreNoMonospacedFont) {
  std::string mono;
  ASSERT_TRUE(FindMonospacedFont(&mono).ok());
  fs::path proportional = fs::path(mono).parent_path() / "DejaVuSans.ttf";
  ASSERT_TRUE(fs::exists(proportional)) << proportional;
  for (const std::vector<fs::path>& fonts :
       {std::vector<fs::path>{proportional}, std::vector<fs::path>{}}) {
    PrivateFontConfiguration only(fonts);
    std::string path = "unchanged";
    Status found = FindMonospacedFont(&path);
    EXPECT_EQ(found.code(), Status::Code::kNotFound) << fonts.size() << " fonts";
    EXPECT_EQ(found.message().rfind("no monospaced font (DejaVu Sans Mono)", 0), 0u)
        << found.message();
    EXPECT_EQ(path, "unchanged");
  }
}

}  // namespace
}  // namespace torv
