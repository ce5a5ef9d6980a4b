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

#include "shell/session.h"

namespace torv {

inline constexpr int kOptionRecordLength = 21;
using OptionRecord = std::array<uint8_t, kOptionRecordLength>;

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

OptionRecord DefaultOptionRecord(int forms_width);
// Start-up: the shared copy when it is 21 bytes, else the defaults and the option file (silently).
void InitIndexOptions(Session& session, OptionState& options);
// Decodes the working record into options.decoded.
void ApplyIndexOptions(OptionState& options);
void CopyWorkingToShared(Session& session, const OptionState& options);
void CopySharedToWorking(const Session& session, OptionState& options);

}  // namespace torv
