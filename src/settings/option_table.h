// The index options, one row each: the code, the record position, how the record holds it, its
// default, where its option page shows it (page, row, label and field), and the decoded setting
// it gives. The record's defaults, its decoding and the three option pages all read this table.
//
// Record layout, position: content
//   1 NW byte; 2-10 ID SX BD DD RL PN SF SC OY ("Y" = yes); 11 RR ("2" = civil rules);
//   12-13 FP i16 LE; 14-15 PW i16 LE; 16 IMG byte; 17 OMG byte; 18-21 BT BH BF BB digits.
#pragma once

#include <cstdint>
#include <span>
#include <string_view>

namespace torv {

struct DecodedOptions {
  int NW = 0;
  bool ID = false, SX = false, BD = false, DD = false, RL = false, PN = false;
  bool SF = false, SC = false, OY = false;
  bool RR = false;  // true for civil rules
  int16_t FP = 0;
  int16_t PW = 0;
  int IMG = 0, OMG = 0;
  int BT = 0, BH = 0, BF = 0, BB = 0;
};

// How the record holds an option, and so how its page shows and stores it.
enum class OptionEncoding {
  kByte,       // a byte value, right-aligned
  kInt16,      // a 2-byte little-endian integer over two positions, right-aligned
  kCharacter,  // the character itself
};

// What the decoded setting makes of the stored value.
enum class OptionMeaning {
  kValue,  // the number itself
  kYes,    // true for "Y"
  kCivil,  // true for "2"
  kDigit,  // the number the character stands for, 0 for any other
};

// Record positions (1-based) of the options.
namespace option_position {
inline constexpr int kNW = 1;
inline constexpr int kID = 2;
inline constexpr int kSX = 3;
inline constexpr int kBD = 4;
inline constexpr int kDD = 5;
inline constexpr int kRL = 6;
inline constexpr int kPN = 7;
inline constexpr int kSF = 8;
inline constexpr int kSC = 9;
inline constexpr int kOY = 10;
inline constexpr int kRR = 11;
inline constexpr int kFP = 12;  // and 13
inline constexpr int kPW = 14;  // and 15
inline constexpr int kIMG = 16;
inline constexpr int kOMG = 17;
inline constexpr int kBT = 18;
inline constexpr int kBH = 19;
inline constexpr int kBF = 20;
inline constexpr int kBB = 21;
}  // namespace option_position

// A default that is the forms width rather than a number of its own.
inline constexpr int kFormsWidthDefault = -1;

struct OptionSpec {
  std::string_view code;
  int position;  // 1-based in the record
  OptionEncoding encoding;
  OptionMeaning meaning;
  int default_value;  // the stored number or character
  int page;           // 1-3
  int row;            // on the screen
  int field_column;
  int field_width;
  int label_column;
  std::string_view label;
  // The decoded setting: exactly one of the three.
  bool DecodedOptions::*flag = nullptr;
  int DecodedOptions::*number = nullptr;
  int16_t DecodedOptions::*int16 = nullptr;
};

std::span<const OptionSpec> OptionTable();

}  // namespace torv
