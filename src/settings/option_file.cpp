#include "settings/option_file.h"

#include <algorithm>

#include "forms/message_line.h"

namespace torv {
namespace {

constexpr std::string_view kKey("TORVRIDX\0", 9);

struct OptionFileMessage {
  int column;
  std::string_view text;
  bool blank_after_key;  // the invalid-file message stays until the menu asks again
};
constexpr OptionFileMessage kInvalidFile{23, "Invalid Option File TORVRIDX.OPT...", false};
constexpr OptionFileMessage kUnableToOpen{25, "Unable to Open TORVRIDX.OPT...", true};

// Silent at start-up, before the first function key.
void Report(Session& session, const OptionFileMessage& message) {
  if (session.LastFunctionKey == 0) return;
  session.Beep();
  ShowMessageAndWait(session, message.column, message.text);
  if (message.blank_after_key) BlankMessageLine(session);
}

}  // namespace

std::string OptionFileBytes(const OptionRecord& record) {
  std::string bytes(kKey);
  bytes.resize(kOptionRecordLength, '\0');
  for (uint8_t b : record) bytes.push_back(static_cast<char>(b));
  return bytes;
}

bool IsValidOptionFile(std::string_view bytes) {
  return bytes.size() >= static_cast<size_t>(kOptionFileLength) && bytes.starts_with(kKey);
}

bool SaveOptionFile(Session& session, const OptionState& options) {
  session.SetRole(role::kPlain);
  if (!session.files.ReplaceFile(kOptionFileName, OptionFileBytes(options.working)).ok()) {
    Report(session, kUnableToOpen);
    return false;
  }
  return true;
}

bool LoadOptionFile(Session& session, OptionState& options) {
  session.SetRole(role::kPlain);
  std::string bytes;
  Status read = session.files.ReadWholeFile(kOptionFileName, &bytes);
  // A missing file holds no key record: it is invalid rather than unreadable.
  if (!read.ok() && read.code() != Status::Code::kNotFound) {
    Report(session, kUnableToOpen);
    return false;
  }
  if (!read.ok() || !IsValidOptionFile(bytes)) {
    Report(session, kInvalidFile);
    return false;
  }
  auto record = bytes.begin() + kOptionRecordLength;
  std::transform(record, record + kOptionRecordLength, options.working.begin(),
                 [](char c) { return static_cast<uint8_t>(c); });
  return true;
}

}  // namespace torv
