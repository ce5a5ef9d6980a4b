#include "batch/batch_print.h"

#include <gtest/gtest.h>

#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "batch/batch_print_dialog.h"
#include "html/web_index.h"
#include "platform/calendar_day.h"
#include "session/text_fields.h"
#include "settings/index_options.h"
#include "tests/index/print_fixture.h"
#include "tests/support/test_suite_state.h"
#include "tools/dbwriter/database_writer.h"

namespace torv::testing {
namespace {

namespace pos = option_position;

constexpr const char* kStandardOutput = "standard output";

std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines;
  size_t start = 0;
  for (size_t end; (end = text.find('\n', start)) != std::string::npos; start = end + 1) {
    lines.push_back(text.substr(start, end - start));
  }
  return lines;
}

// A run from a script on memory files and printer ports, with the block and the options of the
// F5 task's tests; standard output is the memory file "standard output". Two persons in an
// ancestor report whose last page is 4, and the options of the F5 test that wrote the golden
// order_name_birth.txt, whose first page 5 the main screen makes from that last page.
class BatchPrint : public ::testing::Test {
 protected:
  BatchPrint() {
    suite = TestSuiteState();
    suite.PrinterParams[4] = "\f";
    dbwriter::SetFileNames(suite);
    suite.FileNames[slot::kPrinterDestination] = "PRINTER.OUT   ";
    AddAnnAndTomLee(db, {1, 2, 3});
    db.reference.last_page = 4;
    options = DefaultOptionRecord(80);
    Byte(pos::kNW, 20);
    Flag(pos::kSX, true);
    Byte(pos::kIMG, 0);
  }

  void Flag(int position, bool on) { options[position - 1] = on ? 'Y' : 'N'; }
  void Byte(int position, int value) { options[position - 1] = static_cast<uint8_t>(value); }

  // The database's files, kept as they are by the runs that follow, for a test that damages them.
  void WriteDatabase() {
    dbwriter::AddToMemory(files, dbwriter::Encode(db));
    keep_files_ = true;
  }
  // Writes the database's files (unless WriteDatabase kept them), puts the options into the
  // block's shared copy and runs the command on a copy of the block.
  int Run(const std::vector<std::string>& words) {
    if (!keep_files_) dbwriter::AddToMemory(files, dbwriter::Encode(db));
    suite.ProgramOptions[kIndexOptionsSlot] = std::string(options.begin(), options.end());
    std::string fault;
    std::optional<PrintArguments> arguments = ParsePrintArguments(words, &fault);
    EXPECT_TRUE(arguments) << fault;
    if (!arguments) return -1;
    err.str("");
    SuiteState block = suite;
    auto standard_output = [this] {
      std::unique_ptr<OutputStream> stream;
      EXPECT_TRUE(files.CreateOutput(kStandardOutput, &stream).ok());
      return stream;
    };
    return RunBatchPrint(*arguments, block, {files, ports, standard_output, err});
  }
  bool Written(const std::string& name) { return files.files().count(name) != 0; }
  std::string File(const std::string& name) { return Written(name) ? files.files()[name] : ""; }

  MemoryFileSystem files;
  MemoryPrinterPorts ports;
  SuiteState suite;
  OptionRecord options;
  dbwriter::Database db;
  std::ostringstream err;

