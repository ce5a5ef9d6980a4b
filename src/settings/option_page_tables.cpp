/*
 * Constant layouts for the three option pages: each has labels, entry fields, and bindings that
 * tie a field to its record position and encoding. Fields and bindings pair up by index, so both
 * arrays must be reordered together. Rows, columns, widths and label texts also stand in the
 * option table, and a change to one must be made in the other to keep them equal.
 */
#include "settings/option_page_tables.h"

#include <array>

#include "settings/index_options.h"

namespace torv {
namespace {

namespace pos = option_position;
using enum OptionEncoding;

constexpr FormItem kPage1Labels[] = {
    {1, 16, 48, "", "= Name Field Width"},
    {1, 17, 48, "", "Show ID's                (Y/N)"},
    {1, 18, 48, "", "Show Sex Code            (Y/N)"},
    {1, 19, 48, "", "Show Birth Date          (Y/N)"},
    {1, 20, 48, "", "Show Death Date          (Y/N)"},
    {1, 21, 48, "", "Show Relationship Label  (Y/N)"},
    {1, 22, 48, "", "Print Page Numbers       (Y/N)"},
};
// The underscores give the field's width, and wider fields start further left so that right edges
// line up: NW starts at 45 with 2 columns and ends at 46, where the others stand.
constexpr FormItem kPage1Fields[] = {
    {9, 16, 45, "NW", "__"}, {8, 17, 46, "ID", "_"}, {8, 18, 46, "SX", "_"}, {8, 19, 46, "BD", "_"},
    {8, 20, 46, "DD", "_"},  {8, 21, 46, "RL", "_"}, {8, 22, 46, "PN", "_"},
};
constexpr OptionBinding kPage1Bindings[] = {
    {pos::kNW, kByte},      {pos::kID, kCharacter}, {pos::kSX, kCharacter}, {pos::kBD, kCharacter},
    {pos::kDD, kCharacter}, {pos::kRL, kCharacter}, {pos::kPN, kCharacter},
};

constexpr FormItem kPage2Labels[] = {
    {1, 16, 49, "", "Surname First           (Y/N)"},
    {1, 17, 49, "", "Surname in CAPS         (Y/N)"},
    {1, 18, 49, "", "Show Only Year of Date  (Y/N)"},
    {1, 19, 49, "", "Rel Rules  (1=Common,2=Civil)"},
    {1, 21, 49, "", "First Page Number"},
};
constexpr FormItem kPage2Fields[] = {
    {8, 16, 47, "SF", "_"}, {8, 17, 47, "SC", "_"},    {8, 18, 47, "OY", "_"},
    {9, 19, 47, "RR", "_"}, {9, 21, 44, "FP", "____"},
};
// A two-byte option is bound by its first position: FP names 12, and kInt16 covers 13 as well.
constexpr OptionBinding kPage2Bindings[] = {
    {pos::kSF, kCharacter}, {pos::kSC, kCharacter}, {pos::kOY, kCharacter},
    {pos::kRR, kCharacter}, {pos::kFP, kInt16},
};

constexpr FormItem kPage3Labels[] = {
    {1, 16, 49, "", "Page Width (Chars)"},
    {1, 17, 49, "", "Inside Margin"},
    {1, 18, 49, "", "Outside Margin"},
    {1, 19, 49, "", "Blank Lines  -  Top      (0-9)"},
    {1, 20, 49, "", "Blank Lines  -  Heading  (0-9)"},
    {1, 21, 49, "", "Blank Lines  -  Footing  (0-9)"},
    {1, 22, 49, "", "Blank Lines  -  Bottom   (0-9)"},
};
constexpr FormItem kPage3Fields[] = {
    {9, 16, 45, "PW", "___"}, {9, 17, 46, "IMG", "__"}, {9, 18, 46, "OMG", "__"},
    {9, 19, 47, "BT", "_"},   {9, 20, 47, "BH", "_"},   {9, 21, 47, "BF", "_"},
    {9, 22, 47, "BB", "_"},
};
// The blank-line counts are bound as characters, so the record holds '2' (50) rather than the
// number 2; IMG and OMG hold the number itself.
constexpr OptionBinding kPage3Bindings[] = {
    {pos::kPW, kInt16},     {pos::kIMG, kByte},     {pos::kOMG, kByte},     {pos::kBT, kCharacter},
    {pos::kBH, kCharacter}, {pos::kBF, kCharacter}, {pos::kBB, kCharacter},
};

// These catch a missing or extra row, but not two rows in the wrong order.
static_assert(std::size(kPage1Fields) == std::size(kPage1Bindings));
static_assert(std::size(kPage2Fields) == std::size(kPage2Bindings));
static_assert(std::size(kPage3Fields) == std::size(kPage3Bindings));

const std::array<OptionPage, kOptionPageCount> kOptionPages = {{
    {kPage1Labels, {16, 22, 45, 46, 16, 45}, kPage1Fields, kPage1Bindings},
    {kPage2Labels, {16, 22, 44, 47, 16, 47}, kPage2Fields, kPage2Bindings},
    {kPage3Labels, {16, 22, 45, 47, 16, 45}, kPage3Fields, kPage3Bindings},
}};

}  // namespace

const OptionPage& OptionPageTable(int page) {
  // Page numbers start at 1; a number outside the range, such as 0 or 4, gets page 1.
  bool known = page >= 1 && page <= kOptionPageCount;
  return kOptionPages[known ? page - 1 : 0];
}

}  // namespace torv
