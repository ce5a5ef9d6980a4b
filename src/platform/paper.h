// The sheets a typeset report is laid out on, from the system's paper configuration (libpaper):
// the paper the machine is set up for and the papers known by name.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace torv {

struct Paper {
  std::string name;   // the configuration's own name, lower case: "a4", "letter"
  double width = 0;   // in points (1/72 inch)
  double height = 0;  // in points
};

// The system's paper: the one PAPERSIZE names, else the one the papersize file names
// (/etc/papersize, or the file PAPERCONF names), else A4. A name the configuration does not know
// also gives A4, so the result is always a real sheet.
Paper SystemPaper();

// The paper of that name in any case ("a4", "Letter", "A5", "legal", ...); nothing for a name the
// configuration does not know.
std::optional<Paper> PaperNamed(std::string_view name);

}  // namespace torv
