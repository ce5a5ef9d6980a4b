// The index laid out in pages through the whole task: margins that swap between odd and even
// pages, page feet with their numbers, ejects, and the pages the user asked for.
#include <gtest/gtest.h>

#include <numeric>
#include <string>
#include <vector>

#include "tests/index/print_fixture.h"
#include "tests/support/script_keys.h"

namespace torv::testing {
namespace {

using namespace script_keys;

namespace pos = option_position;

// 240 persons with one reference each, printed from page 37 to page 41 with an inside margin of 7
// and an outside margin of 2, to a printer destination that is a file.
class Pagination : public PrintFixture {
 protected:
  Pagination() {
    for (int i = 1; i <= 240; ++i) {
      int16_t person = db.AddPerson({.given_names = "Person " + std::to_string(i),
                                     .surname = "Smith",
                                     .birth_year = static_cast<int16_t>(1700 + i)});
      db.index.persons.push_back(person);
      db.reference.references.push_back({.person = person, .second_number = int16_t(i)});
    }
    db.index.raw_key_codes = {1, 2};
    suite.PrinterParams[3] = "\n";  // the printer's line end
    Byte(pos::kNW, 30);
    Flag(pos::kID, true);
    Flag(pos::kSX, false);
    Flag(pos::kBD, true);
    Flag(pos::kDD, false);
    Flag(pos::kRL, false);
    Flag(pos::kOY, false);
    Flag(pos::kPN, true);
    Int16(pos::kPW, 80);
    Byte(pos::kIMG, 7);
    Byte(pos::kOMG, 2);
    Int16(pos::kFP, 37);
  }

  // Printer output; `range` answers the odd/even question, then the start question follows.
  std::string PrintPages(std::string_view range, std::initializer_list<Key> start) {
    console.Type("2");
    console.Type(range);
    console.Press(start);
    console.Press({kEnterKey});  // END of REPORT...
    EXPECT_EQ(Print(), EntryPoint::kMainKeyLoop);
    EXPECT_EQ(console.KeysLeft(), 0u);
    return Written("PRINTER.OUT");
  }

  static std::string Join(const std::vector<std::string>& pages, int from, int step) {
    std::string joined;
    for (size_t i = from; i < pages.size(); i += step) joined += pages[i];
    return joined;
  }
};

TEST_F(Pagination, WorkedExampleOfOddAndEvenPages) {
  std::string report = PrintPages("1", {Key{'Y', false}});
  std::vector<std::string> pages = Pages(report);
  ASSERT_EQ(pages.size(), 6u);  // pages 37 to 41, and nothing after the last form feed
  EXPECT_EQ(pages.back(), "");
  ExpectGolden("pages_37_to_41.txt", report);
}

TEST_F(Pagination, OddPagesOnlyAreThoseOfTheFullPrint) {
  std::vector<std::string> full = Pages(PrintPages("1", {Key{'Y', false}}));
  files.files().clear();
  NewConsole();
  std::string odd = PrintPages("2", {Key{'Y', false}});
  EXPECT_EQ(odd, Join(full, 0, 2));  // pages 37, 39, 41
}

TEST_F(Pagination, FirstPageFortySkipsTheEarlierPagesSilently) {
  std::vector<std::string> full = Pages(PrintPages("1", {Key{'Y', false}}));
  files.files().clear();
  NewConsole();
  std::string from_40 =
      PrintPages("1", {Key{'N', false}, kCtrlEndKey, Key{'4', false}, Key{'0', false}, kEnterKey});
  EXPECT_EQ(from_40, Join(full, 3, 1));  // pages 40 and 41
}

TEST_F(Pagination, WithoutPageNumbers) {
  Flag(pos::kPN, false);
  ExpectGolden("pages_without_numbers.txt", PrintPages("1", {Key{'Y', false}}));
}

std::vector<size_t> LinesPerPage(const std::string& report, size_t page_lines) {
  std::vector<size_t> counts;
  size_t lines = 0;
  for (char c : report) {
    if (c != '\n') continue;
    if (++lines == page_lines) {
      counts.push_back(lines);
      lines = 0;
    }
  }
  if (lines != 0) counts.push_back(lines);
  return counts;
}

TEST_F(Pagination, NoBottomLinesLeaveNoRoomForTheEject) {
  options.working[pos::kBB - 1] = '0';
  std::string report = PrintPages("1", {Key{'Y', false}});
  EXPECT_EQ(report.find('\f'), std::string::npos);
  std::vector<size_t> counts = LinesPerPage(report, 66);
  EXPECT_EQ(counts, std::vector<size_t>(counts.size(), 66));
  EXPECT_EQ(counts.size(), 5u);
}

TEST_F(Pagination, EmptyEjectTextFillsEachPageWithBlankLines) {
  suite.PrinterParams[4] = "";
  std::string report = PrintPages("1", {Key{'Y', false}});
  EXPECT_EQ(report.find('\f'), std::string::npos);
  std::vector<size_t> counts = LinesPerPage(report, 66);
  EXPECT_EQ(counts, std::vector<size_t>(5, 66));
}

TEST_F(Pagination, EjectTextWithStopWaitsAtTheTopOfEachPrinterPage) {
  suite.PrinterParams[4] = "\f\xFEXYZ";
  console.Type("21Y");
  for (int page = 38; page <= 42; ++page) console.Press({Key{' ', false}});
  console.Press({kEnterKey});
  EXPECT_EQ(Print(), EntryPoint::kMainKeyLoop);
  EXPECT_EQ(console.KeysLeft(), 0u);
  std::string report = Written("PRINTER.OUT");
  EXPECT_EQ(report.find("XYZ"), std::string::npos);
  EXPECT_EQ(Pages(report).size(), 6u);
  int waits = 0;
  for (const std::string& row : console.messages_at_wait) {
    waits += row.find("Waiting at Top of page") != std::string::npos;
  }
  EXPECT_EQ(waits, 5);
  EXPECT_NE(console.messages_at_wait[3].find("Waiting at Top of page 38 ..."), std::string::npos);
}

TEST_F(Pagination, EjectTextWithStopDoesNotWaitForAFile) {
  suite.PrinterParams[4] = "\f\xFEXYZ";
  console.Type("3");
  console.Press({kEnterKey});  // INDEX.TXT, the report file name as it stands
  console.Type("1Y");
  console.Press({kEnterKey});  // END of REPORT...
  EXPECT_EQ(Print(), EntryPoint::kMainKeyLoop);
  EXPECT_EQ(console.KeysLeft(), 0u);
  std::string report = Written("INDEX.TXT");
  EXPECT_EQ(report.find("XYZ"), std::string::npos);
  EXPECT_EQ(Pages(report).size(), 6u);
}

}  // namespace
}  // namespace torv::testing
