// The option file "TORVRIDX.OPT": a 21-byte key record ("TORVRIDX", 0x00, 12 zero bytes) and the
// option record. Both operations return whether they succeeded; messages are shown only once
// LastFunctionKey is not 0. A save writes a new file beside the old one and renames it over it,
// so a failed save leaves the old file as it was; a load never creates the file.
//
// Layout, 21-byte records from offset 0:
//   record 1 (offset 0): "TORVRIDX" (exact, capitals), 0x00, 12 bytes never read
//   record 2 (offset 21): the option record, position p at offset 21 + p - 1
// A file is valid when record 1's key is there and record 2 is complete; anything after record 2
// is ignored.
#pragma once

#include <string>
#include <string_view>

#include "settings/index_options.h"

namespace torv {

inline constexpr const char* kOptionFileName = "TORVRIDX.OPT";
inline constexpr int kOptionFileLength = 2 * kOptionRecordLength;

// The 42 bytes that SaveOptionFile writes for record.
std::string OptionFileBytes(const OptionRecord& record);
// True when bytes hold the key record and a complete option record.
bool IsValidOptionFile(std::string_view bytes);

// True when the file was written.
bool SaveOptionFile(Session& session, const OptionState& options);
// True when the file was valid and its record is now the working record, which a failed load
// leaves as it was.
bool LoadOptionFile(Session& session, OptionState& options);

}  // namespace torv
