// The PDF writers and the typesetting libraries they need live in a module that only a PDF loads,
// and the web index's writers with ICU in one that only a web index loads:
// a text print and a run that ends at once load none of those libraries, a PDF print loads them,
// and a program whose module is missing refuses the PDF destination with a message that says
// why and goes on. The libraries a run loads are those the dynamic loader reports (LD_DEBUG).
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "tests/program/headless_harness.h"
#include "tools/dbwriter/database_writer.h"
#include "tools/stand_ins/default_state.h"

namespace torv::testing {
namespace {

namespace fs = std::filesystem;

constexpr const char* kTypesettingLibraries[] = {
    "libcairo", "libpixman", "libfreetype", "libfontconfig",
    "libpng",   "libpango",  "libharfbuzz", "libglib",
};

class PdfModule : public SandboxTest {
 protected:
  void SetUp() override {
    dbwriter::Database db;
    for (int i = 1; i <= 5; ++i) {
      int16_t person =
          db.AddPerson({.given_names = "Person " + std::to_string(i), .surname = "Lee"});
      db.index.persons.push_back(person);
      db.reference.references.push_back({.person = person, .second_number = int16_t(i)});
    }
    db.reference.last_page = 10;
    ASSERT_TRUE(dbwriter::WriteToFolder(box.dir(), dbwriter::Encode(db)).ok());
    SuiteState state = DefaultSuiteState();
    state.FileNames[0] = "LPT1:         ";
    box.SetState(state);
  }

  // The file names (such as "libcairo.so.2") of every library the run of `script` loaded, at
  // its start or later.
  std::set<std::string> LibrariesLoadedBy(const std::string& script) {
    fs::path log = fs::path(box.dir()).parent_path() / "loader";
    box.SetEnv("LD_DEBUG", "files");
    box.SetEnv("LD_DEBUG_OUTPUT", log.string());
    RunResult run = box.Run(script);
    box.UnsetEnv("LD_DEBUG");
    EXPECT_EQ(run.exit_status, 0) << run.err;
    std::set<std::string> loaded;
    for (const fs::directory_entry& entry : fs::directory_iterator(log.parent_path())) {
      if (entry.path().filename().string().rfind("loader.", 0) != 0) continue;
      std::ifstream in(entry.path());
      std::string line;
      // "  12345:\tfile=libcairo.so.2 [0];  needed by ..." or "...;  dynamically loaded by ..."
      while (std::getline(in, line)) {
        size_t at = line.find("file=");
        if (at == std::string::npos) continue;
        std::string file = line.substr(at + 5, line.find_first_of(" ;", at) - at - 5);
        loaded.insert(fs::path(file).filename().string());
      }
      fs::remove(entry.path());
    }
    return loaded;
  }

  static bool AnyTypesettingLibrary(const std::set<std::string>& loaded, std::string* which) {
    for (const std::string& file : loaded) {
      for (const char* library : kTypesettingLibraries) {
        if (file.rfind(std::string(library) + ".", 0) == 0 ||
            file.rfind(std::string(library) + "-", 0) == 0) {
          *which = file;
          return true;
        }
      }
    }
    return false;
  }
};

TEST_F(PdfModule, TextPrintAndImmediateEscLoadNoTypesettingLibrary) {
  for (const char* script : {"Esc", "F5 2 3 CtrlEnd \"INDEX.TXT\" Enter 1 Y Enter F9"}) {
    SCOPED_TRACE(script);
    std::set<std::string> loaded = LibrariesLoadedBy(script);
    ASSERT_TRUE(loaded.count("libc.so.6")) << "the loader reported nothing";
    std::string which;
    EXPECT_FALSE(AnyTypesettingLibrary(loaded, &which)) << which;
    EXPECT_FALSE(loaded.count("torvridx-pdf.so"));
    // The filing's collation comes only with the modules.
    EXPECT_FALSE(loaded.count("torvridx-web.so"));
    for (const std::string& file : loaded) EXPECT_NE(file.rfind("libicu", 0), 0u) << file;
  }
  EXPECT_NE(box.ReadFile("INDEX.TXT").find("Lee"), std::string::npos);
}

TEST_F(PdfModule, PdfPrintLoadsTheModuleWithItsLibraries) {
  std::set<std::string> loaded =
      LibrariesLoadedBy("F5 2 3 CtrlEnd \"INDEX.PDF\" Enter 1 1 Y Enter F9");
  EXPECT_TRUE(loaded.count("torvridx-pdf.so"));
  EXPECT_TRUE(loaded.count("libcairo.so.2"));
  EXPECT_TRUE(loaded.count("libfontconfig.so.1"));
  EXPECT_EQ(box.ReadFile("INDEX.PDF").substr(0, 5), "%PDF-");
}

// The programs copied into a folder of their own, without the module beside them.
class MissingPdfModule : public PdfModule {
 protected:
  void SetUp() override {
    PdfModule::SetUp();
    programs_ = fs::path(box.dir()).parent_path() / "bin";
    fs::create_directories(programs_);
    for (const char* program : {"torvridx-headless", "torvridx"}) {
      if (fs::exists(BinDir() + "/" + program)) {
        fs::copy_file(BinDir() + "/" + program, programs_ / program);
      }
    }
  }
  std::string Program(const char* name) const { return (programs_ / name).string(); }

