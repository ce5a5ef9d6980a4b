/*
 * Moves one option record between three forms: the shared text in the settings block, the working
 * bytes, and the typed settings. InitIndexOptions fills the working record from the shared text,
 * or from defaults overlaid by the option file, but does not decode it; ApplyIndexOptions must run
 * before the decoded settings reflect it. Defaults and decoding both walk OptionTable, so an
 * option of a known kind needs a row there rather than code here. Record positions are 1-based
 * throughout.
 */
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

uint8_t At(const OptionRecord& record, int position) { return record[position - 1]; }

bool HoldsInt16(int position) { return position >= 1 && position + 1 <= kOptionRecordLength; }

// Adding the missing slots may move the array's strings, so a reference taken from it earlier must
// not be used after this call.
std::string& SharedCopy(SuiteState& suite) {
  auto& slots = suite.ProgramOptions;
  if (slots.size() <= static_cast<size_t>(kIndexOptionsSlot)) slots.resize(kIndexOptionsSlot + 1);
  return slots[kIndexOptionsSlot];
}

}  // namespace

int16_t RecordInt16(const OptionRecord& record, int position) {
  if (!HoldsInt16(position)) return 0;
  // Low byte first: 0x2C, 0x01 gives 300, and 0xFF, 0xFF gives -1.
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

void FollowReportLastPage(OptionState& options, int last_page) {
  if (options.decoded.FP != 0) return;
  // Widening before adding 1 keeps the largest int from overflowing; the store then clamps, so a
  // last page of 32767 gives 32767.
  StoreRecordInt16(options.working, option_position::kFP, int64_t{last_page} + 1);
}

OptionRecord DefaultOptionRecord(int forms_width) {
  OptionRecord record{};
  for (const OptionSpec& option : OptionTable()) {
    int value = option.default_value == kFormsWidthDefault ? forms_width : option.default_value;
    if (option.encoding == OptionEncoding::kInt16) {
      StoreRecordInt16(record, option.position, value);
    } else {
      // A character default is stored as its code, so '2' goes in as 50, not 2.
      record[option.position - 1] = static_cast<uint8_t>(value);
    }
  }
  return record;
}

void InitIndexOptions(FileSystem& files, SuiteState& suite, int forms_width, OptionState& options) {
  if (SharedCopy(suite).size() == static_cast<size_t>(kOptionRecordLength)) {
    CopySharedToWorking(suite, options);
    return;
  }
  // The blanks set the length to 21, which CopyWorkingToShared keeps; at another length the record
  // would be cut or padded.
  SharedCopy(suite).assign(kOptionRecordLength, ' ');
  // Defaults go in before the load because a failed load leaves the working record untouched.
  options.working = DefaultOptionRecord(forms_width);
  // Silent at start-up, and its outcome is not kept: the file checks that the main screen runs
  // next set the outcome that the first page number waits for.
  LoadOptionFile(files, options);
  CopyWorkingToShared(suite, options);
}

void ApplyIndexOptions(OptionState& options) {
  const OptionRecord& record = options.working;
  DecodedOptions& decoded = options.decoded;
  for (const OptionSpec& option : OptionTable()) {
    uint8_t stored = At(record, option.position);
    switch (option.meaning) {
      case OptionMeaning::kYes:
        // Exact match: 'y' or a blank counts as no.
        decoded.*option.flag = stored == 'Y';
        break;
      case OptionMeaning::kCivil:
        decoded.*option.flag = stored == '2';
        break;
      case OptionMeaning::kValue:
        if (option.encoding == OptionEncoding::kInt16) {
          decoded.*option.int16 = RecordInt16(record, option.position);
        } else {
          decoded.*option.number = stored;
        }
        break;
      case OptionMeaning::kDigit: {
        char c = static_cast<char>(stored);
        decoded.*option.number =
            static_cast<int>(RoundHalfEven(NumberValue(std::string_view(&c, 1))));
        break;
      }
    }
  }
}

void CopyWorkingToShared(SuiteState& suite, const OptionState& options) {
  std::string record(options.working.begin(), options.working.end());
  LeftJustifyInto(SharedCopy(suite), record);
}

void CopySharedToWorking(const SuiteState& suite, OptionState& options) {
  const auto& slots = suite.ProgramOptions;
  std::string shared(kOptionRecordLength, ' ');
  if (slots.size() > static_cast<size_t>(kIndexOptionsSlot)) {
    LeftJustifyInto(shared, slots[kIndexOptionsSlot]);
  }
  std::transform(shared.begin(), shared.end(), options.working.begin(),
                 [](char c) { return static_cast<uint8_t>(c); });
}

}  // namespace torv