 private:
  bool keep_files_ = false;
};

// The report file's name goes whole into the run's block, however long it is.
TEST_F(BatchPrint, WritesWhatF5WritesForTheSameAnswersAndSaysWhatItPrinted) {
  const std::string name = "reports/index-of-the-ancestor-report.txt";
  EXPECT_EQ(Run({"--labels", "reference", "--to", name}), kExitPrinted);
  ExpectGolden("order_name_birth.txt", File(name));
  EXPECT_EQ(err.str(), "torvridx: 2 persons, 2 references, 1 page written to " + name + "\n");
  EXPECT_FALSE(Written("INDEX.TXT"));
}

// What the print server's client answered names the job at the end of the summary.
TEST_F(BatchPrint, ThePrintServersAnswerEndsTheSummary) {
  ports.port("LPT1:").receipt = "request id is office-12 (1 file(s))";
  EXPECT_EQ(Run({"--labels", "reference", "--to", "LPT1:"}), kExitPrinted);
  EXPECT_EQ(err.str(),
            "torvridx: 2 persons, 2 references, 1 page written to LPT1: (request id is office-12 "
            "(1 file(s)))\n");
}

// The client's answer is its own output, which could hold anything.
TEST_F(BatchPrint, APrintServersAnswerWithControlBytesIsShownEscaped) {
  ports.port("LPT1:").receipt = "request id is \x1b]2;x\x07";
  EXPECT_EQ(Run({"--labels", "reference", "--to", "LPT1:"}), kExitPrinted);
  EXPECT_EQ(err.str(),
            "torvridx: 2 persons, 2 references, 1 page written to LPT1: (request id is "
            "\\x1b]2;x\\x07)\n");
}

// The screen's lines are the report's lines cut to 79 columns, each ended by a blank and a line
// feed, without the carriage return that places the cursor and without the last page's foot.
TEST_F(BatchPrint, TheScreenGoesToStandardOutputAsItsLines) {
  ASSERT_EQ(Run({"--labels", "reference", "--to", "INDEX.TXT"}), kExitPrinted);
  std::vector<std::string> report = Lines(File("INDEX.TXT"));
  ASSERT_EQ(Run({"--labels", "reference", "--to", "SCRN:"}), kExitPrinted);
  std::string out = File(kStandardOutput);
  std::vector<std::string> screen = Lines(out);
  ASSERT_GE(screen.size(), 9u);
  ASSERT_LT(screen.size(), report.size());
  for (size_t i = 0; i < screen.size(); ++i) {
    EXPECT_EQ(screen[i], report[i].substr(0, 79) + " ") << "line " << i + 1;
  }
  EXPECT_EQ(out.size(), out.rfind('\n') + 1);
  EXPECT_EQ(err.str(), "torvridx: 2 persons, 2 references, 1 page written to standard output\n");
}

// On forms of 12 lines each person has a page; the screen's last page gets no foot.
TEST_F(BatchPrint, TheScreensLastPageCountsAsWritten) {
  suite.PrinterParams[0][3] = 12;
  EXPECT_EQ(Run({"--labels", "reference", "--to", "INDEX.TXT"}), kExitPrinted);
  EXPECT_EQ(err.str(), "torvridx: 2 persons, 2 references, 2 pages written to INDEX.TXT\n");
  EXPECT_EQ(Run({"--labels", "reference", "--to", "SCRN:"}), kExitPrinted);
  EXPECT_EQ(err.str(), "torvridx: 2 persons, 2 references, 2 pages written to standard output\n");
}

// The message names the file, in its text or in the reason after it, which the message line
// has no room for.
TEST_F(BatchPrint, AFailedCheckTellsItsMessageWithTheFileAndTheReasonAndWritesNothing) {
  struct {
    const char* why;
    std::function<void(MemoryFileSystem&)> damage;
    DataMessage message;
    std::string reason;
  } cases[] = {
      {"no NAME file", [](MemoryFileSystem& fs) { fs.files().erase("SAMPLE.NAM"); },
       DataMessage::kNameUnableToOpen, " (file SAMPLE.NAM does not exist)"},
      {"an INDEX file of another kind",
       [](MemoryFileSystem& fs) { dbwriter::PutByte(fs.files()["SAMPLE.NDX"], 0, 'Q'); },
       DataMessage::kIndexInvalid, " (SAMPLE.NDX)"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.why);
    files.files().clear();
    WriteDatabase();
    c.damage(files);
    EXPECT_EQ(Run({"--labels", "reference"}), kExitNotPrinted);
    EXPECT_EQ(err.str(), "torvridx: " + DataMessageText(suite, c.message) + c.reason + "\n");
    EXPECT_FALSE(Written("PRINTER.OUT"));
  }
}

// Standard error is raw: the name's Esc bytes would clear and recolour the user's terminal.
TEST_F(BatchPrint, AFileNameWithEscapesCannotClearTheTerminal) {
  suite.FileNames[slot::kNameFile] = "\x1b[2J\x1b[31mNAME.DAT";
  EXPECT_EQ(Run({"--labels", "reference"}), kExitNotPrinted);
  EXPECT_EQ(err.str(),
            "torvridx: Unable to open file \\x1b[2J\\x1b[31mNAME.DAT... (file "
            "\\x1b[2J\\x1b[31mNAME.DAT does not exist)\n");
}

// A report file name given with --to, and what a printer command said about its failure.
TEST_F(BatchPrint, AnOutputNameWithControlBytesIsShownEscaped) {
  files.failing()["IN\x1b]0;DEX.TXT"] = true;
  files.files()["IN\x1b]0;DEX.TXT"] = "";
  EXPECT_EQ(Run({"--labels", "reference", "--to", "IN\x1b]0;DEX.TXT"}), kExitNotPrinted);
  EXPECT_EQ(err.str().find('\x1b'), std::string::npos) << err.str();
  EXPECT_NE(err.str().find("IN\\x1b]0;DEX.TXT"), std::string::npos) << err.str();
}

// The page width question: "continue" widens the page; --fit answers "N" and tells why.
TEST_F(BatchPrint, APageTooNarrowIsWidenedUnlessFitIsGiven) {
  StoreRecordInt16(options, pos::kPW, 60);
  EXPECT_EQ(Run({"--labels", "reference", "--to", "INDEX.TXT"}), kExitPrinted);
  std::vector<std::string> lines = Lines(File("INDEX.TXT"));
  ASSERT_GE(lines.size(), 8u);
  EXPECT_GT(lines[7].size(), 60u) << lines[7];

  files.files().erase("INDEX.TXT");
  EXPECT_EQ(Run({"--labels", "reference", "--to", "INDEX.TXT", "--fit"}), kExitNotPrinted);
  EXPECT_EQ(err.str(), "torvridx: Page Width is 60 but 64 is required...Continue? No (--fit)\n");
  EXPECT_EQ(File("INDEX.TXT"), "");
}

// The relationship question is asked when the options show labels, unless the report is a
// family group report: only then is --labels needed, and before anything is opened.
TEST_F(BatchPrint, LabelsAreNeededOnlyWhereF5AsksForThem) {
  EXPECT_EQ(Run({"--to", "INDEX.TXT"}), kExitBadArguments);
  EXPECT_EQ(err.str(),
            "torvridx: the index shows relationship labels: give --labels relative or --labels "
            "reference\nTry 'torvridx print --help'.\n");
  EXPECT_FALSE(Written("INDEX.TXT"));

  Flag(pos::kRL, false);
  EXPECT_EQ(Run({"--to", "INDEX.TXT"}), kExitPrinted) << err.str();

  Flag(pos::kRL, true);
  db.reference.report_type = 5;
  db.relative.lines = {{.groups = {{.generation = -1, .member_RIDs = {1}}}}};
  EXPECT_EQ(Run({"--to", "INDEX.TXT"}), kExitPrinted) << err.str();
  EXPECT_NE(File("INDEX.TXT").find("Mother"), std::string::npos);
}

// A destination that cannot be opened is told with the machine's reason, and not asked again.
TEST_F(BatchPrint, ADestinationThatCannotBeOpenedIsToldOnce) {
  files.failing()["nodir/x.txt"] = true;
  EXPECT_EQ(Run({"--labels", "reference", "--to", "nodir/x.txt"}), kExitNotPrinted);
  EXPECT_EQ(err.str(),
            "torvridx: Unable to open file nodir/x.txt... (nodir/x.txt: cannot create)\n");
  ports.port("LPT2:").refuses_open = true;
  EXPECT_EQ(Run({"--labels", "reference", "--to", "LPT2:"}), kExitNotPrinted);
  EXPECT_EQ(err.str().substr(0, 41), "torvridx: Unable to open file LPT2:... (L");
}

// A write error or a spooler's failed end is told once, and the run fails with it.
TEST_F(BatchPrint, AFailedWriteOrCloseIsToldOnceAndFailsTheRun) {
  ports.port("LPT1:").failing_writes = {1};
  EXPECT_EQ(Run({"--labels", "reference", "--to", "LPT1:"}), kExitNotPrinted);
  EXPECT_EQ(Lines(err.str()).size(), 1u) << err.str();
  EXPECT_EQ(err.str().substr(0, 35), "torvridx: Error writing to LPT1:...");
  ports.port("LPT1:") = {};
  ports.port("LPT1:").close_status = Status::IoError("lp: exit status 1");
  EXPECT_EQ(Run({"--labels", "reference", "--to", "LPT1:"}), kExitNotPrinted);
  EXPECT_EQ(err.str(), "torvridx: Error writing to LPT1:... (lp: exit status 1)\n");
}

// A report file named as one of the suite's own files would replace it: the database's five
// files, the printer setup table and the option file are refused, and stay as they were.
TEST_F(BatchPrint, AReportFileNamedAsADatabaseFileIsRefusedAndTheFileKept) {
  WriteDatabase();
  files.files()["TORVRIDX.OPT"] = "options";
  for (int file_slot : {slot::kNameFile, slot::kMiscFile, slot::kIndexFile, slot::kReferenceFile,
                        slot::kRelativeFile, slot::kPrinterSetupTable, -1}) {
    std::string name = file_slot < 0 ? "TORVRIDX.OPT" : TrimmedName(suite.FileName(file_slot));
    SCOPED_TRACE(name);
    bool existed = Written(name);
    std::string before = File(name);
    EXPECT_EQ(Run({"--labels", "reference", "--to", name}), kExitNotPrinted);
    EXPECT_NE(err.str().find("a file of the database"), std::string::npos) << err.str();
    EXPECT_EQ(Written(name), existed);
    EXPECT_EQ(File(name), before);
  }
}

// The index's only page is 5, the page after the report's last.
TEST_F(BatchPrint, FromPastTheLastPageSaysWhichPagesTheIndexHas) {
  EXPECT_EQ(Run({"--labels", "reference", "--to", "LPT1:", "--from", "5"}), kExitPrinted);
  EXPECT_EQ(Run({"--labels", "reference", "--to", "LPT1:", "--from", "99"}), kExitNotPrinted);
  EXPECT_EQ(err.str(), "torvridx: no page of the index is at or after page 99 (it has page 5)\n");

  suite.PrinterParams[0][3] = 12;  // a page for each person: pages 5 and 6
  EXPECT_EQ(Run({"--labels", "reference", "--to", "LPT1:", "--from", "7"}), kExitNotPrinted);
  EXPECT_EQ(err.str(), "torvridx: no page of the index is at or after page 7 (it has pages 5-6)\n");
}

// Forms of 40 columns for a page of 80: the lines are cut to the forms, which is said.
TEST_F(BatchPrint, LinesCutToTheFormsAreToldUnlessFitRefusesTheRun) {
  suite.PrinterParams[0][2] = 40;
  EXPECT_EQ(Run({"--labels", "reference", "--to", "LPT1:"}), kExitPrinted);
  EXPECT_EQ(Lines(err.str()).front(),
            "torvridx: lines are cut: the index needs 80 columns, the forms have 40; --fit "
            "refuses such a run");
  EXPECT_EQ(Run({"--labels", "reference", "--to", "LPT1:", "--fit"}), kExitNotPrinted);
  EXPECT_EQ(err.str(), "torvridx: Forms Width is 40 but 80 is required...(Continue)? No (--fit)\n");
}

TEST(BatchPrintDialog, AStalledPrinterIsGivenUpAfterAMinute) {
  PrintArguments arguments;
  SuiteState suite;
  MemoryFileSystem files;
  MemoryPrinterPorts ports;
  PrintContext context(files, ports, suite);
  Destination destination = DestinationNamed(context, "LPT1:");
  std::ostringstream err;
  BatchPrintDialog dialog(arguments, destination, err);
  EXPECT_TRUE(dialog.KeepWaitingForPrinter(kPrinterGiveUpMs - 100));
  EXPECT_EQ(err.str(), "");
  EXPECT_FALSE(dialog.KeepWaitingForPrinter(kPrinterGiveUpMs));
  EXPECT_EQ(err.str(), "torvridx: Error writing to LPT1:... (it has taken nothing for 60 s)\n");
}

}  // namespace
}  // namespace torv::testing

