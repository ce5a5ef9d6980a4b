// torvgedcom: imports a GEDCOM 5.5 file, in any of its character sets, into a database of the
// suite with one report.
//   torvgedcom [--force] [--report ancestor|descendant|charts] [--filing word|letter] [--mac]
//              [--particles after|before] --subject XREF GEDCOM DIR
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

#include "filing/filing_choice.h"
#include "platform/visible_text.h"
#include "session/command_line.h"
#include "settings/option_file.h"
#include "tools/fitting_options/fitting_options.h"
#include "tools/gedcom_import/gedcom_import.h"
#include "tools/gedcom_import/listed_note.h"
#include "tools/gedcom_import/name_collator.h"

namespace {

// The option names and their words are written out by hand here, so a change to the table in Parse
// needs the same change in this text.
constexpr torv::ProgramUsage kUsage = {
    "torvgedcom",
    "usage: torvgedcom [--force] [--report ancestor|descendant|charts] [--filing word|letter]\n"
    "                  [--mac] [--particles after|before] --subject XREF GEDCOM DIR\n"
    "       torvgedcom --help | --version\n"
    "Reads the persons and families of the GEDCOM 5.5 file and writes SAMPLE.NAM, SAMPLE.MSC,\n"
    "SAMPLE.NDX (every person in alphabetical order of surname and given names, wives under\n"
    "their husbands' surnames, filed as torvridx's book files them: word by word unless\n"
    "--filing letter, Mc as Mac with --mac, \"van Dijk\" under D with --particles after),\n"
    "SAMPLE.REF (the REFERENCE file of the report about the subject:\n"
    "an Ancestor Report, a Descendant Report or Ancestor CHARTs; ancestor by default), SAMPLE.REL\n"
    "(the subject's RELATIVE file) and TORVRIDX.OPT (index options that fit 80 columns) into\n"
    "DIR, creating DIR if needed. XREF is the subject's record name, such as @I1@ or I1. A DIR\n"
    "that holds any of these files is refused unless --force replaces them. The file may be in\n"
    "any GEDCOM character set (UTF-8, UNICODE, ANSEL, ANSI, ASCII, IBMPC); names are stored in\n"
    "the PC character set, those beyond it in Latin letters. What does not fit the files is\n"
    "left out and said on stderr.\n"};

// What the import itself needs stands in request, which main hands to ImportGedcom whole. The
// paths and force stay outside it because main alone acts on them.
struct Arguments {
  std::string gedcom, folder;
  torv::gedcom::ImportRequest request;
  bool force = false;  // replace the files of an earlier import
};

// The fault of a filing option's value that is none of its words.
std::string BadFilingWord(const char* option, const char* value, const std::string& words) {
  return std::string(option) + " takes " + words + ", not \"" + value + "\"";
}

// Returns the exit status when the tool ends here, nullopt with the arguments read.
std::optional<int> Parse(int argc, char** argv, Arguments* arguments) {
  bool have_subject = false;
  // Each handler stores its value in *arguments and returns nullopt, or returns the text of the
  // fault and stores nothing. The handlers capture locals by reference, so the table must not
  // outlive this call. The false at the end of an entry marks an option that takes no value.
  const torv::CommandOption options[] = {
      {"--subject",
       [&](const char* value) -> std::optional<std::string> {
         arguments->request.subject = value;
         // Records that the option was given, whatever its text, so the check after the reading
         // does not have to judge the value.
         have_subject = true;
         return std::nullopt;
       }},
      {"--report",
       [&](const char* value) -> std::optional<std::string> {
         auto kind = torv::gedcom::ReportKindNamed(value);
         // An unknown word leaves the request's default report untouched and is quoted back in the
         // message.
         if (!kind) return "unknown report \"" + std::string(value) + "\"";
         arguments->request.report = *kind;
         return std::nullopt;
       }},
      {"--force",
       [&](const char*) -> std::optional<std::string> {
         arguments->force = true;
         return std::nullopt;
       },
       false},
      {"--filing",
       [&](const char* value) -> std::optional<std::string> {
         auto mode = torv::FilingModeNamed(value);
         if (!mode) return BadFilingWord("--filing", value, torv::FilingModeWords());
         arguments->request.filing.mode = *mode;
         return std::nullopt;
       }},
      {"--mac",
       [&](const char*) -> std::optional<std::string> {
         arguments->request.filing.mac = true;
         return std::nullopt;
       },
       false},
      {"--particles",
       [&](const char* value) -> std::optional<std::string> {
         auto place = torv::ParticlePlaceNamed(value);
         if (!place) return BadFilingWord("--particles", value, torv::ParticlePlaceWords());
         arguments->request.filing.particles = *place;
         return std::nullopt;
       }},
  };
  std::vector<std::string> words;  // GEDCOM DIR
  // argv + 1 skips the program's own name. A status here means that the command line already ended
  // the tool, as --help does, so the checks below run only on a line that was read to its end.
  auto status = torv::ReadCommandLine({argv + 1, argv + argc}, kUsage, options, 2, &words);
  if (status) return status;
  if (!have_subject) {
    return torv::CommandLineFault(kUsage, "--subject is missing: it names the report's subject");
  }
  // Checked after the subject, so a command line that lacks both is told about --subject first.
  if (words.size() != 2) return torv::CommandLineFault(kUsage, "GEDCOM and DIR are needed");
  // The variables are handed over in the order POSIX gives them for collation: LC_ALL overrides
  // LC_COLLATE, and LANG is the fallback. getenv returns null for an unset variable, and that null
  // is passed on as it is.
  arguments->request.collation_locale = torv::gedcom::CollationLocale(
      std::getenv("LC_ALL"), std::getenv("LC_COLLATE"), std::getenv("LANG"));
  arguments->gedcom = words[0];
  arguments->folder = words[1];
  return std::nullopt;
}

// The output folder, created when missing. False with the reason on standard error when it is
// no folder or cannot be created.
bool PrepareFolder(const std::string& folder) {
  std::error_code error;
  // With an error code, exists and is_directory report trouble by returning false instead of
  // throwing. A path that cannot be examined therefore passes this test, and create_directories
  // below gives the reason.
  if (std::filesystem::exists(folder, error) && !std::filesystem::is_directory(folder, error)) {
    std::fprintf(stderr, "torvgedcom: %s is not a folder\n", torv::VisibleText(folder).c_str());
    return false;
  }
  std::filesystem::create_directories(folder, error);
  // The error code is tested and not the return value, since create_directories also returns false
  // when the folder was already there, which is no failure here.
  if (error) {
    std::fprintf(stderr, "torvgedcom: cannot create the folder %s: %s\n",
                 torv::VisibleText(folder).c_str(), error.message().c_str());
    return false;
  }
  return true;
}

// False with the files named on standard error when the folder already holds some of the files
// an import writes.
bool HoldsNoImport(const std::string& folder) {
  std::vector<std::string> imported = torv::dbwriter::DatabaseFiles();
  // The option file is written by WriteImport itself and not with the database's files, so its
  // name has to be added for the check to cover everything an import replaces.
  imported.push_back(torv::kOptionFileName);
  std::string held = torv::dbwriter::FilesHeld(folder, imported);
  if (held.empty()) return true;
  std::fprintf(stderr, "torvgedcom: %s already holds %s (--force replaces them)\n",
               torv::VisibleText(folder).c_str(), held.c_str());
  return false;
}

// The database's files and the option file that fits the report.
torv::Status WriteImport(const std::string& folder, const torv::gedcom::ImportResult& result) {
  // The database goes first; if it fails, the option file is not written and the caller gets the
  // database's status.
  torv::Status written = torv::dbwriter::WriteToFolder(folder, result.bytes);
  if (!written.ok()) return written;
  // The options depend on the report type that the import put into the REFERENCE file, so they can
  // be made only from a finished result.
  return torv::RealFileSystem().ReplaceFile(
      folder + "/" + torv::kOptionFileName,
      torv::tools::FittingOptionFileBytes(torv::tools::kDefaultFormsWidth,
                                          result.database.reference.report_type));
}

// The system's reason at the end of a file's message "PATH: reason".
std::string_view ReasonOf(std::string_view message) {
  // The last ": " is taken because the path may hold one too: "a: b/SAMPLE.NAM: disk full" gives
  // "disk full". A message without one is returned whole. The result points into the message,
  // which must outlive it.
  size_t colon = message.rfind(": ");
  return colon == std::string_view::npos ? message : message.substr(colon + 2);
}

// "the collation of sv (for sv_SE)": the locale whose order ICU gave for the one asked for.
std::string CollationUsed(const std::string& asked, const std::string& used) {
  std::string shown_asked = torv::VisibleText(asked);
  // The order of the tests matters: with no locale asked for, used may be empty as well, and the
  // next line would then blame ICU for lacking a locale without a name.
  if (asked.empty()) return "the root collation (LC_ALL, LC_COLLATE and LANG name no locale)";
  if (used.empty()) return "the root collation (ICU has none for " + shown_asked + ")";
  if (used == asked) return "the collation of " + used;
  return "the collation of " + used + " (for " + shown_asked + ")";
}

}  // namespace

