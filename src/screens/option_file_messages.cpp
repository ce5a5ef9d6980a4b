/*
 * Turns the result of an option-file save or load into a bool, with a beep, a message and a wait
 * for a key in between unless the result is kDone. Both calls select the plain role before they
 * touch the file.
 */
#include "screens/option_file_messages.h"

#include <string_view>

#include "forms/message_line.h"
#include "settings/option_file.h"

namespace torv {
namespace {

struct OptionFileMessage {
  int column;
  std::string_view text;
  bool blank_after_key;
};
constexpr OptionFileMessage kInvalidFile{23, "Invalid Option File TORVRIDX.OPT...", false};
constexpr OptionFileMessage kUnableToOpen{25, "Unable to Open TORVRIDX.OPT...", true};

bool Told(Session& session, OptionFileResult result) {
  if (result == OptionFileResult::kDone) return true;
  // Whatever is neither kDone nor kInvalid gets the unable-to-open text, and so would a result
  // value added later.
  const OptionFileMessage& message =
      result == OptionFileResult::kInvalid ? kInvalidFile : kUnableToOpen;
  session.Beep();
  ShowMessageAndWait(session, message.column, message.text);
  if (message.blank_after_key) BlankMessageLine(session);
  return false;
}

}  // namespace

bool SaveOptionFileTelling(Session& session, const OptionState& options) {
  session.SetRole(role::kPlain);
  return Told(session, SaveOptionFile(session.files, options));
}

bool LoadOptionFileTelling(Session& session, OptionState& options) {
  session.SetRole(role::kPlain);
  return Told(session, LoadOptionFile(session.files, options));
}

}  // namespace torv
