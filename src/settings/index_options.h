// The index options: the packed 21-byte option record (working copy here, shared copy in
// ProgramOptions slot 4 of the SuiteState), its defaults, and its decoding into typed settings
// that the printing code reads.
//
// Record layout, position: content
//   1 NW byte; 2-10 ID SX BD DD RL PN SF SC OY ("Y" = yes); 11 RR ("2" = civil rules);
//   12-13 FP i16 LE; 14-15 PW i16 LE; 16 IMG byte; 17 OMG byte; 18-21 BT BH BF BB digits.
#pragma once

#include <array>
#include <cstdint>

#include "session/session.h"

namespace torv {

inline constexpr int kOptionRecordLength = 21;
using OptionRecord = std::array<uint8_t, kOptionRecordLength>;

// Record positions (1-based) of the options.
namespace option_position {
inline constexpr int kNW = 1;
inline constexpr int kID = 2;
inline constexpr int kSX = 3;
inline constexpr int kBD = 4;
inline constexpr int kDD = 5;
inline constexpr int kRL = 6;
inline constexpr int kPN = 7;
inline constexpr int kSF = 8;
inline constexpr int kSC = 9;
inline constexpr int kOY = 10;
inline constexpr int kRR = 11;
inline constexpr int kFP = 12;  // and 13
inline constexpr int kPW = 14;  // and 15
inline constexpr int kIMG = 16;
inline constexpr int kOMG = 17;
inline constexpr int kBT = 18;
inline constexpr int kBH = 19;
inline constexpr int kBF = 20;
inline constexpr int kBB = 21;
}  // namespace option_position

struct DecodedOptions {
  int NW = 0;
  bool ID = false, SX = false, BD = false, DD = false, RL = false, PN = false;
  bool SF = false, SC = false, OY = false;
  bool RR = false;  // true for civil rules
  int16_t FP = 0;
  int16_t PW = 0;
  int IMG = 0, OMG = 0;
  int BT = 0, BH = 0, BF = 0, BB = 0;
};

struct OptionState {
  OptionRecord working{};
  DecodedOptions decoded{};  // all zero until the first ApplyIndexOptions
  int OptionPageShown = 0;
  int OptionPageWanted = 1;
};

// The 2-byte little-endian integer at position and position + 1; 0 when they are not both
// inside the record.
int16_t RecordInt16(const OptionRecord& record, int position);
// Stores value there, clamped to the 16-bit range; a position whose two bytes are not both
// inside the record is left alone. The main screen sets the first page number this way
// (option_position::kFP).
void StoreRecordInt16(OptionRecord& record, int position, int64_t value);

OptionRecord DefaultOptionRecord(int forms_width);
// Start-up: the shared copy when it is 21 bytes, else the defaults and the option file (silently).
// Gives ProgramOptions a slot 4 when the array is shorter.
void InitIndexOptions(Session& session, OptionState& options);
// Decodes the working record into options.decoded.
void ApplyIndexOptions(OptionState& options);
// Left-justified into the stored shared copy, which keeps its length (21 after start-up).
void CopyWorkingToShared(Session& session, const OptionState& options);
// A shared copy shorter than the record fills the rest of the working record with blanks.
void CopySharedToWorking(const Session& session, OptionState& options);

}  // namespace torv
