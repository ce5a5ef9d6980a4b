// The write-error prompt on the message line: "Error writing to " + the output name + "...",
// one key, the line blanked. When the destination said why (a spooler's own error text), that
// text follows, centred, until a key. Esc at the prompt gives up; any other key shows the printing
// status again and the write is tried again.
#pragma once

#include <string_view>

#include "output/output_messages.h"
#include "session/session.h"

namespace torv {

// True to try the write again.
bool AskAfterWriteError(Session& session, std::string_view output_name, std::string_view cause,
                        const LineMessage& printing);

}  // namespace torv
