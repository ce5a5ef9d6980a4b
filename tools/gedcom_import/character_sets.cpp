#include "tools/gedcom_import/character_sets.h"

#include <unicode/ucnv.h>
#include <unicode/unistr.h>

#include <algorithm>
#include <array>
#include <climits>
#include <optional>

#include "platform/cp437.h"
#include "platform/enum_indexed_table.h"
#include "tools/gedcom_import/ansel.h"
#include "tools/gedcom_import/gedcom_text.h"

namespace torv::gedcom {
namespace {

enum class SetId { kUtf8, kUtf16LittleEndian, kUtf16BigEndian, kAnsel, kAnsi, kAscii, kPc };
constexpr size_t kSetCount = 7;

// A character set read: the name the notes give it, the header's CHAR that names it, and the
// decoder: ICU's converter, or a decoder of its own where ICU has none.
struct CharacterSet {
  SetId id;
  std::string_view name;
  std::string_view char_value;
  const char* icu_converter;
  std::string (*own_decoder)(std::string_view bytes);
};

constexpr std::array<CharacterSet, kSetCount> kCharacterSets = {{
    {.id = SetId::kUtf8,
     .name = "UTF-8",
     .char_value = "UTF-8",
     .icu_converter = "UTF-8",
     .own_decoder = nullptr},
    {.id = SetId::kUtf16LittleEndian,
     .name = "UTF-16 (little-endian)",
     .char_value = "UNICODE",
     .icu_converter = "UTF-16LE",
     .own_decoder = nullptr},
    {.id = SetId::kUtf16BigEndian,
     .name = "UTF-16 (big-endian)",
     .char_value = "UNICODE",
     .icu_converter = "UTF-16BE",
     .own_decoder = nullptr},
    {.id = SetId::kAnsel,
     .name = "ANSEL",
     .char_value = "ANSEL",
     .icu_converter = nullptr,
     .own_decoder = AnselToUtf8},
    {.id = SetId::kAnsi,
     .name = "ANSI (cp1252)",
     .char_value = "ANSI",
     .icu_converter = "windows-1252",
     .own_decoder = nullptr},
    {.id = SetId::kAscii,
     .name = "ASCII",
     .char_value = "ASCII",
     .icu_converter = "US-ASCII",
     .own_decoder = nullptr},
    {.id = SetId::kPc,
     .name = "the PC character set (IBMPC)",
     .char_value = "IBMPC",
     .icu_converter = "ibm-437",
     .own_decoder = nullptr},
}};

static_assert(RowsInKeyOrder(kCharacterSets, &CharacterSet::id),
              "kCharacterSets is in the order of SetId");

const CharacterSet& SetOf(SetId id) { return kCharacterSets[static_cast<size_t>(id)]; }

// The values of CHAR that name a set besides the rows' own.
struct CharAlias {
  std::string_view value;
  SetId id;
};
constexpr CharAlias kCharAliases[] = {
    {.value = "UTF8", .id = SetId::kUtf8},
    {.value = "IBM WINDOWS", .id = SetId::kPc},
    {.value = "IBM PC", .id = SetId::kPc},
    {.value = "UTF-16", .id = SetId::kUtf16LittleEndian},
};

std::optional<SetId> SetNamed(std::string_view char_value) {
  for (const CharacterSet& row : kCharacterSets) {
    if (row.char_value == char_value) return row.id;
  }
  for (const CharAlias& alias : kCharAliases) {
    if (alias.value == char_value) return alias.id;
  }
  return std::nullopt;
}

// The set that a byte-order mark or a first line in UTF-16 shows, and the mark's length.
struct Signature {
  SetId id;
  size_t mark_length;
};

std::optional<Signature> SignatureOf(std::string_view bytes) {
  if (bytes.substr(0, 3) == "\xEF\xBB\xBF") return Signature{SetId::kUtf8, 3};
  if (bytes.substr(0, 2) == "\xFF\xFE") return Signature{SetId::kUtf16LittleEndian, 2};
  if (bytes.substr(0, 2) == "\xFE\xFF") return Signature{SetId::kUtf16BigEndian, 2};
  if (bytes.size() >= 2 && bytes[0] != '\0' && bytes[1] == '\0') {
    return Signature{SetId::kUtf16LittleEndian, 0};
  }
  if (bytes.size() >= 2 && bytes[0] == '\0' && bytes[1] != '\0') {
    return Signature{SetId::kUtf16BigEndian, 0};
  }
  return std::nullopt;
}

// One line (or a whole text) of an 8-bit set in UTF-8.
std::string DecodePart(std::string_view bytes, const CharacterSet& set) {
  if (set.own_decoder != nullptr) return set.own_decoder(bytes);
  icu::UnicodeString text(bytes.data(), static_cast<int32_t>(bytes.size()), set.icu_converter);
  std::string utf8;
  text.toUTF8String(utf8);
  return utf8;
}

// UTF-16 in UTF-8 by ICU's converter in one pass, without a copy in UTF-16 between.
std::string DecodeUtf16(std::string_view bytes, const CharacterSet& set) {
  auto length = static_cast<int32_t>(std::min<size_t>(bytes.size(), INT32_MAX / 2));
  UErrorCode error = U_ZERO_ERROR;
  int32_t needed =
      ucnv_convert("UTF-8", set.icu_converter, nullptr, 0, bytes.data(), length, &error);
  std::string utf8(static_cast<size_t>(std::max(needed, 0)), '\0');
  error = U_ZERO_ERROR;
  ucnv_convert("UTF-8", set.icu_converter, utf8.data(), needed, bytes.data(), length, &error);
  return U_SUCCESS(error) || error == U_STRING_NOT_TERMINATED_WARNING ? utf8 : std::string();
}

// The bytes in UTF-8: as they are for UTF-8, else converted (an 8-bit set line by line).
DecodedGedcom Decode(std::string_view bytes, const CharacterSet& set) {
  DecodedGedcom decoded{
      .text = bytes, .converted = nullptr, .character_set = std::string(set.name), .note = ""};
  if (set.id == SetId::kUtf8) return decoded;
  auto converted = std::make_unique<std::string>();
  if (set.id == SetId::kUtf16LittleEndian || set.id == SetId::kUtf16BigEndian) {
    *converted = DecodeUtf16(bytes, set);
  } else {
    converted->reserve(bytes.size());
    while (!bytes.empty()) {
      size_t end = bytes.find('\n');
      size_t length = end == std::string_view::npos ? bytes.size() : end + 1;
      *converted += DecodePart(bytes.substr(0, length), set);
      bytes.remove_prefix(length);
    }
  }
  decoded.converted = std::move(converted);
  decoded.text = *decoded.converted;
  return decoded;
}

// The CHAR of the HEAD record, upper-cased; empty without one. text is UTF-8 or a set whose lower
// half is ASCII.
std::string HeaderChar(std::string_view text) {
  // Straight to the HEAD line, without reading every line of a file that has none.
  size_t head = text.find("0 HEAD");
  while (head != std::string_view::npos && head > 0 && text[head - 1] != '\n' &&
         text[head - 1] != '\r') {
    head = text.find("0 HEAD", head + 1);
  }
  if (head == std::string_view::npos) return "";
  text.remove_prefix(head);
  bool in_head = false;
  while (!text.empty()) {
    size_t end = text.find_first_of("\r\n");
    std::string_view line = TrimBlanks(text.substr(0, end));
    text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
    if (line.substr(0, 2) == "0 " || line == "0") {
      if (in_head) break;
      in_head = TrimBlanks(line.substr(1)) == "HEAD";
    }
    if (!in_head || line.substr(0, 2) != "1 ") continue;
    std::string_view rest = TrimBlanks(line.substr(2));
    if (rest.substr(0, 4) == "CHAR" && (rest.size() == 4 || IsBlank(rest[4]))) {
      return AsciiUpper(TrimBlanks(rest.substr(4)));
    }
  }
  return "";
}

bool HasBytesPastAscii(std::string_view bytes) {
  return std::any_of(bytes.begin(), bytes.end(),
                     [](char c) { return static_cast<unsigned char>(c) >= 0x80; });
}

bool IsUtf8(std::string_view bytes) {
  while (!bytes.empty()) {
    Utf8Character character = NextUtf8(bytes);
    if (!character.code_point) return false;
    bytes.remove_prefix(character.length);
  }
  return true;
}

// What the header's CHAR names, for a note.
std::string DeclaredText(const std::string& char_value) {
  if (char_value.empty()) return "the header names no CHAR (ANSEL, GEDCOM's default)";
  return "the header's CHAR is " + char_value;
}

std::string ContradictionNote(const std::string& char_value, std::string_view bytes_are,
                              const CharacterSet& read) {
  return DeclaredText(char_value) + ", but the file's bytes are " + std::string(bytes_are) +
         ": read as " + std::string(read.name);
}

bool IsUtf16(SetId id) { return id == SetId::kUtf16LittleEndian || id == SetId::kUtf16BigEndian; }

// A file without a signature, whose lower half is ASCII: the set its CHAR names, unless its
// bytes say otherwise.
DecodedGedcom DecodeByChar(std::string_view bytes) {
  std::string char_value = HeaderChar(bytes);
  std::optional<SetId> named = SetNamed(char_value);
  SetId declared = named.value_or(SetId::kAnsel);
  SetId read = IsUtf16(declared) ? SetId::kUtf8 : declared;
  std::string bytes_are = "not UTF-16";
  bool past_ascii = HasBytesPastAscii(bytes);
  if (past_ascii) {
    bool utf8 = IsUtf8(bytes);
    bytes_are = utf8 ? "UTF-8" : "not " + std::string(IsUtf16(declared) ? "UTF-16" : char_value);
    if (utf8) {
      read = SetId::kUtf8;
    } else if (read == SetId::kUtf8 || read == SetId::kAscii) {
      read = SetId::kAnsi;
    }
  }
  std::string note;
  if (!char_value.empty() && !named) {
    note = "the header's CHAR " + char_value + " is no character set this import reads: read as " +
           std::string(SetOf(read).name);
  } else if (read != declared) {
    note = ContradictionNote(char_value, bytes_are, SetOf(read));
  }
  // ASCII is the same text in every set read.
  DecodedGedcom decoded = Decode(bytes, SetOf(past_ascii ? read : SetId::kUtf8));
  decoded.character_set = SetOf(read).name;
  decoded.note = note;
  return decoded;
}

}  // namespace

DecodedGedcom DecodeGedcom(std::string_view bytes) {
  std::optional<Signature> signature = SignatureOf(bytes);
  if (!signature) return DecodeByChar(bytes);
  const CharacterSet& read = SetOf(signature->id);
  DecodedGedcom decoded = Decode(bytes.substr(signature->mark_length), read);
  std::string char_value = HeaderChar(decoded.text);
  std::optional<SetId> named = SetNamed(char_value);
  if (!char_value.empty() && (!named || SetOf(*named).char_value != read.char_value)) {
    decoded.note = ContradictionNote(char_value, read.name, read);
  }
  return decoded;
}

}  // namespace torv::gedcom
