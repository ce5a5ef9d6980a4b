#include "settings/index_options.h"

#include <algorithm>
#include <limits>
#include <string>
#include <string_view>

#include "settings/option_file.h"
#include "session/number_text.h"
#include "session/text_fields.h"

namespace torv {
namespace {

namespace pos = option_position;

struct FlagOption {
  int position;
  bool DecodedOptions::*setting;
};
constexpr FlagOption kFlagOptions[] = {
    {pos::kID, &DecodedOptions::ID}, {pos::kSX, &DecodedOptions::SX},
    {pos::kBD, &DecodedOptions::BD}, {pos::kDD, &DecodedOptions::DD},
    {pos::kRL, &DecodedOptions::RL}, {pos::kPN, &DecodedOptions::PN},
    {pos::kSF, &DecodedOptions::SF}, {pos::kSC, &DecodedOptions::SC},
    {pos::kOY, &DecodedOptions::OY},
};

// Byte values (NW, IMG, OMG) and digit characters (the blank-line counts).
struct CountOption {
  int position;
  int DecodedOptions::*setting;
};
constexpr CountOption kByteOptions[] = {
    {pos::kNW, &DecodedOptions::NW},
    {pos::kIMG, &DecodedOptions::IMG},
    {pos::kOMG, &DecodedOptions::OMG},
};
constexpr CountOption kDigitOptions[] = {
    {pos::kBT, &DecodedOptions::BT},
    {pos::kBH, &DecodedOptions::BH},
    {pos::kBF, &DecodedOptions::BF},
    {pos::kBB, &DecodedOptions::BB},
};

uint8_t At(const OptionRecord& record, int position) { return record[position - 1]; }

bool HoldsInt16(int position) { return position >= 1 && position + 1 <= kOptionRecordLength; }

std::string& SharedCopy(Session& session) {
  auto& slots = session.suite.ProgramOptions;
  if (slots.size() <= static_cast<size_t>(kIndexOptionsSlot)) slots.resize(kIndexOptionsSlot + 1);
  return slots[kIndexOptionsSlot];
}

}  // namespace

int16_t RecordInt16(const OptionRecord& record, int position) {
  if (!HoldsInt16(position)) return 0;
  return static_cast<int16_t>(At(record, position) | (At(record, position + 1) << 8));
}

void StoreRecordInt16(OptionRecord& record, int position, int64_t value) {
  if (!HoldsInt16(position)) return;
  value = std::clamp<int64_t>(value, std::numeric_limits<int16_t>::min(),
                              std::numeric_limits<int16_t>::max());
  auto bits = static_cast<uint16_t>(value);
  record[position - 1] = static_cast<uint8_t>(bits & 0xFF);
  record[position] = static_cast<uint8_t>(bits >> 8);
}

OptionRecord DefaultOptionRecord(int forms_width) {
  OptionRecord record{};
  record[pos::kNW - 1] = 40;
  std::string_view flags = "NNYYYYYNY1";  // ID SX BD DD RL PN SF SC OY, then RR
  std::copy(flags.begin(), flags.end(), record.begin() + (pos::kID - 1));
  StoreRecordInt16(record, pos::kFP, 0);
  StoreRecordInt16(record, pos::kPW, forms_width);
  record[pos::kIMG - 1] = 8;
  record[pos::kOMG - 1] = 0;
  std::string_view blank_lines = "2113";  // BT BH BF BB
  std::copy(blank_lines.begin(), blank_lines.end(), record.begin() + (pos::kBT - 1));
  return record;
}

void InitIndexOptions(Session& session, OptionState& options) {
  if (SharedCopy(session).size() == static_cast<size_t>(kOptionRecordLength)) {
    CopySharedToWorking(session, options);
    return;
  }
  SharedCopy(session).assign(kOptionRecordLength, ' ');
  options.working = DefaultOptionRecord(session.fwidth);
  // Silent: no function key has been pressed yet. Its outcome is not kept: the file checks that
  // the main screen runs next, before it tests the success flag, always set the flag anew.
  LoadOptionFile(session, options);
  CopyWorkingToShared(session, options);
}

void ApplyIndexOptions(OptionState& options) {
  const OptionRecord& record = options.working;
  DecodedOptions& decoded = options.decoded;
  for (const FlagOption& flag : kFlagOptions) {
    decoded.*flag.setting = At(record, flag.position) == 'Y';
  }
  decoded.RR = At(record, pos::kRR) == '2';
  decoded.FP = RecordInt16(record, pos::kFP);
  decoded.PW = RecordInt16(record, pos::kPW);
  for (const CountOption& byte : kByteOptions) {
    decoded.*byte.setting = At(record, byte.position);
  }
  for (const CountOption& digit : kDigitOptions) {
    char c = static_cast<char>(At(record, digit.position));
    decoded.*digit.setting = static_cast<int>(RoundHalfEven(NumberValue(std::string_view(&c, 1))));
  }
}

void CopyWorkingToShared(Session& session, const OptionState& options) {
  std::string record(options.working.begin(), options.working.end());
  LeftJustifyInto(SharedCopy(session), record);
}

void CopySharedToWorking(const Session& session, OptionState& options) {
  const auto& slots = session.suite.ProgramOptions;
  std::string shared(kOptionRecordLength, ' ');
  if (slots.size() > static_cast<size_t>(kIndexOptionsSlot)) {
    LeftJustifyInto(shared, slots[kIndexOptionsSlot]);
  }
  std::transform(shared.begin(), shared.end(), options.working.begin(),
                 [](char c) { return static_cast<uint8_t>(c); });
}

}  // namespace torv
