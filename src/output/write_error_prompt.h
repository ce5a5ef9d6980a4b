// The write-error prompt on the message line: "Error writing to " + the output name + "...",
// one key, the line blanked. Esc gives up; any other key shows the printing status again and
// the write is tried again.
#pragma once

#include <string_view>

#include "output/output_messages.h"
#include "session/session.h"

namespace torv {

// True to try the write again.
bool AskAfterWriteError(Session& session, std::string_view output_name,
                        const LineMessage& printing);

}  // namespace torv
