#include "tools/gedcom_import/ansel.h"

#include <unicode/unistr.h>

#include <array>
#include <cstdint>

#include "tools/gedcom_import/composed_text.h"

namespace torv::gedcom {
namespace {

// One character of the upper half: its byte and its code point. Rows from 0xE0 on are the
// combining diacritics.
struct AnselCharacter {
  uint8_t byte;
  char32_t code_point;
};

constexpr uint8_t kFirstDiacritic = 0xE0;

constexpr AnselCharacter kAnselCharacters[] = {
    {.byte = 0x8D, .code_point = U'\u200D'},  // zero width joiner
    {.byte = 0x8E, .code_point = U'\u200C'},  // zero width non-joiner
    {.byte = 0xA1, .code_point = U'\u0141'},  // Ł
    {.byte = 0xA2, .code_point = U'\u00D8'},  // Ø
    {.byte = 0xA3, .code_point = U'\u0110'},  // Đ
    {.byte = 0xA4, .code_point = U'\u00DE'},  // Þ
    {.byte = 0xA5, .code_point = U'\u00C6'},  // Æ
    {.byte = 0xA6, .code_point = U'\u0152'},  // Œ
    {.byte = 0xA7, .code_point = U'\u02B9'},  // soft sign
    {.byte = 0xA8, .code_point = U'\u00B7'},  // middle dot
    {.byte = 0xA9, .code_point = U'\u266D'},  // flat
    {.byte = 0xAA, .code_point = U'\u00AE'},  // ®
    {.byte = 0xAB, .code_point = U'\u00B1'},  // ±
    {.byte = 0xAC, .code_point = U'\u01A0'},  // Ơ
    {.byte = 0xAD, .code_point = U'\u01AF'},  // Ư
    {.byte = 0xAE, .code_point = U'\u02BC'},  // alif
    {.byte = 0xB0, .code_point = U'\u02BB'},  // ayn
    {.byte = 0xB1, .code_point = U'\u0142'},  // ł
    {.byte = 0xB2, .code_point = U'\u00F8'},  // ø
    {.byte = 0xB3, .code_point = U'\u0111'},  // đ
    {.byte = 0xB4, .code_point = U'\u00FE'},  // þ
    {.byte = 0xB5, .code_point = U'\u00E6'},  // æ
    {.byte = 0xB6, .code_point = U'\u0153'},  // œ
    {.byte = 0xB7, .code_point = U'\u02BA'},  // hard sign
    {.byte = 0xB8, .code_point = U'\u0131'},  // dotless ı
    {.byte = 0xB9, .code_point = U'\u00A3'},  // £
    {.byte = 0xBA, .code_point = U'\u00F0'},  // ð
    {.byte = 0xBC, .code_point = U'\u01A1'},  // ơ
    {.byte = 0xBD, .code_point = U'\u01B0'},  // ư
    {.byte = 0xBE, .code_point = U'\u25A1'},  // empty box
    {.byte = 0xBF, .code_point = U'\u25A0'},  // black box
    {.byte = 0xC0, .code_point = U'\u00B0'},  // °
    {.byte = 0xC1, .code_point = U'\u2113'},  // script l
    {.byte = 0xC2, .code_point = U'\u2117'},  // sound recording copyright
    {.byte = 0xC3, .code_point = U'\u00A9'},  // ©
    {.byte = 0xC4, .code_point = U'\u266F'},  // sharp
    {.byte = 0xC5, .code_point = U'\u00BF'},  // ¿
    {.byte = 0xC6, .code_point = U'\u00A1'},  // ¡
    {.byte = 0xC7, .code_point = U'\u00DF'},  // ß (MARC-8)
    {.byte = 0xC8, .code_point = U'\u20AC'},  // € (MARC-8)
    {.byte = 0xCD, .code_point = U'e'},       // midline e
    {.byte = 0xCE, .code_point = U'o'},       // midline o
    {.byte = 0xCF, .code_point = U'\u00DF'},  // ß (GEDCOM)
    {.byte = 0xE0, .code_point = U'\u0309'},  // hook above
    {.byte = 0xE1, .code_point = U'\u0300'},  // grave
    {.byte = 0xE2, .code_point = U'\u0301'},  // acute
    {.byte = 0xE3, .code_point = U'\u0302'},  // circumflex
    {.byte = 0xE4, .code_point = U'\u0303'},  // tilde
    {.byte = 0xE5, .code_point = U'\u0304'},  // macron
    {.byte = 0xE6, .code_point = U'\u0306'},  // breve
    {.byte = 0xE7, .code_point = U'\u0307'},  // dot above
    {.byte = 0xE8, .code_point = U'\u0308'},  // umlaut
    {.byte = 0xE9, .code_point = U'\u030C'},  // caron
    {.byte = 0xEA, .code_point = U'\u030A'},  // ring above
    {.byte = 0xEB, .code_point = U'\uFE20'},  // ligature, first half
    {.byte = 0xEC, .code_point = U'\uFE21'},  // ligature, second half
    {.byte = 0xED, .code_point = U'\u0315'},  // high comma, off centre
    {.byte = 0xEE, .code_point = U'\u030B'},  // double acute
    {.byte = 0xEF, .code_point = U'\u0310'},  // candrabindu
    {.byte = 0xF0, .code_point = U'\u0327'},  // cedilla
    {.byte = 0xF1, .code_point = U'\u0328'},  // ogonek (right hook)
    {.byte = 0xF2, .code_point = U'\u0323'},  // dot below
    {.byte = 0xF3, .code_point = U'\u0324'},  // double dot below
    {.byte = 0xF4, .code_point = U'\u0325'},  // circle below
    {.byte = 0xF5, .code_point = U'\u0333'},  // double underscore
    {.byte = 0xF6, .code_point = U'\u0332'},  // underscore
    {.byte = 0xF7, .code_point = U'\u0326'},  // left hook (comma below)
    {.byte = 0xF8, .code_point = U'\u031C'},  // right cedilla
    {.byte = 0xF9, .code_point = U'\u032E'},  // half circle below
    {.byte = 0xFA, .code_point = U'\uFE22'},  // double tilde, first half
    {.byte = 0xFB, .code_point = U'\uFE23'},  // double tilde, second half
    {.byte = 0xFE, .code_point = U'\u0313'},  // high comma, centred
};

constexpr char32_t kNoCharacter = U'\uFFFD';

// The code point of each upper-half byte, from the rows.
constexpr std::array<char32_t, 128> UpperHalf() {
  std::array<char32_t, 128> code_points{};
  code_points.fill(kNoCharacter);
  for (const AnselCharacter& row : kAnselCharacters) code_points[row.byte - 0x80] = row.code_point;
  return code_points;
}

constexpr std::array<char32_t, 128> kUpperHalf = UpperHalf();

// Diacritics without a letter, after a blank as Unicode writes a diacritic alone, so that they
// do not mark the letter before them.
void AppendAlone(icu::UnicodeString& text, const icu::UnicodeString& diacritics) {
  if (diacritics.isEmpty()) return;
  text.append(static_cast<UChar>(u' '));
  text.append(diacritics);
}

}  // namespace

std::string AnselToUtf8(std::string_view bytes) {
  icu::UnicodeString text;
  icu::UnicodeString diacritics;  // waiting for the letter they mark
  for (char c : bytes) {
    auto byte = static_cast<uint8_t>(c);
    if (byte >= kFirstDiacritic && kUpperHalf[byte - 0x80] != kNoCharacter) {
      diacritics.append(static_cast<UChar32>(kUpperHalf[byte - 0x80]));
      continue;
    }
    UChar32 code_point = byte < 0x80 ? byte : static_cast<UChar32>(kUpperHalf[byte - 0x80]);
    if (code_point < 0x20) {
      AppendAlone(text, diacritics);
      text.append(code_point);
    } else {
      text.append(code_point);
      text.append(diacritics);
    }
    diacritics.remove();
  }
  AppendAlone(text, diacritics);
  text = Composed(text);
  std::string utf8;
  text.toUTF8String(utf8);
  return utf8;
}

}  // namespace torv::gedcom
