/*
 * Starts from the default option record for an 80-column page and changes one entry, the name
 * width.
 */
#include "tools/torvsample/sample_options.h"

#include "settings/index_options.h"
#include "settings/option_file.h"

namespace torv::sample {

std::string SampleOptionFileBytes() {
  constexpr int kPageWidth = 80;
  OptionRecord record = DefaultOptionRecord(kPageWidth);
  // Option positions count from 1, record elements from 0.
  record[option_position::kNW - 1] = kSampleNameWidth;
  return OptionFileBytes(record);
}

}  // namespace torv::sample
