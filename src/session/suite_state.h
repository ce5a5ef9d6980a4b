// SuiteState: the block of settings that the programs of the suite hand to one another. Texts are
// byte strings of the PC character set and keep the length the filling program gave them.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/file_system.h"
#include "platform/status.h"

namespace torv {

struct SuiteState {
  int16_t BeepFrequency = 0;  // 0: the block was never filled
  int16_t BeepDuration = 0;
  int16_t Reserved1 = 0;  // the unnamed integer member, passed on unchanged
  std::string BoxChars;
  std::vector<int16_t> ColorFg;
  std::vector<int16_t> ColorBg;
  std::vector<std::string> PrinterParams;
  std::vector<std::string> FileNames;
  std::vector<std::string> ProgramOptions;
  std::vector<std::string> Reserved2;  // the unnamed array member, passed on byte for byte

  // FileNames[slot], empty when the block holds no such slot.
  std::string_view FileName(int slot) const {
    if (slot < 0 || static_cast<size_t>(slot) >= FileNames.size()) return {};
    return FileNames[static_cast<size_t>(slot)];
  }

  bool operator==(const SuiteState&) const = default;
};

// FileNames slots that this program reads or writes.
namespace slot {
inline constexpr int kPrinterDestination = 0;
inline constexpr int kPrinterSetupTable = 1;
inline constexpr int kNameFile = 2;
inline constexpr int kMiscFile = 4;
inline constexpr int kIndexFile = 7;
inline constexpr int kReferenceFile = 8;
inline constexpr int kReportFile = 13;
inline constexpr int kRelativeFile = 14;
}  // namespace slot

// ProgramOptions slot of this program's option record.
inline constexpr int kIndexOptionsSlot = 4;

// The state file: "TORVSTAT", version 1, then the members in order (little-endian; a text is a
// u16 length and its bytes, an array a u16 count and its elements). DecodeSuiteState refuses a
// short file, trailing bytes, another magic or version, and a filled block (BeepFrequency not 0)
// with fewer than 8 BoxChars, 12 entries per colour array, 6 PrinterParams with 4 characters in
// element 0, 15 FileNames or 5 ProgramOptions. The message names the fault.
Status DecodeSuiteState(std::string_view bytes, SuiteState* state);
std::string EncodeSuiteState(const SuiteState& state);

// The block handed over in the state file at path: a blank block when there is no such file;
// a file that cannot be read or is refused gives the fault, its message beginning with the path.
Status ReadStateFile(FileSystem& files, const std::string& path, SuiteState* state);

}  // namespace torv
