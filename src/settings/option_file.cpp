/*
 * Writes and reads the option record as raw bytes behind a fixed key. Loading touches the working
 * record only after the whole file has passed the check, so a caller can put defaults there first
 * and keep them when loading fails.
 */
#include "settings/option_file.h"

#include <algorithm>

namespace torv {
namespace {

// The explicit length 9 keeps the zero byte in the key; built from the literal alone, the view
// would stop before it.
constexpr std::string_view kKey("TORVRIDX\0", 9);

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

OptionFileResult SaveOptionFile(FileSystem& files, const OptionState& options) {
  if (!files.ReplaceFile(kOptionFileName, OptionFileBytes(options.working)).ok()) {
    return OptionFileResult::kUnableToOpen;
  }
  return OptionFileResult::kDone;
}

OptionFileResult LoadOptionFile(FileSystem& files, OptionState& options) {
  std::string bytes;
  Status read = files.ReadWholeFile(kOptionFileName, &bytes);
  // A missing file holds no key record: it is invalid rather than unreadable.
  if (!read.ok() && read.code() != Status::Code::kNotFound) return OptionFileResult::kUnableToOpen;
  if (!read.ok() || !IsValidOptionFile(bytes)) return OptionFileResult::kInvalid;
  // Skips the 21-byte key record, so bytes 21 to 41 are taken.
  auto record = bytes.begin() + kOptionRecordLength;
  std::transform(record, record + kOptionRecordLength, options.working.begin(),
                 [](char c) { return static_cast<uint8_t>(c); });
  return OptionFileResult::kDone;
}

}  // namespace torv
