// Laying index lines out in pages: fitting the columns to the page width, the page range, margins
// that swap between odd and even pages, headings, page feet with page numbers, page ejects,
// pauses on a key or for single sheets, and the write-error prompt.
#pragma once

#include "output/print_job.h"

namespace torv {

// Both return false when the user abandons (Esc, or "N" where the question allows it), leaving
// LastKeyCode 27; CheckPageWidth also when the settings cannot make a page (its message shown).
// Esc in AskPrintRange's first-page entry is not an abandon of the questions: it returns true
// with LastKeyCode 27, and the index loop then stops before it writes anything.
bool CheckPageWidth(PrintJob& job, int ref_column_width);
bool AskPrintRange(PrintJob& job);
void ShowPrintingStatus(PrintJob& job);
void SetPageSide(PrintJob& job);
void BeginIndexPages(PrintJob& job);
void StartPageHeading(PrintJob& job);
void PrintIndexLine(PrintJob& job);
void EndPage(PrintJob& job);
void PauseOutput(PrintJob& job);

}  // namespace torv
