#include "batch/print_arguments.h"

#include <charconv>

namespace torv {
namespace {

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
    "                   of printing it anyway (with a warning that lines are cut)\n"
    "  -h, --help       show this help\n"
    "Exit status: 0 printed, with a summary line on standard error; 1 a file check, the\n"
    "destination or a write failed, or no page is at or after --from, with the message on\n"
    "standard error; 2 bad arguments. A standard output closed by its reader (| head) ends the\n"
    "run quietly, as a signal of a broken pipe ends other commands (status 141).\n";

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
  if (fault != std::errc() || end != text.data() + text.size() || text.empty() || page < 1) {
    return {};
  }
  return page;
}

bool TakeLabels(const std::string& value, PrintArguments* arguments) {
  arguments->labels = Lookup(kLabelWords, value);
  return arguments->labels.has_value();
}
bool TakePages(const std::string& value, PrintArguments* arguments) {
  std::optional<PageChoice> pages = Lookup(kPageWords, value);
  if (pages) arguments->pages = *pages;
  return pages.has_value();
}
bool TakeFrom(const std::string& value, PrintArguments* arguments) {
  arguments->from = PageNumber(value);
  return arguments->from.has_value();
}
bool TakeTo(const std::string& value, PrintArguments* arguments) {
  arguments->to = value;
  return !value.empty();
}

// The options with a value, each taking it into the arguments (false when it does not take it)
// and saying what it takes, and the options without one.
struct ValueOption {
  std::string_view name;
  bool (*take)(const std::string& value, PrintArguments* arguments);
  std::string_view takes;
};
constexpr ValueOption kValueOptions[] = {
    {"--labels", TakeLabels, "relative or reference"},
    {"--pages", TakePages, "all, odd or even"},
    {"--from", TakeFrom, "a page number from 1 to 32767"},
    {"--to", TakeTo, "a device name, SCRN: or a file name"},
};
struct FlagOption {
  std::string_view name;
  bool PrintArguments::*flag;
};
constexpr FlagOption kFlagOptions[] = {
    {"--fit", &PrintArguments::fit},
    {"--help", &PrintArguments::help},
    {"-h", &PrintArguments::help},
};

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
    if (const FlagOption* flag = FindOption(kFlagOptions, word)) {
      arguments.*flag->flag = true;
      continue;
    }
    size_t equals = word.find('=');
    const ValueOption* option = FindOption(kValueOptions, word.substr(0, equals));
    if (option == nullptr) {
      *error = "unknown argument " + std::string(word);
      return std::nullopt;
    }
    std::string value;
    if (equals != std::string_view::npos) {
      value = std::string(word.substr(equals + 1));
    } else if (i + 1 < words.size()) {
      value = words[++i];
    } else {
      *error = std::string(option->name) + " needs a value";
      return std::nullopt;
    }
    if (!option->take(value, &arguments)) {
      *error = "bad value for " + std::string(option->name) + ": \"" + value + "\" (" +
               std::string(option->takes) + ")";
      return std::nullopt;
    }
  }
  return arguments;
}

}  // namespace torv
