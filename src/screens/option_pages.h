// The three option pages in the option box of the main screen, and the F4 task that edits them.
#pragma once

#include <optional>

#include "session/session.h"
#include "settings/index_options.h"

namespace torv {

// Which option page the box shows (0 for none) and which one is to be shown next.
struct OptionPageState {
  int shown = 0;
  int wanted = 1;
};

// Shows the wanted page with its values (blanking the box first when another page shows).
void ShowOptionPage(Session& session, const OptionState& options, OptionPageState& pages);
// Writes the working record's values into the shown page's fields.
void ShowOptionValues(Session& session, const OptionState& options, const OptionPageState& pages);
// Reads the shown page's fields back into the working record. A negative number in a one-byte
// field (NW, IMG, OMG) is refused: the field shows its stored value again, the program beeps,
// and the result is false; the page's other fields are stored all the same.
bool StoreOptionValues(Session& session, OptionState& options, const OptionPageState& pages);
// The F4 task. F1 keeps the changes in both copies of the record; Esc drops those made since F4
// was pressed or since the last successful save or load. The caller runs ApplyIndexOptions
// afterwards. The result is whether the task's last save or load succeeded; nullopt when it ran
// none.
std::optional<bool> EditIndexOptions(Session& session, OptionState& options,
                                     OptionPageState& pages);
// The F2 menu of the option pages: save or load the option file until one succeeds or Esc. True
// when a save or a load succeeded (the shared copy then equals the working record), false when
// the last one failed, nullopt when none ran.
std::optional<bool> OptionFileMenu(Session& session, OptionState& options,
                                   const OptionPageState& pages);

}  // namespace torv
