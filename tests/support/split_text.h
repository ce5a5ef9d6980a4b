// A text cut at every occurrence of a separator, for tests that read printed reports back.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace torv::testing {

// The parts between the separators, empty ones included: "a,,b" gives "a", "", "b".
inline std::vector<std::string> SplitText(std::string_view text, std::string_view separator) {
  std::vector<std::string> parts;
  size_t start = 0;
  for (size_t at; (at = text.find(separator, start)) != std::string_view::npos;) {
    parts.emplace_back(text.substr(start, at - start));
    start = at + separator.size();
  }
  parts.emplace_back(text.substr(start));
  return parts;
}

}  // namespace torv::testing
