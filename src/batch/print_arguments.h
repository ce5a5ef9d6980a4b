// The arguments of `torvridx print`: the answers to the questions of the F5 task, given before
// it runs.
//
//   --labels relative|reference  where relationship labels come from (the relationship question)
//   --pages all|odd|even         the odd/even question (asked only when the margins swap)
//   --from PAGE                  the start question answered "N" and PAGE (1 or more) as the
//                                first page
//   --to DEST                    the destination: a device name, SCRN: or a file name
//   --fit                        "N" to the width questions instead of "continue"
//   --style pages|book|html      the report's pages as they are, the index set as a book, or the
//                                index as a folder of web pages
//   --living hide|initials|show  the web index's persons who may be living
//   --paper NAME, --columns 1|2|3, --title TEXT, --headnote FILE|none, --font FAMILY,
//   --first-page right|any, --language TAG, --filing word|letter, --mac,
//   --particles after|before, --order filed|index
//                                the book's settings, over those of TORVBOOK.OPT: each option is
//                                the key of that name (settings/book_options.h; --mac is
//                                "mac = yes")
//   -h, --help                   the usage
//   --version                    the program's version
//
// A value follows its option as the next word or after "=". An option given twice keeps the last
// value (a book setting given twice is set twice, the last one holding).
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "html/living_persons.h"
#include "output/print_dialog.h"
#include "settings/book_options.h"

namespace torv {

enum class LabelSource { kRelativeFile, kReferenceFile };
enum class PrintStyle { kPages, kBook, kWeb };

struct PrintArguments {
  std::optional<LabelSource> labels;
  PageChoice pages = PageChoice::kAll;
  std::optional<int16_t> from;
  std::optional<std::string> to;
  bool fit = false;
  PrintStyle style = PrintStyle::kPages;
  std::vector<BookOption> book;  // the book's settings given, in their order
  std::optional<LivingChoice> living;  // the web index's, when given
  bool help = false;                   // --help: the usage on standard output, nothing else
  bool version = false;                // --version: the version on standard output, nothing else
};

// The command's synopsis, to follow "usage: " or seven blanks.
inline constexpr std::string_view kPrintSynopsis =
    "torvridx print [--labels relative|reference] [--pages all|odd|even]\n"
    "                      [--from PAGE] [--to DEST] [--fit]\n"
    "                      [--style pages|book|html] [--paper NAME] [--columns 1|2|3]\n"
    "                      [--title TEXT] [--headnote FILE|none] [--font FAMILY]\n"
    "                      [--first-page right|any] [--language TAG]\n"
    "                      [--filing word|letter] [--mac] [--particles after|before]\n"
    "                      [--order filed|index] [--living hide|initials|show]\n";
// The usage of the command: the synopsis and what each option answers.
std::string PrintUsage();
// The line that follows a usage error, in place of the whole usage.
inline constexpr std::string_view kPrintTryHelp = "Try 'torvridx print --help'.\n";

// The arguments after the word `print`; nullopt with the fault in *error when they are not
// options of the table above with values it takes (the fault names the argument and, for a bad
// value, what the option takes). PAGE is a whole number from 1 to 32767; NAME a paper the
// system's paper configuration knows. The book's options need --style book.
std::optional<PrintArguments> ParsePrintArguments(const std::vector<std::string>& words,
                                                  std::string* error);

}  // namespace torv
