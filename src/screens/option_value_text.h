// How a record position looks in its option-page field, and how a field's text goes back into
// the record. Numbers are right-aligned in the field; one too wide for it (a byte above 99 or a
// page number of five digits, from an option file or the REFERENCE file) shows as asterisks
// across the field, and a field whose text is still what was shown leaves its position as it
// was, so paging through the options never changes a value the user did not touch.
#pragma once

#include <string>
#include <string_view>

#include "screens/option_page_tables.h"
#include "settings/index_options.h"

namespace torv {

std::string OptionValueText(const OptionRecord& record, const OptionBinding& binding, size_t width);

// Stores a field's text: a number is NumberValue rounded half to even, a 16-bit value clamped to
// its range; a character field keeps its character as typed. A negative number for a byte
// position has no one-byte form: it is refused (false) and the record is left as it was.
bool StoreOptionText(OptionRecord& record, const OptionBinding& binding, std::string_view text);

}  // namespace torv
