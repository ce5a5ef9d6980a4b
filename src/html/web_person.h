// A person's line on a web page after the name, kept from when the entry arrives until the
// pages are written, in little memory: the texts of the fields the run shows and of the
// references, and what the living rule needs.
#pragma once

#include <string>

#include "entries/entry_sink.h"
#include "html/living_persons.h"

namespace torv {

struct WebPerson {
  int rid = 0;  // the person's stable id on the pages
  LifeDates life;
  // Each field's text (UTF-8) after the letter of its kind and before a unit separator (0x1F,
  // which no text holds: the database's bytes show as their glyphs).
  std::string fields;
};

WebPerson WebPersonOf(const BookEntry& entry);

// The line's fields as markup, each after a comma: ", ID 12, F, 1860–1919, GM, 3-05, (sp)3-12",
// the spouse's references in italics, every text escaped; a person shown as living without the
// dates and the relationship label.
void AppendPersonFields(std::string& out, const WebPerson& person, bool living);

}  // namespace torv
