/*
 * Works on the finished PDF as text: takes the catalog's and the info dictionary's object numbers
 * from the last trailer, copies the catalog with /Lang added and appends the copy with its own
 * cross-reference section and trailer. *pdf changes only in the one append at the end, so a
 * failure leaves it as it was.
 */
#include "book/book_pdf_language.h"

#include <cctype>
#include <cstdio>
#include <string_view>

namespace torv {
namespace {

// The whole number after `key` in text (" /Size 12" gives 12); -1 when there is none.
long NumberAfter(std::string_view text, std::string_view key) {
  size_t at = text.find(key);
  if (at == std::string_view::npos) return -1;
  at += key.size();
  while (at < text.size() && std::isspace(static_cast<unsigned char>(text[at]))) ++at;
  // Stays -1 until a digit is read, which keeps "0" apart from no number: "12" goes -1, 1, 12.
  long value = -1;
  for (; at < text.size() && std::isdigit(static_cast<unsigned char>(text[at])); ++at) {
    value = (value < 0 ? 0 : value * 10) + (text[at] - '0');
  }
  return value;
}

Status Unreadable(const char* what) {
  return Status::Invalid(std::string("the book's PDF has no ") + what + " to mark its language in");
}

}  // namespace

Status AddDocumentLanguage(const std::string& language, std::string* pdf) {
  if (language.empty()) return Status::Ok();
  // The check also keeps parentheses and backslashes out of the PDF string that holds the tag.
  for (char c : language) {
    if (!std::isalnum(static_cast<unsigned char>(c)) && c != '-') {
      return Status::Invalid("\"" + language + "\" is not a language tag");
    }
  }
  std::string_view bytes(*pdf);
  size_t trailer_at = bytes.rfind("trailer");
  size_t start_at = bytes.rfind("startxref");
  if (trailer_at == std::string_view::npos || start_at == std::string_view::npos ||
      start_at < trailer_at) {
    return Unreadable("trailer");
  }
  std::string_view trailer = bytes.substr(trailer_at, start_at - trailer_at);
  long root = NumberAfter(trailer, "/Root");
  long size = NumberAfter(trailer, "/Size");
  long info = NumberAfter(trailer, "/Info");
  long previous = NumberAfter(bytes.substr(start_at), "startxref");
  if (root <= 0 || size <= root || previous < 0) return Unreadable("trailer");
  // The leading newline keeps root 2 from matching inside "12 0 obj".
  std::string header = "\n" + std::to_string(root) + " 0 obj";
  size_t object_at = bytes.find(header);
  if (object_at == std::string_view::npos) return Unreadable("catalog");
  size_t open = bytes.find("<<", object_at);
  size_t end = bytes.find("endobj", object_at);
  if (open == std::string_view::npos || end == std::string_view::npos || open > end) {
    return Unreadable("catalog");
  }
  // The last ">>" before endobj closes the outer dictionary, so nested ones stay whole in the
  // copy. The copy leaves this one off and the update writes it again after /Lang.
  size_t close = bytes.rfind(">>", end);
  if (close == std::string_view::npos || close < open) return Unreadable("catalog");
  std::string catalog(bytes.substr(open, close - open));
  std::string update = "\n" + std::to_string(root) + " 0 obj\n" + catalog + "   /Lang (" +
                       language + ")\n>>\nendobj\n";
  // One past the newline that begins the update: after 1000 bytes, the object starts at 1001.
  size_t object_offset = pdf->size() + 1;
  // Must be taken while the update holds the object alone, as its end is where "xref" will start.
  size_t xref_offset = pdf->size() + update.size();
  char entry[32];
  // Each entry must be exactly 20 bytes, hence the blank before the newline.
  std::snprintf(entry, sizeof entry, "%010zu 00000 n \n", object_offset);
  update += "xref\n" + std::to_string(root) + " 1\n" + entry;
  // The size stays the same because the update reuses the catalog's number.
  update += "trailer\n<< /Size " + std::to_string(size) + " /Root " + std::to_string(root) +
            " 0 R";
  if (info > 0) update += " /Info " + std::to_string(info) + " 0 R";
  update += " /Prev " + std::to_string(previous) + " >>\nstartxref\n" +
            std::to_string(xref_offset) + "\n%%EOF\n";
  *pdf += update;
  return Status::Ok();
}

}  // namespace torv
