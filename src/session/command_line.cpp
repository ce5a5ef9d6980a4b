/*
 * Reads a program's arguments in one pass, from left to right, against the option table its caller
 * supplies. ReadCommandLine hands each option to its take function and collects the plain words; a
 * request for usage or version, or a fault, prints its text and yields the exit status. Options
 * taken and words stored before such a stop stay in effect.
 */
#include "session/command_line.h"

#include <cstdio>

#include "platform/visible_text.h"
#include "program_version.h"

namespace torv {
namespace {

// The whole argument must match, so "--name=value" does not find "--name". The result points into
// the caller's table.
const CommandOption* FindOption(std::span<const CommandOption> options, std::string_view name) {
  for (const CommandOption& option : options) {
    if (option.name == name) return &option;
  }
  return nullptr;
}

// What is wrong with an argument that is no option of the table and no word the program takes.
std::string FaultOf(std::string_view argument, const CommandOption* option) {
  // An option of the table gets here only when it takes a value and was the last argument.
  if (option != nullptr) return std::string(argument) + " needs a value";
  if (argument.empty()) return "an empty argument";
  if (argument[0] == '-') return "unknown option " + std::string(argument);
  return "unexpected argument " + std::string(argument);
}

}  // namespace

std::optional<int> ReadCommandLine(std::span<char* const> arguments, const ProgramUsage& program,
                                   std::span<const CommandOption> options, std::size_t most_words,
                                   std::vector<std::string>* words) {
  for (size_t i = 0; i < arguments.size(); ++i) {
    std::string_view argument = arguments[i];
    // Tested before the table, so an entry with one of these names would never be reached.
    if (argument == "--help" || argument == "-h") return ShowUsage(program);
    if (argument == "--version") return ShowVersion(program);
    const CommandOption* option = FindOption(options, argument);
    std::optional<std::string> fault;
    if (option != nullptr && option->takes_value && i + 1 < arguments.size()) {
      // Stepping i makes the next argument the value whatever it looks like: after such an option
      // even "-h" is a value and shows no usage.
      fault = option->take(arguments[++i]);
    } else if (option != nullptr && !option->takes_value) {
      fault = option->take(nullptr);
    } else if (option != nullptr || argument.empty() || argument[0] == '-' ||
               words->size() == most_words) {
      // The limit counts what *words already held on entry; starting empty with most_words 2, the
      // third word is a fault.
      fault = FaultOf(argument, option);
    } else {
      words->emplace_back(argument);
    }
    if (fault) return CommandLineFault(program, *fault);
  }
  return std::nullopt;
}

int ShowUsage(const ProgramUsage& program) {
  std::fwrite(program.usage.data(), 1, program.usage.size(), stdout);
  return 0;
}

int ShowVersion(const ProgramUsage& program) {
  // The precision bounds the output, since a string_view need not end in a null character.
  std::printf("%.*s %s\n", static_cast<int>(program.name.size()), program.name.data(),
              kProgramVersion);
  return 0;
}

int CommandLineFault(const ProgramUsage& program, std::string_view fault) {
  std::string name(program.name);
  std::fprintf(stderr, "%s: %s\nTry '%s --help'.\n", name.c_str(), VisibleText(fault).c_str(),
               name.c_str());
  return kExitCommandLineFault;
}

}  // namespace torv
