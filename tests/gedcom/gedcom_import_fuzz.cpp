// The first byte chooses the report (its bits 1 and up, modulo 3: Ancestor Report, Descendant
// Report, Ancestor CHARTs) and the form of the rest: any bytes after a first INDI record as a
// GEDCOM file (bit 0 clear), or a file of well-formed lines that the bytes choose (bit 0 set), so
// that links run in every direction, loops included. The import is refused with a message or
// gives files within their limits (person numbers, RIDs 1 to the count, references and RELATIVE
// records within 16-bit reach), in bounded time. One report per input: the parse, the NAME, MISC
// and INDEX files and the RELATIVE file do not depend on the report, so importing one text for
// every report would spend most of the time on the same work again.
#include <cstdint>
#include <cstdlib>
#include <iterator>
#include <string>

#include "tools/gedcom_import/gedcom_import.h"

namespace {

struct LineShape {
  const char* prefix;  // level and tag
  char pointer;        // 'I' or 'F': the value is a pointer of that kind; 0: a text from kTexts
};

constexpr LineShape kLines[] = {
    {"0 @I%@ INDI", 0}, {"0 @F%@ FAM", 0}, {"1 NAME", 0},   {"1 SEX", 0},    {"1 FAMS", 'F'},
    {"1 FAMC", 'F'},    {"1 HUSB", 'I'},   {"1 WIFE", 'I'}, {"1 CHIL", 'I'}, {"1 BIRT", 0},
    {"1 DEAT", 0},      {"2 DATE", 0},     {"0 HEAD", 0},   {"1 CHAR", 0},
};

constexpr const char* kTexts[] = {
    "M",       "F",         "Ann /Lee/", "//",    "ABT 1850", "BEF. 2 JAN 1900",
    "1637/38", "10 JAN",    "34 B.C.",   "UTF-8", "ANSEL",    "J\xC3\xBCrgen /M\xFCller/",
    "",        "BET 1 - 2", "(x)",       "9999",
};

std::string StructuredTree(const uint8_t* data, size_t size) {
  std::string text;
  for (size_t i = 0; i + 1 < size; i += 2) {
    const LineShape& shape = kLines[data[i] % std::size(kLines)];
    std::string line = shape.prefix;
    std::string number = std::to_string(data[i + 1] % 16);
    if (size_t at = line.find('%'); at != std::string::npos) line.replace(at, 1, number);
    if (shape.pointer) {
      line += std::string(" @") + shape.pointer + number + "@";
    } else if (line[0] != '0') {
      line += std::string(" ") + kTexts[data[i + 1] % std::size(kTexts)];
    }
    text += line + "\n";
  }
  return text;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace torv;
  if (size == 0) return 0;
  constexpr gedcom::ReportKind kReports[] = {gedcom::ReportKind::kAncestorReport,
                                             gedcom::ReportKind::kDescendantReport,
                                             gedcom::ReportKind::kAncestorCharts};
  const gedcom::ReportKind report = kReports[(data[0] >> 1) % std::size(kReports)];
  bool structured = data[0] & 1;
  std::string rest = structured ? StructuredTree(data + 1, size - 1)
                                : std::string(reinterpret_cast<const char*>(data) + 1, size - 1);
  std::string text = "0 @I1@ INDI\n" + rest;
  gedcom::ImportResult result;
  if (!gedcom::ImportGedcom(text, {.subject = "@I1@", .report = report}, &result).ok()) {
    if (!result.bytes.name.empty()) std::abort();
    return 0;
  }
  const dbwriter::Database& db = result.database;
  auto count = static_cast<int>(db.persons.size());
  std::string seen(static_cast<size_t>(count) + 1, '\0');
  for (const auto& person : db.persons) {
    if (!person.RID || *person.RID < 1 || *person.RID > count || seen[*person.RID]) std::abort();
    seen[*person.RID] = 1;
    if (person.marriage < 0 || person.marriage > static_cast<int>(db.marriages.size())) {
      std::abort();
    }
  }
  if (db.reference.references.size() > static_cast<size_t>(gedcom::kMostReferences)) {
    std::abort();
  }
  for (const auto& reference : db.reference.references) {
    if (reference.person < 1 || reference.person > count) std::abort();
  }
  if (db.index.persons.size() != db.persons.size()) std::abort();
  if (result.bytes.relative.size() > 32767u * 12u) std::abort();
  return 0;
}
