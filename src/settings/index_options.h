// The index options: the packed 21-byte option record (working copy here, shared copy in
// ProgramOptions slot 4 of the SuiteState), its defaults, and its decoding into typed settings
// that the printing code reads. The options themselves are the table of option_table.h.
#pragma once

#include <array>
#include <cstdint>

#include "platform/file_system.h"
#include "session/suite_state.h"
#include "settings/option_table.h"

namespace torv {

inline constexpr int kOptionRecordLength = 21;
using OptionRecord = std::array<uint8_t, kOptionRecordLength>;

struct OptionState {
  OptionRecord working{};
  DecodedOptions decoded{};  // all zero until the first ApplyIndexOptions
};

// The 2-byte little-endian integer at position and position + 1; 0 when they are not both
// inside the record.
int16_t RecordInt16(const OptionRecord& record, int position);
// Stores value there, clamped to the 16-bit range; a position whose two bytes are not both
// inside the record is left alone. The main screen sets the first page number this way
// (option_position::kFP).
void StoreRecordInt16(OptionRecord& record, int position, int64_t value);

// The first page number follows the REFERENCE file while the decoded FP is 0 (before the options
// are first decoded, and after F1 named another REFERENCE file): the report's last page + 1 goes
// into the working record. Only for a report whose checks passed.
void FollowReportLastPage(OptionState& options, int last_page);

OptionRecord DefaultOptionRecord(int forms_width);
// Start-up: the shared copy when it is 21 bytes, else the defaults and the option file (silently).
// Gives ProgramOptions a slot 4 when the array is shorter.
void InitIndexOptions(FileSystem& files, SuiteState& suite, int forms_width, OptionState& options);
// Decodes the working record into options.decoded.
void ApplyIndexOptions(OptionState& options);
// Left-justified into the stored shared copy, which keeps its length (21 after start-up).
void CopyWorkingToShared(SuiteState& suite, const OptionState& options);
// A shared copy shorter than the record fills the rest of the working record with blanks.
void CopySharedToWorking(const SuiteState& suite, OptionState& options);

}  // namespace torv
