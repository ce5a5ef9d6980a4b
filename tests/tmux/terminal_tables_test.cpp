// The console's tables: colours, glyphs and their fallbacks, typed characters.
#include <gtest/gtest.h>

#include <clocale>
#include <cwctype>
#include <set>
#include <utility>

#include "platform/cp437.h"
#include "platform/terminal/colour_scheme.h"
#include "platform/terminal/glyph_fallback.h"
#include "platform/terminal/keyboard.h"

namespace torv {
namespace {

TEST(ColourSchemeTest, PcColoursBecomeTerminalColoursWithRedAndBlueSwapped) {
  // PC: black blue green cyan red magenta brown grey, then the bright forms.
  // Terminal: 0 black 1 red 2 green 3 yellow 4 blue 5 magenta 6 cyan 7 white, +8 bright.
  const int expected[16] = {0, 4, 2, 6, 1, 5, 3, 7, 8, 12, 10, 14, 9, 13, 11, 15};
  for (int pc = 0; pc < 16; ++pc) EXPECT_EQ(TerminalColourOf(pc), expected[pc]) << "PC " << pc;
}

TEST(ColourSchemeTest, ModeFollowsWhatTheTerminalCanShowInFull) {
  EXPECT_EQ(ChooseColourMode(true, 256, 65536), ColourMode::kSixteen);
  EXPECT_EQ(ChooseColourMode(true, 16, 256), ColourMode::kSixteen);
  EXPECT_EQ(ChooseColourMode(true, 16, 64), ColourMode::kEight);
  EXPECT_EQ(ChooseColourMode(true, 8, 64), ColourMode::kEight);
  EXPECT_EQ(ChooseColourMode(true, 8, 32), ColourMode::kMonochrome);
  EXPECT_EQ(ChooseColourMode(false, 0, 0), ColourMode::kMonochrome);
}

TEST(ColourSchemeTest, SixteenColoursGiveEachCombinationItsOwnPairWithRealBrightColours) {
  std::set<int> pairs;
  for (int attribute = 0; attribute < 0x80; ++attribute) {
    CellLook look = LookOf(ColourMode::kSixteen, static_cast<uint8_t>(attribute));
    EXPECT_GE(look.pair, 1);
    EXPECT_LE(look.pair, 128);
    EXPECT_EQ(look.foreground, TerminalColourOf(attribute & 0x0F));
    EXPECT_EQ(look.background, TerminalColourOf(attribute >> 4));
    EXPECT_FALSE(look.bold);
    pairs.insert(look.pair);
  }
  EXPECT_EQ(pairs.size(), 128u);
  CellLook blinking = LookOf(ColourMode::kSixteen, 0x9E);
  CellLook steady = LookOf(ColourMode::kSixteen, 0x1E);
  EXPECT_TRUE(blinking.blink);
  EXPECT_FALSE(steady.blink);
  EXPECT_EQ(blinking.pair, steady.pair);
}

TEST(ColourSchemeTest, EightColoursFitAll128CombinationsIn64PairsWithBoldForBright) {
  std::set<std::pair<int, bool>> looks;
  for (int attribute = 0; attribute < 0x80; ++attribute) {
    CellLook look = LookOf(ColourMode::kEight, static_cast<uint8_t>(attribute));
    EXPECT_GE(look.pair, 0);
    EXPECT_LE(look.pair, 63);
    EXPECT_EQ(look.bold, (attribute & 0x08) != 0);
    EXPECT_EQ(look.foreground, TerminalColourOf(attribute & 0x07));
    EXPECT_EQ(look.background, TerminalColourOf(attribute >> 4));
    // Pair 0 is curses' own white on black: only light grey (or white) on black may use it.
    if (look.pair == 0) {
      EXPECT_EQ(attribute & 0x77, 0x07) << std::hex << attribute;
    }
    looks.insert({look.pair, look.bold});
  }
  EXPECT_EQ(looks.size(), 128u);
}

// Without colours the screen's usual grounds (black, blue) stay plain, light grounds (grey, cyan,
// green, brown: the fields) are reversed and red or magenta ones underlined, so a field never
// looks like the label beside it.
TEST(ColourSchemeTest, MonochromeTellsFieldsFromLabelsByTheirBackground) {
  struct Case {
    uint8_t attribute;
    bool reverse;
    bool underline;
    bool bold;
    bool blink;
  };
  const Case cases[] = {
      {0x07, false, false, false, false},  // grey on black
      {0x17, false, false, false, false},  // plain text: grey on blue
      {0x1F, false, false, true, false},   // heading: white on blue
      {0x1B, false, false, true, false},   // shown value: light cyan on blue
      {0x70, true, false, false, false},   // text field: black on grey
      {0x30, true, false, false, false},   // numeric field: black on cyan
      {0x2E, true, false, true, false},    // yellow on green
      {0x60, true, false, false, false},   // black on brown
      {0x4F, false, true, true, false},    // white on red
      {0x57, false, true, false, false},   // grey on magenta
      {0x18, false, false, false, false},  // dark grey is dimmer than grey, never bold
      {0x00, false, false, false, false},  // black on black is still readable
      {0x87, false, false, false, true},   // blinking
  };
  for (const Case& c : cases) {
    CellLook look = LookOf(ColourMode::kMonochrome, c.attribute);
    EXPECT_EQ(look.pair, 0);
    EXPECT_EQ(look.reverse, c.reverse) << std::hex << int{c.attribute};
    EXPECT_EQ(look.underline, c.underline) << std::hex << int{c.attribute};
    EXPECT_EQ(look.bold, c.bold) << std::hex << int{c.attribute};
    EXPECT_EQ(look.blink, c.blink) << std::hex << int{c.attribute};
  }
}

bool IsBlankGlyph(char32_t glyph) {
  return glyph == U' ' || glyph == U'\u00A0' || std::iswspace(static_cast<wint_t>(glyph));
}

TEST(GlyphTableTest, EveryByteButTheBlanksShowsOneVisibleGlyphOneCellWide) {
  ASSERT_NE(std::setlocale(LC_CTYPE, "C.UTF-8"), nullptr);
  for (int byte = 0; byte < 256; ++byte) {
    char32_t glyph = Cp437ToUnicode(static_cast<uint8_t>(byte));
    EXPECT_EQ(wcwidth(static_cast<wchar_t>(glyph)), 1) << "byte " << byte;
    bool blank_byte = byte == 0x00 || byte == 0x20 || byte == 0xFF;
    EXPECT_EQ(IsBlankGlyph(glyph), blank_byte) << "byte " << byte;
  }
  EXPECT_EQ(Cp437ToUnicode(0x01), U'\u263A');  // ☺
  EXPECT_EQ(Cp437ToUnicode(0xC9), U'\u2554');  // ╔
  EXPECT_EQ(Cp437ToUnicode(0x7F), U'\u2302');  // ⌂
}

TEST(GlyphFallbackTest, NoByteButTheBlanksFallsBackToABlank) {
  for (int byte = 0; byte < 256; ++byte) {
    GlyphFallback fallback = FallbackOf(static_cast<uint8_t>(byte));
    bool blank_byte = byte == 0x00 || byte == 0x20 || byte == 0xFF;
    EXPECT_EQ(fallback.ch == ' ', blank_byte) << "byte " << byte;
    if (byte >= 0x21 && byte <= 0x7E) {
      EXPECT_FALSE(fallback.line_drawing);
      EXPECT_EQ(fallback.ch, byte);
    }
  }
}

TEST(GlyphFallbackTest, BoxAndBlockGlyphsUseTheLineDrawingSet) {
  struct Case {
    uint8_t byte;
    char letter;
  };
  // ─ │ ┌ ╔ (double lines become single) ╝ ┼ ▒ █
  const Case cases[] = {{0xC4, 'q'}, {0xB3, 'x'}, {0xDA, 'l'}, {0xC9, 'l'},
                        {0xBC, 'j'}, {0xC5, 'n'}, {0xB1, 'a'}, {0xDB, '0'}};
  for (const Case& c : cases) {
    GlyphFallback fallback = FallbackOf(c.byte);
    EXPECT_TRUE(fallback.line_drawing) << std::hex << int{c.byte};
    EXPECT_EQ(fallback.ch, c.letter) << std::hex << int{c.byte};
  }
  EXPECT_EQ(FallbackOf(0x82).ch, 'e');  // é
  EXPECT_FALSE(FallbackOf(0x82).line_drawing);
}

TEST(KeyOfCharacterTest, LineEndsBackspacesAndPcCharacters) {
  struct Case {
    char32_t character;
    std::optional<Key> key;
  };
  const Case cases[] = {
      {U'\r', keys::Char(13)},       {U'\n', keys::Char(13)}, {U'\x7F', keys::Char(8)},
      {U'\b', keys::Char(8)},        {U'\t', keys::Char(9)},  {U'a', keys::Char('a')},
      {U'\u00E9', keys::Char(0x82)},  // é
      {U'\u00A0', keys::Char(0xFF)},  // no-break space
      {U'\u2554', keys::Char(0xC9)},  // ╔
      {U'\u20AC', std::nullopt},      // € is not in the PC character set
      {U'\u263A', std::nullopt},      // ☺ is a control byte's glyph, not a character to type
  };
  for (const Case& c : cases) {
    EXPECT_EQ(KeyOfCharacter(c.character), c.key) << "U+" << std::hex << int(c.character);
  }
}

}  // namespace
}  // namespace torv
