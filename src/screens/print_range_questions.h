// The questions on the message line before printing: a PDF file's pages or book, and the page
// range's: odd or even pages, the start, the first page.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "output/print_dialog.h"
#include "session/session.h"

namespace torv {

// "PDF File:   1) Report Pages   2) Book Index"; nullopt for Esc. Any key but "2" means the
// pages.
std::optional<PdfStyle> AskPdfStyle(Session& session);
// "Print:   1) Full Report  2) Only ODD Pages  3) Only EVEN Pages"; nullopt for Esc. Any key
// but "2" and "3" means the full report.
std::optional<PageChoice> AskWhichPages(Session& session);
// "Start at Beginning of Report? (Y/N)"; nullopt for Esc, false for "N", true for any other key.
std::optional<bool> AskStartAtBeginning(Session& session);
// "Enter First Page to Print=" with the shown number in the numeric field of row 25, columns
// 51-54; the field's text, or nullopt for Esc.
std::optional<std::string> EditFirstPage(Session& session, std::string_view shown);

}  // namespace torv
