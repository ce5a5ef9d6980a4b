/*
 * Stops at the first failed check, so a bad NAME file leaves `report` untouched, but closes the
 * files either way.
 */
#include "index/report_checks.h"

namespace torv {

Status CheckReportFiles(FileSystem& file_system, const SuiteState& suite, ReportInfo* report) {
  DatabaseFiles files(file_system, suite);
  Status status = CheckNameFile(files);
  if (status.ok()) status = CheckReferenceFile(files, report);
  files.CloseAll();
  return status;
}

}  // namespace torv
