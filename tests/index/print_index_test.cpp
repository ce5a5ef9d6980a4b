#include "index/print_index.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "index/index_loop.h"
#include "index/index_run.h"
#include "tests/index/print_fixture.h"
#include "tests/support/script_keys.h"

namespace torv::testing {
namespace {

using namespace script_keys;

namespace pos = option_position;

std::vector<std::string> Lines(const std::string& report) {
  std::vector<std::string> lines;
  size_t start = 0;
  for (size_t end; (end = report.find('\n', start)) != std::string::npos; start = end + 1) {
    lines.push_back(report.substr(start, end - start));
  }
  return lines;
}

int Count(const std::string& text, const std::string& part) {
  int count = 0;
  for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++count;
  return count;
}

bool Asked(const ScriptedConsole& console, const std::string& text) {
  for (const std::string& row : console.messages_at_wait) {
    if (row.find(text) != std::string::npos) return true;
  }
  return false;
}

// Anna Maria Miller, married to Mr Baker, with four references into an ancestor report.
class WorkedExample : public PrintFixture {
 protected:
  WorkedExample() {
    anna = db.AddPerson({.given_names = "Anna Maria",
                         .surname = "Miller",
                         .sex = 'F',
                         .birth_year = 1850,
                         .birth_month_day = 312,
                         .death_year = 1901,
                         .date_marks = dbwriter::kBirthMarkLow,
                         .RID = 123});
    baker = db.AddPerson({.given_names = "John", .surname = "Baker", .sex = 'M'});
    db.AddMarriage(anna, baker);
    db.index = {.MarriedNameFlag = true, .raw_key_codes = {1, 2, 3, 8}, .persons = {baker, anna}};
    db.reference.references = {
        {.person = anna, .offset2 = -1, .offset4 = -1, .first_number = 3, .second_number = 5},
        {.person = anna, .first_number = 4, .second_number = 7},
        {.person = anna, .second_number = 12},
        {.person = anna, .first_number = -2, .second_number = 9}};
    Byte(pos::kNW, 30);
    for (int flag :
         {pos::kID, pos::kSX, pos::kBD, pos::kDD, pos::kRL, pos::kPN, pos::kSF, pos::kSC}) {
      Flag(flag, true);
    }
    Flag(pos::kOY, false);
    Int16(pos::kFP, 1);
    Int16(pos::kPW, 101);
    Byte(pos::kIMG, 0);
  }

