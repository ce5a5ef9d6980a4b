// The command line of the suite's tools: options that take the next argument as their value,
// plain words (files and folders), and --help.
#pragma once

#include <cstddef>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace torv::tools {

// An option followed by its value. `take` returns nullopt when the value is taken, else the exit
// status with the reason already on standard error.
struct ValueOption {
  std::string_view name;
  std::function<std::optional<int>(const char* value)> take;
};

// Reads the arguments in order, stopping at the first that ends the tool: --help shows `usage` on
// standard output (exit status 0); a refused value gives its option's status; a word that starts
// with '-' (an unknown option, or one without a value), an empty word or a word past `most_words`
// shows `usage` on standard error (2). Returns the exit status when the tool ends here, nullopt
// when everything was read, the words in *words.
std::optional<int> ReadArguments(int argc, char** argv, const char* usage,
                                 std::span<const ValueOption> options, std::size_t most_words,
                                 std::vector<std::string>* words);

// Shows `usage` on standard error and returns the exit status of a wrong command line (2).
int UsageError(const char* usage);

}  // namespace torv::tools
