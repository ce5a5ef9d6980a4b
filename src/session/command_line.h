// The command line that every program of the suite reads in one manner: options that take the
// next argument as their value, flags, plain words (files and folders); -h or --help shows the
// usage and --version the version (exit status 0); a mistake is one line that names it and
// "Try 'PROGRAM --help'." on standard error (exit status 2).
#pragma once

#include <cstddef>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace torv {

inline constexpr int kExitCommandLineFault = 2;

// The program's name (for --version and its messages) and its usage text (for --help).
struct ProgramUsage {
  std::string_view name;
  std::string_view usage;
};

// An option: with takes_value, the argument after it is its value; a flag gets nullptr. `take`
// returns nullopt when the option is taken, else what is wrong with it ("unknown report \"x\"").
struct CommandOption {
  std::string_view name;
  std::function<std::optional<std::string>(const char* value)> take;
  bool takes_value = true;
};

// Reads the arguments after the program's name in order, stopping at the first that ends the
// program: -h or --help, --version, a refused option, an unknown option, an option without its
// value, an empty word or a word past `most_words`. Returns the exit status when the program ends
// here, nullopt when everything was read, the words in *words.
std::optional<int> ReadCommandLine(std::span<char* const> arguments, const ProgramUsage& program,
                                   std::span<const CommandOption> options, std::size_t most_words,
                                   std::vector<std::string>* words);

// The usage on standard output; exit status 0.
int ShowUsage(const ProgramUsage& program);
// "NAME VERSION" on standard output; exit status 0.
int ShowVersion(const ProgramUsage& program);
// "NAME: fault" (control bytes visible) and "Try 'NAME --help'." on standard error; returns
// kExitCommandLineFault.
int CommandLineFault(const ProgramUsage& program, std::string_view fault);

}  // namespace torv
