// The book a run from a script asks for (--style book and its options), resolved before the run
// so that what cannot be had is told at once: an unknown paper, a headnote file that cannot be
// read. (The font family is looked up where the book is made, in the PDF writers' module: a
// family that is not installed refuses the destination.)
#pragma once

#include "batch/print_arguments.h"
#include "output/book_choice.h"
#include "platform/file_system.h"
#include "platform/status.h"

namespace torv {

// The paper by name or else the system's, the columns (2 unless given), the title and the
// headnote's text ("none": an empty one) when given, and the family asked for.
Status ResolveBookRequest(const BookArguments& request, FileSystem& files, BookChoice* choice);

}  // namespace torv
