#include "index/print_index.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/index/print_fixture.h"

namespace torv::testing {
namespace {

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

bool Asked(const PrintConsole& console, const std::string& text) {
  for (const std::string& row : console.questions()) {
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
  console.Type("23");  // labels from the REFERENCE file; to a file
  console.Press({kEnter});
  console.Type("Y");
  console.Press({kEnter});  // END of REPORT...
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

TEST_F(WorkedExample, LabelsFromTheRelativeFileUseTheRid) {
  db.person_count = 200;  // the RELATIVE file's RIDs must lie inside the table
  db.relative.lines = {{.groups = {{.generation = -1, .member_RIDs = {123}}}}};
  console.Type("13");
  console.Press({kEnter});
  console.Type("Y");
  console.Press({kEnter});
  Print();
  std::vector<std::string> lines = Lines(Written("INDEX.TXT"));
  ASSERT_GE(lines.size(), 8u);
  EXPECT_EQ(lines[7].substr(75, 12), "Mother      ");
}

TEST_F(WorkedExample, ARidOutsideTheRelationshipTableGetsABlankLabel) {
  db.persons[anna - 1].RID = -5;
  db.relative.lines = {{.groups = {{.generation = -1, .member_RIDs = {2}}}}};
  console.Type("13");
  console.Press({kEnter});
  console.Type("Y");
  console.Press({kEnter});
  Print();
  std::vector<std::string> lines = Lines(Written("INDEX.TXT"));
  ASSERT_GE(lines.size(), 8u);
  EXPECT_EQ(lines[7].substr(64, 24), "     -5" + std::string(17, ' '));
}

TEST_F(WorkedExample, SixCharacterRidsKeepTheirSign) {
  db.persons[anna - 1].RID = -12345;
  console.Type("23");
  console.Press({kEnter});
  console.Type("Y");
  console.Press({kEnter});
  Print();
  std::vector<std::string> lines = Lines(Written("INDEX.TXT"));
  ASSERT_GE(lines.size(), 8u);
  EXPECT_EQ(lines[7].substr(62, 12), "F   -12345  ");
}

TEST_F(WorkedExample, PersonTwiceInTheIndexIsPrintedTwiceWithAllReferences) {
  db.index.persons = {anna, baker, anna};
  console.Type("23");
  console.Press({kEnter});
  console.Type("Y");
  console.Press({kEnter});
  Print();
  std::string report = Written("INDEX.TXT");
  EXPECT_EQ(Count(report, "BAKER, Anna Maria Miller"), 2);
  EXPECT_EQ(Count(report, "    Other REF:  4-07,  12, (sp)2-09 \n"), 2);
}

TEST_F(WorkedExample, RefusedIndexEntryEndsTheTaskAfterItsMessage) {
  db.index.persons = {anna, 77};
  console.Type("23");
  console.Press({kEnter});
  console.Type("Y");
  console.Press({kEnter});  // acknowledges the message
  EXPECT_EQ(Print(), EntryPoint::kMainKeyLoop);
  EXPECT_EQ(console.KeysLeft(), 0u);
  EXPECT_TRUE(Asked(console, "Invalid INDEX File..."));
  EXPECT_FALSE(Asked(console, "END of REPORT..."));
  EXPECT_EQ(Count(Written("INDEX.TXT"), "BAKER, Anna Maria Miller"), 1);
}

TEST_F(WorkedExample, HusbandOutsideTheNameFileEndsTheTask) {
  db.marriages[0].second_spouse = 300;
  console.Type("23");
  console.Press({kEnter});
  console.Type("Y");
  console.Press({kEnter});
  EXPECT_EQ(Print(), EntryPoint::kMainKeyLoop);
  EXPECT_TRUE(Asked(console, "Invalid NAME File..."));
  EXPECT_EQ(Count(Written("INDEX.TXT"), "Anna"), 0);
}

TEST_F(WorkedExample, NarrowLinesBreakTheReferencesAndEndFullLinesWithTheirComma) {
  for (int flag : {pos::kID, pos::kSX, pos::kBD, pos::kDD, pos::kRL}) Flag(flag, false);
  Byte(pos::kNW, 10);
  Int16(pos::kPW, 25);  // T = 25: references from 17 up to 23
  console.Type("3");
  console.Press({kEnter});
  console.Type("Y");
  console.Press({kEnter});
  Print();
  std::vector<std::string> lines = Lines(Written("INDEX.TXT"));
  ASSERT_GE(lines.size(), 10u);
  EXPECT_EQ(lines[7], "BAKER, Ann          3-05 ");
  EXPECT_EQ(lines[8], "    Other REF:  4-07,  ");
  EXPECT_EQ(lines[9], "                 12,  ");
  // The last reference may reach the position before the end.
  EXPECT_EQ(lines[10], "                (sp)2-09 ");
}

// Column orders follow the INDEX file's sort keys.
struct OrderCase {
  std::vector<uint8_t> raw_codes;
  const char* golden;
};

class ColumnOrder : public PrintFixture, public ::testing::WithParamInterface<OrderCase> {};

TEST_P(ColumnOrder, FollowsTheSortKeys) {
  int16_t ann = db.AddPerson({.given_names = "Ann",
                              .surname = "Lee",
                              .sex = 'F',
                              .birth_year = 1901,
                              .birth_month_day = 1205,
                              .death_year = 1980,
                              .date_marks = dbwriter::kDeathMarkHigh});
  int16_t tom = db.AddPerson(
      {.given_names = "Tom", .surname = "Lee", .sex = 'M', .birth_year = 1930, .RID = 4711});
  db.index = {.raw_key_codes = GetParam().raw_codes, .persons = {tom, ann}};
  db.reference.references = {{.person = ann, .offset2 = -1, .offset4 = -1, .second_number = 2},
                             {.person = tom, .second_number = 1}};
  Byte(pos::kNW, 20);
  Flag(pos::kSX, true);
  Int16(pos::kFP, 5);
  Int16(pos::kPW, 80);
  Byte(pos::kIMG, 0);
  console.Type("23");
  console.Press({kEnter});
  console.Type("Y");
  console.Press({kEnter});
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
  console.Type("23");
  console.Press({kEnter});
  console.Type("Y");
  console.Press({kEnter});
  EXPECT_EQ(Print(), EntryPoint::kMainKeyLoop);
  EXPECT_TRUE(Asked(console, "END of REPORT..."));
  ExpectGolden("empty_reference.txt", Written("INDEX.TXT"));
}

}  // namespace
}  // namespace torv::testing
