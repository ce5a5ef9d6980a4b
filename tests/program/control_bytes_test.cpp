// A file name in the settings block that holds Esc sequences, as a damaged or hostile TORVANE.STA
// may: the real programs show the escapes, and neither the screen nor standard error gets the
// bytes that would clear and recolour the terminal.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "tests/program/headless_harness.h"
#include "tests/program/three_person_report.h"
#include "tools/stand_ins/default_state.h"

namespace torv::testing {
namespace {

TEST(ControlBytesProgram, AFileNameWithEscapesIsShownEscapedOnTheScreenAndOnStandardError) {
  if (!std::filesystem::exists(BinDir() + "/torvridx")) GTEST_SKIP() << "torvridx is not built";
  SuiteState state = DefaultSuiteState();
  state.FileNames[slot::kNameFile] = "\x1b[2J\x1b[31mNAME.DAT";
  Sandbox box(state);
  const std::string shown = "Unable to open file \\x1b[2J\\x1b[31mNAME.DAT...";

  RunResult screen = box.Run("F5");
  ASSERT_FALSE(screen.screens.empty());
  EXPECT_TRUE(screen.screens.back().Find(shown)) << screen.screens.back().Row(25);

  RunResult printed = box.RunProgram("torvridx", {"print", "--labels", "reference"});
  EXPECT_EQ(printed.err,
            "torvridx: " + shown + " (file \\x1b[2J\\x1b[31mNAME.DAT does not exist)\n");
}

// A text from an argument in a message, on standard error or standard output, is shown escaped.
TEST(ControlBytesProgram, AnArgumentWithEscapesIsShownEscapedInTheHeadnoteErrorAndTorvsample) {
  if (!std::filesystem::exists(BinDir() + "/torvridx")) GTEST_SKIP() << "torvridx is not built";
  Sandbox box;
  PrepareThreePersonReport(box, /*fits=*/true);
  RunResult headnote =
      box.RunProgram("torvridx", {"print", "--labels", "reference", "--style", "book",
                                  "--headnote", "\x1b[2Jnote", "--to", "BOOK.PDF"});
  EXPECT_EQ(headnote.err,
            "torvridx: the headnote cannot be read: \\x1b[2Jnote: No such file or directory\n");
  RunResult sample = box.RunProgram("torvsample", {"db\x1b[2J"});
  EXPECT_EQ(sample.exit_status, 0) << sample.err;
  EXPECT_NE(sample.out.find("written to db\\x1b[2J\n"), std::string::npos) << sample.out;
  EXPECT_EQ(sample.out.find('\x1b'), std::string::npos);
}

// A name whose record holds Esc, BEL, CR, LF and FF: every byte output shows each as the one
// stand-in (the code page's black square, in UTF-8 where the output is UTF-8), so that no page
// is ejected and no printer command or terminal sequence begins in the middle of a name.
TEST(ControlBytesProgram, ControlBytesInANameNeverReachAPrinterOrATerminalRaw) {
  if (!std::filesystem::exists(BinDir() + "/torvridx")) GTEST_SKIP() << "torvridx is not built";
  const std::string given = "Jo\x1b\x07\r\n\fhn";
  struct {
    const char* destination;
    std::string port;  // what LPT1: leads to
    const char* file;  // where the index is read from; empty: standard output
  } cases[] = {
      {"INDEX.TXT", "", "INDEX.TXT"},
      {"SCRN:", "", ""},
      {"LPT1:", "port.out", "port.out"},
      {"LPT1:", "|spool", "spool.in"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.destination) + " " + c.port);
    Sandbox box;
    PrepareThreePersonReport(box, /*fits=*/true, /*unreadable_reference=*/false, given);
    box.WriteFile("spool", "#!/bin/sh\ncat > spool.in\n");
    std::filesystem::permissions(box.Path("spool"), std::filesystem::perms::owner_all);
    if (!c.port.empty()) {
      box.SetEnv("TORVANE_LPT1", c.port[0] == '|' ? "|" + box.Path("spool") : c.port);
    }
    RunResult run =
        box.RunProgram("torvridx", {"print", "--labels", "reference", "--to", c.destination});
    EXPECT_EQ(run.exit_status, 0) << run.err;
    std::string index = *c.file == '\0' ? run.out : box.ReadFile(c.file);
    size_t name = index.find("Jo");
    ASSERT_NE(name, std::string::npos) << index;
    std::string shown = index.substr(name + 2, index.find("hn", name) - name - 2);
    std::string square = shown.size() == 5 ? "\xFE" : "\xE2\x96\xA0";  // code page or UTF-8
    std::string five;
    for (int i = 0; i < 5; ++i) five += square;
    EXPECT_EQ(shown, five);
  }
}

}  // namespace
}  // namespace torv::testing
