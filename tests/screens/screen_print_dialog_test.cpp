// The screen's print dialog: where each question and failure stands on the message line, what it
// waits for and what the keys answer. The print engine's own tests check what it asks and tells.
#include "screens/screen_print_dialog.h"

#include <gtest/gtest.h>

#include "session/session.h"
#include "tests/support/scripted_console.h"
#include "tests/support/test_suite_state.h"

namespace torv::testing {
namespace {

struct DialogFixture {
  std::string Message(size_t wait, int column, size_t length) const {
    return console.messages_at_wait.at(wait).substr(static_cast<size_t>(column - 1), length);
  }

  ScriptedConsole console{WhenUsedUp::kThrow};
  MemoryFileSystem files;
  SuiteState suite = TestSuiteState();
  Session session{console, files, suite};
  ScreenPrintDialog dialog{session};
};

// The name as the slot stores it, padding and all, at column 26, with a beep and a wait.
TEST(ScreenPrintDialog, AnOpenFailureStandsAtColumn26WithTheStoredName) {
  DialogFixture f;
  f.console.Type(" ");
  f.dialog.ShowOpenFailure("INDEX.TXT     ", Status::IoError("INDEX.TXT: cannot create"));
  ASSERT_EQ(f.console.messages_at_wait.size(), 1u);
  EXPECT_EQ(f.Message(0, 26, 37), "Unable to open file INDEX.TXT     ...");
  EXPECT_EQ(f.console.beeps, 1);
}

// Esc gives up at the write-error prompt; any other key tries again, and the printing status
// comes back.
TEST(ScreenPrintDialog, TheWriteErrorPromptTriesAgainOnAnyKeyButEsc) {
  for (Key key : {keys::Char(' '), keys::Char(keys::kEsc)}) {
    DialogFixture f;
    f.console.Press({key});
    bool retry = f.dialog.AskToRetryWrite("LPT1:", Status::IoError("not ready"),
                                          {25, "Printing Ancestor Report Index"});
    EXPECT_EQ(retry, key != keys::Char(keys::kEsc));
    ASSERT_EQ(f.console.messages_at_wait.size(), 1u);
    EXPECT_EQ(f.Message(0, 28, 25), "Error writing to LPT1:...");
    EXPECT_EQ(f.console.Row(25).substr(24, 30),
              retry ? "Printing Ancestor Report Index" : std::string(30, ' '));
  }
}

TEST(ScreenPrintDialog, EndOfReportStandsAtColumn32AndTheLineIsBlankedAfterTheKey) {
  DialogFixture f;
  f.console.Type(" ");
  f.dialog.EndOfReport("");
  ASSERT_EQ(f.console.messages_at_wait.size(), 1u);
  EXPECT_EQ(f.Message(0, 32, 16), "END of REPORT...");
  EXPECT_EQ(f.console.Row(25).substr(31, 18), std::string(18, ' '));
}

// The question stands at column 20 and waits again after a key that chooses no kind.
TEST(ScreenPrintDialog, TheDestinationQuestionAsksAgainAfterAnotherKey) {
  DialogFixture f;
  f.console.Press({keys::Char('7'), keys::Char('3')});
  EXPECT_EQ(f.dialog.AskDestination(), OutputKind::kFile);
  EXPECT_EQ(f.Message(0, 20, 39), "SELECT:  (1)SCREEN  (2)PRINTER  (3)FILE");
  EXPECT_EQ(f.console.beeps, 1);
}

}  // namespace
}  // namespace torv::testing
