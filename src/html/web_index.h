// The index as a folder of static web pages: index.html with the title, the headnote, the letter
// navigation and every surname with its number of persons; one page per letter heading (split
// into ranges such as "Sa–Sm" when a letter holds more than kPersonsPerPage persons) with its
// surname groups and persons; one style sheet for the screen and for print; one script that
// adds a box filtering the page's names as you type (html/web_script.h). No script is needed to
// read them. Persons who may be living are shown by the living choice (html/living_persons.h).
//
// The pages set the filed index (filing/filed_index.h) as the book does; this module only says
// how the lines look on the web and how the pages link.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "filing/filed_index.h"
#include "html/living_persons.h"
#include "html/web_person.h"
#include "platform/calendar_day.h"
#include "platform/status.h"

namespace torv {

inline constexpr size_t kPersonsPerPage = 500;

// The file in every folder of web pages the program makes, and the style sheet's name.
inline constexpr std::string_view kWebMarkerName = ".torvridx-web-index";
inline constexpr std::string_view kWebMarkerText =
    "This folder of web pages was made by torvridx; torvridx replaces it whole.\n";
inline constexpr std::string_view kStyleSheetName = "index.css";

struct WebIndexSettings {
  std::string title;  // UTF-8
  // nullopt: the program's own headnote; an empty text: none; else the user's UTF-8 text,
  // paragraphs separated by an empty line.
  std::optional<std::string> headnote;
  std::vector<std::string> filing_notes;  // the headnote's sentences on how names are filed
  std::string report_name;                // "Ancestor Report", for the program's headnote
  LivingChoice living = LivingChoice::kHide;
  CalendarDay today;  // the date the pages bear, from which ages are reckoned
  std::string locale;  // the filing's locale, whose alphabet the navigation shows
  std::string language = "en";
  std::string generator;  // "torvridx 1.0.0"
};

// Receives each file of the folder: its name and its bytes. A failure ends the writing.
using WebFileSink = std::function<Status(std::string_view name, std::string_view bytes)>;

// Writes the pages of the filed index. `persons` stand at the places of the filer's entries.
Status WriteWebIndex(const FiledIndex& filed, const std::vector<WebPerson>& persons,
                     const WebIndexSettings& settings, const WebFileSink& write);

}  // namespace torv