  int16_t anna = 0, baker = 0;
};

TEST_F(WorkedExample, HeadingEntryAndContinuationStandAtTheirPositions) {
  AnswerForFileRun("23");  // labels from the REFERENCE file; to a file
  EXPECT_EQ(Print(), EntryPoint::kMainKeyLoop);
  EXPECT_EQ(console.KeysLeft(), 0u);
  std::string report = Written("INDEX.TXT");
  std::vector<std::string> lines = Lines(report);
  ASSERT_GE(lines.size(), 10u);
  EXPECT_EQ(lines[5],
            "         Name                       BORN          DIED       SEX    RID    RELATION"
            "              REF ");
  EXPECT_EQ(lines[7],
            "BAKER, Anna Maria Miller         12 Mar 1850?     ??? 1901    F     123    Mother   "
            "            3-05 ");
  EXPECT_EQ(lines[8], "    Other REF:  4-07,  12, (sp)2-09 ");
  ExpectGolden("worked_entry.txt", report);
}

// On a page too narrow for a reference from position 17, the reference moves left as far as it
// must to stand whole: after "Other REF:" on the first continuation line, else with one blank
// before it on a line of its own; nothing of it is cut.
TEST_F(WorkedExample, NarrowPageKeepsEveryReferenceWhole) {
  struct Case {
    int text_width;
    size_t references_before;  // of the four: the spouse reference comes after them
    std::vector<std::string> continuation;
  } cases[] = {
      {24, 3, {"    Other REF:  4-07,  ", "                 12,  ", "             (sp)896-06 "}},
      {22, 1, {"    Other REF:", "           (sp)896-06 "}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text_width);
    for (int flag : {pos::kID, pos::kSX, pos::kBD, pos::kDD, pos::kRL}) Flag(flag, false);
    Byte(pos::kNW, c.text_width - 15);  // the name, the reference column and its tail fill it
    Int16(pos::kPW, c.text_width);
    db.reference.references.resize(c.references_before);
    db.reference.references.push_back({.person = anna, .first_number = -896, .second_number = 6});
    NewConsole();
    console.Type("3");
    console.Press({kEnterKey});
    console.Type("Y");
    console.Press({kEnterKey});
    EXPECT_EQ(Print(), EntryPoint::kMainKeyLoop);
    std::vector<std::string> lines = Lines(Written("INDEX.TXT"));
    ASSERT_GE(lines.size(), 8u + c.continuation.size());
    for (size_t i = 0; i < c.continuation.size(); ++i) {
      EXPECT_EQ(lines[8 + i], c.continuation[i]) << i;
    }
  }
}

// The task tells what it printed: the entries, their references and the pages written.
TEST_F(WorkedExample, TheTaskCountsWhatItPrinted) {
  AnswerForFileRun("23");
  dbwriter::AddToMemory(files, dbwriter::Encode(db));
  PrintTaskEnd end = RunTask();
  EXPECT_EQ(end.outcome, Outcome::kDone);
  EXPECT_TRUE(end.last_check_ok);
  EXPECT_EQ(end.summary.persons, 1);
  EXPECT_EQ(end.summary.references, 4);
  EXPECT_EQ(end.summary.pages, 1);
  EXPECT_EQ(Count(Written("INDEX.TXT"), "\f"), 1);
}

TEST_F(WorkedExample, OwnSurnameWhenNoMarriedNameApplies) {
  struct {
    const char* why;
    void (*change)(dbwriter::Database&);
    const char* name;
  } cases[] = {
      {"married name as recorded", [](dbwriter::Database&) {}, "BAKER, Anna Maria Miller"},
      {"flag 0x80", [](dbwriter::Database& d) { d.persons[0].flags = dbwriter::kNoMarriedName; },
       "MILLER, Anna Maria  "},
      {"no marriage record", [](dbwriter::Database& d) { d.persons[0].marriage = 0; },
       "MILLER, Anna Maria  "},
      // Without the INDEX file's flag the MISC file is never opened, even a foreign one.
      {"INDEX flag clear",
       [](dbwriter::Database& d) {
         d.index.MarriedNameFlag = false;
         d.misc_stamp = dbwriter::Stamp{};
       },
       "MILLER, Anna Maria  "},
      {"no other spouse", [](dbwriter::Database& d) { d.marriages[0].second_spouse = 0; },
       "MILLER, Anna Maria  "},
      {"a husband",
       [](dbwriter::Database& d) {
         d.persons[0].sex = 'M';
         d.marriages[0] = {.first_spouse = 2, .second_spouse = 1};
       },
       "MILLER, Anna Maria  "},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.why);
    dbwriter::Database changed = db;
    c.change(changed);
    files.files().clear();
    dbwriter::AddToMemory(files, dbwriter::Encode(changed));
    NewConsole();
    AnswerForFileRun("23");
    EXPECT_EQ(RunTask().next, EntryPoint::kMainKeyLoop);
    EXPECT_EQ(console.KeysLeft(), 0u);
    std::vector<std::string> lines = Lines(Written("INDEX.TXT"));
    ASSERT_GE(lines.size(), 8u);
    EXPECT_EQ(lines[7].substr(0, 24).find(c.name), 0u) << lines[7];
  }
}

TEST_F(WorkedExample, ReportTypeOutsideTheTableEndsTheTaskUnprinted) {
  db.reference.report_type = 11;
  console.Type("23");
  console.Press({kEnterKey});
  console.Type("Y");
  console.Press({kEnterKey, kEnterKey});
  EXPECT_EQ(Print(), EntryPoint::kMainKeyLoop);
  EXPECT_FALSE(Asked(console, "END of REPORT..."));
  EXPECT_EQ(Written("INDEX.TXT"), "");
}

TEST_F(WorkedExample, EscAtTheRelationshipQuestionChoosesTheReferenceFile) {
  db.relative.kind_number = 4;  // never read
  console.Press({kEscKey});
  AnswerForFileRun("3");
  EXPECT_EQ(Print(), EntryPoint::kMainKeyLoop);
  EXPECT_EQ(console.KeysLeft(), 0u);
  std::vector<std::string> lines = Lines(Written("INDEX.TXT"));
  ASSERT_GE(lines.size(), 8u);
  EXPECT_EQ(lines[7].substr(75, 12), "Mother      ");
}

TEST_F(WorkedExample, LabelsFromTheRelativeFileUseTheRid) {
  db.person_count = 200;  // the RELATIVE file's RIDs must lie inside the table
  db.relative.lines = {{.groups = {{.generation = -1, .member_RIDs = {123}}}}};
  AnswerForFileRun("13");
  Print();
  std::vector<std::string> lines = Lines(Written("INDEX.TXT"));
  ASSERT_GE(lines.size(), 8u);
  EXPECT_EQ(lines[7].substr(75, 12), "Mother      ");
}

TEST_F(WorkedExample, ARidOutsideTheRelationshipTableGetsABlankLabel) {
  db.persons[anna - 1].RID = -5;
  db.relative.lines = {{.groups = {{.generation = -1, .member_RIDs = {2}}}}};
  AnswerForFileRun("13");
  Print();
  std::vector<std::string> lines = Lines(Written("INDEX.TXT"));
  ASSERT_GE(lines.size(), 8u);
  EXPECT_EQ(lines[7].substr(64, 24), "     -5" + std::string(17, ' '));
}

// The RID stands in five positions ending under the last letter of "RID"; a five-digit number
// fills them and the blank after it stays blank.
TEST_F(WorkedExample, FiveDigitRidsEndUnderTheHeading) {
  for (int16_t rid : {int16_t{12345}, int16_t{32767}}) {
    SCOPED_TRACE(rid);
    db.persons[anna - 1].RID = rid;
    files.files().clear();
    NewConsole();
    AnswerForFileRun("23");
    Print();
    std::vector<std::string> lines = Lines(Written("INDEX.TXT"));
    ASSERT_GE(lines.size(), 8u);
    EXPECT_EQ(lines[7].substr(62, 12), "F   " + std::to_string(rid) + "   ");
  }
}

TEST_F(WorkedExample, SixCharacterRidsKeepTheirSign) {
  db.persons[anna - 1].RID = -12345;
  AnswerForFileRun("23");
  Print();
  std::vector<std::string> lines = Lines(Written("INDEX.TXT"));
  ASSERT_GE(lines.size(), 8u);
  EXPECT_EQ(lines[7].substr(62, 12), "F   -12345  ");
}

TEST_F(WorkedExample, PersonTwiceInTheIndexIsPrintedTwiceWithAllReferences) {
  db.index.persons = {anna, baker, anna};
  AnswerForFileRun("23");
  Print();
  std::string report = Written("INDEX.TXT");
  EXPECT_EQ(Count(report, "BAKER, Anna Maria Miller"), 2);
  EXPECT_EQ(Count(report, "    Other REF:  4-07,  12, (sp)2-09 \n"), 2);
}

TEST_F(WorkedExample, RefusedIndexEntryEndsTheTaskAfterItsMessage) {
  db.index.persons = {anna, 77};
  AnswerForFileRun("23");  // the last Enter acknowledges the message
  EXPECT_EQ(Print(), EntryPoint::kMainKeyLoop);
  EXPECT_EQ(console.KeysLeft(), 0u);
  EXPECT_TRUE(Asked(console, "Invalid INDEX File..."));
  EXPECT_FALSE(Asked(console, "END of REPORT..."));
}

TEST_F(WorkedExample, HusbandOutsideTheNameFileEndsTheTask) {
  db.marriages[0].second_spouse = 300;
  AnswerForFileRun("23");
  EXPECT_EQ(Print(), EntryPoint::kMainKeyLoop);
  EXPECT_TRUE(Asked(console, "Invalid NAME File..."));
  EXPECT_EQ(Count(Written("INDEX.TXT"), "Anna"), 0);
}

TEST_F(WorkedExample, NarrowLinesBreakTheReferencesAndEndFullLinesWithTheirComma) {
  for (int flag : {pos::kID, pos::kSX, pos::kBD, pos::kDD, pos::kRL}) Flag(flag, false);
  Byte(pos::kNW, 10);
  Int16(pos::kPW, 25);  // T = 25: references from 17 up to 23
  AnswerForFileRun("3");
  Print();
  std::vector<std::string> lines = Lines(Written("INDEX.TXT"));
  ASSERT_GE(lines.size(), 10u);
  EXPECT_EQ(lines[7], "BAKER, Ann          3-05 ");
  EXPECT_EQ(lines[8], "    Other REF:  4-07,  ");
  EXPECT_EQ(lines[9], "                 12,  ");
  // The last reference may reach the position before the end.
  EXPECT_EQ(lines[10], "                (sp)2-09 ");
}

TEST_F(WorkedExample, KeyWhilePassingOverPersonsPausesAndEscStopsTheRun) {
  // Seven heading lines are tested first; the eighth test is for Mr Baker, not in the report.
  console.PressAtPoll(8, Key{' ', false});
  console.Type("23");
  console.Press({kEnterKey});
  console.Type("Y");
  console.Press({kEscKey, kEnterKey});  // the pause, then END of REPORT...
  EXPECT_EQ(Print(), EntryPoint::kMainKeyLoop);
  EXPECT_EQ(console.KeysLeft(), 0u);
  EXPECT_TRUE(Asked(console, "Waiting at page 1 line 7 ..."));
  EXPECT_TRUE(Asked(console, "END of REPORT..."));
  EXPECT_EQ(Count(Written("INDEX.TXT"), "Anna"), 0);
}

// Esc in the first-page entry is no answer that ends the task: the REFERENCE file is read and
// "Printing" shown, and then nothing is written.
TEST_F(WorkedExample, EscInTheFirstPageEntryReadsTheReportAndWritesNothing) {
  console.Type("23");
  console.Press({kEnterKey});
  console.Type("N");
  console.Press({kEscKey});
  EXPECT_EQ(Print(), EntryPoint::kMainKeyLoop);
  EXPECT_EQ(console.KeysLeft(), 0u);
  EXPECT_EQ(Written("INDEX.TXT"), "");
  EXPECT_FALSE(Asked(console, "END of REPORT..."));
  EXPECT_EQ(console.Row(25).substr(0, 78),
            std::string(24, ' ') + "Printing Ancestor Report Index" + std::string(24, ' '));
}

TEST_F(WorkedExample, EscInTheFirstPageEntryOnTheScreenReturnsToTheRedrawnMainScreen) {
  suite.FileNames[slot::kPrinterDestination] = "SCRN:";
  console.Type("2YN");  // labels from the REFERENCE file; forms too narrow: go on; a first page
  console.Press({kEscKey});
  console.screen().Write(8, 1, "main screen", 0x07);
  EXPECT_EQ(Print(), EntryPoint::kDrawMainScreen);
  EXPECT_EQ(console.KeysLeft(), 0u);
  EXPECT_EQ(console.Row(8), std::string(80, ' '));
}

TEST_F(WorkedExample, ScreenOutputReturnsToTheRedrawnMainScreen) {
  suite.FileNames[slot::kPrinterDestination] = "SCRN:";
  console.Type("2");   // labels from the REFERENCE file; no destination question
  console.Type("YY");  // forms narrower than the page: go on; start at the beginning
  console.Press({kEnterKey});
  EXPECT_EQ(Print(), EntryPoint::kDrawMainScreen);
  EXPECT_EQ(console.KeysLeft(), 0u);
  EXPECT_TRUE(Asked(console, "Forms Width is 80 but 101 is required...(Continue)?"));
}

TEST_F(WorkedExample, FamilyGroupLabelsAlwaysComeFromTheRelativeFile) {
  db.person_count = 200;
  db.reference.report_type = 5;
  db.relative.lines = {{.groups = {{.generation = -1, .member_RIDs = {123}}}}};
  AnswerForFileRun("3");  // no relationship question
  Print();
  EXPECT_FALSE(Asked(console, "Find Relationships from:"));
  std::vector<std::string> lines = Lines(Written("INDEX.TXT"));
  ASSERT_GE(lines.size(), 8u);
  // The narrower reference column of family groups gives the name one position more.
  EXPECT_EQ(lines[7].substr(76, 12), "Mother      ");
  EXPECT_EQ(lines[7].substr(89), "        3-5 ");  // a role code of -1 has no letters
}

TEST_F(WorkedExample, FamilyGroupsWithoutAValidRelativeFileEndTheTask) {
  db.reference.report_type = 5;
  db.relative.kind_number = 4;
  console.Press({kEnterKey});  // acknowledges the message
  EXPECT_EQ(Print(), EntryPoint::kMainKeyLoop);
  EXPECT_EQ(console.KeysLeft(), 0u);
  EXPECT_TRUE(Asked(console, "Invalid RELATIVE File..."));
  EXPECT_FALSE(Asked(console, "SELECT:"));
}

TEST_F(WorkedExample, WithoutLabelsNoReportTypeTouchesTheRelativeFile) {
  Flag(pos::kRL, false);
  db.relative.kind_number = 4;  // refused, were it read
  for (uint8_t type : {uint8_t{1}, uint8_t{5}}) {
    SCOPED_TRACE(int{type});
    db.reference.report_type = type;
    files.files().clear();
    NewConsole();
    AnswerForFileRun("3");  // no relationship question
    EXPECT_EQ(Print(), EntryPoint::kMainKeyLoop);
    EXPECT_EQ(console.KeysLeft(), 0u);
    EXPECT_FALSE(Asked(console, "Find Relationships from:"));
    EXPECT_FALSE(Asked(console, "RELATIVE"));
    EXPECT_EQ(Count(Written("INDEX.TXT"), "BAKER, Anna Maria Miller"), 1);
  }
}

// Texts too long for the reference column take the blanks before it, never the label.
TEST_F(PrintFixture, LongReferencesStayOutOfTheLabel) {
  int16_t ann = db.AddPerson({.given_names = "Ann", .surname = "Lee", .sex = 'F'});
  int16_t eve = db.AddPerson({.given_names = "Eve", .surname = "Lee", .sex = 'F'});
  db.index.persons = {ann, eve};
  db.reference.report_type = 6;  // a reference column of 5
  db.reference.references = {
      {.person = ann, .offset2 = -1, .offset4 = -1, .first_number = -3, .second_number = 5},
      {.person = eve, .offset2 = 0, .offset4 = 12, .first_number = -3, .second_number = 5}};
  Byte(pos::kNW, 10);
  for (int flag : {pos::kID, pos::kSX, pos::kBD, pos::kDD}) Flag(flag, false);
  Int16(pos::kPW, 31);
  Byte(pos::kIMG, 0);
  AnswerForFileRun("23");
  Print();
  std::vector<std::string> lines = Lines(Written("INDEX.TXT"));
  ASSERT_GE(lines.size(), 9u);
  EXPECT_EQ(lines[5], "         Na RELATION       REF ");
  EXPECT_EQ(lines[7], "Lee, Ann    Mother    (sp)3-05 ");
  EXPECT_EQ(lines[8], "Lee, Eve    g10gDaughter )3-05 ");
}

TEST_F(PrintFixture, HugeChartNumbersKeepTheirWholeReference) {
  int16_t ann = db.AddPerson({.given_names = "Ann", .surname = "Lee", .sex = 'F'});
  db.index.persons = {ann};
  db.reference.report_type = 4;  // a reference column of 23
  db.reference.references = {{.person = ann, .AncestorNumber = 1.5 * 1208925819614629174706176.0}};
  Byte(pos::kNW, 20);
  for (int flag : {pos::kID, pos::kSX, pos::kBD, pos::kDD, pos::kRL}) Flag(flag, false);
  Int16(pos::kPW, 47);
  Byte(pos::kIMG, 0);
  AnswerForFileRun("3");
  Print();
  std::vector<std::string> lines = Lines(Written("INDEX.TXT"));
  ASSERT_GE(lines.size(), 8u);
  // 1.5 × 2^80: generation 80, chart 2^79 + 1 of that generation (as near as a double holds
  // it), its root; the text takes the blanks of the name column before the reference column.
  EXPECT_EQ(lines[7], "Lee, Ann        80-604462909807314587353088 #1 ");
  EXPECT_NE(lines[3].find("Ancestor Chart Index"), std::string::npos);
}

// Column orders follow the INDEX file's sort keys.
struct OrderCase {
  std::vector<uint8_t> raw_codes;
  const char* golden;
};

class ColumnOrder : public PrintFixture, public ::testing::WithParamInterface<OrderCase> {};

TEST_P(ColumnOrder, FollowsTheSortKeys) {
  AddAnnAndTomLee(db, GetParam().raw_codes);
  Byte(pos::kNW, 20);
  Flag(pos::kSX, true);
  Int16(pos::kFP, 5);
  Int16(pos::kPW, 80);
  Byte(pos::kIMG, 0);
  AnswerForFileRun("23");
  Print();
  ExpectGolden(GetParam().golden, Written("INDEX.TXT"));
}

INSTANTIATE_TEST_SUITE_P(Keys, ColumnOrder,
                         ::testing::Values(OrderCase{{1, 2, 3}, "order_name_birth.txt"},
                                           OrderCase{{3, 1, 2}, "order_birth_name.txt"},
                                           // Raw 7 is raised to 8 when the last key is not 8.
                                           OrderCase{{7, 1, 2}, "order_rid_name.txt"}));

TEST_F(PrintFixture, EmptyReferenceFilePrintsTheFirstPageAlone) {
  db.AddPerson({.given_names = "Ann", .surname = "Lee"});
  db.index.persons = {1};
  Int16(pos::kFP, 3);
  Byte(pos::kIMG, 0);
  AnswerForFileRun("23");
  EXPECT_EQ(Print(), EntryPoint::kMainKeyLoop);
  EXPECT_TRUE(Asked(console, "END of REPORT..."));
  ExpectGolden("empty_reference.txt", Written("INDEX.TXT"));
}

}  // namespace
}  // namespace torv::testing
