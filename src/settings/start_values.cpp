/*
 * Both overloads take the printer values from the block before the index options, because
 * InitIndexOptions is given the forms width.
 */
#include "settings/start_values.h"

namespace torv {

PrinterWorkingValues PrepareStartValues(FileSystem& files, SuiteState& suite,
                                        OptionState& options) {
  PrinterWorkingValues values = PrinterValuesOf(suite);
  InitIndexOptions(files, suite, values.fwidth, options);
  return values;
}

void PrepareStartValues(Session& session, OptionState& options) {
  session.PlainAttribute = session.RoleAttribute(role::kPlain);
  // Sets session.fwidth, which the next call reads.
  RefreshPrinterWorkingValues(session);
  InitIndexOptions(session.files, session.suite, session.fwidth, options);
}

}  // namespace torv
