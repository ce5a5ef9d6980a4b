// torvgedcom: imports a GEDCOM 5.5 file into a database of the suite with one report.
//   torvgedcom [--report ancestor|descendant|charts] --subject XREF GEDCOM DIR
#include <cstdio>
#include <filesystem>
#include <optional>
#include <string>
#include <system_error>
#include <vector>

#include "tools/gedcom_import/gedcom_import.h"
#include "tools/tool_arguments/tool_arguments.h"

namespace {

constexpr char kUsage[] =
    "usage: torvgedcom [--report ancestor|descendant|charts] --subject XREF GEDCOM DIR\n"
    "Reads the persons and families of the GEDCOM 5.5 file and writes SAMPLE.NAM, SAMPLE.MSC,\n"
    "SAMPLE.NDX (every person, by surname and given names, wives under their husbands'\n"
    "surnames), SAMPLE.REF (the REFERENCE file of the report about the subject: an Ancestor\n"
    "Report, a Descendant Report or Ancestor CHARTs; ancestor by default) and SAMPLE.REL (the\n"
    "subject's RELATIVE file) into DIR, creating DIR if needed. XREF is the subject's record\n"
    "name, such as @I1@ or I1. What does not fit the files is left out and said on stderr.\n";

struct Arguments {
  std::string gedcom, folder;
  torv::gedcom::ImportRequest request;
};

// Returns the exit status when the tool ends here, nullopt with the arguments read.
std::optional<int> Parse(int argc, char** argv, Arguments* arguments) {
  bool have_subject = false;
  const torv::tools::ValueOption options[] = {
      {"--subject",
       [&](const char* value) -> std::optional<int> {
         arguments->request.subject = value;
         have_subject = true;
         return std::nullopt;
       }},
      {"--report",
       [&](const char* value) -> std::optional<int> {
         auto kind = torv::gedcom::ReportKindNamed(value);
         if (!kind) {
           std::fprintf(stderr, "torvgedcom: unknown report \"%s\"\n", value);
           return 2;
         }
         arguments->request.report = *kind;
         return std::nullopt;
       }},
  };
  std::vector<std::string> words;  // GEDCOM DIR
  auto status = torv::tools::ReadArguments(argc, argv, kUsage, options, 2, &words);
  if (status) return status;
  if (!have_subject || words.size() != 2) return torv::tools::UsageError(kUsage);
  arguments->gedcom = words[0];
  arguments->folder = words[1];
  return std::nullopt;
}

}  // namespace

int main(int argc, char** argv) {
  Arguments arguments;
  if (auto status = Parse(argc, argv, &arguments)) return *status;

  std::string text;
  torv::Status read = torv::RealFileSystem().ReadWholeFile(arguments.gedcom, &text);
  if (!read.ok()) {
    std::fprintf(stderr, "torvgedcom: %s: %s\n", arguments.gedcom.c_str(), read.message().c_str());
    return 1;
  }
  torv::gedcom::ImportResult result;
  torv::Status imported = torv::gedcom::ImportGedcom(text, arguments.request, &result);
  if (!imported.ok()) {
    std::fprintf(stderr, "torvgedcom: %s: %s\n", arguments.gedcom.c_str(),
                 imported.message().c_str());
    return 1;
  }
  std::error_code error;
  std::filesystem::create_directories(arguments.folder, error);
  torv::Status written = torv::dbwriter::WriteToFolder(arguments.folder, result.bytes);
  if (!written.ok()) {
    std::fprintf(stderr, "torvgedcom: %s\n", written.message().c_str());
    return 1;
  }
  for (const std::string& note : result.notes) {
    std::fprintf(stderr, "torvgedcom: note: %s\n", note.c_str());
  }
  std::printf("%zu persons, %zu marriages, %zu references, %zu relative lines\n",
              result.database.persons.size(), result.database.marriages.size(),
              result.database.reference.references.size(), result.database.relative.lines.size());
  return 0;
}
