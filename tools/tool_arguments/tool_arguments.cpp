#include "tools/tool_arguments/tool_arguments.h"

#include <cstdio>

namespace torv::tools {

std::optional<int> ReadArguments(int argc, char** argv, const char* usage,
                                 std::span<const ValueOption> options, std::size_t most_words,
                                 std::vector<std::string>* words) {
  for (int i = 1; i < argc; ++i) {
    std::string_view arg = argv[i];
    if (arg == "--help") {
      std::fputs(usage, stdout);
      return 0;
    }
    const ValueOption* option = nullptr;
    for (const ValueOption& candidate : options) {
      if (arg == candidate.name && i + 1 < argc) option = &candidate;
    }
    if (option != nullptr) {
      if (auto status = option->take(argv[++i])) return status;
    } else if (arg.empty() || arg[0] == '-' || words->size() == most_words) {
      return UsageError(usage);
    } else {
      words->emplace_back(arg);
    }
  }
  return std::nullopt;
}

int UsageError(const char* usage) {
  std::fputs(usage, stderr);
  return 2;
}

}  // namespace torv::tools
