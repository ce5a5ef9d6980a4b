#include "index/column_layout.h"

#include <algorithm>

namespace torv {
namespace {

constexpr int kHighestColumnCode = 8;

// The codes a key can record in KeyPosition.
bool RecordsPosition(int code) {
  return code == 1 || code == 2 || code == 3 || code == 7 || code == 8;
}

class Placer {
 public:
  Placer(const DecodedOptions& options, ColumnLayout& layout)
      : options_(options), layout_(layout) {}

  void Place(int code, int key_position) {
    std::optional<IndexColumn> column = ColumnOfCode(code);
    if (!column || placed_[static_cast<int>(*column)]) return;
    if (!Shown(*column, key_position)) return;
    placed_[static_cast<int>(*column)] = true;
    layout_.order.push_back(*column);
    if (*column == IndexColumn::kRID && key_position == 1) layout_.rid_by_first_key = true;
  }

 private:
  bool Shown(IndexColumn column, int key_position) const {
    switch (column) {
      case IndexColumn::kName:
        return true;
      case IndexColumn::kBirthDate:
        return options_.BD;
      case IndexColumn::kDeathDate:
        return options_.DD;
      case IndexColumn::kSex:
        return options_.SX;
      case IndexColumn::kRID:
        return options_.ID || key_position == 1;
    }
    return false;
  }

  const DecodedOptions& options_;
  ColumnLayout& layout_;
  std::array<bool, 5> placed_{};
};

}  // namespace

std::optional<IndexColumn> ColumnOfCode(int code) {
  static constexpr std::array<std::optional<IndexColumn>, kHighestColumnCode + 1> kColumnOfCode = {
      std::nullopt,
      IndexColumn::kName,
      IndexColumn::kName,
      IndexColumn::kBirthDate,
      IndexColumn::kBirthDate,
      IndexColumn::kDeathDate,
      std::nullopt,
      IndexColumn::kSex,
      IndexColumn::kRID};
  if (code < 0 || code > kHighestColumnCode) return std::nullopt;
  return kColumnOfCode[code];
}

ColumnLayout PlaceColumns(const SortKeys& sort_keys, const DecodedOptions& options) {
  ColumnLayout layout;
  int keys = std::clamp(sort_keys.count, 0, static_cast<int>(sort_keys.codes.size()) - 1);
  for (int k = 1; k <= keys; ++k) {
    int code = sort_keys.codes[k];
    if (RecordsPosition(code)) layout.KeyPosition[code] = k;
  }
  Placer placer(options, layout);
  for (int k = 1; k <= keys; ++k) placer.Place(sort_keys.codes[k], k);
  for (int d = 1; d <= kHighestColumnCode; ++d) {
    if (layout.KeyPosition[d] == 0) placer.Place(d, d);
  }
  return layout;
}

}  // namespace torv