namespace torv::testing {
namespace {

// The book: a PDF file whose summary counts the book's pages; the old file stays when the book
// cannot be made; a target that is not a PDF file is a usage error.
TEST_F(BatchPrint, TheBookIsAPdfFileOfItsOwnPages) {
  EXPECT_EQ(Run({"--labels", "reference", "--style", "book", "--paper", "a5", "--to", "BOOK.PDF"}),
            kExitPrinted);
  EXPECT_EQ(File("BOOK.PDF").substr(0, 5), "%PDF-");
  // The first page number 5 is odd: the book opens on it and has that one page.
  EXPECT_EQ(err.str(), "torvridx: 2 persons, 2 references, 1 page written to BOOK.PDF\n");

  std::string book = File("BOOK.PDF");
  struct {
    std::vector<std::string> words;
    int exit;
    const char* told;
  } refused[] = {
      {{"--style", "book", "--to", "INDEX.TXT"}, kExitBadArguments,
       "torvridx: --style book writes a PDF file: give --to NAME.pdf\n"
       "Try 'torvridx print --help'.\n"},
      {{"--style", "book", "--to", "SCRN:"}, kExitBadArguments,
       "torvridx: --style book writes a PDF file: give --to NAME.pdf\n"
       "Try 'torvridx print --help'.\n"},
      {{"--style", "book", "--headnote", "NOTE.TXT", "--to", "BOOK.PDF"}, kExitNotPrinted,
       "torvridx: the headnote cannot be read: "},
      {{"--style", "book", "--font", "No Such Family", "--to", "BOOK.PDF"}, kExitNotPrinted,
       "torvridx: the font family \"No Such Family\" is not installed"},
  };
  for (const auto& r : refused) {
    std::vector<std::string> words = {"--labels", "reference"};
    words.insert(words.end(), r.words.begin(), r.words.end());
    EXPECT_EQ(Run(words), r.exit) << r.told;
    EXPECT_EQ(err.str().substr(0, std::string(r.told).size()), r.told);
    EXPECT_EQ(File("BOOK.PDF"), book);
    EXPECT_FALSE(Written("INDEX.TXT"));
  }
}

// TORVBOOK.OPT sets the book as the command's options do, and they override it; a file with a
// bad line is told with its line and prints nothing.
TEST_F(BatchPrint, TheBookTakesTorvbookOptAndTheOptionsOverrideIt) {
  auto media_box = [](const std::string& pdf) {
    size_t at = pdf.find("/MediaBox [");
    return at == std::string::npos ? std::string() : pdf.substr(at, pdf.find(']', at) - at + 1);
  };
  files.files()["TORVBOOK.OPT"] = "# the sample's book\npaper = a5\ncolumns = 1\n";
  ASSERT_EQ(Run({"--labels", "reference", "--style", "book", "--to", "BOOK.PDF"}), kExitPrinted);
  EXPECT_EQ(media_box(File("BOOK.PDF")), "/MediaBox [ 0 0 419.527559 595.275591 ]");
  ASSERT_EQ(
      Run({"--labels", "reference", "--style", "book", "--paper", "letter", "--to", "BOOK.PDF"}),
      kExitPrinted);
  EXPECT_EQ(media_box(File("BOOK.PDF")), "/MediaBox [ 0 0 612 792 ]");

  files.files()["TORVBOOK.OPT"] = "paper = a5\ncolumns = 4\n";
  EXPECT_EQ(Run({"--labels", "reference", "--style", "book", "--to", "OTHER.PDF"}),
            kExitNotPrinted);
  EXPECT_EQ(err.str(),
            "torvridx: TORVBOOK.OPT, line 2: bad value for columns: \"4\" (1, 2 or 3)\n");
  EXPECT_FALSE(Written("OTHER.PDF"));
  // The text index does not read it.
  EXPECT_EQ(Run({"--labels", "reference", "--to", "INDEX.TXT"}), kExitPrinted);
}

// The book lays out its own columns: --fit asks nothing of it and is left aside with a note.
TEST_F(BatchPrint, FitIsLeftAsideForTheBookWithANote) {
  StoreRecordInt16(options, pos::kPW, 60);  // too narrow: --fit refuses the pages
  ASSERT_EQ(Run({"--labels", "reference", "--fit", "--style", "book", "--to", "BOOK.PDF"}),
            kExitPrinted);
  EXPECT_EQ(err.str(),
            "torvridx: --fit is left aside: the book lays out its own columns\n"
            "torvridx: 2 persons, 2 references, 1 page written to BOOK.PDF\n");
}

}  // namespace
}  // namespace torv::testing

