/*
 * Turns one code point into UTF-8 and has iconv transliterate it to ASCII under a locale switched
 * in just for that call. The constructor acquires both resources or keeps neither, and without
 * them every lookup gives an empty text.
 */
#include "platform/ascii_likeness.h"

#include <iconv.h>
#include <locale.h>

#include <algorithm>

#include "platform/cp437.h"

namespace torv {
namespace {

const iconv_t kNoIconv = reinterpret_cast<iconv_t>(-1);

bool PrintableAscii(char c) { return c >= 0x20 && c < 0x7F; }

}  // namespace

struct AsciiLikeness::Converter {
  iconv_t iconv;
  locale_t locale;
  // Needs no checks, as a Converter is made only when both handles are good.
  ~Converter() {
    iconv_close(iconv);
    freelocale(locale);
  }
};

AsciiLikeness::AsciiLikeness() {
  iconv_t to_ascii = iconv_open("ASCII//TRANSLIT", "UTF-8");
  locale_t locale = newlocale(LC_CTYPE_MASK, "C.UTF-8", locale_t{});
  if (to_ascii != kNoIconv && locale != locale_t{}) {
    converter_.reset(new Converter{to_ascii, locale});
    return;
  }
  // One of the two may have succeeded alone and must be released here.
  if (to_ascii != kNoIconv) iconv_close(to_ascii);
  if (locale != locale_t{}) freelocale(locale);
}

AsciiLikeness::~AsciiLikeness() = default;

std::string AsciiLikeness::Of(char32_t code_point) {
  if (converter_ == nullptr) return "";
  std::string in;
  AppendUtf8(in, code_point);
  char out[16];
  char* in_at = in.data();
  size_t in_left = in.size();
  char* out_at = out;
  size_t out_left = sizeof out;
  locale_t previous = uselocale(converter_->locale);
  // Resets the conversion state, so nothing carries over from an earlier call.
  iconv(converter_->iconv, nullptr, nullptr, nullptr, nullptr);
  // A likeness longer than the 16 bytes of out makes this fail, which counts as none.
  size_t converted = iconv(converter_->iconv, &in_at, &in_left, &out_at, &out_left);
  uselocale(previous);
  std::string likeness(out, out_at);
  // The conversion writes "?" for a character it has no likeness for.
  bool none = converted == static_cast<size_t>(-1) || in_left != 0 || likeness == "?";
  if (none || !std::all_of(likeness.begin(), likeness.end(), PrintableAscii)) return "";
  return likeness;
}

}  // namespace torv
