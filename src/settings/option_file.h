// The option file "TORVRIDX.OPT": a 21-byte key record ("TORVRIDX", 0x00, 12 zero bytes) and the
// option record. Both operations return what became of them and show nothing; the screens tell
// the user. A save writes a new file beside the old one and renames it over it, so a failed save
// leaves the old file as it was; a load never creates the file.
//
// Layout, 21-byte records from offset 0:
//   record 1 (offset 0): "TORVRIDX" (exact, capitals), 0x00, 12 bytes never read
//   record 2 (offset 21): the option record, position p at offset 21 + p - 1
// A file is valid when record 1's key is there and record 2 is complete; anything after record 2
// is ignored.
#pragma once

#include <string>
#include <string_view>

#include "platform/file_system.h"
#include "settings/index_options.h"

namespace torv {

inline constexpr const char* kOptionFileName = "TORVRIDX.OPT";
inline constexpr int kOptionFileLength = 2 * kOptionRecordLength;

// The 42 bytes that SaveOptionFile writes for record.
std::string OptionFileBytes(const OptionRecord& record);
// True when bytes hold the key record and a complete option record.
bool IsValidOptionFile(std::string_view bytes);

enum class OptionFileResult {
  kDone,
  kUnableToOpen,  // the file could not be read or written
  kInvalid,       // no file, or one without the key record and a whole option record
};

OptionFileResult SaveOptionFile(FileSystem& files, const OptionState& options);
// Done when the file was valid and its record is now the working record, which a failed load
// leaves as it was.
OptionFileResult LoadOptionFile(FileSystem& files, OptionState& options);

}  // namespace torv
