// The keys that the tests' key scripts name, as the console hands them over.
#pragma once

#include "platform/key.h"

namespace torv::testing::script_keys {

// Gives key scripts ready-made Key constants, built either from a character code or from a scan
// code, the two kinds that the console's keys come in.
inline constexpr Key kEscKey = keys::Char(keys::kEsc);
inline constexpr Key kEnterKey = keys::Char(keys::kEnter);
inline constexpr Key kBackspaceKey = keys::Char(keys::kBackspace);
inline constexpr Key kTabKey = keys::Char(keys::kTab);
// Tab is a character but Shift+Tab is a scan code, so the two need different builders.
inline constexpr Key kShiftTabKey = keys::Scan(keys::kShiftTab);
inline constexpr Key kF1Key = keys::Scan(keys::kF1);
inline constexpr Key kHomeKey = keys::Scan(keys::kHome);
inline constexpr Key kEndKey = keys::Scan(keys::kEnd);
inline constexpr Key kLeftKey = keys::Scan(keys::kLeft);
inline constexpr Key kRightKey = keys::Scan(keys::kRight);
inline constexpr Key kDelKey = keys::Scan(keys::kDel);
inline constexpr Key kCtrlEndKey = keys::Scan(keys::kCtrlEnd);
inline constexpr Key kPgDnKey = keys::Scan(keys::kPgDn);

}  // namespace torv::testing::script_keys
