// The arguments of `torvridx print`: the answers to the questions of the F5 task, given before
// it runs.
//
//   --labels relative|reference  where relationship labels come from (the relationship question)
//   --pages all|odd|even         the odd/even question (asked only when the margins swap)
//   --from PAGE                  the start question answered "N" and PAGE (1 or more) as the
//                                first page
//   --to DEST                    the destination: a device name, SCRN: or a file name
//   --fit                        "N" to the width questions instead of "continue"
//   -h, --help                   the usage
//
// A value follows its option as the next word or after "=". An option given twice keeps the last
// value.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "output/print_dialog.h"

namespace torv {

enum class LabelSource { kRelativeFile, kReferenceFile };

struct PrintArguments {
  std::optional<LabelSource> labels;
  PageChoice pages = PageChoice::kAll;
  std::optional<int16_t> from;
  std::optional<std::string> to;
  bool fit = false;
  bool help = false;  // --help: the usage on standard output, nothing else
};

// The command's synopsis, to follow "usage: " or seven blanks.
inline constexpr std::string_view kPrintSynopsis =
    "torvridx print [--labels relative|reference] [--pages all|odd|even]\n"
    "                      [--from PAGE] [--to DEST] [--fit]\n";
// The usage of the command: the synopsis and what each option answers.
std::string PrintUsage();
// The line that follows a usage error, in place of the whole usage.
inline constexpr std::string_view kPrintTryHelp = "Try 'torvridx print --help'.\n";

// The arguments after the word `print`; nullopt with the fault in *error when they are not
// options of the table above with values it takes (the fault names the argument and, for a bad
// value, what the option takes). PAGE is a whole number from 1 to 32767.
std::optional<PrintArguments> ParsePrintArguments(const std::vector<std::string>& words,
                                                  std::string* error);

}  // namespace torv
