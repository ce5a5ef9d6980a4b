#include "settings/start_values.h"

#include "settings/printer_params.h"

namespace torv {

void PrepareStartValues(Session& session, OptionState& options) {
  session.PlainAttribute = session.RoleAttribute(role::kPlain);
  RefreshPrinterWorkingValues(session);
  InitIndexOptions(session, options);
}

}  // namespace torv
