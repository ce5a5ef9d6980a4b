/*
 * Builds seeds from trees written out as literals and from sample files cut down around one
 * subject. For a cut, CutTree splits the file into records, Reached walks the links breadth first
 * to choose the xrefs to keep, and KeptLines writes those records back without unread lines or
 * links to dropped records. The subject goes first and without its level-0 line, because the
 * target supplies that line as @I1@; its xref is swapped with @I1@ to match. Tree puts the report
 * byte in front of either kind of text.
 */
#include "fuzz/seeds/gedcom_seeds.h"

#include <deque>
#include <fstream>
#include <map>
#include <optional>
#include <set>
#include <sstream>
#include <string_view>
#include <vector>

namespace torv::fuzzing {
namespace {

// The target's first byte: bit 0 clear for GEDCOM text, (byte >> 1) % 3 the report.
constexpr char kAncestorReport = '0';
// '0' is 48, and 48 >> 1 = 24 gives 0 mod 3; '2' gives 25 mod 3 = 1 and '4' gives 26 mod 3 = 2.
// All three codes are even, which keeps bit 0 clear.
constexpr char kDescendantReport = '2';
constexpr char kAncestorCharts = '4';

Seed Tree(std::string name, char report, std::string_view text) {
  return {std::move(name), report + std::string(text)};
}

// Trees written out: each starts with the subject's own lines.
Seeds WrittenTrees() {
  // HEAD stands after the subject's lines, since the text opens inside the subject's record. ANSEL
  // bytes are octal escapes, which end after three digits: in Fran\360cois a hex escape would take
  // the c as one more digit.
  return {
      Tree("three-generations", kAncestorReport,
           "1 NAME Ann /Lee/\n1 SEX F\n1 BIRT\n2 DATE 3 MAR 1901\n1 FAMC @F1@\n"
           "0 @I2@ INDI\n1 NAME John /Lee/\n1 SEX M\n1 FAMS @F1@\n1 FAMC @F2@\n"
           "0 @I3@ INDI\n1 NAME Mary /Stone/\n1 SEX F\n1 FAMS @F1@\n"
           "0 @I4@ INDI\n1 NAME Old John /Lee/\n1 SEX M\n1 DEAT\n2 DATE 1890\n1 FAMS @F2@\n"
           "0 @F1@ FAM\n1 HUSB @I2@\n1 WIFE @I3@\n1 CHIL @I1@\n"
           "0 @F2@ FAM\n1 HUSB @I4@\n1 CHIL @I2@\n0 TRLR\n"),
      Tree("two-marriages-and-grandchildren", kDescendantReport,
           "1 NAME Tom /Hill/\n1 SEX M\n1 FAMS @F1@\n1 FAMS @F2@\n"
           "0 @I2@ INDI\n1 NAME Eve /Ross/\n1 SEX F\n1 FAMS @F1@\n"
           "0 @I3@ INDI\n1 NAME Kate /Moor/\n1 SEX F\n1 FAMS @F2@\n"
           "0 @I4@ INDI\n1 NAME Sam /Hill/\n1 SEX M\n1 FAMC @F1@\n1 FAMS @F3@\n"
           "0 @I5@ INDI\n1 NAME Liz /Hill/\n1 SEX F\n1 FAMC @F2@\n"
           "0 @I6@ INDI\n1 NAME Ben /Hill/\n1 SEX M\n1 FAMC @F3@\n"
           "0 @F1@ FAM\n1 HUSB @I1@\n1 WIFE @I2@\n1 CHIL @I4@\n"
           "0 @F2@ FAM\n1 HUSB @I1@\n1 WIFE @I3@\n1 CHIL @I5@\n"
           "0 @F3@ FAM\n1 HUSB @I4@\n1 CHIL @I6@\n"),
      Tree("father-line-of-six-generations", kAncestorCharts,
           "1 NAME Al /Kerr/\n1 FAMC @F1@\n"
           "0 @I2@ INDI\n1 NAME Bo /Kerr/\n1 FAMC @F2@\n0 @F1@ FAM\n1 HUSB @I2@\n1 CHIL @I1@\n"
           "0 @I3@ INDI\n1 NAME Cy /Kerr/\n1 FAMC @F3@\n0 @F2@ FAM\n1 HUSB @I3@\n1 CHIL @I2@\n"
           "0 @I4@ INDI\n1 NAME Di /Kerr/\n1 FAMC @F4@\n0 @F3@ FAM\n1 HUSB @I4@\n1 CHIL @I3@\n"
           "0 @I5@ INDI\n1 NAME Ed /Kerr/\n1 FAMC @F5@\n0 @F4@ FAM\n1 HUSB @I5@\n1 CHIL @I4@\n"
           "0 @I6@ INDI\n1 NAME Fa /Kerr/\n0 @F5@ FAM\n1 HUSB @I6@\n1 WIFE @I7@\n1 CHIL @I5@\n"
           "0 @I7@ INDI\n1 NAME Gi /Sand/\n1 SEX F\n"),
      Tree("cousins-marry", kAncestorCharts,
           "1 NAME Zoe /Park/\n1 FAMC @F1@\n"
           "0 @I2@ INDI\n1 SEX M\n1 FAMC @F2@\n1 FAMS @F1@\n"
           "0 @I3@ INDI\n1 SEX F\n1 FAMC @F3@\n1 FAMS @F1@\n"
           "0 @I4@ INDI\n1 SEX M\n1 FAMC @F4@\n0 @I5@ INDI\n1 SEX F\n1 FAMC @F4@\n"
           "0 @I6@ INDI\n1 NAME Ira /Park/\n1 SEX M\n0 @I7@ INDI\n1 SEX F\n"
           "0 @F1@ FAM\n1 HUSB @I2@\n1 WIFE @I3@\n1 CHIL @I1@\n"
           "0 @F2@ FAM\n1 HUSB @I4@\n1 CHIL @I2@\n0 @F3@ FAM\n1 WIFE @I5@\n1 CHIL @I3@\n"
           "0 @F4@ FAM\n1 HUSB @I6@\n1 WIFE @I7@\n1 CHIL @I4@\n1 CHIL @I5@\n"),
      Tree("dates-of-every-form", kAncestorReport,
           "1 BIRT\n2 DATE ABT. 1886\n1 DEAT\n2 DATE BEF. 23 JUL 1930\n1 FAMC @F1@\n"
           "0 @I2@ INDI\n1 SEX M\n1 BIRT\n2 DATE BET 1850 AND 1855\n1 DEAT\n2 DATE AFT 1900\n"
           "0 @I3@ INDI\n1 SEX F\n1 BIRT\n2 DATE FROM 1820 TO 1830\n1 DEAT\n2 DATE 1637/38\n"
           "0 @I4@ INDI\n1 BIRT\n2 DATE 26 JUN 34 B.C.\n1 DEAT\n2 DATE EST 12 DEC 1700\n"
           "0 @I5@ INDI\n1 BIRT\n2 DATE CAL JAN 1750\n1 DEAT\n2 DATE INT 1800 (about then)\n"
           "0 @I6@ INDI\n1 BIRT\n2 DATE (the spring after the flood)\n1 DEAT\n2 DATE 10 JAN\n"
           "0 @F1@ FAM\n1 HUSB @I2@\n1 WIFE @I3@\n1 CHIL @I1@\n"),
      Tree("names-in-ansel", kAncestorReport,
           "1 NAME Jean /Dupont/, Sr.\n1 FAMC @F1@\n0 HEAD\n1 CHAR ANSEL\n"
           // ANSEL's cedilla (octal 360), umlaut (350) and acute (342) go before their letter.
           "0 @I2@ INDI\n1 NAME Fran\360cois /M\350uller_von Berg/\n1 SEX M\n"
           "0 @I3@ INDI\n1 NAME \342Elise  Marie /Orl\342eans/\n1 SEX F\n"
           "0 @F1@ FAM\n1 HUSB @I2@\n1 WIFE @I3@\n1 CHIL @I1@\n"),
      Tree("names-in-utf-8", kDescendantReport,
           "1 NAME J\xC3\xBCrgen /M\xC3\xBCller/\n1 SEX M\n1 FAMS @F1@\n0 HEAD\n1 CHAR UTF-8\n"
           "0 @I2@ INDI\n1 NAME Zo\xC3\xAB /\xC3\x85str\xC3\xB6m/\n1 SEX F\n1 FAMS @F1@\n"
           "0 @I3@ INDI\n1 NAME \xE6\x9D\x8E /\xE7\x8E\x8B/\n1 FAMC @F1@\n"
           "0 @F1@ FAM\n1 HUSB @I1@\n1 WIFE @I2@\n1 CHIL @I3@\n"),
      Tree("names-beyond-the-pc-set-and-name-parts", kAncestorReport,
           "1 NAME \xD0\x98\xD0\xB2\xD0\xB0\xD0\xBD "
           "/\xD0\x9F\xD0\xB5\xD1\x82\xD1\x80\xD0\xBE\xD0\xB2/\n"
           "2 GIVN \xCE\x9D\xCE\xAF\xCE\xBA\xCE\xBF\xCF\x82\n2 NSFX Jr.\n1 FAMC @F1@\n"
           "0 HEAD\n1 CHAR UTF-8\n"
           "0 @I2@ INDI\n1 NAME \xD7\x90\xD7\x91 /\xC3\x9E\xC3\xB3r/\n2 SURN \xE7\x8E\x8B\n2 SPFX "
           "van\n"
           "0 @I3@ INDI\n1 NAME\n2 NPFX Dr.\n2 GIVN \xC5\x81ucja\n2 SURN \xC3\x98rsted\n"
           "0 @F1@ FAM\n1 HUSB @I2@\n1 WIFE @I3@\n1 CHIL @I1@\n"),
      Tree("own-parent", kAncestorReport,
           "1 NAME Loop /Self/\n1 FAMS @F1@\n1 FAMC @F1@\n0 @F1@ FAM\n1 HUSB @I1@\n1 WIFE @I1@\n"),
      Tree("parents-are-grandchildren", kDescendantReport,
           "1 SEX M\n1 FAMC @F2@\n1 FAMS @F1@\n0 @I2@ INDI\n1 SEX M\n1 FAMC @F1@\n1 FAMS @F2@\n"
           "0 @F1@ FAM\n1 HUSB @I1@\n1 CHIL @I2@\n0 @F2@ FAM\n1 HUSB @I2@\n1 CHIL @I1@\n"),
      Tree("broken-links-and-second-records", kDescendantReport,
           "1 NAME A /B/\n1 FAMS @F9@\n1 FAMS @F1@\n"
           "0 @I2@ INDI\n1 SEX M\n1 FAMS @F1@\n0 @I2@ INDI\n1 NAME Second /Two/\n"
           "0 @I3@ INDI\n1 SEX F\n1 FAMS @F1@\n"
           "0 @F1@ FAM\n1 HUSB @I2@\n1 WIFE @I7@\n1 CHIL @I3@\n1 CHIL @I1@\n0 @F1@ FAM\n"),
      Tree("unread-tags-and-crlf", kAncestorReport,
           "1 NAME Cal /Ray/\r\n2 NOTE a note under a name\r\n3 CONT more of it\r\n"
           "1 _UID 1234\r\n1 BIRT\r\n2 PLAC Leeds\r\n2 DATE 1 APR 1911\r\n1 FAMC @F1@\r\n"
           "0 @S1@ SOUR\r\n1 TITL A book\r\n0 @F1@ FAM\r\n1 MARR\r\n2 DATE 1910\r\n"
           "1 WIFE @I2@\r\n1 CHIL @I1@\r\n0 @I2@ INDI\r\n1 SEX F\r\n0 TRLR\r\n"),
  };
}

// One record of a GEDCOM file: its level-0 line and the lines under it.
struct Record {
  // Empty for a record without one, such as HEAD or TRLR.
  std::string xref;
  std::vector<std::string> lines;
};

// Splitting at white space loses runs of spaces, so callers test the words but copy the whole line
// where its value matters. "1 NAME John /Lee/" is four words, a link such as "1 FAMC @F1@" exactly
// three.
std::vector<std::string> WordsOf(const std::string& line) {
  std::istringstream words(line);
  std::vector<std::string> result;
  for (std::string word; words >> word;) result.push_back(word);
  return result;
}

std::vector<Record> RecordsOf(const std::string& text) {
  std::vector<Record> records;
  std::istringstream lines(text);
  for (std::string line; std::getline(lines, line);) {
    // getline leaves the CR of a CR LF line end in place, and CutTree compares the header's line
    // with "0 HEAD" exactly.
    if (!line.empty() && line.back() == '\r') line.pop_back();
    std::vector<std::string> words = WordsOf(line);
    if (words.empty()) continue;
    if (words[0] == "0") {
      bool has_xref = words.size() > 1 && words[1].front() == '@';
      records.push_back({has_xref ? words[1] : "", {}});
    }
    // Lines ahead of the first level-0 line belong to no record and are dropped.
    if (!records.empty()) records.back().lines.push_back(line);
  }
  return records;
}

// The lines the importer reads: names, sexes, links, and the dates of births and deaths.
bool IsReadTag(const std::string& tag) {
  // These count at level 1. DATE is not among them because KeptLines takes it at level 2, under
  // BIRT or DEAT; CHAR is here for the header.
  static const std::set<std::string> kTags = {"NAME", "SEX",  "BIRT", "DEAT", "FAMS",
                                              "FAMC", "HUSB", "WIFE", "CHIL", "CHAR"};
  return kTags.count(tag) > 0;
}
// The read tags whose value is an xref, which KeptLines may have to rename or leave out.
bool IsLinkTag(const std::string& tag) {
  return tag == "FAMS" || tag == "FAMC" || tag == "HUSB" || tag == "WIFE" || tag == "CHIL";
}

// Which links a cut follows from the subject: up to the parents, or down to spouses and
// children.
enum class Direction { kAncestors, kDescendants };

bool Follows(Direction direction, const std::string& tag) {
  // A person leads through FAMC to the parents' family, and that through HUSB and WIFE to the
  // parents. CHIL would bring in siblings and use up the limit.
  if (direction == Direction::kAncestors) return tag == "FAMC" || tag == "HUSB" || tag == "WIFE";
  // FAMC stays out, or the walk would climb from a spouse to the spouse's parents.
  return tag == "FAMS" || tag == "CHIL" || tag == "HUSB" || tag == "WIFE";
}

// The records within reach of the subject, nearest first, at most `most` of them.
std::set<std::string> Reached(const std::map<std::string, const Record*>& by_xref,
                              const std::string& subject, Direction direction, size_t most) {
  // Families count towards the limit as persons do: with most at 4, the subject, its FAMC family
  // and two parents fill the set, and the grandparents stay out.
  std::set<std::string> kept = {subject};
  std::deque<std::string> waiting = {subject};
  while (!waiting.empty() && kept.size() < most) {
    // at() finds each queued xref: CutTree checks the subject before the call, and the others pass
    // the by_xref test below.
    const Record* record = by_xref.at(waiting.front());
    waiting.pop_front();
    for (const std::string& line : record->lines) {
      std::vector<std::string> words = WordsOf(line);
      if (words.size() != 3 || words[0] != "1" || !Follows(direction, words[1])) continue;
      // The limit is tested before each insert, so a family with many children cannot overrun it.
      // insert comes last because it changes the set; it fails for a record already reached, which
      // is then not queued again, so loops in the links end.
      if (kept.size() >= most || !by_xref.count(words[2]) || !kept.insert(words[2]).second) {
        continue;
      }
      waiting.push_back(words[2]);
    }
  }
  return kept;
}

// The record's lines that the importer reads, links only to kept records, xrefs renamed.
std::string KeptLines(const Record& record, const std::set<std::string>& kept,
                      const std::map<std::string, std::string>& renamed, bool skip_first) {
  auto name_of = [&renamed](const std::string& xref) {
    auto found = renamed.find(xref);
    return found == renamed.end() ? xref : found->second;
  };
  std::string text;
  std::string event;
  for (size_t i = skip_first ? 1 : 0; i < record.lines.size(); ++i) {
    const std::string& line = record.lines[i];
    std::vector<std::string> words = WordsOf(line);
    if (words.size() < 2) continue;
    if (words[0] == "0") {
      // With @I58@ as the subject, "0 @I1@ INDI" becomes "0 @I58@ INDI"; the HEAD of "0 HEAD" is
      // not in the map and passes unchanged.
      text += "0 " + name_of(words[1]) + (words.size() > 2 ? " " + words[2] : "") + "\n";
    } else if (words[0] == "1" && IsReadTag(words[1])) {
      event = words[1];
      if (!IsLinkTag(words[1])) {
        // Copied whole, so that a name keeps its own spacing.
        text += line + "\n";
      } else if (words.size() == 3 && kept.count(words[2])) {
        // A link to a record past the limit is left out, so each link written here names a kept
        // record.
        text += "1 " + words[1] + " " + name_of(words[2]) + "\n";
      }
    } else if (words[0] == "2" && words[1] == "DATE" && (event == "BIRT" || event == "DEAT")) {
      text += line + "\n";
    } else if (words[0] == "1") {
      // An unread event must end the one before it, or the DATE under a BURI that follows BIRT
      // would pass as a birth date. Level-2 lines leave event alone, so a PLAC between BIRT and
      // its DATE does no harm.
      event.clear();
    }
  }
  return text;
}

// The file cut down to at most `most` records around the subject, which becomes @I1@ (a record
// that was @I1@ takes the subject's xref), with the header's character set after its lines.
std::optional<std::string> CutTree(const std::string& text, const std::string& subject,
                                   Direction direction, size_t most) {
  // by_xref and head point into this vector, so it must not change once they are filled.
  std::vector<Record> records = RecordsOf(text);
  std::map<std::string, const Record*> by_xref;
  const Record* head = nullptr;
  for (const Record& record : records) {
    if (!record.xref.empty()) by_xref.emplace(record.xref, &record);
    if (!record.lines.empty() && record.lines[0] == "0 HEAD") head = &record;
  }
  if (!by_xref.count(subject)) return std::nullopt;
  std::set<std::string> kept = Reached(by_xref, subject, direction, most);
  // The swap keeps the xrefs distinct: for @I58@, that record becomes @I1@ and the old @I1@
  // becomes @I58@. If the subject is @I1@ already, both entries are the same and nothing is
  // renamed.
  std::map<std::string, std::string> renamed = {{subject, "@I1@"}, {"@I1@", subject}};
  std::string cut = KeptLines(*by_xref.at(subject), kept, renamed, true);
  if (head) cut += KeptLines(*head, kept, renamed, false);
  for (const Record& record : records) {
    // The subject is already written. HEAD has an empty xref, which is never in kept, so it is not
    // written twice.
    if (record.xref != subject && kept.count(record.xref)) {
      cut += KeptLines(record, kept, renamed, false);
    }
  }
  return cut;
}

struct SampleCut {
  const char* name;
  const char* file;
  const char* subject;
  Direction direction;
  size_t most;
  char report;
};

// Each direction fits its report: ancestors for the ancestor report and the charts, descendants
// for the descendant report.
constexpr SampleCut kSampleCuts[] = {
    {"royal92-victoria-descendants", "royal92.ged", "@I1@", Direction::kDescendants, 18,
     kDescendantReport},
    {"royal92-charles-ancestors", "royal92.ged", "@I58@", Direction::kAncestors, 20,
     kAncestorReport},
    {"royal92-charles-ancestor-charts", "royal92.ged", "@I58@", Direction::kAncestors, 20,
     kAncestorCharts},
    {"royal92-three-marriages", "royal92.ged", "@I70@", Direction::kDescendants, 20,
     kDescendantReport},
    {"gramps-sample-smith-descendants", "gramps-sample.ged", "@IC3a2b1@", Direction::kDescendants,
     30, kDescendantReport},
    {"gramps-sample-smith-ancestors", "gramps-sample.ged", "@IC3a2b1@", Direction::kAncestors, 30,
     kAncestorCharts},
};

}  // namespace

// Replaces what seeds held, then appends the cuts in table order. The first file or subject that
// is not found ends the call, with the written trees and the cuts made so far left in seeds.
Status GedcomImportSeeds(const std::string& data_folder, Seeds* seeds) {
  *seeds = WrittenTrees();
  for (const SampleCut& cut : kSampleCuts) {
    std::string path = data_folder + "/" + cut.file;
    std::ifstream file(path, std::ios::binary);
    std::ostringstream text;
    text << file.rdbuf();
    // Reading through rdbuf() leaves the state of file alone, so this test sees a failed open. An
    // empty file opens, yields no records and is reported below as lacking the subject.
    if (!file) return Status::NotFound("cannot read " + path);
    std::optional<std::string> tree = CutTree(text.str(), cut.subject, cut.direction, cut.most);
    if (!tree) return Status::Invalid(path + " holds no record " + cut.subject);
    seeds->push_back(Tree(cut.name, cut.report, *tree));
  }
  return Status::Ok();
}

}  // namespace torv::fuzzing
