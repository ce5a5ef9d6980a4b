// Any area, any screen of field cells and any keys: the field editor ends on its keys and returns
// the one it ended on, never reads or writes outside the screen, and leaves the cursor inside the
// field it ended in.
#include <cstdint>
#include <cstdlib>
#include <deque>
#include <optional>

#include "forms/field_editor.h"
#include "fuzz/field_editor_input.h"
#include "platform/console.h"
#include "platform/file_system.h"
#include "platform/key.h"
#include "session/session.h"
#include "session/suite_state.h"

namespace {

// Plays the fuzzer's keys, then Esc.
class ByteKeyConsole : public torv::Console {
 public:
  torv::Screen& screen() override { return screen_; }
  void Refresh() override {}
  torv::Key WaitKey() override {
    if (keys_.empty()) return torv::keys::Char(torv::keys::kEsc);
    torv::Key key = keys_.front();
    keys_.pop_front();
    return key;
  }
  std::optional<torv::Key> PollKey() override { return std::nullopt; }
  void Beep(int, int) override {}
  std::deque<torv::Key> keys_;

 private:
  torv::Screen screen_;
};

// Esc, F1-F9, PgUp, PgDn, and Enter in a one-row area.
bool EndsEditing(torv::Key key, bool one_row) {
  namespace keys = torv::keys;
  if (!key.extended) return key.code == keys::kEsc || (one_row && key.code == keys::kEnter);
  return (key.code >= keys::kF1 && key.code <= keys::kF9) || key.code == keys::kPgUp ||
         key.code == keys::kPgDn;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const torv::fuzzing::FieldEditorInput input = torv::fuzzing::DecodeFieldEditorInput(data, size);
  const torv::FieldArea& area = input.area;
  ByteKeyConsole console;
  torv::MemoryFileSystem files;
  torv::SuiteState suite;
  suite.ColorFg = {7, 7, 7, 7, 7, 14, 15, 11, 0, 15, 8, 12};
  suite.ColorBg = {0, 1, 0, 0, 0, 0, 0, 1, 7, 3, 0, 0};
  torv::Session session(console, files, suite);
  session.PlainAttribute = session.RoleAttribute(torv::role::kPlain);

  // The runs' attributes by kind: plain, text field, numeric field, another colour.
  const uint8_t attrs[4] = {session.PlainAttribute, session.RoleAttribute(8),
                            session.RoleAttribute(9), 0x4E};
  torv::Screen& screen = console.screen();
  screen.Clear(session.PlainAttribute);
  for (const torv::fuzzing::FieldRun& run : input.runs) {
    screen.Fill(run.row, run.column, run.column + run.length - 1, 'a',
                attrs[static_cast<int>(run.kind)]);
  }
  console.keys_.assign(input.keys.begin(), input.keys.end());
  const torv::EditResult edit = torv::EditArea(session, area);

  if (!EndsEditing(edit.key, area.top == area.bottom)) std::abort();
  const torv::CurrentField& field = edit.field;
  if (field.length > 0) {
    if (field.column < field.start || field.column > field.end) std::abort();
    if (field.row < area.top || field.row > area.bottom) std::abort();
    if (screen.At(field.row, field.start).attr == session.PlainAttribute) std::abort();
  }
  if (screen.CursorVisible()) std::abort();
  return 0;
}
