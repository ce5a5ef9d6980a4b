// Writing to the output channel with the write-error prompt: a failed write shows
// "Error writing to " + the output name + "..." and waits for a key. Esc gives up: WriteAbandoned
// is set and printing is abandoned (LastKeyCode 27). Any other key shows the printing status and
// offers the same bytes again; a failed write sends nothing, so a retry neither loses nor doubles
// a byte.
#pragma once

#include <string_view>

#include "output/print_job.h"

namespace torv {

// True when the bytes were written; false when the user gave up (or no channel is open).
bool WriteWithRetry(PrintJob& job, std::string_view bytes);
// The prompt alone, for a failure that cannot be retried; true when the user gave up.
bool AskAfterWriteError(PrintJob& job);

}  // namespace torv
