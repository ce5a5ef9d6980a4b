// The whole import: GEDCOM text in, the bytes of the NAME, MISC, INDEX, REFERENCE and RELATIVE
// files out, for one report about one subject.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "filing/filing_choice.h"
#include "platform/status.h"
#include "tools/dbwriter/database_writer.h"
#include "tools/gedcom_import/report_builder.h"

namespace torv::gedcom {

struct ImportRequest {
  std::string subject;  // the subject's xref, "@I1@" or "I1"
  ReportKind report = ReportKind::kAncestorReport;
  std::string collation_locale{};  // the INDEX's order: a locale such as "de", or "" for the root
  FilingChoice filing{};           // how the INDEX files names (its locale: collation_locale's)
};

struct ImportResult {
  dbwriter::Database database;  // the description the bytes were encoded from
  dbwriter::DatabaseBytes bytes;
  std::vector<std::string> notes;  // what was left out, cut or changed
  std::string collation_locale;    // the locale whose order the INDEX has, "" for the root order
};

// The report kind named "ancestor", "descendant" or "charts".
std::optional<ReportKind> ReportKindNamed(std::string_view name);

Status ImportGedcom(std::string_view gedcom_text, const ImportRequest& request,
                    ImportResult* result);

}  // namespace torv::gedcom
