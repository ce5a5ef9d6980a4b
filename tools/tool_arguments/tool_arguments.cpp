/*
 * Walks a tool's argument list once from left to right, handing options to their `take` callbacks
 * and collecting plain words for the caller. The built-in --help and --version are tested before
 * the caller's own options. Mistakes end in UsageError, whose two forms share one exit status
 * because the one with a reason calls the other.
 */
#include "tools/tool_arguments/tool_arguments.h"

#include <cstdio>

#include "platform/visible_text.h"
#include "program_version.h"

namespace torv::tools {
namespace {

const ToolOption* FindOption(std::span<const ToolOption> options, std::string_view name) {
  for (const ToolOption& option : options) {
    if (option.name == name) return &option;
  }
  return nullptr;
}

}  // namespace

std::optional<int> ReadArguments(int argc, char** argv, const Tool& tool,
                                 std::span<const ToolOption> options, std::size_t most_words,
                                 std::vector<std::string>* words) {
  for (int i = 1; i < argc; ++i) {
    std::string_view arg = argv[i];
    if (arg == "--help") {
      std::fputs(tool.usage, stdout);
      return 0;
    }
    if (arg == "--version") {
      std::printf("%.*s %s\n", static_cast<int>(tool.name.size()), tool.name.data(),
                  kProgramVersion);
      return 0;
    }
    const ToolOption* option = FindOption(options, arg);
    // The value is consumed by ++i without being looked at, so "--help" after such an option is
    // its value. When the option is the last argument it has none, and its leading '-' sends it to
    // the usage branch.
    if (option != nullptr && option->takes_value && i + 1 < argc) {
      if (auto status = option->take(argv[++i])) return status;
    } else if (option != nullptr && !option->takes_value) {
      if (auto status = option->take(nullptr)) return status;
    } else if (arg.empty() || arg[0] == '-' || words->size() == most_words) {
      return UsageError(tool);
    } else {
      words->emplace_back(arg);
    }
  }
  return std::nullopt;
}

int UsageError(const Tool& tool) {
  std::fputs(tool.usage, stderr);
  return 2;
}

int UsageError(const Tool& tool, std::string_view reason) {
  std::string visible = VisibleText(reason);
  std::fprintf(stderr, "%.*s: %s\n", static_cast<int>(tool.name.size()), tool.name.data(),
               visible.c_str());
  return UsageError(tool);
}

}  // namespace torv::tools
