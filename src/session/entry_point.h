// The main menu's three entry points: every task ends by naming the one to continue at, and the
// menu's loop dispatches (no task calls back into the menu).
#pragma once

namespace torv {

enum class EntryPoint { kDrawMainScreen, kShowMainValues, kMainKeyLoop };

}  // namespace torv