namespace torv::testing {
namespace {

// The web index: a folder of pages in place of the old one, which the program made; anything
// else of that name, and a destination that is no folder, is refused and left as it was.
class WebIndexPrint : public BatchPrint {
 protected:
  // Tom was born ten years ago and has no death: he may be living. Ann died.
  WebIndexPrint() { db.persons[1].birth_year = static_cast<int16_t>(Today().year - 10); }
  std::string Page(const std::string& name) { return File("site/" + name); }
};

TEST_F(WebIndexPrint, IsAFolderOfPagesThatHidesTheLiving) {
  ASSERT_EQ(Run({"--labels", "reference", "--style", "html", "--to", "site"}), kExitPrinted);
  EXPECT_EQ(err.str(), "torvridx: 2 persons, 2 references, 2 pages written to site\n");
  EXPECT_NE(Page("index.css"), "");
  EXPECT_EQ(Page(".torvridx-web-index"), std::string(kWebMarkerText));
  EXPECT_NE(Page("index.html").find("<a href=\"l.html#s-lee\">Lee</a>"), std::string::npos);
  EXPECT_NE(Page("l.html").find("<span class=\"given\">Ann</span>"), std::string::npos);
  EXPECT_NE(Page("l.html").find("<span class=\"given\">Living</span>"), std::string::npos);
  EXPECT_EQ(Page("l.html").find("Tom"), std::string::npos);

  ASSERT_EQ(Run({"--labels", "reference", "--style", "html", "--living", "show", "--title",
                 "The Lees & theirs", "--headnote", "none", "--to", "site"}),
            kExitPrinted);
  EXPECT_NE(Page("l.html").find("<span class=\"given\">Tom</span>"), std::string::npos);
  EXPECT_NE(Page("index.html").find("<h1>The Lees &amp; theirs</h1>"), std::string::npos);
  EXPECT_NE(Page("index.html").find("Every person is shown in full"), std::string::npos);
  EXPECT_EQ(Page("index.html").find("This index lists"), std::string::npos);
}

// TORVBOOK.OPT's title, headnote and filing apply to the web index too, the options over them;
// the book's pages' settings in it are no matter to the web.
TEST_F(WebIndexPrint, TakesTheBooksTitleAndFilingFromTorvbookOptAndTheOptions) {
  files.files()["TORVBOOK.OPT"] = "title = From the file\nmac = yes\ncolumns = 3\n";
  ASSERT_EQ(Run({"--labels", "reference", "--style", "html", "--filing", "letter", "--to", "site"}),
            kExitPrinted);
  const std::string home = Page("index.html");
  EXPECT_NE(home.find("<h1>From the file</h1>"), std::string::npos);
  EXPECT_NE(home.find("filed as if spelled Mac"), std::string::npos);
  EXPECT_NE(home.find("filed letter by letter"), std::string::npos);
  ASSERT_EQ(Run({"--labels", "reference", "--style", "html", "--title", "Given", "--to", "site"}),
            kExitPrinted);
  EXPECT_NE(Page("index.html").find("<h1>Given</h1>"), std::string::npos);
}

TEST_F(WebIndexPrint, AnythingButItsOwnFolderIsRefusedAndKept) {
  files.files()["theirs/notes.txt"] = "keep";
  struct {
    std::vector<std::string> words;
    int exit;
    const char* told;
  } refused[] = {
      {{"--to", "SCRN:"},
       kExitBadArguments,
       "torvridx: --style html writes a folder of web pages: give --to FOLDER\n"},
      {{"--to", "LPT1:"},
       kExitBadArguments,
       "torvridx: --style html writes a folder of web pages: give --to FOLDER\n"},
      {{"--to", "theirs"},
       kExitNotPrinted,
       "torvridx: theirs: not a folder of web pages this program made"},
      {{"--to", "SAMPLE.NAM"}, kExitNotPrinted, "torvridx: Unable to open"},
  };
  for (const auto& r : refused) {
    std::vector<std::string> words = {"--labels", "reference", "--style", "html"};
    words.insert(words.end(), r.words.begin(), r.words.end());
    EXPECT_EQ(Run(words), r.exit) << r.told;
    EXPECT_EQ(err.str().substr(0, std::string(r.told).size()), r.told) << err.str();
  }
  EXPECT_EQ(files.files()["theirs/notes.txt"], "keep");
  EXPECT_EQ(files.files().count("theirs/index.html"), 0u);
}

// Mary, born Ashworth, married to Tom, may be living: her own surname stays off the pages as her
// given names do, neither in parentheses nor as a see line under Ashworth that leads to her.
TEST_F(WebIndexPrint, ALivingWifesOwnSurnameIsOnNoPage) {
  int16_t mary = db.AddPerson({.given_names = "Mary",
                               .surname = "Ashworth",
                               .sex = 'F',
                               .birth_year = static_cast<int16_t>(Today().year - 12)});
  db.AddMarriage(2, mary);
  db.index.MarriedNameFlag = true;
  db.index.persons.push_back(mary);
  db.reference.references.push_back({.person = mary, .second_number = 3});
  ASSERT_EQ(Run({"--labels", "reference", "--style", "html", "--to", "site"}), kExitPrinted);
  for (const auto& [name, bytes] : files.files()) {
    if (name.starts_with("site/")) {
      EXPECT_EQ(bytes.find("Ashworth"), std::string::npos) << name;
    }
  }
  EXPECT_NE(Page("l.html").find("<span class=\"given\">Living</span>"), std::string::npos);
  ASSERT_EQ(Run({"--labels", "reference", "--style", "html", "--living", "show", "--to", "site"}),
            kExitPrinted);
  EXPECT_NE(Page("a.html").find("<span class=\"given\">Mary</span>, <i>see</i>"), std::string::npos)
      << Page("a.html");
}

// Abe and Zed may be living, Max died: where a hidden line stands tells nothing of the names it
// hides (Abe before Max, Zed after him), whether the line shows "Living" or the initials.
TEST_F(WebIndexPrint, WhereAHiddenLineStandsTellsNothingOfItsNames) {
  int16_t young = static_cast<int16_t>(Today().year - 20);
  for (const char* given : {"Abe", "Max", "Zed"}) {
    int16_t person = db.AddPerson({.given_names = given,
                                   .surname = "Moss",
                                   .birth_year = given[0] == 'M' ? int16_t{1850} : young,
                                   .death_year = given[0] == 'M' ? int16_t{1920} : int16_t{0},
                                   .date_marks = given[0] == 'M' ? dbwriter::kDeathMarkHigh
                                                                 : uint8_t{0}});
    db.index.persons.push_back(person);
    db.reference.references.push_back({.person = person, .second_number = 3});
  }
  struct {
    const char* living;
    std::vector<std::string> order;
  } cases[] = {{"hide", {"Living", "Living", "Max"}}, {"initials", {"A.", "Max", "Z."}}};
  for (const auto& c : cases) {
    ASSERT_EQ(Run({"--labels", "reference", "--style", "html", "--living", c.living, "--to",
                   "site"}),
              kExitPrinted);
    const std::string page = Page("m.html");
    std::vector<std::string> order;
    const std::string given = "<span class=\"given\">";
    for (size_t at = page.find(given); at != std::string::npos; at = page.find(given, at + 1)) {
      size_t start = at + given.size();
      order.push_back(page.substr(start, page.find('<', start) - start));
    }
    EXPECT_EQ(order, c.order) << c.living;
  }
}

TEST_F(WebIndexPrint, AFolderThatCannotBeWrittenLeavesTheOldOneWhole) {
  ASSERT_EQ(Run({"--labels", "reference", "--style", "html", "--to", "site"}), kExitPrinted);
  std::map<std::string, std::string> old = files.files();
  files.failing()["site"] = true;
  EXPECT_EQ(Run({"--labels", "reference", "--style", "html", "--living", "show", "--to", "site"}),
            kExitNotPrinted);
  EXPECT_EQ(files.files(), old);
}

}  // namespace
}  // namespace torv::testing
