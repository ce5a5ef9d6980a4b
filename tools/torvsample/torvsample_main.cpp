// torvsample: writes the sample database and printer setup table into a folder.
//   torvsample [--force] [--option-file] DIR
//   torvsample [--force] [--option-file] --persons N --references M DIR
#include <charconv>
#include <cstdio>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

#include "platform/visible_text.h"
#include "session/command_line.h"
#include "settings/option_file.h"
#include "tools/dbwriter/database_writer.h"
#include "tools/fitting_options/fitting_options.h"
#include "tools/torvsample/family_sample.h"
#include "tools/torvsample/large_sample.h"
#include "tools/torvsample/printer_setups.h"

namespace {

// Reads the command line into an Arguments value, then checks, creates and fills the folder, so a
// bad command line or a refused folder ends the run before anything is written. The person count
// decides which of two generators builds the database in memory. One torv::Status runs through the
// writes that follow: a later write starts only while it is still ok, so the first failure is the
// one reported.
constexpr torv::ProgramUsage kUsage = {
    "torvsample",
    "usage: torvsample [--force] [--option-file] DIR\n"
    "       torvsample [--force] [--option-file] --persons N --references M DIR\n"
    "       torvsample --help | --version\n"
    "Writes a sample database (SAMPLE.NAM, SAMPLE.MSC, SAMPLE.NDX, SAMPLE.REF, SAMPLE.REL) and\n"
    "the printer setup table TORVPRN.TBL into DIR, creating DIR if needed. The first form writes\n"
    "a family of about 60 persons over six generations with an Ancestor Report; the second a\n"
    "large database of N persons (1 to 32767) and M references (0 to 32767) for benchmarks.\n"
    "--option-file also writes TORVRIDX.OPT: the default index options with a name column of\n"
    "33, so that the family's index fits an 80-column page and screen. A DIR that holds a\n"
    "database is refused unless --force replaces it.\n"};

struct Arguments {
  std::string folder;
  // Doubles as the choice of form: --persons takes nothing below 1, so 0 can only mean that the
  // option was not given.
  int persons = 0;  // 0: the family sample
  int references = 0;
  bool option_file = false;
  bool force = false;  // replace the database the folder holds
};

// The whole text has to be a number: "12x" stops at the x, short of the end, and is refused, as is
// empty text. A number outside the range is still stored in *value, so the caller may use it only
// when this returns true.
bool ParseCount(std::string_view text, int lowest, int* value) {
  const char* end = text.data() + text.size();
  auto [stop, error] = std::from_chars(text.data(), end, *value);
  return error == std::errc() && stop == end && *value >= lowest &&
         *value <= torv::sample::kLargestCount;
}

// The value of --persons (at least 1) or --references (at least 0).
std::optional<std::string> TakeCount(const char* option, const char* value, int lowest, int* count,
                                     bool* have) {
  if (!ParseCount(value, lowest, count)) {
    // The limit is spelled out here and in kUsage, while ParseCount tests kLargestCount; the three
    // have to change together.
    return std::string(option) + " needs a number from " + std::to_string(lowest) + " to 32767";
  }
  *have = true;
  return std::nullopt;
}

// Returns the exit status when the tool ends here, nullopt with the arguments read.
std::optional<int> Parse(int argc, char** argv, Arguments* arguments) {
  // Separate flags are needed because 0 is a valid --references value, so the count alone can't
  // show whether the option was given.
  bool have_persons = false, have_references = false;
  const torv::CommandOption options[] = {
      {"--persons",
       [&](const char* value) {
         return TakeCount("--persons", value, 1, &arguments->persons, &have_persons);
       }},
      {"--references",
       [&](const char* value) {
         return TakeCount("--references", value, 0, &arguments->references, &have_references);
       }},
      {"--option-file",
       [&](const char*) -> std::optional<std::string> {
         arguments->option_file = true;
         return std::nullopt;
       },
       false},
      {"--force",
       [&](const char*) -> std::optional<std::string> {
         arguments->force = true;
         return std::nullopt;
       },
       false},
  };
  std::vector<std::string> words;  // DIR
  auto status = torv::ReadCommandLine({argv + 1, argv + argc}, kUsage, options, 1, &words);
  if (status) return status;
  if (words.empty()) return torv::CommandLineFault(kUsage, "DIR is missing");
  // Without this test, --references 50 alone would leave persons at 0 and quietly write the family
  // sample.
  if (have_persons != have_references) {
    return torv::CommandLineFault(kUsage, "--persons and --references go together");
  }
  arguments->folder = words[0];
  return std::nullopt;
}

}  // namespace

int main(int argc, char** argv) {
  Arguments arguments;
  if (auto status = Parse(argc, argv, &arguments)) return *status;
  torv::dbwriter::DatabaseFileNames names;
  std::string held =
      torv::dbwriter::FilesHeld(arguments.folder, torv::dbwriter::DatabaseFiles(names));
  if (!arguments.force && !held.empty()) {
    std::fprintf(stderr, "torvsample: %s already holds %s (--force replaces them)\n",
                 torv::VisibleText(arguments.folder).c_str(), held.c_str());
    return 1;
  }

  // A folder that already exists is no error, though create_directories then returns false; hence
  // the test of the error code and not of the result.
  std::error_code error;
  std::filesystem::create_directories(arguments.folder, error);
  if (error) {
    std::fprintf(stderr, "torvsample: cannot create %s: %s\n",
                 torv::VisibleText(arguments.folder).c_str(), error.message().c_str());
    return 1;
  }
  torv::dbwriter::Database db =
      arguments.persons > 0 ? torv::sample::LargeSample(arguments.persons, arguments.references)
                            : torv::sample::FamilySample();
  torv::Status written =
      torv::dbwriter::WriteToFolder(arguments.folder, torv::dbwriter::Encode(db), names);
  torv::FileSystem& files = torv::RealFileSystem();
  if (written.ok()) {
    written = files.ReplaceFile(arguments.folder + "/" + names.printer_setup,
                                torv::sample::PrinterSetupTableBytes());
  }
  // Comes after the database is built because the option bytes depend on its report type.
  if (written.ok() && arguments.option_file) {
    written = files.ReplaceFile(arguments.folder + "/" + torv::kOptionFileName,
                                torv::tools::FittingOptionFileBytes(torv::tools::kDefaultFormsWidth,
                                                                    db.reference.report_type));
  }
  // Files written before a failure stay in the folder, so a second run may need --force.
  if (!written.ok()) {
    std::fprintf(stderr, "torvsample: %s\n", torv::VisibleText(written.message()).c_str());
    return 1;
  }
  // The counts come from the database itself, so they are also right for the family sample, where
  // both arguments are 0.
  std::printf("torvsample: %zu persons, %zu references written to %s\n", db.persons.size(),
              db.reference.references.size(), torv::VisibleText(arguments.folder).c_str());
  return 0;
}
