// The command line of the suite's tools: options that take the next argument as their value,
// flags, plain words (files and folders), --help and --version.
#pragma once

#include <cstddef>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace torv::tools {

// The tool's name (for --version and messages) and its usage text (for --help and mistakes).
struct Tool {
  std::string_view name;
  const char* usage;
};

// An option: with takes_value, the argument after it is its value; a flag gets nullptr. `take`
// returns nullopt when the option is taken, else the exit status with the reason already on
// standard error.
struct ToolOption {
  std::string_view name;
  std::function<std::optional<int>(const char* value)> take;
  bool takes_value = true;
};

// Reads the arguments in order, stopping at the first that ends the tool: --help shows the usage
// on standard output and --version "NAME VERSION" (exit status 0); a refused option gives its
// status; a word that starts with '-' (an unknown option, or one without its value), an empty
// word or a word past `most_words` shows the usage on standard error (2). Returns the exit status
// when the tool ends here, nullopt when everything was read, the words in *words.
std::optional<int> ReadArguments(int argc, char** argv, const Tool& tool,
                                 std::span<const ToolOption> options, std::size_t most_words,
                                 std::vector<std::string>* words);

// Shows the usage on standard error and returns the exit status of a wrong command line (2).
int UsageError(const Tool& tool);
// The same after the line "NAME: reason", which says what is wrong.
int UsageError(const Tool& tool, std::string_view reason);

}  // namespace torv::tools
