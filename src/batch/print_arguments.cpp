/*
 * Turns the words after `print` into a PrintArguments in two stages: a loop matches each word
 * against tables of flags and of options with a value, then checks over the whole set refuse
 * options that do not go together. Book settings are collected as key and value pairs in the order
 * given, while the other options fill fields of their own. The first fault ends the parse with a
 * message and no arguments, so the caller gets no half-filled result.
 */
#include "batch/print_arguments.h"

#include <charconv>

namespace torv {
namespace {

// Follows kPrintSynopsis, which ends in a line feed, so this text starts on a line of its own.
// Nothing here is derived from the tables below: an option or word added there has to be added by
// hand here and in the synopsis.
constexpr std::string_view kDescription =
    "Prints the index as F5 does, without the screens, for a script, make or cron: with the\n"
    "settings block of the state file (TORVANE_STATE, else TORVANE.STA in the current folder),\n"
    "the index options it holds (else TORVRIDX.OPT in the current folder) and the same checks\n"
    "of the files. Nothing is asked and no terminal is used.\n"
    "  --labels SOURCE  relative or reference: relationship labels from the RELATIVE or the\n"
    "                   REFERENCE file; needed when the options show labels, unless the\n"
    "                   report is a family group report\n"
    "  --pages WHICH    all, odd or even: the pages to print when the outside margin is not 0\n"
    "                   (default: all)\n"
    "  --from PAGE      start at page PAGE, 1 or more (default: the beginning of the\n"
    "                   report)\n"
    "  --to DEST        LPT1: LPT2: COM1: COM2: for a printer, SCRN: for standard output, or\n"
    "                   a file name (default: the printer destination of the settings)\n"
    "  --fit            fail when the page or the forms are too narrow for the index, instead\n"
    "                   of printing it anyway (with a warning that lines are cut); the book\n"
    "                   lays out its own columns, so --style book leaves it aside with a note\n"
    "  --style STYLE    pages: the report's pages as printed (default); book: the index set as\n"
    "                   a book's index, in a PDF file (--to NAME.pdf): surnames once with their\n"
    "                   persons beneath, letter headings, bookmarks, the report's page numbers;\n"
    "                   html: the same index as a folder of web pages (--to FOLDER), which\n"
    "                   replaces only a folder it made itself; it takes --title, --headnote,\n"
    "                   the filing options and --living\n"
    "  --paper NAME     the book's paper: a4, letter, a5, ... (default: the system's paper,\n"
    "                   PAPERSIZE, then /etc/papersize, else A4)\n"
    "  --columns N      1, 2 or 3 columns on the book's pages (default: 2)\n"
    "  --title TEXT     the book index's title (default: the index title of the options)\n"
    "  --headnote FILE  the paragraph at the head of the book index, from FILE (UTF-8), or\n"
    "                   none (default: the program's own, on how to read the index)\n"
    "  --font FAMILY    the book's font family (default: EB Garamond, from fonts-ebgaramond,\n"
    "                   else the best serif the machine has)\n"
    "  --filing MODE    how the book files names: word (word by word, \"Le Jeune\" before\n"
    "                   \"Leacock\"; the default) or letter (letter by letter); punctuation\n"
    "                   such as an apostrophe is passed over either way\n"
    "  --mac            file Mc and M' as if spelled Mac (the headnote says so)\n"
    "  --particles WHERE  before: \"van Dijk\" under V (the default); after: under D as\n"
    "                   \"DIJK, Anna van\", with \"VAN DIJK, see DIJK\" under V\n"
    "  --order ORDER    filed: the book files by these rules when the INDEX file is sorted by\n"
    "                   name (the default); index: the INDEX file's order\n"
    "  --first-page SIDE  right: the book opens on a right-hand page, after a blank page when\n"
    "                   its first page number is even (default); any: on either side\n"
    "  --language TAG   the language of the book's own words: en, de (default: LANGUAGE,\n"
    "                   else LC_MESSAGES)\n"
    "  --living WHICH   the web index's persons who may be living (no death date, born less\n"
    "                   than 100 years ago or at no known date): hide (the default) shows them\n"
    "                   as \"Living\" with their surname and references only, initials keeps\n"
    "                   the initials of their given names, show shows everyone in full\n"
    "The book's settings are read from TORVBOOK.OPT in the current folder first, one\n"
    "key = value a line (title, columns, paper, headnote, font, first-page, language,\n"
    "filing, mac, particles, order; mac = yes for --mac); the options above override them.\n"
    "  -h, --help       show this help\n"
    "  --version        show the program's version\n"
    "For example: torvridx print --labels reference --style book --to index-book.pdf\n"
    "Exit status: 0 printed, with a summary line on standard error; 1 a file check, the\n"
    "destination or a write failed, or no page is at or after --from, with the message on\n"
    "standard error; 2 bad arguments. A standard output closed by its reader (| head) ends the\n"
    "run quietly, as a signal of a broken pipe ends other commands (status 141).\n";

// One row of a word table. The value's type is a parameter so that Lookup can deduce both it and
// the table's length from the array it is handed.
template <typename Value>
struct Word {
  std::string_view text;
  Value value;
};
constexpr Word<LabelSource> kLabelWords[] = {
    {"relative", LabelSource::kRelativeFile},
    {"reference", LabelSource::kReferenceFile},
};
constexpr Word<PageChoice> kPageWords[] = {
    {"all", PageChoice::kAll},
    {"odd", PageChoice::kOddOnly},
    {"even", PageChoice::kEvenOnly},
};
constexpr Word<PrintStyle> kStyleWords[] = {
    {"pages", PrintStyle::kPages},
    {"book", PrintStyle::kBook},
    {"html", PrintStyle::kWeb},
};
// The book's settings that the web index does not take: its pages' paper, columns, face and
// first side, and the language of its words (the web pages' words are English).
constexpr std::string_view kBookOnlyKeys[] = {"paper", "columns", "font", "first-page", "language"};

// The whole text must match, case included: "Book" and "boo" both find nothing. The empty result
// is what the Take functions turn into a bad value.
template <typename Value, size_t N>
std::optional<Value> Lookup(const Word<Value> (&words)[N], std::string_view text) {
  for (const Word<Value>& word : words) {
    if (word.text == text) return word.value;
  }
  return std::nullopt;
}

// A page to start at: pages before the first one cannot be asked for.
std::optional<int16_t> PageNumber(std::string_view text) {
  int16_t page = 0;
  auto [end, fault] = std::from_chars(text.data(), text.data() + text.size(), page);
  // A number too large for int16_t, such as "32768", is a fault of from_chars, as are a plus sign
  // and a leading blank. "12x" is none: it reads 12 and stops at the x, so only the comparison of
  // end refuses it. "0" and "-3" parse whole and fall to the last test.
  if (fault != std::errc() || end != text.data() + text.size() || text.empty() || page < 1) {
    return {};
  }
  return page;
}

// An unknown word empties labels even when an earlier --labels had filled it. That does not reach
// the caller, since false ends the parse and the arguments are dropped.
bool TakeLabels(const std::string& value, PrintArguments* arguments) {
  arguments->labels = Lookup(kLabelWords, value);
  return arguments->labels.has_value();
}
bool TakePages(const std::string& value, PrintArguments* arguments) {
  std::optional<PageChoice> pages = Lookup(kPageWords, value);
  // Unlike labels, pages has a default and no empty state, so it is set only from a word that was
  // found.
  if (pages) arguments->pages = *pages;
  return pages.has_value();
}
bool TakeFrom(const std::string& value, PrintArguments* arguments) {
  arguments->from = PageNumber(value);
  return arguments->from.has_value();
}
// Only an empty name is refused here, as from `--to=`; whether the text names a device or a file
// is not looked at.
bool TakeTo(const std::string& value, PrintArguments* arguments) {
  arguments->to = value;
  return !value.empty();
}
bool TakeStyle(const std::string& value, PrintArguments* arguments) {
  std::optional<PrintStyle> style = Lookup(kStyleWords, value);
  if (style) arguments->style = *style;
  return style.has_value();
}
bool TakeLiving(const std::string& value, PrintArguments* arguments) {
  arguments->living = LivingChoiceNamed(value);
  return arguments->living.has_value();
}
// The options with a value, each taking it into the arguments (false when it does not take it)
// and saying what it takes, and the options without one. The book's settings are options too,
// "--" and their key (settings/book_options.h).
struct ValueOption {
  std::string_view name;
  bool (*take)(const std::string& value, PrintArguments* arguments);
  std::string_view takes;
};
// The last text of a row ends the message for a bad value: `--pages some` is told as: bad value
// for --pages: "some" (all, odd or even).
constexpr ValueOption kValueOptions[] = {
    {"--labels", TakeLabels, "relative or reference"},
    {"--pages", TakePages, "all, odd or even"},
    {"--from", TakeFrom, "a page number from 1 to 32767"},
    {"--to", TakeTo, "a device name, SCRN: or a file name"},
    {"--style", TakeStyle, "pages, book or html"},
    {"--living", TakeLiving, "hide, initials or show"},
};
struct FlagOption {
  std::string_view name;
  // A plain function pointer, so the lambdas in the table below must capture nothing; they reach
  // the arguments through the parameter alone.
  void (*set)(PrintArguments* arguments);
};
constexpr FlagOption kFlagOptions[] = {
    {"--fit", [](PrintArguments* arguments) { arguments->fit = true; }},
    {"--help", [](PrintArguments* arguments) { arguments->help = true; }},
    {"-h", [](PrintArguments* arguments) { arguments->help = true; }},
    {"--version", [](PrintArguments* arguments) { arguments->version = true; }},
    {"--mac",
     [](PrintArguments* arguments) {
       // Joins the same list as the book options with a value, so the checks after the loop treat
       // it alike: with the default style, --mac is refused.
       arguments->book.push_back({"mac", "yes"});
     }},
};

// The result points into one of the constant tables, so it stays valid after the call; null means
// no such name. Names match exactly, without abbreviations.
template <typename Option, size_t N>
const Option* FindOption(const Option (&options)[N], std::string_view name) {
  for (const Option& option : options) {
    if (option.name == name) return &option;
  }
  return nullptr;
}

}  // namespace

std::string PrintUsage() {
  return "usage: " + std::string(kPrintSynopsis) + std::string(kDescription);
}

std::optional<PrintArguments> ParsePrintArguments(const std::vector<std::string>& words,
                                                  std::string* error) {
  PrintArguments arguments;
  for (size_t i = 0; i < words.size(); ++i) {
    std::string_view word = words[i];
    // The whole word is compared before any split at "=", so `--fit=yes` is not taken as the flag.
    if (const FlagOption* flag = FindOption(kFlagOptions, word)) {
      flag->set(&arguments);
      continue;
    }
    // The first "=" splits the word, so `--title=A=B` gives the value "A=B". Without one, equals
    // is npos and substr returns the whole word as the name.
    size_t equals = word.find('=');
    std::string_view name = word.substr(0, equals);
    const ValueOption* option = FindOption(kValueOptions, name);
    std::optional<std::string_view> book_key_takes;
    // The dashes are tested first because substr(2) throws on a name shorter than two characters,
    // and because a bare `paper=a4` must not pass as an option.
    if (name.starts_with("--")) book_key_takes = WhatBookKeyTakes(name.substr(2));
    if (option == nullptr && !book_key_takes) {
      *error = "unknown argument " + std::string(word);
      return std::nullopt;
    }
    std::string value;
    if (equals != std::string_view::npos) {
      value = std::string(word.substr(equals + 1));
    } else if (i + 1 < words.size()) {
      // The next word is taken whatever it looks like, so `--to --fit` gives the destination
      // "--fit". Advancing i keeps the loop from reading the value again as an option. The view in
      // name still holds, since it points into the earlier word.
      value = words[++i];
    } else {
      *error = std::string(name) + " needs a value";
      return std::nullopt;
    }
    bool taken = false;
    if (option != nullptr) {
      taken = option->take(value, &arguments);
    } else {
      BookOption setting{std::string(name.substr(2)), value};
      // A scratch object: the setting is applied to it only to learn whether its value is
      // accepted, and each one is tried alone, apart from those given before. What is kept is the
      // pair of key and value.
      BookSettings tried;
      taken = SetBookOption(setting, &tried).ok();
      arguments.book.push_back(std::move(setting));
    }
    if (!taken) {
      *error = "bad value for " + std::string(name) + ": \"" + value + "\" (" +
               std::string(option != nullptr ? option->takes : *book_key_takes) + ")";
      return std::nullopt;
    }
  }
  // The checks between options wait until the loop is over because the options come in any order:
  // in `--paper a4 --style book` the paper is read while the style is still the default. The
  // message names the first book setting given.
  if (!arguments.book.empty() && arguments.style == PrintStyle::kPages) {
    *error = "--" + arguments.book.front().key + " is a setting of the book: it needs --style book";
    return std::nullopt;
  }
  if (arguments.style == PrintStyle::kWeb) {
    // Settings are walked in the order given, so the message names the first one that does not
    // fit. Keys outside kBookOnlyKeys, such as title or filing, pass.
    for (const BookOption& setting : arguments.book) {
      for (std::string_view key : kBookOnlyKeys) {
        if (setting.key != key) continue;
        *error =
            "--" + setting.key + " is a setting of the book alone: --style html does not take it";
        return std::nullopt;
      }
    }
  }
  // Since living is empty unless given, even `--living hide`, which asks for the default, is
  // noticed and refused with another style.
  if (arguments.living && arguments.style != PrintStyle::kWeb) {
    *error = "--living is a setting of the web index: it needs --style html";
    return std::nullopt;
  }
  // The book and the web index hold the whole index.
  if (arguments.style != PrintStyle::kPages &&
      (arguments.from || arguments.pages != PageChoice::kAll)) {
    *error = std::string(arguments.style == PrintStyle::kBook ? "--style book" : "--style html") +
             " sets the whole index: --from and --pages do not apply";
    // `--pages all` does not lead here: it equals the default and cannot be told from an option
    // left out.
    return std::nullopt;
  }
  // Flags such as --help did not stop the loop, so they arrive here with the rest, and a fault in
  // another word is told even when help was asked for.
  return arguments;
}

}  // namespace torv
