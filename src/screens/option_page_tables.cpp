#include "screens/option_page_tables.h"

#include <array>
#include <vector>

#include "session/session.h"

namespace torv {
namespace {

// The area each page's fields are edited in, and the cell editing starts at.
constexpr std::array<FieldArea, kOptionPageCount> kPageAreas = {{
    {16, 22, 45, 46, 16, 45},
    {16, 22, 44, 47, 16, 47},
    {16, 22, 45, 47, 16, 45},
}};

constexpr std::string_view kBlankField = "____";  // a field's placeholder, its width long

// A page's forms and bindings as made from the option table, in the table's order.
struct BuiltPage {
  std::vector<FormItem> labels;
  std::vector<FormItem> fields;
  std::vector<OptionBinding> bindings;
};

std::array<BuiltPage, kOptionPageCount> BuildPages() {
  std::array<BuiltPage, kOptionPageCount> pages;
  for (const OptionSpec& option : OptionTable()) {
    BuiltPage& page = pages[static_cast<size_t>(option.page - 1)];
    auto row = static_cast<int16_t>(option.row);
    page.labels.push_back(
        {role::kPlain, row, static_cast<int16_t>(option.label_column), "", option.label});
    // The Y/N options are text fields; every number, and the rules' digit, is numeric.
    int16_t kind = option.meaning == OptionMeaning::kYes ? role::kTextField : role::kNumericField;
    page.fields.push_back({kind, row, static_cast<int16_t>(option.field_column), option.code,
                           kBlankField.substr(0, static_cast<size_t>(option.field_width))});
    page.bindings.push_back({option.position, option.encoding});
  }
  return pages;
}

}  // namespace

const OptionPage& OptionPageTable(int page) {
  static const std::array<BuiltPage, kOptionPageCount> built = BuildPages();
  static const std::array<OptionPage, kOptionPageCount> pages = [] {
    std::array<OptionPage, kOptionPageCount> made;
    for (size_t i = 0; i < made.size(); ++i) {
      made[i] = {built[i].labels, kPageAreas[i], built[i].fields, built[i].bindings};
    }
    return made;
  }();
  bool known = page >= 1 && page <= kOptionPageCount;
  return pages[known ? page - 1 : 0];
}

}  // namespace torv
