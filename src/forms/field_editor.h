// The field editor: edits the fields found on the screen inside an area. A field is a run of cells
// on one row with one attribute other than PlainAttribute; role 9's colours make it numeric and
// role 8's upper-casing. Editing ends on Esc, F1-F9, PgUp, PgDn, and Enter in a one-row area; the
// result holds that key and the field where editing ended. The cursor is hidden on return.
#pragma once

#include "forms/current_field.h"
#include "forms/form_table.h"
#include "platform/key.h"
#include "session/session.h"

namespace torv {

struct EditResult {
  Key key;             // the key that ended editing (a scan code for an extended key)
  CurrentField field;  // the field where editing ended; length 0 when the area held none
};

EditResult EditArea(Session& session, const FieldArea& area);
// One field on one row between the two columns, editing from the left column.
EditResult EditLine(Session& session, int row, int left, int right);

}  // namespace torv
