/*
 * Builds the pages of the web index as strings and hands each finished file to the caller's sink.
 * A site plan made first settles which page and element each surname group and person gets; the
 * pages are then written from the filed index, with the plan supplying the file names, ids and
 * links. Each person line joins three sources: the filed line, the person kept at the same entry
 * number, and the living choice.
 */
#include "html/web_index.h"

#include <cstdio>

#include "entries/entry_text.h"
#include "filing/index_words.h"
#include "html/alphabet.h"
#include "html/html_text.h"
#include "html/web_person.h"
#include "html/web_script.h"
#include "html/web_site_plan.h"
#include "html/web_style.h"

namespace torv {
namespace {

// The page of the element, and the element: "b.html#p12".
std::string Link(const WebSitePlan& plan, const WebPlace& place) {
  // Neither part is escaped here or where it is used, so the plan must supply file names and ids
  // that can stand in an attribute as they are.
  return plan.pages[place.page].file + "#" + place.id;
}

std::string DayInWords(CalendarDay day) {
  return std::to_string(day.day) + " " + std::string(MonthWord(day.month)) + " " +
         std::to_string(day.year);
}

std::string IsoDay(CalendarDay day) {
  // Room for a four-digit year and the closing null: 9 March 2024 gives the ten characters
  // "2024-03-09", the form a time element's datetime attribute takes.
  char text[16];
  std::snprintf(text, sizeof text, "%04d-%02d-%02d", day.year, day.month, day.day);
  return text;
}

std::string Counted(size_t count) {
  return std::to_string(count) + (count == 1 ? " person" : " persons");
}

// Holds references to the filed index, the persons and the settings, so all three must outlive the
// object. The plan runs parallel to them: `plan_.groups[s][g]` is the place of group g in section
// s, and `plan_.persons` has the same index as `persons_`. Changing the order of either after
// construction would send links to the wrong element.
class WebPages {
 public:
  WebPages(const FiledIndex& filed, const std::vector<WebPerson>& persons,
           const WebIndexSettings& settings)
      : filed_(filed),
        persons_(persons),
        settings_(settings),
        plan_(PlanWebSite(filed, persons, AlphabetOf(settings.locale))) {}

  Status Write(const WebFileSink& write) {
    // Each step runs only if the one before succeeded, so the first failure is the status returned
    // and no further file reaches the sink. The files written before it are not taken back.
    Status written = write(kStyleSheetName, WebStyleSheet());
    if (written.ok()) written = write(kScriptName, WebScript());
    if (written.ok()) written = write("index.html", IndexPage());
    for (size_t p = 0; written.ok() && p < plan_.pages.size(); ++p) {
      written = write(plan_.pages[p].file, LetterPage(p));
    }
    return written;
  }

 private:
  // The page up to its main part: the title, the skip link, the site's name and the letters.
  void Begin(std::string& out, const std::string& title, std::optional<size_t> letter) const {
    // Leaves the body and main elements open; End closes them, so each page calls both, with its
    // content in between.
    out += "<!DOCTYPE html>\n<html lang=\"";
    AppendEscaped(out, settings_.language);
    out +=
        "\">\n<head>\n<meta charset=\"utf-8\">\n"
        "<meta name=\"viewport\" content=\"width=device-width, initial-scale=1\">\n<title>";
    AppendEscaped(out, title);
    out += "</title>\n<meta name=\"generator\" content=\"";
    AppendEscaped(out, settings_.generator);
    // With `defer` the script runs after the page has been parsed, so it can find the names
    // although it is named in the head.
    out += "\">\n<link rel=\"stylesheet\" href=\"" + std::string(kStyleSheetName) +
           "\">\n<script src=\"" + std::string(kScriptName) +
           "\" defer></script>\n"
           "</head>\n<body>\n<a class=\"skip\" href=\"#main\">Skip to the names</a>\n"
           "<header>\n<a class=\"site\" href=\"index.html\">";
    AppendEscaped(out, settings_.title);
    out += "</a>\n";
    Letters(out, letter);
    out += "</header>\n<main id=\"main\">\n";
  }

