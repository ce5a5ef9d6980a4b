// The three option pages, made from the option table: each page's label form, the editor's area,
// its field items (never drawn: they place the values and bound the editing) and the record
// position that each field shows, with how that position is encoded.
#pragma once

#include <span>

#include "forms/form_table.h"
#include "settings/option_table.h"

namespace torv {

inline constexpr int kOptionPageCount = 3;

struct OptionBinding {
  int position;  // 1-based record position
  OptionEncoding encoding;
};

struct OptionPage {
  ScreenForm labels;  // drawn with DrawForm
  FieldArea area;
  ScreenForm fields;
  std::span<const OptionBinding> bindings;  // one per field item, in table order
};

// Page 1-3; any other number gives page 1.
const OptionPage& OptionPageTable(int page);

}  // namespace torv
