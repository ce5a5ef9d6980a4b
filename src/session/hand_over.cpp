/*
 * Reads the state block at start-up and decides whether the program goes on or ends with an exit
 * status. The block's own content makes the choice, through BeepFrequency.
 */
#include "session/hand_over.h"

#include "platform/visible_text.h"

namespace torv {

std::optional<int> ReceiveSuiteState(FileSystem& files, const std::string& state_path,
                                     SiblingLauncher& launcher, std::string_view program_name,
                                     std::ostream& err, SuiteState* suite) {
  Status read = ReadStateFile(files, state_path, suite);
  if (!read.ok()) {
    err << program_name << ": " << VisibleText(read.message()) << "\n";
    return kExitStateRefused;
  }
  // Decoding checks the minimum array sizes only when BeepFrequency is not 0, so a decoded block
  // that goes on from here has passed them.
  if (suite->BeepFrequency != 0) return std::nullopt;
  Status started = launcher.Start(kInitProgram, EncodeSuiteState(*suite));
  if (started.ok()) return 0;  // only a launcher that comes back (tests) gets here
  err << program_name << ": cannot start " << kInitProgram << ": " << VisibleText(started.message())
      << "\n";
  return kExitCannotStart;
}

}  // namespace torv