  // A module that is missing or is no module at all: the reason is the loader's own. A module
  // cut short (a failed copy) would end the program with SIGBUS when mapped, leaving the output's
  // hidden file behind: it is refused before it is mapped.
  void ExpectEachBrokenModuleTold(const std::string& module_file, const std::string& output,
                                  const std::vector<std::string>& arguments,
                                  const std::string& unavailable) {
    fs::path module = programs_.parent_path() / "lib/torvridx" / module_file;
    std::ifstream built(BinDir() + "/../lib/torvridx/" + module_file, std::ios::binary);
    std::string whole_module((std::istreambuf_iterator<char>(built)), {});
    ASSERT_GT(whole_module.size(), 20000u);
    struct {
      std::optional<std::string> module_bytes;  // none: no module file
      const char* reason;
    } cases[] = {
        {std::nullopt, "cannot open shared object file: No such file or directory"},
        {"This is a text file, not a module of the program: it has no ELF header at all.\n",
         "invalid ELF header"},
        {whole_module.substr(0, 20000), "not a whole module: it is cut short at 20000 bytes"},
    };
    std::vector<std::string> before = box.ListFiles();
    for (const auto& c : cases) {
      SCOPED_TRACE(c.reason);
      if (c.module_bytes) {
        fs::create_directories(module.parent_path());
        std::ofstream(module, std::ios::binary) << *c.module_bytes;
      }
      RunResult run = box.RunProgram(Program("torvridx"), arguments);
      EXPECT_EQ(run.exit_status, 1);
      EXPECT_EQ(run.err, "torvridx: " + unavailable + " is not available: " + module.string() +
                             " (" + c.reason + ")\n");
      EXPECT_FALSE(box.Exists(output));
      EXPECT_EQ(box.ListFiles(), before);
    }
  }

  fs::path programs_;
};

// The message, then the destination question again, which Esc leaves.
TEST_F(MissingPdfModule, PdfDestinationIsRefusedWithTheReasonAndTheRunGoesOn) {
  std::string script = box.Path("../keys.txt");
  box.WriteFile("../keys.txt", "F5 2 3 CtrlEnd \"INDEX.PDF\" Enter 1 screen Space screen Esc");
  RunResult run = box.RunProgram(Program("torvridx-headless"), {script});
  ASSERT_EQ(run.exit_status, 0) << run.err;
  SplitScreens(run.out, false, &run);
  ASSERT_EQ(run.screens.size(), 3u) << run.out;
  EXPECT_EQ(run.screens[0].Row(25).substr(0, 29), "PDF output is not available: ");
  EXPECT_GT(run.screens[0].beeps, 0);
  EXPECT_NE(run.screens[1].Row(25).find("SELECT:"), std::string::npos);
  EXPECT_FALSE(box.Exists("INDEX.PDF"));
}

TEST_F(MissingPdfModule, PrintFromAScriptTellsWhyThePdfCannotBeMadeAndATruncatedModuleNoCrash) {
  if (!fs::exists(Program("torvridx"))) GTEST_SKIP() << "torvridx is not built";
  ExpectEachBrokenModuleTold("torvridx-pdf.so", "INDEX.PDF",
                             {"print", "--labels", "reference", "--to", "INDEX.PDF"}, "PDF output");
}

// The web index's module is told as the PDF module is, by the output it makes.
using MissingWebModule = MissingPdfModule;

TEST_F(MissingWebModule,
       PrintFromAScriptTellsWhyTheWebIndexCannotBeMadeAndATruncatedModuleNoCrash) {
  if (!fs::exists(Program("torvridx"))) GTEST_SKIP() << "torvridx is not built";
  ExpectEachBrokenModuleTold("torvridx-web.so", "site",
                             {"print", "--labels", "reference", "--style", "html", "--to", "site"},
                             "Web output");
}

}  // namespace
}  // namespace torv::testing
