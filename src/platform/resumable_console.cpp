/*
 * Forwards console calls to an inner console that exists only between Resume and Suspend. The grid
 * is copied out before the inner console is stopped and copied into the next one, so drawing
 * survives the gap.
 */
#include "platform/resumable_console.h"

namespace torv {

Status ResumableConsole::Resume() {
  if (inner_) return Status::Ok();
  Status started = start_(&inner_);
  if (!started.ok()) {
    // A starter may have filled the pointer before failing; clearing it keeps non-null meaning
    // started.
    inner_.reset();
    return started;
  }
  inner_->screen() = kept_;
  inner_->Refresh();
  return Status::Ok();
}

void ResumableConsole::Suspend() {
  if (!inner_) return;
  kept_ = inner_->screen();
  stop_(*inner_);
  inner_.reset();
}

void ResumableConsole::Refresh() {
  if (inner_) inner_->Refresh();
}

Key ResumableConsole::WaitKey() { return inner_ ? inner_->WaitKey() : Key{keys::kEsc, false}; }

std::optional<Key> ResumableConsole::PollKey() { return inner_ ? inner_->PollKey() : std::nullopt; }

void ResumableConsole::Beep(int frequency_hz, int duration_ticks) {
  if (inner_) inner_->Beep(frequency_hz, duration_ticks);
}

}  // namespace torv
