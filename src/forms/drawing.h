// Drawing on the screen grid: frames from the block's box characters, blanking, and forms.
#pragma once

#include "forms/form_table.h"
#include "session/session.h"

namespace torv {

// A box of BoxChars in the current colours; the inside is not touched. Cursor hidden.
void DrawFrame(Session& session, int top, int left, int bottom, int right);
// Role 11's colours, then DrawFrame.
void DrawActiveFrame(Session& session, int top, int left, int bottom, int right);
// Role 1's colours (left set), then blanks over the rows and columns strictly inside the box.
void ClearInside(Session& session, int top, int left, int bottom, int right);
// Draws every item of the form in its kind's colours; the last item's colours stay set.
void DrawForm(Session& session, ScreenForm form);

}  // namespace torv
