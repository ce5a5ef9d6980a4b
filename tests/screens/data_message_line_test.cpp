// A data file's failure on the message line: at its column with the stored file name, a wait for
// the key, the line blanked after it where the message says so, and silence at start-up for the
// NAME and REFERENCE open failures only.
#include "screens/data_message_line.h"

#include <gtest/gtest.h>

#include "session/session.h"
#include "tests/support/scripted_console.h"
#include "tests/support/test_suite_state.h"
#include "tools/dbwriter/database_writer.h"

namespace torv::testing {
namespace {

// Row 25 after a message: blank from column 1 to 78 but for the text, and columns 79 and 80 as
// the test left them ('x'), since the message line never writes them.
std::string MessageRow(int column, const std::string& text) {
  std::string row = std::string(78, ' ') + "xx";
  row.replace(column - 1, text.size(), text);
  return row;
}

struct MessageFixture {
  MessageFixture() {
    suite = TestSuiteState();
    dbwriter::SetFileNames(suite);
    console.screen().Fill(25, 1, 80, 'x', 0x07);
  }

  ScriptedConsole console{WhenUsedUp::kAnswerEnter};
  MemoryFileSystem files;
  SuiteState suite;
  Session session{console, files, suite};
};

TEST(DataMessageLine, ShownAtItsColumnUntilTheKeyAndBlankedWhereItSaysSo) {
  struct Case {
    DataMessage message;
    int column;
    std::string text;
    bool blanked_after_key;
  } cases[] = {
      {DataMessage::kNameUnableToOpen, 25, "Unable to open file SAMPLE.NAM...", false},
      {DataMessage::kMiscInvalid, 30, "Invalid MISC File...", true},
      {DataMessage::kIndexUnableToOpen, 23, "Unable to Open File SAMPLE.NDX...", false},
      {DataMessage::kReferenceInvalid, 24, "Invalid Report REFERENCE File...", true},
      {DataMessage::kReferenceUnableToRead, 26, "Unable to Open SAMPLE.REF...", false},
      {DataMessage::kRelativeUnmatched, 23, "Unmatched NAME & RELATIVE Files...", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    MessageFixture f;
    ShowDataMessage(f.session, DataFailure(f.suite, c.message), MessageMoment::kLater);
    ASSERT_EQ(f.console.messages_at_wait.size(), 1u);
    EXPECT_EQ(f.console.messages_at_wait[0], MessageRow(c.column, c.text));
    EXPECT_EQ(f.console.Row(25),
              c.blanked_after_key ? MessageRow(1, "") : MessageRow(c.column, c.text));
  }
}

TEST(DataMessageLine, AtStartUpOnlyTheOpenFailuresOfNameAndReferenceAreSilent) {
  struct Case {
    DataMessage message;
    bool silent;
  } cases[] = {{DataMessage::kNameUnableToOpen, true},
               {DataMessage::kReferenceUnableToOpen, true},
               {DataMessage::kMiscUnableToOpen, false},
               {DataMessage::kNameInvalid, false}};
  for (const Case& c : cases) {
    MessageFixture f;
    ShowDataMessage(f.session, DataFailure(f.suite, c.message), MessageMoment::kAtStartUp);
    EXPECT_EQ(f.console.messages_at_wait.size(), c.silent ? 0u : 1u);
    if (c.silent) {
      EXPECT_EQ(f.console.Row(25), std::string(80, 'x')) << "nothing drawn";
      ShowDataMessage(f.session, DataFailure(f.suite, c.message), MessageMoment::kLater);
      EXPECT_EQ(f.console.messages_at_wait.size(), 1u) << "shown once a task has run";
    }
  }
}

// The cells hold PC-character-set bytes drawn as glyphs, so an Esc would show as an arrow; the
// name is shown as it is on standard error, with its control bytes escaped.
TEST(DataMessageLine, AFileNameWithEscapesShowsThemVisibly) {
  MessageFixture f;
  f.suite.FileNames[slot::kNameFile] = "\x1b[2J\x1b[31mN.DAT";
  ShowDataMessage(f.session, DataFailure(f.suite, DataMessage::kNameUnableToOpen),
                  MessageMoment::kLater);
  EXPECT_EQ(f.console.Row(25), MessageRow(25, "Unable to open file \\x1b[2J\\x1b[31mN.DAT..."));
}

}  // namespace
}  // namespace torv::testing
