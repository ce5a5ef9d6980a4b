/*
 * Holds the options as constant rows in record order and hands them out as a read-only view. Code
 * that fills or decodes a record loops over the rows; a row's meaning and encoding decide which
 * member pointer the decoding uses, so the three must agree.
 */
#include "settings/option_table.h"

#include <array>

namespace torv {
namespace {

using enum OptionEncoding;
using enum OptionMeaning;
using D = DecodedOptions;
namespace pos = option_position;

// One member pointer is set per row: flag for kYes and kCivil, int16 for kValue with kInt16,
// number for the rest; setting another would leave ApplyIndexOptions using a null pointer. The
// array size must equal the row count, as a spare zero row has position 0 and would index before
// the record. The 17 one-byte and 2 two-byte options fill all 21 positions.
constexpr std::array<OptionSpec, 19> kOptions = {{
    // code, position, encoding, meaning, default, page, row, field column, width, label column,
    // label, setting
    {"NW", pos::kNW, kByte, kValue, 40, 1, 16, 45, 2, 48, "= Name Field Width", {}, &D::NW},
    {"ID", pos::kID, kCharacter, kYes, 'N', 1, 17, 46, 1, 48, "Show ID's                (Y/N)", &D::ID},
    {"SX", pos::kSX, kCharacter, kYes, 'N', 1, 18, 46, 1, 48, "Show Sex Code            (Y/N)", &D::SX},
    {"BD", pos::kBD, kCharacter, kYes, 'Y', 1, 19, 46, 1, 48, "Show Birth Date          (Y/N)", &D::BD},
    {"DD", pos::kDD, kCharacter, kYes, 'Y', 1, 20, 46, 1, 48, "Show Death Date          (Y/N)", &D::DD},
    {"RL", pos::kRL, kCharacter, kYes, 'Y', 1, 21, 46, 1, 48, "Show Relationship Label  (Y/N)", &D::RL},
    {"PN", pos::kPN, kCharacter, kYes, 'Y', 1, 22, 46, 1, 48, "Print Page Numbers       (Y/N)", &D::PN},
    {"SF", pos::kSF, kCharacter, kYes, 'Y', 2, 16, 47, 1, 49, "Surname First           (Y/N)", &D::SF},
    {"SC", pos::kSC, kCharacter, kYes, 'N', 2, 17, 47, 1, 49, "Surname in CAPS         (Y/N)", &D::SC},
    {"OY", pos::kOY, kCharacter, kYes, 'Y', 2, 18, 47, 1, 49, "Show Only Year of Date  (Y/N)", &D::OY},
    {"RR", pos::kRR, kCharacter, kCivil, '1', 2, 19, 47, 1, 49, "Rel Rules  (1=Common,2=Civil)",
     &D::RR},
    {"FP", pos::kFP, kInt16, kValue, 0, 2, 21, 44, 4, 49, "First Page Number", {}, {}, &D::FP},
    {"PW", pos::kPW, kInt16, kValue, kFormsWidthDefault, 3, 16, 45, 3, 49, "Page Width (Chars)", {}, {},
     &D::PW},
    {"IMG", pos::kIMG, kByte, kValue, 8, 3, 17, 46, 2, 49, "Inside Margin", {}, &D::IMG},
    {"OMG", pos::kOMG, kByte, kValue, 0, 3, 18, 46, 2, 49, "Outside Margin", {}, &D::OMG},
    {"BT", pos::kBT, kCharacter, kDigit, '2', 3, 19, 47, 1, 49, "Blank Lines  -  Top      (0-9)", {},
     &D::BT},
    {"BH", pos::kBH, kCharacter, kDigit, '1', 3, 20, 47, 1, 49, "Blank Lines  -  Heading  (0-9)", {},
     &D::BH},
    {"BF", pos::kBF, kCharacter, kDigit, '1', 3, 21, 47, 1, 49, "Blank Lines  -  Footing  (0-9)", {},
     &D::BF},
    {"BB", pos::kBB, kCharacter, kDigit, '3', 3, 22, 47, 1, 49, "Blank Lines  -  Bottom   (0-9)", {},
     &D::BB},
}};

}  // namespace

// The view stays valid for the whole run, since the rows have static storage.
std::span<const OptionSpec> OptionTable() { return kOptions; }

}  // namespace torv
