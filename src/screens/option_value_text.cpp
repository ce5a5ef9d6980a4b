/*
 * Converts between an option's place in the record and the text of its field, in both directions
 * by the binding's encoding. StoreOptionText first formats the stored value with OptionValueText,
 * to tell an untouched field from an edited one.
 */
#include "screens/option_value_text.h"

#include <algorithm>

#include "session/number_text.h"
#include "session/text_fields.h"

namespace torv {
namespace {

std::string NumberInField(int64_t value, size_t width) {
  std::string digits = IntText(value);
  if (digits.size() > width) return std::string(width, '*');
  return RightAligned(digits, width);
}

}  // namespace

std::string OptionValueText(const OptionRecord& record, const OptionBinding& binding,
                            size_t width) {
  uint8_t byte = record[binding.position - 1];
  switch (binding.encoding) {
    case OptionEncoding::kByte:
      return NumberInField(byte, width);
    case OptionEncoding::kInt16:
      return NumberInField(RecordInt16(record, binding.position), width);
    case OptionEncoding::kCharacter:
      return std::string(1, static_cast<char>(byte));
  }
  return {};
}

bool StoreOptionText(OptionRecord& record, const OptionBinding& binding, std::string_view text) {
  // A byte of 120 in a two-column field shows "**"; that text matches here and 120 stays, where
  // parsing the asterisks would overwrite it.
  if (text == OptionValueText(record, binding, text.size())) return true;
  int64_t number = RoundHalfEven(NumberValue(text));
  switch (binding.encoding) {
    case OptionEncoding::kByte:
      if (number < 0) return false;
      // 300 becomes 255; the cast alone would keep the low eight bits, 44.
      record[binding.position - 1] = static_cast<uint8_t>(std::min<int64_t>(number, 255));
      return true;
    case OptionEncoding::kInt16:
      StoreRecordInt16(record, binding.position, number);
      return true;
    case OptionEncoding::kCharacter:
      // An empty text is stored as a space.
      record[binding.position - 1] = static_cast<uint8_t>(text.empty() ? ' ' : text[0]);
      return true;
  }
  return true;
}

}  // namespace torv
