// The book a run from a script asks for (--style book and its options), resolved before the run
// so that what cannot be had is told at once: an unknown paper, a headnote file that cannot be
// read, a font family that is not installed.
#pragma once

#include "batch/print_arguments.h"
#include "output/book_choice.h"
#include "platform/file_system.h"
#include "platform/status.h"

namespace torv {

// The paper by name or else the system's, the columns (2 unless given), the title and the
// headnote's text ("none": an empty one) when given, and the installed family.
Status ResolveBookRequest(const BookArguments& request, FileSystem& files, BookChoice* choice);

}  // namespace torv
