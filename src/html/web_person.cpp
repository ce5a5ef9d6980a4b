/*
 * Packs the fields of a person's line into one string when the entry arrives, and unpacks them
 * into markup when the page is written. WebPersonOf stores each field as a kind letter, its text
 * and a separator; AppendPersonFields looks up each letter's row in the table to choose the
 * element and to decide whether a living person's line leaves it out. The order of storing is the
 * order on the page.
 */
#include "html/web_person.h"

#include <array>
#include <string_view>

#include "entries/entry_text.h"
#include "filing/entry_date.h"
#include "html/html_text.h"

namespace torv {
namespace {

// The values are the letters stored in `WebPerson::fields`, by which RowOf finds the row again;
// each must be distinct.
enum class FieldKind : char {
  kRid = 'i',
  kSex = 'x',
  kDates = 'd',
  kLabel = 'l',
  kReference = 'r',
  kSpouseReference = 's',
};
constexpr char kFieldEnd = '\x1f';

// How each kind of field shows: its element's class (empty for a reference, which stands in the
// references' one element), whether it is in italics (a reference only), whether a living
// person's line leaves it out.
struct FieldRow {
  FieldKind kind;
  std::string_view css_class;
  bool italic;
  bool private_to_the_living;
};
constexpr std::array<FieldRow, 6> kFields = {{
    {.kind = FieldKind::kRid, .css_class = "rid", .italic = false, .private_to_the_living = false},
    {.kind = FieldKind::kSex, .css_class = "sex", .italic = false, .private_to_the_living = false},
    {.kind = FieldKind::kDates,
     .css_class = "dates",
     .italic = false,
     .private_to_the_living = true},
    {.kind = FieldKind::kLabel,
     .css_class = "label",
     .italic = false,
     .private_to_the_living = true},
    {.kind = FieldKind::kReference,
     .css_class = "",
     .italic = false,
     .private_to_the_living = false},
    {.kind = FieldKind::kSpouseReference,
     .css_class = "",
     .italic = true,
     .private_to_the_living = false},
}};

// A letter with no row of its own gets the first row, so the caller always has a valid reference.
const FieldRow& RowOf(char kind) {
  for (const FieldRow& row : kFields) {
    if (static_cast<char>(row.kind) == kind) return row;
  }
  return kFields.front();
}

// An empty text is not stored at all, which keeps a bare comma off the line.
void AddField(std::string& fields, FieldKind kind, const std::string& text) {
  if (text.empty()) return;
  fields += static_cast<char>(kind);
  fields += text;
  fields += kFieldEnd;
}

}  // namespace

WebPerson WebPersonOf(const BookEntry& entry) {
  WebPerson person;
  person.rid = entry.filing_rid;
  int year = entry.filing_birth_year;
  // Month and day come packed as one number: 1224 gives month 12 and day 24.
  int month = entry.filing_birth_month_day / 100;
  int day = entry.filing_birth_month_day % 100;
  // Parts out of range become 0, the mark for unknown. A year of 9999 or more is then no birth
  // year, and MayBeLiving protects such a person unless a death is recorded.
  person.life = {.birth_year = year > 0 && year < 9999 ? year : 0,
                 .birth_month = month >= 1 && month <= 12 ? month : 0,
                 .birth_day = day >= 1 && day <= 31 ? day : 0,
                 .died = entry.died};
  std::string& fields = person.fields;
  if (entry.rid) AddField(fields, FieldKind::kRid, "ID " + EntryText(*entry.rid));
  if (entry.sex) AddField(fields, FieldKind::kSex, EntryText(*entry.sex));
  AddField(fields, FieldKind::kDates, LifeDatesInWords(entry.birth, entry.death));
  if (entry.label) AddField(fields, FieldKind::kLabel, EntryText(*entry.label));
  // The references are stored last, as AppendPersonFields needs them to be.
  for (const BookReference& reference : entry.references) {
    AddField(fields, reference.spouse ? FieldKind::kSpouseReference : FieldKind::kReference,
             EntryText(reference.text));
  }
  // These strings are kept for all persons until the pages are written, so spare capacity is given
  // back.
  fields.shrink_to_fit();
  return person;
}

void AppendPersonFields(std::string& out, const WebPerson& person, bool living) {
  std::string_view fields = person.fields;
  bool in_references = false;
  for (size_t at = 0; at < fields.size();) {
    size_t end = fields.find(kFieldEnd, at);
    const FieldRow& row = RowOf(fields[at]);
    // With "iID 12" and the separator at index 6, `at` is 0 and the text is the five characters
    // from index 1, "ID 12"; the next field starts at 7.
    std::string_view text = fields.substr(at + 1, end - at - 1);
    at = end + 1;
    // Skipped before the comma is written, so a field left out leaves no trace on the line.
    if (living && row.private_to_the_living) continue;
    bool reference = row.css_class.empty();
    out += ", ";
    // Opened at the first reference and closed only after the loop, so a field of another kind
    // after the references would leave this element open.
    if (reference && !in_references) out += "<span class=\"refs\">";
    if (!reference) out += "<span class=\"" + std::string(row.css_class) + "\">";
    // Each reference is an element of its own, which a line never breaks ("3-05").
    if (reference) out += row.italic ? "<i>" : "<span>";
    AppendEscaped(out, text);
    if (reference) out += row.italic ? "</i>" : "</span>";
    if (!reference) out += "</span>";
    in_references = reference;
  }
  if (in_references) out += "</span>";
}

}  // namespace torv
