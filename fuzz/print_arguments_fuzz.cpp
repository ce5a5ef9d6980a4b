// The arguments of `torvridx print` from any bytes: the input's NUL-separated words. They parse,
// or fail with a message; what they parse to reads back the same from its plain spelling; and the
// print they answer, on a small database in memory (nothing reaches the disk), ends with a
// message and an exit status of the command, with output wherever it said it printed pages.
#include <algorithm>
#include <cstdio>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "batch/batch_print.h"
#include "batch/print_arguments.h"
#include "fuzz/datafiles_fuzz_support.h"
#include "settings/index_options.h"
#include "tools/stand_ins/default_state.h"
#include "tools/torvsample/large_sample.h"

namespace {

using namespace torv;

// A fault: says which and stops the run.
void Require(bool holds, const char* fault) {
  if (holds) return;
  std::fprintf(stderr, "print_arguments_fuzz: %s\n", fault);
  std::abort();
}

std::vector<std::string> WordsOf(std::string_view bytes) {
  std::vector<std::string> words;
  for (size_t end; (end = bytes.find('\0')) != std::string_view::npos;
       bytes.remove_prefix(end + 1)) {
    words.emplace_back(bytes.substr(0, end));
  }
  words.emplace_back(bytes);
  return words;
}

// The arguments spelt plainly, one option for each value that is not the default.
std::vector<std::string> Spelt(const PrintArguments& arguments) {
  std::vector<std::string> words;
  if (arguments.labels) {
    words.push_back(*arguments.labels == LabelSource::kRelativeFile ? "--labels=relative"
                                                                    : "--labels=reference");
  }
  if (arguments.pages != PageChoice::kAll) {
    words.push_back(arguments.pages == PageChoice::kOddOnly ? "--pages=odd" : "--pages=even");
  }
  if (arguments.from) words.push_back("--from=" + std::to_string(*arguments.from));
  if (arguments.to) words.push_back("--to=" + *arguments.to);
  if (arguments.fit) words.push_back("--fit");
  if (arguments.style == PrintStyle::kBook) words.push_back("--style=book");
  if (arguments.style == PrintStyle::kWeb) words.push_back("--style=html");
  if (arguments.living) words.push_back("--living=" + std::string(LivingChoiceWord(*arguments.living)));
  for (const BookOption& option : arguments.book) {
    words.push_back("--" + option.key + "=" + option.value);
  }
  if (arguments.help) words.push_back("--help");
  return words;
}

bool Same(const PrintArguments& a, const PrintArguments& b) {
  return a.labels == b.labels && a.pages == b.pages && a.from == b.from && a.to == b.to &&
         a.fit == b.fit && a.style == b.style && a.living == b.living && a.help == b.help &&
         std::equal(a.book.begin(), a.book.end(), b.book.begin(), b.book.end(),
                    [](const BookOption& x, const BookOption& y) {
                      return x.key == y.key && x.value == y.value;
                    });
}

// A relative report whose options show labels and swap the margins, so that --labels and
// --pages are both asked for.
struct Machine {
  Machine() {
    static const dbwriter::DatabaseBytes bytes = [] {
      dbwriter::Database db = sample::LargeSample(6, 12);
      db.reference.report_type = 3;
      db.reference.last_page = 4;
      return dbwriter::Encode(db);
    }();
    dbwriter::AddToMemory(files, bytes);
    database = files.files();
    suite = DefaultSuiteState();
    dbwriter::SetFileNames(suite);
    OptionRecord options = DefaultOptionRecord(80);
    options[option_position::kRL - 1] = 'Y';
    options[option_position::kIMG - 1] = 4;
    options[option_position::kOMG - 1] = 2;
    suite.ProgramOptions[kIndexOptionsSlot].assign(options.begin(), options.end());
  }
  // Bytes written anywhere: into new files, over the database's files (a report may be named
  // like one), to standard output or the printer ports.
  size_t Output() {
    size_t bytes = 0;
    for (const auto& [name, contents] : files.files()) {
      auto kept = database.find(name);
      if (kept == database.end() || kept->second != contents) bytes += contents.size();
    }
    for (const char* port : {"LPT1:", "LPT2:", "COM1:", "COM2:"}) {
      bytes += ports.port(port).bytes.size();
    }
    return bytes;
  }

  MemoryFileSystem files;
  std::map<std::string, std::string> database;
  MemoryPrinterPorts ports;
  SuiteState suite;
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::vector<std::string> words =
      WordsOf(std::string_view(reinterpret_cast<const char*>(data), size));
  if (size == 0) words.clear();
  std::string fault;
  std::optional<PrintArguments> arguments = ParsePrintArguments(words, &fault);
  if (!arguments) {
    Require(!fault.empty(), "refused without a reason");
    return 0;
  }
  std::optional<PrintArguments> again = ParsePrintArguments(Spelt(*arguments), &fault);
  Require(again && Same(*arguments, *again), "the arguments spelt plainly read back otherwise");
  if (arguments->help) return 0;

  Machine machine;
  SuiteState suite = machine.suite;
  std::ostringstream err;
  auto standard_output = [&machine] {
    std::unique_ptr<OutputStream> stream;
    machine.files.CreateOutput("standard output", &stream);
    return stream;
  };
  int exit = RunBatchPrint(*arguments, suite, {machine.files, machine.ports, standard_output, err});
  const std::string told = err.str();
  Require(!told.empty() && told.back() == '\n', "the run ended without a line on standard error");
  Require(exit == kExitPrinted || exit == kExitNotPrinted || exit == kExitBadArguments,
          "an exit status of no meaning");
  // Two refusals exist: labels the options show and no --labels, and a book or a web index to
  // a destination that cannot hold it.
  if (exit == kExitBadArguments) {
    bool labels_refused = !arguments->labels && told.find("give --labels") != std::string::npos;
    bool style_refused = arguments->style != PrintStyle::kPages &&
                         told.find("torvridx: --style ") != std::string::npos;
    Require(labels_refused || style_refused, "the run refused arguments it has no fault in");
  }
  if (exit == kExitPrinted && told.find(" 0 pages ") == std::string::npos) {
    Require(machine.Output() > 0, "pages said written went nowhere");
  }
  return 0;
}
