// Any bytes as a state file: refused with a message, or decoded into a block that encodes back to
// exactly those bytes.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "shell/suite_state.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::string_view bytes(reinterpret_cast<const char*>(data), size);
  torv::SuiteState state;
  torv::Status decoded = torv::DecodeSuiteState(bytes, &state);
  if (!decoded.ok()) {
    if (decoded.message().empty()) __builtin_trap();
    return 0;
  }
  if (torv::EncodeSuiteState(state) != bytes) __builtin_trap();
  return 0;
}
