// The field editor: edits the fields found on the screen inside an area. A field is a run of cells
// on one row with one attribute other than PlainAttribute; role 9's colours make it numeric and
// role 8's upper-casing. Editing ends on Esc, F1-F9, PgUp, PgDn, and Enter in a one-row area;
// LastKeyCode then holds that key's code (the scan code for an extended key) and CurrentField the
// field where editing ended. The cursor is hidden on return.
#pragma once

#include "forms/form_table.h"
#include "session/session.h"

namespace torv {

void EditArea(Session& session, const FieldArea& area);
// One field on one row between the two columns, editing from the left column.
void EditLine(Session& session, int row, int left, int right);

}  // namespace torv