  // Every letter: a link to its first page, or plain text when it holds no names.
  void Letters(std::string& out, std::optional<size_t> current) const {
    out += "<nav aria-label=\"Letters\">\n<ul>\n";
    for (size_t l = 0; l < plan_.letters.size(); ++l) {
      const NavigationLetter& letter = plan_.letters[l];
      out += "<li>";
      if (letter.pages.empty()) {
        out += "<span>";
        AppendEscaped(out, letter.label);
        out += "</span>";
      } else {
        // A letter split over several pages links to its first; the others are reached through the
        // list that Ranges writes there.
        out += "<a href=\"" + plan_.pages[letter.pages.front()].file + "\"";
        // On index.html `current` is nullopt, which equals no index, so no letter is marked there.
        if (current == l) out += " aria-current=\"page\"";
        if (!letter.spoken.empty()) out += " aria-label=\"" + Escaped(letter.spoken) + "\"";
        out += ">";
        AppendEscaped(out, letter.label);
        out += "</a>";
      }
      out += "</li>\n";
    }
    out += "</ul>\n</nav>\n";
  }

  // Closes what Begin left open. The day appears twice, in ISO form for programs and in words for
  // readers.
  void End(std::string& out) const {
    out += "</main>\n<footer>\n<p>";
    AppendEscaped(out, settings_.title);
    out += ". Made on <time datetime=\"" + IsoDay(settings_.today) + "\">" +
           DayInWords(settings_.today) + "</time> by ";
    AppendEscaped(out, settings_.generator);
    out += ".</p>\n</footer>\n</body>\n</html>\n";
  }

  std::vector<std::string> HeadnoteParagraphs() const {
    // An empty text is still a set headnote, so it does not bring back the program's own. The
    // paragraphs are returned unescaped; IndexPage escapes them.
    if (settings_.headnote) return Paragraphs(*settings_.headnote);
    std::string own =
        "This index lists every person of the " +
        (settings_.report_name.empty() ? std::string("report") : settings_.report_name) +
        " under the surname they are shown with, and after each the references to "
        "where the person appears; a reference in italics, marked (sp), is one as "
        "a spouse. A woman is also listed under every other surname she bore, with "
        "a line that leads to her entry. " +
        std::string(Word(IndexWord::kMarksNote));
    // The filing notes join the same string, so the program's headnote is one paragraph however
    // many notes there are.
    for (const std::string& note : settings_.filing_notes) own += " " + note;
    return {own};
  }

  std::string IndexPage() const {
    std::string out;
    Begin(out, settings_.title, std::nullopt);
    out += "<h1>";
    AppendEscaped(out, settings_.title);
    out += "</h1>\n<div class=\"headnote\">\n";
    for (const std::string& paragraph : HeadnoteParagraphs()) {
      out += "<p>";
      AppendEscaped(out, paragraph);
      out += "</p>\n";
    }
    // Written apart from the headnote paragraphs, so the reader learns the living choice even when
    // the user has replaced or emptied the headnote.
    out += "<p>";
    AppendEscaped(out, LivingChoiceNote(settings_.living));
    out += "</p>\n</div>\n<h2>Surnames</h2>\n";
    for (size_t s = 0; s < filed_.sections.size(); ++s) SurnamesOf(out, s);
    End(out);
    return out;
  }

  void SurnamesOf(std::string& out, size_t s) const {
    const LetterSection& section = filed_.sections[s];
    // Must come before the next line, since `front()` needs at least one group.
    if (section.groups.empty()) return;
    const WebPlace& first = plan_.groups[s].front();
    out += "<h3>";
    // The heading is the navigation letter of the page where the section's first group stands, so
    // this list and the letter links use the same labels.
    AppendEscaped(out, plan_.letters[plan_.pages[first.page].letter].label);
    out += "</h3>\n<ul class=\"surnames\">\n";
    for (size_t g = 0; g < section.groups.size(); ++g) {
      const SurnameGroup& group = section.groups[g];
      out += "<li><a href=\"" + Link(plan_, plan_.groups[s][g]) + "\">";
      AppendEscaped(out, group.surname);
      out += "</a> ";
      // A group that only refers elsewhere shows the surname it leads to instead of a count.
      if (!group.see.empty()) {
        out += "<i>" + std::string(Word(IndexWord::kSee)) + "</i> ";
        AppendEscaped(out, group.see);
      } else {
        // A see line names a person too: one who stands under another surname.
        out += "<span class=\"count\">" + Counted(group.lines.size()) + "</span>";
      }
      out += "</li>\n";
    }
    out += "</ul>\n";
  }

  std::string LetterPage(size_t p) const {
    const PlannedPage& page = plan_.pages[p];
    const NavigationLetter& letter = plan_.letters[page.letter];
    // With the letter "S" and the range "Sa–Sm" the heading is "S: Sa–Sm"; a page without a range
    // has the letter alone.
    std::string heading = letter.label + (page.range.empty() ? "" : ": " + page.range);
    std::string out;
    Begin(out, settings_.title + " \u2013 " + heading, page.letter);
    out += "<h1>";
    AppendEscaped(out, heading);
    out += "</h1>\n";
    // A letter on a single page has no other range to lead to.
    if (letter.pages.size() > 1) Ranges(out, letter, p);
    for (const PageSlice& slice : page.slices) Slice(out, slice);
    End(out);
    return out;
  }

