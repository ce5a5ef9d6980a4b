// The destination's questions on the message line: where the index goes, the report file's name,
// and a destination that cannot be opened.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "output/destination_kinds.h"
#include "session/session.h"

namespace torv {

// "SELECT:  (1)SCREEN  (2)PRINTER  (3)FILE" until a key chooses a kind (others beep); nullopt
// for Esc.
std::optional<OutputKind> AskDestinationKind(Session& session);
// The stored name in the edit field of row 25, columns 45-58; the field's text, or nullopt for
// Esc.
std::optional<std::string> EditReportFileName(Session& session, std::string_view stored);
// A beep and "Unable to open file " + the name + "...", acknowledged.
void ShowOpenFailure(Session& session, std::string_view output_name);

}  // namespace torv
