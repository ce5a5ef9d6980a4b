// GEDCOM files in every character set and script: ANSEL from its code chart, the set a file is
// read in and the note when its bytes contradict its header, and small trees whose names must be
// stored in the PC character set and filed in the INDEX as they are shown.
#include "tools/gedcom_import/character_sets.h"

#include <gtest/gtest.h>
#include <unicode/normalizer2.h>
#include <unicode/unistr.h>

#include <cstdint>
#include <string>
#include <vector>

#include "platform/cp437.h"
#include "platform/file_system.h"
#include "tools/gedcom_import/ansel.h"
#include "tools/gedcom_import/gedcom_import.h"

namespace torv::gedcom {
namespace {

// Rows of the ANSEL code chart, each with a letter after a combining diacritic, in UTF-8 (NFC).
TEST(Ansel, TheCodeChartInUnicode) {
  struct {
    std::string ansel;
    const char* utf8;
  } cases[] = {
      {"\xA1\xA2\xA3\xA4\xA5\xA6", "\xC5\x81\xC3\x98\xC4\x90\xC3\x9E\xC3\x86\xC5\x92"},  // ŁØĐÞÆŒ
      {"\xB1\xB2\xB3\xB4\xB5\xB6\xB8\xBA",
       "\xC5\x82\xC3\xB8\xC4\x91\xC3\xBE\xC3\xA6\xC5\x93\xC4\xB1\xC3\xB0"},
      {"\xA7\xAE\xB0\xB7", "\xCA\xB9\xCA\xBC\xCA\xBB\xCA\xBA"},  // soft sign, alif, ayn, hard sign
      {"\xAC\xAD\xBC\xBD", "\xC6\xA0\xC6\xAF\xC6\xA1\xC6\xB0"},  // Ơ Ư ơ ư
      {"\xB9\xC0\xC3\xC5\xC6", "\xC2\xA3\xC2\xB0\xC2\xA9\xC2\xBF\xC2\xA1"},  // £ ° © ¿ ¡
      {"Stra\xCF"
       "e Stra\xC7"
       "e",
       "Stra\xC3\x9F"
       "e Stra\xC3\x9F"
       "e"},  // ß, GEDCOM's and MARC-8's
      {"\xE1"
       "a\xE2"
       "e\xE3"
       "o\xE4"
       "n\xE8"
       "u\xEA"
       "a",
       "\xC3\xA0\xC3\xA9\xC3\xB4\xC3\xB1\xC3\xBC\xC3\xA5"},
      {"\xE5"
       "a\xE6"
       "g\xE7"
       "z\xE9"
       "c\xEE"
       "o\xF0"
       "c\xF1"
       "e\xF2"
       "s",
       "\xC4\x81\xC4\x9F\xC5\xBC\xC4\x8D\xC5\x91\xC3\xA7\xC4\x99\xE1\xB9\xA3"},  // āğżčőçęṣ
      {"J\xE8urgen /M\xE8uller/", "J\xC3\xBCrgen /M\xC3\xBCller/"},
      {"\xEA"
       "Angstr\xE8om",
       "\xC3\x85ngstr\xC3\xB6m"},
      // Two diacritics on one letter; a diacritic without a letter stands alone.
      {"\xF2\xE3"
       "a",
       "\xE1\xBA\xAD"},  // ậ
      {"a\xE2", "a \xCC\x81"},
      {"a\xE2\n", "a \xCC\x81\n"},
      {"a\x80"
       "b\xFF",
       "a\xEF\xBF\xBD"
       "b\xEF\xBF\xBD"},  // no ANSEL characters
  };
  for (const auto& c : cases) EXPECT_EQ(AnselToUtf8(c.ansel), c.utf8) << c.ansel;
}

// Every character of the chart's upper half: the spacing ones alone, each diacritic before an
// "a" (the letter it marks, composed where Unicode composes it).
TEST(Ansel, EveryCharacterOfTheChart) {
  struct {
    uint8_t byte;
    char32_t code_point;
  } chart[] = {
      {0x8D, 0x200D}, {0x8E, 0x200C}, {0xA1, 0x0141}, {0xA2, 0x00D8}, {0xA3, 0x0110},
      {0xA4, 0x00DE}, {0xA5, 0x00C6}, {0xA6, 0x0152}, {0xA7, 0x02B9}, {0xA8, 0x00B7},
      {0xA9, 0x266D}, {0xAA, 0x00AE}, {0xAB, 0x00B1}, {0xAC, 0x01A0}, {0xAD, 0x01AF},
      {0xAE, 0x02BC}, {0xB0, 0x02BB}, {0xB1, 0x0142}, {0xB2, 0x00F8}, {0xB3, 0x0111},
      {0xB4, 0x00FE}, {0xB5, 0x00E6}, {0xB6, 0x0153}, {0xB7, 0x02BA}, {0xB8, 0x0131},
      {0xB9, 0x00A3}, {0xBA, 0x00F0}, {0xBC, 0x01A1}, {0xBD, 0x01B0}, {0xBE, 0x25A1},
      {0xBF, 0x25A0}, {0xC0, 0x00B0}, {0xC1, 0x2113}, {0xC2, 0x2117}, {0xC3, 0x00A9},
      {0xC4, 0x266F}, {0xC5, 0x00BF}, {0xC6, 0x00A1}, {0xC7, 0x00DF}, {0xC8, 0x20AC},
      {0xCD, 0x0065}, {0xCE, 0x006F}, {0xCF, 0x00DF}, {0xE0, 0x0309}, {0xE1, 0x0300},
      {0xE2, 0x0301}, {0xE3, 0x0302}, {0xE4, 0x0303}, {0xE5, 0x0304}, {0xE6, 0x0306},
      {0xE7, 0x0307}, {0xE8, 0x0308}, {0xE9, 0x030C}, {0xEA, 0x030A}, {0xEB, 0xFE20},
      {0xEC, 0xFE21}, {0xED, 0x0315}, {0xEE, 0x030B}, {0xEF, 0x0310}, {0xF0, 0x0327},
      {0xF1, 0x0328}, {0xF2, 0x0323}, {0xF3, 0x0324}, {0xF4, 0x0325}, {0xF5, 0x0333},
      {0xF6, 0x0332}, {0xF7, 0x0326}, {0xF8, 0x031C}, {0xF9, 0x032E}, {0xFA, 0xFE22},
      {0xFB, 0xFE23}, {0xFE, 0x0313},
  };
  UErrorCode error = U_ZERO_ERROR;
  const icu::Normalizer2* nfc = icu::Normalizer2::getNFCInstance(error);
  ASSERT_TRUE(U_SUCCESS(error));
  for (const auto& row : chart) {
    bool diacritic = row.byte >= 0xE0;
    icu::UnicodeString expected;
    if (diacritic) expected.append(static_cast<UChar32>(u'a'));
    expected.append(static_cast<UChar32>(row.code_point));
    std::string utf8;
    nfc->normalize(expected, error).toUTF8String(utf8);
    std::string ansel(1, static_cast<char>(row.byte));
    if (diacritic) ansel += 'a';
    EXPECT_EQ(AnselToUtf8(ansel), utf8) << std::hex << int{row.byte};
  }
}

std::string Utf16(const std::u16string& text, bool big_endian) {
  std::string bytes;
  for (char16_t unit : text) {
    char high = static_cast<char>(unit >> 8), low = static_cast<char>(unit & 0xFF);
    bytes += big_endian ? std::string{high, low} : std::string{low, high};
  }
  return bytes;
}

// The set a file is read in: a signature first, then the header's CHAR unless the bytes say
// otherwise, with one note that names both.
TEST(CharacterSets, TheSignatureOrTheHeaderOrTheBytesDecide) {
  const std::u16string head16 = u"0 HEAD\n1 CHAR UNICODE\n0 @I1@ INDI\n1 NAME \u0418\n";
  const std::string utf8_name = "0 @I1@ INDI\n1 NAME J\xC3\xBCrgen\n";
  const std::string cp1252_name = "0 @I1@ INDI\n1 NAME J\xFCrgen\n";
  struct {
    std::string bytes;
    const char* character_set;
    const char* note;
    const char* name_line;  // the line the name is on, in UTF-8
  } cases[] = {
      {"\xEF\xBB\xBF"
       "0 HEAD\n1 CHAR UTF-8\n" +
           utf8_name,
       "UTF-8", "", "1 NAME J\xC3\xBCrgen"},
      {"0 HEAD\n1 CHAR UTF-8\n" + utf8_name, "UTF-8", "", "1 NAME J\xC3\xBCrgen"},
      {"\xFF\xFE" + Utf16(head16, false), "UTF-16 (little-endian)", "", "1 NAME \xD0\x98"},
      {"\xFE\xFF" + Utf16(head16, true), "UTF-16 (big-endian)", "", "1 NAME \xD0\x98"},
      {Utf16(head16, false), "UTF-16 (little-endian)", "", "1 NAME \xD0\x98"},
      {Utf16(head16, true), "UTF-16 (big-endian)", "", "1 NAME \xD0\x98"},
      {"0 HEAD\n1 CHAR ansi\n" + cp1252_name, "ANSI (cp1252)", "", "1 NAME J\xC3\xBCrgen"},
      {"0 HEAD\n1 CHAR IBMPC\n0 @I1@ INDI\n1 NAME J\x81rgen\n", "the PC character set (IBMPC)", "",
       "1 NAME J\xC3\xBCrgen"},
      {"0 HEAD\n1 CHAR IBM WINDOWS\n0 @I1@ INDI\n1 NAME J\x81rgen\n",
       "the PC character set (IBMPC)", "", "1 NAME J\xC3\xBCrgen"},
      {"0 HEAD\n1 CHAR ANSEL\n0 @I1@ INDI\n1 NAME J\xE8urgen\n", "ANSEL", "",
       "1 NAME J\xC3\xBCrgen"},
      {"0 HEAD\n0 @I1@ INDI\n1 NAME J\xE8urgen\n", "ANSEL", "", "1 NAME J\xC3\xBCrgen"},
      {"0 HEAD\n1 CHAR ASCII\n0 @I1@ INDI\n1 NAME John\n", "ASCII", "", "1 NAME John"},
      // Bytes that contradict the header.
      {"0 HEAD\n1 CHAR UTF-8\n" + cp1252_name, "ANSI (cp1252)",
       "the header's CHAR is UTF-8, but the file's bytes are not UTF-8: read as ANSI (cp1252)",
       "1 NAME J\xC3\xBCrgen"},
      {"0 HEAD\n1 CHAR ANSEL\n" + utf8_name, "UTF-8",
       "the header's CHAR is ANSEL, but the file's bytes are UTF-8: read as UTF-8",
       "1 NAME J\xC3\xBCrgen"},
      {"0 HEAD\n" + utf8_name, "UTF-8",
       "the header names no CHAR (ANSEL, GEDCOM's default), but the file's bytes are UTF-8: read "
       "as UTF-8",
       "1 NAME J\xC3\xBCrgen"},
      {"0 HEAD\n1 CHAR ASCII\n" + cp1252_name, "ANSI (cp1252)",
       "the header's CHAR is ASCII, but the file's bytes are not ASCII: read as ANSI (cp1252)",
       "1 NAME J\xC3\xBCrgen"},
      {"0 HEAD\n1 CHAR UNICODE\n" + utf8_name, "UTF-8",
       "the header's CHAR is UNICODE, but the file's bytes are UTF-8: read as UTF-8",
       "1 NAME J\xC3\xBCrgen"},
      {"\xEF\xBB\xBF"
       "0 HEAD\n1 CHAR ANSEL\n" +
           utf8_name,
       "UTF-8", "the header's CHAR is ANSEL, but the file's bytes are UTF-8: read as UTF-8",
       "1 NAME J\xC3\xBCrgen"},
      {"0 HEAD\n1 CHAR MACINTOSH\n0 @I1@ INDI\n1 NAME John\n", "ANSEL",
       "the header's CHAR MACINTOSH is no character set this import reads: read as ANSEL",
       "1 NAME John"},
  };
  for (const auto& c : cases) {
    DecodedGedcom decoded = DecodeGedcom(c.bytes);
    EXPECT_EQ(decoded.character_set, c.character_set) << c.bytes;
    EXPECT_EQ(decoded.note, c.note) << c.bytes;
    EXPECT_NE(decoded.text.find(c.name_line), std::string::npos) << decoded.text;
    EXPECT_EQ(decoded.text.rfind("0 HEAD", 0), 0u) << "no byte-order mark: " << decoded.text;
  }
}

// A byte that is no character of the set read is "?" and told with the set's name, not blamed on
// the PC character set.
TEST(CharacterSets, BytesOfNoCharacterAreToldWithTheSetRead) {
  ImportResult result;
  ASSERT_TRUE(ImportGedcom("0 HEAD\n1 CHAR ANSEL\n0 @I1@ INDI\n1 NAME J\x80rgen /Lee/\n",
                           {.subject = "I1"}, &result)
                  .ok());
  EXPECT_EQ(result.database.persons[0].given_names, "J?rgen");
  EXPECT_EQ(result.notes,
            (std::vector<std::string>{"1 byte of a name is no character of ANSEL and became \"?\": "
                                      "@I1@ J?rgen /Lee/"}));
}

std::string ReadFixture(const std::string& name) {
  std::string text;
  Status status = RealFileSystem().ReadWholeFile(
      std::string(TORV_SOURCE_DIR) + "/tests/gedcom/character_sets/" + name, &text);
  EXPECT_TRUE(status.ok()) << status.message();
  return text;
}

// "Surname, Given" of each INDEX entry in INDEX order, as stored (the PC bytes shown in UTF-8).
std::vector<std::string> IndexedNames(const ImportResult& result) {
  std::vector<std::string> names;
  for (int16_t p : result.database.index.persons) {
    const dbwriter::Person& person = result.database.persons[p - 1];
    names.push_back(Cp437TextToUtf8(person.surname + ", " + person.given_names));
  }
  return names;
}

// One small tree per character set and script: the names as stored, in INDEX order, where a name
// in Latin letters files where its letters say ("Thórsson" before "Zola", "Orsted" among the O's
// in Swedish too).
TEST(CharacterSets, EveryFixtureStoresItsNamesInLatinLettersAndFilesThemAsShown) {
  struct {
    const char* file;
    const char* locale;
    std::vector<std::string> names;
  } cases[] = {
      {"utf8-bom-cyrillic.ged", "", {"Petrov, Boris", "Petrov, Ivan", "Smirnova, Anna"}},
      {"utf8-greek.ged", "", {"Alex\u00EDou, El\u00E9ne", "Papad\u00F3poulos, N\u00EDkos"}},
      {"utf16le-bom-hebrew.ged", "", {"Khn, Brhm", "Lwy, Srh"}},
      {"utf16be-bom-arabic.ged", "", {"Hsn, Fatmt", "Ly, Mhmd"}},
      {"utf16le-armenian.ged", "", {"Petrosyan, Ani", "Xac'atryan, Aram"}},
      {"utf16be-han.ged", "", {"Li, Li", "Wang, Xiao Ming"}},
      {"ansel-marks.ged",
       "",
       {"\u00C5ngstr\u00F6m, Anders", "M\u00FCller, J\u00FCrgen", "Nowak, Lukasz", "Orsted, Ole",
        "Strau\u00DF, Johann", "Zola, Zo\u00E9"}},
      {"cp1252.ged",
       "",
       {"M\u00FCller, J\u00FCrgen", "Mu\u00F1oz, Ana", "Orsted, Niels",
        "Th\u00F3rsd\u00F3ttir, Th\u00F3ra", "Zola, Zo\u00EB"}},
      {"ascii.ged", "", {"Adams, Mary", "Smith, John"}},
      {"utf8-nordic-polish-german.ged",
       "",
       {"Lecki, Lukasz", "Lovelace, Ada", "M\u00F6ller, Karl", "Munoz, Ana",
        "Orsted, Hans Christian", "Strau\u00DF, Johann", "Th\u00F3rsson, Th\u00F3r",
        "Zola, \u00C9mile"}},
      // Swedish files ö after z (Möller after Munoz), and Orsted, which the PC set has no Ø
      // for, among the O's, not after Z as Ørsted.
      {"utf8-nordic-polish-german.ged",
       "sv_SE",
       {"Lecki, Lukasz", "Lovelace, Ada", "Munoz, Ana", "M\u00F6ller, Karl",
        "Orsted, Hans Christian", "Strau\u00DF, Johann", "Th\u00F3rsson, Th\u00F3r",
        "Zola, \u00C9mile"}},
  };
  for (const auto& c : cases) {
    ImportResult result;
    Status status =
        ImportGedcom(ReadFixture(c.file), {.subject = "I1", .collation_locale = c.locale}, &result);
    ASSERT_TRUE(status.ok()) << c.file << ": " << status.message();
    EXPECT_EQ(IndexedNames(result), c.names) << c.file << " " << c.locale;
  }
}

}  // namespace
}  // namespace torv::gedcom
