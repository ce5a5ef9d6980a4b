// Index options that show everything a test of the printed index reads back: every column with
// full dates, the name surname first in its own case, no margins, and a page as wide as asked.
#pragma once

#include <string>

#include "settings/index_options.h"

namespace torv::testing {

inline std::string WideOptions(int name_width, int page_width) {
  namespace pos = option_position;
  OptionRecord record = DefaultOptionRecord(80);
  for (int position : {pos::kID, pos::kSX, pos::kBD, pos::kDD, pos::kRL, pos::kPN, pos::kSF}) {
    record[position - 1] = 'Y';
  }
  record[pos::kSC - 1] = 'N';
  record[pos::kOY - 1] = 'N';
  record[pos::kNW - 1] = static_cast<uint8_t>(name_width);
  StoreRecordInt16(record, pos::kPW, page_width);
  record[pos::kIMG - 1] = 0;
  record[pos::kOMG - 1] = 0;
  return std::string(record.begin(), record.end());
}

}  // namespace torv::testing
