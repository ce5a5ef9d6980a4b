// How a step of a task ended: done, abandoned by the user (Esc, or "N" to a continue question),
// or failed (a message told why). The task that ran the step decides what follows.
#pragma once

namespace torv {

enum class Outcome { kDone, kAbandoned, kFailed };

}  // namespace torv