  // Lists the letter's pages in the plan's order and marks the one being written, whose index in
  // `plan_.pages` is `current`.
  void Ranges(std::string& out, const NavigationLetter& letter, size_t current) const {
    out += "<nav class=\"ranges\" aria-label=\"Pages of ";
    AppendEscaped(out, letter.label);
    out += "\">\n<ul>\n";
    for (size_t p : letter.pages) {
      out += "<li><a href=\"" + plan_.pages[p].file + "\"";
      if (p == current) out += " aria-current=\"page\"";
      out += ">";
      AppendEscaped(out, plan_.pages[p].range);
      out += "</a></li>\n";
    }
    out += "</ul>\n</nav>\n";
  }

  void Slice(std::string& out, const PageSlice& slice) const {
    const SurnameGroup& group = filed_.sections[slice.section].groups[slice.group];
    // The id stands only where the group begins, because Link leads to that one place; a continued
    // part gets a heading without an id.
    if (slice.continued) {
      out += "<h2>";
      AppendEscaped(out, group.surname);
      out += " " + std::string(Word(IndexWord::kContinued)) + "</h2>\n";
    } else {
      out += "<h2 id=\"" + plan_.groups[slice.section][slice.group].id + "\">";
      AppendEscaped(out, group.surname);
      out += "</h2>\n";
    }
    if (!group.see.empty()) {
      out += "<p class=\"see\"><i>" + std::string(Word(IndexWord::kSee)) + "</i> ";
      // When the plan has no group of that surname, the name is written as plain text rather than
      // as a link to nowhere.
      const WebPlace* target = GroupNamed(plan_, group.see);
      if (target != nullptr) out += "<a href=\"" + Link(plan_, *target) + "\">";
      AppendEscaped(out, group.see);
      if (target != nullptr) out += "</a>";
      out += "</p>\n";
      return;
    }
    // Without this an empty slice would leave an empty list under its heading.
    if (slice.first_line == slice.end_line) return;
    out += "<ul class=\"persons\">\n";
    for (size_t l = slice.first_line; l < slice.end_line; ++l) Line(out, group.lines[l]);
    out += "</ul>\n";
  }

  void Line(std::string& out, const FiledLine& line) const {
    // The entry number indexes both `persons_` and `plan_.persons` below; a line whose number has
    // no person is left out.
    if (line.entry >= persons_.size()) return;
    const WebPerson& person = persons_[line.entry];
    ShownPerson shown =
        ShowPerson(settings_.living, person.life, line.given_names, settings_.today);
    // A see line carries no id and none of the person's fields: it links to the element that the
    // person's main line makes, so the id is not given twice.
    if (line.kind == FiledLineKind::kSee) {
      out += "<li class=\"see\">";
      Name(out, shown, line);
      out += ", <i>" + std::string(Word(IndexWord::kSee)) + "</i> <a href=\"" +
             Link(plan_, plan_.persons[line.entry]) + "\">";
      AppendEscaped(out, line.see);
      out += "</a></li>\n";
      return;
    }
    out += "<li id=\"" + plan_.persons[line.entry].id + "\"";
    // The same flag sets the class, hides the own surname in Name and makes AppendPersonFields
    // drop the private fields, so the three agree.
    if (shown.living) out += " class=\"living\"";
    out += ">";
    Name(out, shown, line);
    AppendPersonFields(out, person, shown.living);
    out += "</li>\n";
  }

  static void Name(std::string& out, const ShownPerson& shown, const FiledLine& line) {
    out += "<span class=\"given\">";
    AppendEscaped(out, shown.given_names);
    out += "</span>";
    // A living woman's own surname is hers to give: it stays off the web as her given names do.
    if (!line.own_surname.empty() && !shown.living) {
      out += " (";
      AppendEscaped(out, line.own_surname);
      out += ")";
    }
  }

  const FiledIndex& filed_;
  const std::vector<WebPerson>& persons_;
  const WebIndexSettings& settings_;
  WebSitePlan plan_;
};

}  // namespace

Status WriteWebIndex(const FiledIndex& filed, const std::vector<WebPerson>& persons,
                     const WebIndexSettings& settings, const WebFileSink& write) {
  // The temporary object lives until Write returns, so the references it holds stay valid
  // throughout.
  return WebPages(filed, persons, settings).Write(write);
}

}  // namespace torv
