// A console that can be given back to the system and taken again, keeping its grid: the programs
// give the terminal back before they exec a sibling, and take it again when the exec failed.
#pragma once

#include <functional>
#include <memory>

#include "platform/console.h"
#include "platform/status.h"

namespace torv {

class ResumableConsole : public Console {
 public:
  using Starter = std::function<Status(std::unique_ptr<Console>*)>;
  using Stopper = std::function<void(Console&)>;

  ResumableConsole(Starter start, Stopper stop)
      : start_(std::move(start)), stop_(std::move(stop)) {}
  ~ResumableConsole() override { Suspend(); }

  // Takes the console (first start, or again after Suspend) and shows the kept grid.
  Status Resume();
  // Gives the console back; the grid is kept. Nothing may be drawn until Resume.
  void Suspend();

  // While suspended the kept grid stands in, a wait gets Esc and a test finds no key; the
  // programs never come here, since they end when the console cannot be taken again.
  Screen& screen() override { return inner_ ? inner_->screen() : kept_; }
  void Refresh() override;
  Key WaitKey() override;
  std::optional<Key> PollKey() override;
  void Beep(int frequency_hz, int duration_ticks) override;

 private:
  Starter start_;
  Stopper stop_;
  std::unique_ptr<Console> inner_;
  Screen kept_;
};

}  // namespace torv