int main(int argc, char** argv) {
  Arguments arguments;
  if (auto status = Parse(argc, argv, &arguments)) return *status;

  // Refused before the GEDCOM file is read, so a folder that is already in use costs no import and
  // nothing in it changes. With --force the folder is not looked at here.
  if (!arguments.force && !HoldsNoImport(arguments.folder)) return 1;
  std::string text;
  // The file system's message names the file.
  torv::Status read = torv::RealFileSystem().ReadWholeFile(arguments.gedcom, &text);
  if (!read.ok()) {
    std::fprintf(stderr, "torvgedcom: %s\n", torv::VisibleText(read.message()).c_str());
    return 1;
  }
  torv::gedcom::ImportResult result;
  torv::Status imported = torv::gedcom::ImportGedcom(text, arguments.request, &result);
  if (!imported.ok()) {
    std::fprintf(stderr, "torvgedcom: %s: %s\n", torv::VisibleText(arguments.gedcom).c_str(),
                 torv::VisibleText(imported.message()).c_str());
    return 1;
  }
  // The folder is made only after the import has succeeded, so an unreadable or refused GEDCOM
  // file leaves no new folder behind.
  if (!PrepareFolder(arguments.folder)) return 1;
  torv::Status written = WriteImport(arguments.folder, result);
  if (!written.ok()) {
    // The folder is named in the line below, so only the reason is taken from the message. The
    // view points into written, which lives until main ends.
    std::string_view reason = ReasonOf(written.message());
    std::fprintf(stderr, "torvgedcom: cannot write into the folder %s: %.*s\n",
                 torv::VisibleText(arguments.folder).c_str(), static_cast<int>(reason.size()),
                 reason.data());
    return 1;
  }
  // Notes do not change the exit status: the files are written by now, and what was left out is
  // only reported. They go to standard error, which keeps the summary on standard output apart.
  for (const std::string& note : result.notes) {
    std::fprintf(stderr, "torvgedcom: note: %s\n", note.c_str());
  }
  using torv::gedcom::Counted;
  const torv::dbwriter::Database& db = result.database;
  std::printf("%s, %s, %s, %s\n", Counted(db.persons.size(), "person", "persons").c_str(),
              Counted(db.marriages.size(), "marriage", "marriages").c_str(),
              Counted(db.reference.references.size(), "reference", "references").c_str(),
              Counted(db.relative.lines.size(), "relative line", "relative lines").c_str());
  // Shows the locale asked for beside the one used, since they may differ: asked "sv_SE" and used
  // "sv" print "the collation of sv (for sv_SE)".
  std::printf("INDEX order: %s\n",
              CollationUsed(arguments.request.collation_locale, result.collation_locale).c_str());
  return 0;
}
