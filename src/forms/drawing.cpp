#include "forms/drawing.h"

namespace torv {
namespace {

// Box character n (1-8: corners and edges, top-left first). A block with fewer than eight is
// refused when it is read, but a short one must still never be read past its end.
uint8_t BoxChar(const Session& session, int n) {
  static constexpr std::string_view kFallback = "+-+||+-+";
  const std::string& chars = session.suite.BoxChars;
  size_t index = static_cast<size_t>(n - 1);
  return static_cast<uint8_t>(index < chars.size() ? chars[index] : kFallback[index]);
}

}  // namespace

void DrawFrame(Session& session, int top, int left, int bottom, int right) {
  Screen& screen = session.screen();
  uint8_t attr = session.current_attr;
  screen.ShowCursor(false);
  screen.Put(top, left, BoxChar(session, 1), attr);
  screen.Fill(top, left + 1, right - 1, BoxChar(session, 2), attr);
  screen.Put(top, right, BoxChar(session, 3), attr);
  for (int row = top + 1; row < bottom; ++row) {
    screen.Put(row, left, BoxChar(session, 4), attr);
    screen.Put(row, right, BoxChar(session, 5), attr);
  }
  screen.Put(bottom, left, BoxChar(session, 6), attr);
  screen.Fill(bottom, left + 1, right - 1, BoxChar(session, 7), attr);
  screen.Put(bottom, right, BoxChar(session, 8), attr);
}

void DrawActiveFrame(Session& session, int top, int left, int bottom, int right) {
  session.SetRole(role::kActiveFrame);
  DrawFrame(session, top, left, bottom, right);
}

void ClearInside(Session& session, int top, int left, int bottom, int right) {
  session.SetRole(role::kPlain);
  for (int row = top + 1; row < bottom; ++row) {
    session.screen().Fill(row, left + 1, right - 1, ' ', session.current_attr);
  }
}

void DrawForm(Session& session, ScreenForm form) {
  for (const FormItem& item : form) {
    session.SetRole(item.kind);
    session.screen().ShowCursor(false);
    session.Write(item.row, ItemColumn(item), item.text);
  }
}

}  // namespace torv
