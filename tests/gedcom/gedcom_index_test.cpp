// The printed indexes of reports about persons of the two public trees, imported by torvgedcom's
// library and printed by torvridx-headless to a report file. The expected names, dates and
// places are read from the GEDCOM text.
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/cp437.h"
#include "platform/file_system.h"
#include "settings/index_options.h"
#include "tests/gedcom/tree_files.h"
#include "tests/program/headless_harness.h"
#include "tests/support/split_text.h"
#include "tests/support/wide_options.h"
#include "tools/dbwriter/database_writer.h"
#include "tools/gedcom_import/gedcom_import.h"
#include "tools/gedcom_import/name_collator.h"
#include "tools/stand_ins/default_state.h"

namespace torv::testing {
namespace {

namespace pos = option_position;
using gedcom::ReportKind;

constexpr int kFormsLength = 66;       // the default block's forms
constexpr int kLinesBeforeEject = 63;  // the page-number line stands at 66 - BB (3)
constexpr size_t kTextWidth = 132;     // PW 132 without margins

// One printed index, read back page by page and entry by entry.
struct ParsedIndex {
  struct Entry {
    std::string line;                     // the entry's first line
    std::vector<std::string> references;  // the first one and the "Other REF:" ones, in order
  };
  std::string heading;
  std::vector<Entry> entries;
};

std::string Trimmed(std::string_view text) {
  size_t first = text.find_first_not_of(' ');
  if (first == std::string_view::npos) return "";
  size_t last = text.find_last_not_of(' ');
  return std::string(text.substr(first, last - first + 1));
}

// Runs of blanks made single, none at the ends: the entry's columns as words.
std::string Words(std::string_view text) {
  std::string words;
  for (char c : Trimmed(text)) {
    if (c != ' ' || words.back() != ' ') words += c;
  }
  return words;
}


// Checks the page structure while reading: every page is 63 lines ended by CR LF and a form feed,
// two blank lines, on the first page the product name, the title and a blank line, then the
// column heading and a blank line, and at its foot a blank line and the page number line; the
// page numbers run on from first_page.
ParsedIndex ParseIndex(const std::string& text, const std::string& title, int first_page,
                       size_t reference_width, size_t text_width = kTextWidth) {
  ParsedIndex index;
  std::vector<std::string> pages = SplitText(text, "\f");
  EXPECT_EQ(pages.back(), "") << "the last page ends with its form feed";
  pages.pop_back();
  for (size_t p = 0; p < pages.size(); ++p) {
    SCOPED_TRACE("page " + std::to_string(p + 1));
    std::vector<std::string> lines = SplitText(pages[p], "\r\n");
    EXPECT_EQ(lines.back(), "");
    lines.pop_back();
    EXPECT_EQ(lines.size(), static_cast<size_t>(kLinesBeforeEject));
    if (lines.size() != static_cast<size_t>(kLinesBeforeEject)) continue;
    size_t body = 2;
    EXPECT_EQ(Trimmed(lines[0] + lines[1]), "");
    if (p == 0) {
      EXPECT_EQ(Trimmed(lines[2]), "Torvane");
      EXPECT_EQ(Trimmed(lines[3]), title);
      EXPECT_EQ(Trimmed(lines[4]), "");
      body = 5;
      index.heading = lines[5];
    }
    EXPECT_EQ(lines[body], index.heading);
    EXPECT_EQ(Trimmed(lines[body + 1]), "");
    EXPECT_EQ(Trimmed(lines[kLinesBeforeEject - 2]), "");
    EXPECT_EQ(Trimmed(lines.back()), "Page " + std::to_string(first_page + static_cast<int>(p)));
    for (size_t i = body + 2; i < lines.size() - 2; ++i) {
      const std::string& line = lines[i];
      if (Trimmed(line).empty()) continue;
      // Continuation lines begin with "Other REF:" or with a blank; a reference too long for
      // position 17 on may start further left.
      bool other_references = line.rfind("    Other REF:", 0) == 0;
      bool continued = other_references || line[0] == ' ';
      if (continued) {
        EXPECT_LE(line.size(), text_width) << line;
        EXPECT_FALSE(index.entries.empty());
        if (index.entries.empty()) continue;
        for (const std::string& reference :
             SplitText(line.substr(other_references ? 14 : 0), ",")) {
          if (!Trimmed(reference).empty())
            index.entries.back().references.push_back(Trimmed(reference));
        }
        continue;
      }
      EXPECT_EQ(line.size(), text_width) << line;
      size_t end = std::min(line.size(), text_width) - 1;
      index.entries.push_back(
          {line, {Trimmed(line.substr(end - reference_width, reference_width))}});
    }
  }
  return index;
}

// The surname an entry is indexed under (PC bytes): the name up to its comma, none without a
// comma.
std::string IndexedSurname(const std::string& line) {
  size_t comma = line.find(", ");
  size_t end_of_name = line.find("  ");
  if (comma == std::string::npos || comma > end_of_name) return "";
  return line.substr(0, comma);
}

struct PrintedIndex {
  gedcom::ImportResult imported;
  std::string text;  // INDEX.TXT
};

// Prints the index of the database in box to the report file: labels from the RELATIVE file
// (relationship answer "1") or the REFERENCE file ("2"), file output under the default name, from
// the beginning, and the key that "END of REPORT..." waits for.
std::string RunIndex(Sandbox& box, char labels_from) {
  SuiteState state = DefaultSuiteState();
  state.FileNames[0] = "LPT1:         ";
  state.ProgramOptions[4] = WideOptions(/*name_width=*/40, /*page_width=*/132);
  box.SetState(state);
  RunResult run = box.Run(std::string("F5 ") + labels_from + " 3 Enter Y Enter F9");
  EXPECT_EQ(run.exit_status, 0) << run.err;
  EXPECT_EQ(run.other_lines, std::vector<std::string>{"started: torvmenu"});
  return box.ReadFile("INDEX.TXT");
}

// Imports the tree for the report about subject into a sandbox and prints its index. A
// relative_subject other than the report's subject takes the RELATIVE file of that person's
// import.
PrintedIndex PrintIndexOf(const std::string& tree, const std::string& subject, ReportKind report,
                          char labels_from = '2', const std::string& relative_subject = "") {
  PrintedIndex printed;
  Sandbox box;
  std::string text = ReadTree(tree);
  Status status =
      gedcom::ImportGedcom(text, {.subject = subject, .report = report}, &printed.imported);
  EXPECT_TRUE(status.ok()) << status.message();
  dbwriter::DatabaseBytes bytes = printed.imported.bytes;
  if (!relative_subject.empty()) {
    gedcom::ImportResult relatives;
    EXPECT_TRUE(gedcom::ImportGedcom(text, {.subject = relative_subject}, &relatives).ok());
    bytes.relative = relatives.bytes.relative;
  }
  EXPECT_TRUE(dbwriter::WriteToFolder(box.dir(), bytes).ok());
  printed.text = RunIndex(box, labels_from);
  return printed;
}

// Each person of the report has exactly one entry (the INDEX lists everyone once), the
// entries carry all references of the file, and they stand in the collation order of their
// surnames.
void ExpectEveryPersonOnceInSurnameOrder(const PrintedIndex& printed, const ParsedIndex& index) {
  const auto& references = printed.imported.database.reference.references;
  std::vector<int> rids_in_report;
  for (const auto& reference : references) {
    rids_in_report.push_back(*printed.imported.database.persons[reference.person - 1].RID);
  }
  std::sort(rids_in_report.begin(), rids_in_report.end());
  rids_in_report.erase(std::unique(rids_in_report.begin(), rids_in_report.end()),
                       rids_in_report.end());

  size_t rid_column = index.heading.find("  RID  ");  // "RID" stands over the last three digits
  ASSERT_NE(rid_column, std::string::npos);
  std::vector<int> printed_rids;
  size_t printed_references = 0;
  gedcom::NameCollator collator;
  std::string previous_key;
  for (const auto& entry : index.entries) {
    printed_rids.push_back(std::atoi(entry.line.substr(rid_column, 5).c_str()));
    printed_references += entry.references.size();
    std::string key = collator.Key(Cp437TextToUtf8(IndexedSurname(entry.line)));
    EXPECT_LE(previous_key, key) << entry.line;
    previous_key = key;
  }
  std::sort(printed_rids.begin(), printed_rids.end());
  EXPECT_EQ(printed_rids, rids_in_report);
  EXPECT_EQ(printed_references, references.size());
}

// The entry whose words start with `words`; an empty entry, and a failure, when there is none.
ParsedIndex::Entry EntryStarting(const ParsedIndex& index, const std::string& words) {
  for (const auto& entry : index.entries) {
    if (Words(entry.line).rfind(words, 0) == 0) return entry;
  }
  ADD_FAILURE() << "no entry starts with " << words;
  return {};
}

// Queen Victoria's ancestors to generation 14: 96 ancestor numbers held by 76 persons. The
// second number of a reference is the report page, four ancestors a page.
TEST(GedcomIndex, VictoriasAncestorReport) {
  PrintedIndex printed = PrintIndexOf("royal92.ged", "@I1@", ReportKind::kAncestorReport);
  const auto& reference = printed.imported.database.reference;
  ASSERT_EQ(reference.references.size(), 96u);
  ParsedIndex index =
      ParseIndex(printed.text, "Ancestor Report Index", reference.last_page + 1, 11);
  EXPECT_EQ(index.entries.size(), 76u);
  ExpectEveryPersonOnceInSurnameOrder(printed, index);

  struct {
    const char* words;  // name, dates, sex, RID, label and first reference
  } known[] = {
      {"Hanover, Victoria 24 May 1819 22 Jan 1901 F 1 1-01"},
      {"Hanover, Edward Augustus 2 Nov 1767 23 Jan 1820 M 133 Father 2-01"},
      // Her mother's first husband, Emich Karl of Leiningen, has no surname.
      {"Victoria Mary Louisa 17 Aug 1786 16 Mar 1861 F 138 Mother 3-01"},
      {"Hanover, George III 4 Jun 1738 29 Jan 1820 M 130 gFather 4-01"},
  };
  for (const auto& k : known) {
    ParsedIndex::Entry entry = EntryStarting(index, k.words);
    EXPECT_EQ(Words(entry.line), k.words);
  }
  // Catherine of Valois is ancestor 16793 and 16809 of Victoria.
  ParsedIndex::Entry catherine = EntryStarting(index, "Catherine of Valois 27 Oct 1401");
  ASSERT_EQ(catherine.references.size(), 2u);
  EXPECT_EQ(catherine.references[0].substr(0, 6), "16793-");
  EXPECT_EQ(catherine.references[1].substr(0, 6), "16809-");
}

// Prince William's Ancestor CHARTs to generation 52: 31778 chart places of 578 persons, within
// the REFERENCE file's limits.
TEST(GedcomIndex, WilliamsAncestorChartsGiveEveryLineItsChartPlace) {
  PrintedIndex printed = PrintIndexOf("royal92.ged", "@I115@", ReportKind::kAncestorCharts);
  const auto& reference = printed.imported.database.reference;
  ASSERT_EQ(reference.references.size(), 31778u);
  ParsedIndex index = ParseIndex(printed.text, "Ancestor Chart Index", reference.last_page + 1, 23);
  EXPECT_EQ(index.entries.size(), 578u);
  ExpectEveryPersonOnceInSurnameOrder(printed, index);

  ParsedIndex::Entry william =
      EntryStarting(index, "Windsor, William Arthur Philip 21 Jun 1982 M 115 0-1 #1");
  EXPECT_EQ(william.references.size(), 1u);
  EntryStarting(index, "Windsor, Charles Philip Arthur 14 Nov 1948 M 58 Father 0-1 #2");
  // Victoria is ancestor 79 (father, father, then mothers: Alice of Battenberg, Victoria of
  // Hesse, Alice) and 81 (father, mother Elizabeth, George VI, George V, Edward VII).
  ParsedIndex::Entry victoria =
      EntryStarting(index, "Hanover, Victoria 24 May 1819 22 Jan 1901 F 1 g4gMother 4-4 #7");
  EXPECT_EQ(victoria.references, (std::vector<std::string>{"4-4 #7", "4-5 #5"}));
  // Malcolm III Canmore stands on 312 lines up to generation 52.
  ParsedIndex::Entry malcolm = EntryStarting(index, "Malcolm III Canmore");
  EXPECT_EQ(malcolm.references.size(), 312u);
}

// The same charts on a page of 37 columns with only names and references: a chart place a
// continuation line, none of them past the page, and none lost.
TEST(GedcomIndex, WilliamsChartPlacesWrapOnANarrowPage) {
  Sandbox box;
  gedcom::ImportResult imported;
  ASSERT_TRUE(gedcom::ImportGedcom(ReadTree("royal92.ged"),
                                   {.subject = "@I115@", .report = ReportKind::kAncestorCharts},
                                   &imported)
                  .ok());
  ASSERT_TRUE(dbwriter::WriteToFolder(box.dir(), imported.bytes).ok());
  OptionRecord record = DefaultOptionRecord(80);
  for (int position : {pos::kID, pos::kSX, pos::kBD, pos::kDD, pos::kRL}) {
    record[position - 1] = 'N';
  }
  record[pos::kNW - 1] = 10;
  StoreRecordInt16(record, pos::kPW, 37);  // 10 + 23 + 4: the narrowest page that fits
  record[pos::kIMG - 1] = 0;
  record[pos::kOMG - 1] = 0;
  SuiteState state = DefaultSuiteState();
  state.FileNames[0] = "LPT1:         ";
  state.ProgramOptions[4] = std::string(record.begin(), record.end());
  box.SetState(state);
  RunResult run = box.Run("F5 3 Enter Y Enter F9");  // no labels: no relationship question
  EXPECT_EQ(run.exit_status, 0) << run.err;

  ParsedIndex index = ParseIndex(box.ReadFile("INDEX.TXT"), "Ancestor Chart Index",
                                 imported.database.reference.last_page + 1, 23, 37);
  EXPECT_EQ(index.entries.size(), 578u);
  size_t references = 0;
  for (const auto& entry : index.entries) references += entry.references.size();
  EXPECT_EQ(references, 31778u);
}

// Gustaf Smith Sr.'s descendants in the small tree, with each wife under her husband's surname
// and every spouse as a spouse reference beside the descendant's number.
TEST(GedcomIndex, GustafsDescendantReport) {
  PrintedIndex printed = PrintIndexOf("gramps-sample.ged", "@I07@", ReportKind::kDescendantReport);
  const auto& reference = printed.imported.database.reference;
  ParsedIndex index =
      ParseIndex(printed.text, "Descendant Report Index", reference.last_page + 1, 11);
  ExpectEveryPersonOnceInSurnameOrder(printed, index);
  EXPECT_EQ(index.entries.size(), 30u);  // himself, 20 descendants and 9 spouses

  struct {
    const char* words;
  } known[] = {
      {"Smith, Gustaf Sr. 28 Nov 1862 23 Jul 1930! M 7 1-01"},  // BEF. 23 JUL 1930
      {"Smith, Anna Hansdotter 2 Oct 1864 29 Sep 1945 F 8 (sp)1-01"},
      {"Willard, Kirsti Marie Smith 15 Dec 1886 18 Jul 1966 F 9 Daughter 2-01"},
      {"Willard, Edwin ??? 1886? M 16 (sp)2-01"},  // ABT. 1886
      {"Smith, Hans Peter 17 Apr 1904 29 Jan 1977 M 15 Son 8-02"},
      {"Smith, Lillie Harriet Jones 2 May 1910 26 Jun 1990 F 22 (sp)8-02"},  // his two wives
      {"Smith, Jennifer Anderson 5 Nov 1907 29 May 1985 F 21 (sp)8-02"},
      // @IC3a2b1@ is a child of @F02@ only by his own FAMC line, born EST 24 MAY 1961.
      {"Smith, Edwin Michael 24 May 1961? M 1 ggSon"},
      {"Smith, Craig Peter ??? 1966! M 34 ggSon"},  // AFT. 1966
      {"Smith, Amber Marie 12 Apr 1998 F 41 g2gDaughter"},
  };
  for (const auto& k : known) EntryStarting(index, k.words);
}

// Labels from the RELATIVE file: the Descendant Report of Martin Smith (@I05@) indexed with the
// RELATIVE file of his great-great-grandson Edwin Michael (@IC3a2b1@).
TEST(GedcomIndex, RelationshipsFromTheRelativeFileOfAnotherSubject) {
  PrintedIndex printed =
      PrintIndexOf("gramps-sample.ged", "@I05@", ReportKind::kDescendantReport, '1', "@IC3a2b1@");
  const auto& reference = printed.imported.database.reference;
  ParsedIndex index =
      ParseIndex(printed.text, "Descendant Report Index", reference.last_page + 1, 11);
  ExpectEveryPersonOnceInSurnameOrder(printed, index);
  struct {
    const char* name;
    const char* label;
  } known[] = {
      {"Smith, Martin 19 Nov 1830", "g2gFather"},
      {"Smith, Magnes", "ggUncle"},  // Martin's son
      {"Smith, Gustaf Sr.", "ggFather"},
      {"Willard, Kirsti Marie Smith", "gAunt"},  // Gustaf's daughter
      {"Smith, Hjalmar 7 Apr 1895", "gFather"},
      {"Smith, Lloyd", "1C1R"},         // adopted son of Hjalmar's brother Hans Peter
      {"Smith, Marjorie Lee", "Aunt"},  // John Hjalmar's sister
      {"Smith, John Hjalmar", "Father"},
      {"Smith, Marjorie Alice", "Sister"},
      {"Smith, Amber Marie", "Daughter"},
      {"Smith, Lars Peter", "2C1R"},  // grandson of Lloyd
  };
  for (const auto& k : known) {
    ParsedIndex::Entry entry = EntryStarting(index, k.name);
    EXPECT_NE(Words(entry.line).find(std::string(" ") + k.label + " "), std::string::npos)
        << entry.line;
  }
  // Gustaf's wife is Edwin's great-grandmother; Hans Peter's wives are nobody's relatives here.
  ParsedIndex::Entry anna = EntryStarting(index, "Smith, Anna Hansdotter");
  EXPECT_NE(Words(anna.line).find(" F 8 ggMother (sp)"), std::string::npos);
  ParsedIndex::Entry lillie = EntryStarting(index, "Smith, Lillie Harriet Jones");
  EXPECT_NE(Words(lillie.line).find(" F 22 (sp)"), std::string::npos);
}

// James I's descendants over 14 generations: 782 descendants and 433 spouses, 112 of whom are
// descendants too, so 1103 persons.
TEST(GedcomIndex, JamesIsDescendantReportShowsCousinSpousesTwice) {
  PrintedIndex printed = PrintIndexOf("royal92.ged", "@I725@", ReportKind::kDescendantReport);
  const auto& reference = printed.imported.database.reference;
  ParsedIndex index =
      ParseIndex(printed.text, "Descendant Report Index", reference.last_page + 1, 11);
  EXPECT_EQ(index.entries.size(), 1103u);
  ExpectEveryPersonOnceInSurnameOrder(printed, index);

  // Victoria descends from James I through his daughter Elizabeth, eight generations down; her
  // husband Albert is not a descendant and stands beside her number as a spouse.
  ParsedIndex::Entry victoria =
      EntryStarting(index, "Hanover, Victoria 24 May 1819 22 Jan 1901 F 1 g6gDaughter");
  ParsedIndex::Entry albert =
      EntryStarting(index, "Albert Augustus Charles 26 Aug 1819 14 Dec 1861 M 2 (sp)");
  ASSERT_EQ(victoria.references.size(), 1u);
  EXPECT_EQ(albert.references, std::vector<std::string>{"(sp)" + victoria.references[0]});

  // Philip and Elizabeth II both descend from Victoria, eleven generations below James I: he
  // stands as a descendant and beside her number as her husband.
  ParsedIndex::Entry elizabeth = EntryStarting(index, "Mountbatten, Elizabeth II Alexandra Mary");
  ParsedIndex::Entry philip = EntryStarting(index, "Mountbatten, Philip 10 Jun 1921 M 57 g9gSon");
  // Her own surname after the given names is cut at the name column's 47 characters.
  EXPECT_NE(Words(elizabeth.line).find(" Windso 21 Apr 1926 F 52 g9gDaughter "), std::string::npos)
      << elizabeth.line;
  // Each has the own reference and a spouse reference beside the other's number.
  auto own = [](const ParsedIndex::Entry& entry) {
    for (const std::string& text : entry.references) {
      if (text.rfind("(sp)", 0) != 0) return text;
    }
    return std::string("none");
  };
  std::vector<std::string> philips = philip.references, elizabeths = elizabeth.references;
  std::sort(philips.begin(), philips.end());
  std::sort(elizabeths.begin(), elizabeths.end());
  EXPECT_EQ(philips, (std::vector<std::string>{"(sp)" + own(elizabeth), own(philip)}));
  EXPECT_EQ(elizabeths, (std::vector<std::string>{"(sp)" + own(philip), own(elizabeth)}));
}

// The torvgedcom program itself: its usage, its refusals, each naming what is wrong once, and a
// database it writes that the index program reads.
TEST(Torvgedcom, WritesADatabaseThatPrintsOrSaysWhyNot) {
  Sandbox box;
  std::string tree = std::string(TORV_SOURCE_DIR) + "/tests/gedcom/data/gramps-sample.ged";
  RunResult help = box.RunProgram("torvgedcom", {"--help"});
  EXPECT_EQ(help.exit_status, 0);
  EXPECT_EQ(help.out.rfind("usage: torvgedcom ", 0), 0u);
  box.WriteFile("plain.txt", "not a folder");

  struct {
    std::vector<std::string> args;
    int status;
    std::string err;
  } refusals[] = {
      {{tree, box.dir()},
       2,
       "torvgedcom: --subject is missing: it names the report's subject\n"
       "Try 'torvgedcom --help'.\n"},
      {{"--report", "family", "--subject", "I1", tree, box.dir()},
       2,
       "torvgedcom: unknown report \"family\"\nTry 'torvgedcom --help'.\n"},
      {{"--subject", "I1", tree},
       2,
       "torvgedcom: GEDCOM and DIR are needed\nTry 'torvgedcom --help'.\n"},
      {{"--subject", "@I99@", tree, box.dir()}, 1, "torvgedcom: " + tree + ": no person @I99@\n"},
      {{"--subject", "I1", box.Path("missing.ged"), box.dir()},
       1,
       "torvgedcom: " + box.Path("missing.ged") + ": No such file or directory\n"},
      {{"--subject", "I02", tree, box.Path("plain.txt")},
       1,
       "torvgedcom: " + box.Path("plain.txt") + " is not a folder\n"},
      {{"--subject", "I02", tree, box.Path("plain.txt/db")},
       1,
       "torvgedcom: cannot create the folder " + box.Path("plain.txt/db") + ": Not a directory\n"},
  };
  for (const auto& r : refusals) {
    RunResult run = box.RunProgram("torvgedcom", r.args);
    EXPECT_EQ(run.exit_status, r.status) << run.err;
    EXPECT_EQ(run.err, r.err) << "one line, and the way to the usage after a mistake";
  }
  // A folder that cannot be written to (root writes everywhere).
  if (::geteuid() != 0) {
    std::filesystem::create_directory(box.Path("locked"));
    std::filesystem::permissions(box.Path("locked"), std::filesystem::perms::owner_read |
                                                         std::filesystem::perms::owner_exec);
    RunResult run = box.RunProgram("torvgedcom", {"--subject", "I02", tree, box.Path("locked")});
    EXPECT_EQ(run.exit_status, 1);
    EXPECT_EQ(run.err, "torvgedcom: cannot write into the folder " + box.Path("locked") +
                           ": Permission denied\n");
    std::filesystem::permissions(box.Path("locked"), std::filesystem::perms::owner_all);
    std::filesystem::remove(box.Path("locked"));
  }
  EXPECT_EQ(box.ListFiles(), (std::vector<std::string>{"TORVANE.STA", "plain.txt"}))
      << "nothing written";

  RunResult run = box.RunProgram(
      "torvgedcom", {"--report", "descendant", "--subject", "IC3a2b1", tree, box.dir() + "/db"});
  EXPECT_EQ(run.exit_status, 0) << run.err;
  // Edwin Michael, his wife Janice Ann, and their children Mason and Amber.
  EXPECT_EQ(run.out,
            "43 persons, 15 marriages, 4 references, 13 relative lines\n"
            "INDEX order: the root collation (LC_ALL, LC_COLLATE and LANG name no locale)\n");
  for (const char* name : {"SAMPLE.NAM", "SAMPLE.MSC", "SAMPLE.NDX", "SAMPLE.REF", "SAMPLE.REL"}) {
    std::filesystem::rename(box.Path(std::string("db/") + name), box.Path(name));
  }
  std::string text = RunIndex(box, '2');
  ParsedIndex index = ParseIndex(text, "Descendant Report Index", 2, 11);
  ASSERT_EQ(index.entries.size(), 4u);
  EXPECT_EQ(Words(index.entries[0].line), "Smith, Amber Marie 12 Apr 1998 F 41 Daughter 3-01");
  EXPECT_EQ(Words(index.entries[1].line), "Smith, Edwin Michael 24 May 1961? M 1 1-01");
  EXPECT_EQ(Words(index.entries[2].line), "Smith, Janice Ann Adams 26 Aug 1965 F 40 (sp)1-01");
  EXPECT_EQ(Words(index.entries[3].line), "Smith, Mason Michael 26 Jun 1996 M 42 Son 2-01");
}

// With the option file that torvgedcom writes, F5 on an imported tree asks no width question and
// every line keeps its references within the 79 columns that the screen shows.
TEST(Torvgedcom, ImportedTreePrintsWithoutAWidthQuestion) {
  std::string tree = std::string(TORV_SOURCE_DIR) + "/tests/gedcom/data/gramps-sample.ged";
  struct {
    const char* report;
    const char* subject;
  } cases[] = {{"ancestor", "IC3a2b1"}, {"descendant", "I07"}, {"charts", "IC3a2b1"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.report);
    Sandbox box;
    RunResult imported = box.RunProgram(
        "torvgedcom", {"--report", c.report, "--subject", c.subject, tree, box.dir()});
    ASSERT_EQ(imported.exit_status, 0) << imported.err;
    // To the screen: the first question after the labels' is where to start.
    RunResult run = box.Run("F5 2 screen Y Enter F9");
    EXPECT_EQ(run.exit_status, 0) << run.err;
    ASSERT_FALSE(run.screens.empty());
    EXPECT_TRUE(run.screens[0].Find("Start at Beginning of Report? (Y/N)"))
        << run.screens[0].Row(25);

    SuiteState state = DefaultSuiteState();
    state.FileNames[0] = "LPT1:         ";
    box.SetState(state);
    run = box.Run("F5 2 3 Enter Y Enter F9");
    EXPECT_EQ(run.exit_status, 0) << run.err;
    size_t entries = 0;
    for (const std::string& line : SplitText(box.ReadFile("INDEX.TXT"), "\r\n")) {
      size_t last = line.find_last_not_of(" \f");
      if (last == std::string::npos) continue;
      EXPECT_LT(last, 79u) << line;
      // An entry ends with its whole reference: "1-01", "(sp)2-01", "0-1 #2".
      if (line.find(", ") == std::string::npos) continue;
      ++entries;
      EXPECT_TRUE(std::isdigit(static_cast<unsigned char>(line[last]))) << line;
    }
    EXPECT_GE(entries, 4u);
  }
}

// A second import into a folder with a database used to replace it silently; now it names the
// files it would replace and leaves them, unless --force is given. Counts of one are singular.
TEST(Torvgedcom, ImportOverAnExistingDatabaseIsRefusedUnlessForced) {
  Sandbox box;
  box.WriteFile("ann.ged", "0 @I1@ INDI\n1 NAME Ann /Lee/\n");
  box.WriteFile("bo.ged", "0 @I1@ INDI\n1 NAME Bo /Lee/\n");
  std::vector<std::string> ann = {"--subject", "I1", box.Path("ann.ged"), box.dir() + "/db"};
  std::vector<std::string> bo = {"--subject", "I1", box.Path("bo.ged"), box.dir() + "/db"};
  RunResult first = box.RunProgram("torvgedcom", ann);
  EXPECT_EQ(first.exit_status, 0) << first.err;
  EXPECT_EQ(first.out.substr(0, first.out.find('\n') + 1),
            "1 person, 0 marriages, 1 reference, 1 relative line\n");
  std::string names = box.ReadFile("db/SAMPLE.NAM");

  RunResult again = box.RunProgram("torvgedcom", bo);
  EXPECT_EQ(again.exit_status, 1);
  EXPECT_EQ(again.err, "torvgedcom: " + box.dir() +
                           "/db already holds SAMPLE.NAM, SAMPLE.MSC, SAMPLE.NDX, SAMPLE.REF, "
                           "SAMPLE.REL, TORVRIDX.OPT (--force replaces them)\n");
  EXPECT_EQ(box.ReadFile("db/SAMPLE.NAM"), names);

  // One file of an import is enough to refuse.
  box.WriteFile("TORVRIDX.OPT", "mine");
  RunResult options =
      box.RunProgram("torvgedcom", {"--subject", "I1", box.Path("bo.ged"), box.dir()});
  EXPECT_EQ(options.exit_status, 1);
  EXPECT_EQ(options.err,
            "torvgedcom: " + box.dir() + " already holds TORVRIDX.OPT (--force replaces them)\n");
  EXPECT_EQ(box.ReadFile("TORVRIDX.OPT"), "mine");

  bo.insert(bo.begin(), "--force");
  RunResult forced = box.RunProgram("torvgedcom", bo);
  EXPECT_EQ(forced.exit_status, 0) << forced.err;
  EXPECT_NE(box.ReadFile("db/SAMPLE.NAM"), names);
  EXPECT_NE(box.ReadFile("db/SAMPLE.NAM").find("Bo"), std::string::npos);
}

}  // namespace
}  // namespace torv::testing
