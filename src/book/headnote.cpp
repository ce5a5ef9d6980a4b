/*
 * Composes the paragraph that explains the index to its reader. DefaultHeadnote joins the coverage
 * sentence, the notes on the filing rules in force, the reading of this report's references, the
 * note on marks and the relationship labels, in that order. The sentences written here go through
 * the message catalogue with their fields still in place, and names are filled in afterwards.
 */
#include "book/headnote.h"

#include <array>

#include "book/book_markup.h"
#include "filing/index_words.h"
#include "platform/message_catalogue.h"

namespace torv {
namespace {

struct ReferenceReading {
  BookReferenceForm form;
  std::string_view text;
};

constexpr std::array<ReferenceReading, 3> kReadings = {{
    {BookReferenceForm::kPageAndPerson,
     "A reference such as 35-62 reads page 35, person 62; one without a page, such as 62, is "
     "person 62. A reference in italics, marked (sp), is a place where the person appears as the "
     "spouse of another."},
    {BookReferenceForm::kFamilyGroup,
     "A reference such as 3-12 SF reads family group 3-12 (a group without a first number, "
     "such as 12, is group 12), the letters after it the person\u2019s place in the group: "
     "* the subject, F father, M mother, C child, S spouse, SF and SM the spouse\u2019s father "
     "and mother, CS a child\u2019s spouse."},
    {BookReferenceForm::kChartPosition,
     "A reference such as 4-10 #4 reads chart 10 of the charts that begin in generation 4, "
     "position 4 on it; each chart shows four generations, position 1 being its first person."},
}};

// Searches by form, so the order of the rows is free, except that the first row also answers for a
// form that has none.
std::string_view ReadingOf(BookReferenceForm form) {
  for (const ReferenceReading& reading : kReadings) {
    if (reading.form == form) return Translated(reading.text);
  }
  return Translated(kReadings.front().text);
}

// The sentences of the headnote, in the catalogue's language; {report} and {title} stand for
// the report's name and the title.
constexpr std::string_view kCovers =
    "This index lists every person shown in the {report}{title}, under the surname the report "
    "uses, with the pages where each appears. A married woman may stand under her "
    "husband\u2019s surname, her own in parentheses, with a line under her own surname and under "
    "each other married surname that points to it.";
// For an index not sorted by name, which has no "see" lines: the clause that promises them is left
// out.
constexpr std::string_view kCoversInIndexOrder =
    "This index lists every person shown in the {report}{title}, under the surname the report "
    "uses, with the pages where each appears. A married woman may stand under her "
    "husband\u2019s surname, her own in parentheses.";
// Brings its own leading blank and parentheses because {title} directly follows {report}. Without
// a title the field becomes empty and no stray blank remains.
constexpr std::string_view kTitle = " (\u201c{title}\u201d)";
constexpr std::string_view kLabels =
    "Relationship labels count from the subject of the report: g stands for one grand step and "
    "gg for great-grand, a number between two g\u2019s for more great steps (g3gMother is a "
    "great-great-great-grandmother); 1C1R is a first cousin once removed.";

// Replaces the first occurrence only. A text without the field comes back unchanged, so a
// translation may omit it.
std::string Filled(std::string_view text, std::string_view field, const std::string& value) {
  std::string filled(text);
  size_t at = filled.find(field);
  if (at != std::string::npos) filled.replace(at, field.size(), value);
  return filled;
}

// What a reader needs to know to find a name filed by rules other than the usual ones.
std::string FilingNotes(const BookSetup& setup) {
  if (!setup.name_order || setup.settings.filing.order != EntryOrder::kFiled) return "";
  std::string notes;
  // Each note ends with a blank, so DefaultHeadnote can put the next sentence straight after the
  // result, even when there are no notes.
  auto add = [&](IndexWord word) { notes += std::string(Word(word)) + " "; };
  if (setup.settings.filing.mode == FilingMode::kLetterByLetter) add(IndexWord::kLetterNote);
  if (setup.settings.filing.mac) add(IndexWord::kMacNote);
  if (setup.settings.filing.particles == ParticlePlace::kAfter) add(IndexWord::kParticlesNote);
  return notes;
}

}  // namespace

std::string DefaultHeadnote(const BookSetup& setup) {
  std::string report = CleanUtf8(setup.report_name);
  // A title of the user's own says more; the program's own only repeats the report's name.
  std::string title = CleanUtf8(setup.title);
  std::string titled;
  // The comparison is by exact bytes: with the report name "Ancestor Report", the title "Ancestor
  // Report 2" is left out and "Our Family" is shown. An empty report name is found in every title,
  // so then no title is shown.
  if (!title.empty() && title.find(report) == std::string::npos) {
    titled = Filled(Translated(kTitle), "{title}", title);
  }
  std::string covers =
      Filled(Translated(setup.name_order ? kCovers : kCoversInIndexOrder), "{report}", report);
  covers = Filled(covers, "{title}", titled);
  return covers + " " + FilingNotes(setup) + std::string(ReadingOf(setup.reference_form)) + " " +
         std::string(Word(IndexWord::kMarksNote)) + " " + std::string(Translated(kLabels));
}

}  // namespace torv
