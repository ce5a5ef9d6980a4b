/*
 * Turns GEDCOM text into encoded database bytes in one pass: the tree is parsed and the subject
 * found, then one Database is filled step by step and encoded. The notes begin as the parser's and
 * go by pointer to each building step. A refusal returns early, with the result's bytes still
 * empty.
 */
#include "tools/gedcom_import/gedcom_import.h"

#include "platform/visible_text.h"
#include "tools/gedcom_import/database_builder.h"
#include "tools/gedcom_import/family_tree.h"
#include "tools/gedcom_import/name_collator.h"

namespace torv::gedcom {

std::optional<ReportKind> ReportKindNamed(std::string_view name) {
  if (name == "ancestor") return ReportKind::kAncestorReport;
  if (name == "descendant") return ReportKind::kDescendantReport;
  if (name == "charts") return ReportKind::kAncestorCharts;
  return std::nullopt;
}

Status ImportGedcom(std::string_view gedcom_text, const ImportRequest& request,
                    ImportResult* result) {
  *result = {};
  FamilyTree tree;
  Status status = ParseFamilyTree(gedcom_text, &tree);
  if (!status.ok()) return status;
  int subject = tree.Find(request.subject);
  if (subject == kNobody) return Status::NotFound("no person " + VisibleText(request.subject));
  result->notes = tree.notes;
  dbwriter::Database& db = result->database;
  db.stamp = StampOf(gedcom_text);
  NameCollator collator(request.collation_locale);
  result->collation_locale = collator.locale();
  FilingChoice filing = request.filing;
  // The locale the collator settled on replaces the one in the request's filing, so the filer and
  // the reported locale agree.
  filing.locale = collator.locale();
  std::unique_ptr<IndexFiler> filer;
  if (Status made = IndexFiler::Make(filing, &filer); !made.ok()) return made;
  BuildDatabase(tree, *filer, &db, &result->notes);
  BuildReport(tree, subject, request.report, &db.reference, &result->notes);
  BuildRelativeFile(tree, subject, AssignRIDs(tree), &db.relative, &result->notes);
  // Encoded last, since the bytes must include the references and relatives filled in above.
  result->bytes = dbwriter::Encode(db);
  return Status::Ok();
}

}  // namespace torv::gedcom
