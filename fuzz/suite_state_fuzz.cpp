// Any bytes as a state file: refused with a message, or decoded into a block that encodes back to
// exactly those bytes. Each input is tried as it is and laid over a filled block, so that the
// checks of a filled block and its long arrays are reached too.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "session/suite_state.h"

namespace {

std::string FilledBlock() {
  torv::SuiteState s;
  s.BeepFrequency = 800;
  s.BeepDuration = 2;
  s.BoxChars = "\xC9\xCD\xBB\xBA\xBA\xC8\xCD\xBC";
  s.ColorFg.assign(12, 7);
  s.ColorBg.assign(12, 1);
  s.PrinterParams = {std::string("\x01\x00\x50\x42", 4), "", "", "\r\n", "\f", ""};
  s.FileNames.assign(15, "SAMPLE.NAM    ");
  s.ProgramOptions.assign(5, "");
  s.Reserved2 = {"x"};
  return torv::EncodeSuiteState(s);
}

void Check(std::string_view bytes) {
  torv::SuiteState state;
  torv::Status decoded = torv::DecodeSuiteState(bytes, &state);
  if (!decoded.ok()) {
    if (decoded.message().empty()) __builtin_trap();
    return;
  }
  if (torv::EncodeSuiteState(state) != bytes) __builtin_trap();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::string_view input(reinterpret_cast<const char*>(data), size);
  Check(input);
  if (size < 2) return 0;
  // The first two bytes give where the rest overwrites the filled block.
  static const std::string filled = FilledBlock();
  std::string overlaid = filled;
  size_t at = (data[0] | (data[1] << 8)) % (filled.size() + 1);
  std::string_view rest = input.substr(2);
  overlaid.resize(std::max(overlaid.size(), at + rest.size()));
  overlaid.replace(at, rest.size(), rest);
  Check(overlaid);
  return 0;
}
