// torvgedcom: imports a GEDCOM 5.5 file into a database of the suite with one report.
//   torvgedcom [--report ancestor|descendant|charts] --subject XREF GEDCOM DIR
#include <cstdio>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

#include "platform/visible_text.h"
#include "tools/gedcom_import/gedcom_import.h"
#include "tools/tool_arguments/tool_arguments.h"

namespace {

constexpr torv::tools::Tool kTool = {
    "torvgedcom",
    "usage: torvgedcom [--report ancestor|descendant|charts] --subject XREF GEDCOM DIR\n"
    "Reads the persons and families of the GEDCOM 5.5 file and writes SAMPLE.NAM, SAMPLE.MSC,\n"
    "SAMPLE.NDX (every person, by surname and given names, wives under their husbands'\n"
    "surnames), SAMPLE.REF (the REFERENCE file of the report about the subject: an Ancestor\n"
    "Report, a Descendant Report or Ancestor CHARTs; ancestor by default) and SAMPLE.REL (the\n"
    "subject's RELATIVE file) into DIR, creating DIR if needed. XREF is the subject's record\n"
    "name, such as @I1@ or I1. What does not fit the files is left out and said on stderr.\n"};

struct Arguments {
  std::string gedcom, folder;
  torv::gedcom::ImportRequest request;
};

// Returns the exit status when the tool ends here, nullopt with the arguments read.
std::optional<int> Parse(int argc, char** argv, Arguments* arguments) {
  bool have_subject = false;
  const torv::tools::ToolOption options[] = {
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
           std::fprintf(stderr, "torvgedcom: unknown report \"%s\"\n",
                        torv::VisibleText(value).c_str());
           return 2;
         }
         arguments->request.report = *kind;
         return std::nullopt;
       }},
  };
  std::vector<std::string> words;  // GEDCOM DIR
  auto status = torv::tools::ReadArguments(argc, argv, kTool, options, 2, &words);
  if (status) return status;
  if (!have_subject) {
    return torv::tools::UsageError(kTool, "--subject is missing: it names the report's subject");
  }
  if (words.size() != 2) return torv::tools::UsageError(kTool);
  arguments->gedcom = words[0];
  arguments->folder = words[1];
  return std::nullopt;
}

// The output folder, created when missing. False with the reason on standard error when it is
// no folder or cannot be created.
bool PrepareFolder(const std::string& folder) {
  std::error_code error;
  if (std::filesystem::exists(folder, error) && !std::filesystem::is_directory(folder, error)) {
    std::fprintf(stderr, "torvgedcom: %s is not a folder\n", torv::VisibleText(folder).c_str());
    return false;
  }
  std::filesystem::create_directories(folder, error);
  if (error) {
    std::fprintf(stderr, "torvgedcom: cannot create the folder %s: %s\n",
                 torv::VisibleText(folder).c_str(), error.message().c_str());
    return false;
  }
  return true;
}

// The system's reason at the end of a file's message "PATH: reason".
std::string_view ReasonOf(std::string_view message) {
  size_t colon = message.rfind(": ");
  return colon == std::string_view::npos ? message : message.substr(colon + 2);
}

}  // namespace

int main(int argc, char** argv) {
  Arguments arguments;
  if (auto status = Parse(argc, argv, &arguments)) return *status;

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
  if (!PrepareFolder(arguments.folder)) return 1;
  torv::Status written = torv::dbwriter::WriteToFolder(arguments.folder, result.bytes);
  if (!written.ok()) {
    std::string_view reason = ReasonOf(written.message());
    std::fprintf(stderr, "torvgedcom: cannot write into the folder %s: %.*s\n",
                 torv::VisibleText(arguments.folder).c_str(), static_cast<int>(reason.size()),
                 reason.data());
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
