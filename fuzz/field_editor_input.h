// The field editor target's input, read by the target and written by the seed corpus tool:
//   bytes 0-5  the area's top, bottom, left, right, start row and start column, each byte modulo
//              the screen's rows (columns) + 4, minus 1: from a little outside the screen to a
//              little past it
//   byte 6     the number of runs of field cells, modulo 16
//   4 per run  row - 1 (modulo 25), column - 1 (modulo 80), length - 1 (modulo 12), and the
//              run's kind modulo 4: plain, text field, numeric field, another colour
//   2 per key  the code, then a byte whose bit 0 makes the key extended
// Bytes missing at the end read as 0.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "forms/form_table.h"
#include "platform/key.h"
#include "platform/screen.h"

namespace torv::fuzzing {

enum class RunKind : uint8_t { kPlain, kTextField, kNumericField, kOtherColour };

struct FieldRun {
  int row = 1;
  int column = 1;
  int length = 1;  // 1 to 12
  RunKind kind = RunKind::kTextField;
};

struct FieldEditorInput {
  FieldArea area{};
  std::vector<FieldRun> runs;  // at most 15
  std::vector<Key> keys;
};

inline FieldEditorInput DecodeFieldEditorInput(const uint8_t* data, size_t size) {
  size_t at = 0;
  auto next = [&]() -> uint8_t { return at < size ? data[at++] : 0; };
  auto coordinate = [&](int limit) { return static_cast<int16_t>(next() % (limit + 4) - 1); };
  FieldEditorInput input;
  input.area.top = coordinate(kScreenRows);
  input.area.bottom = coordinate(kScreenRows);
  input.area.left = coordinate(kScreenColumns);
  input.area.right = coordinate(kScreenColumns);
  input.area.start_row = coordinate(kScreenRows);
  input.area.start_column = coordinate(kScreenColumns);
  for (int runs = next() % 16; runs > 0; --runs) {
    FieldRun run;
    run.row = next() % kScreenRows + 1;
    run.column = next() % kScreenColumns + 1;
    run.length = next() % 12 + 1;
    run.kind = static_cast<RunKind>(next() % 4);
    input.runs.push_back(run);
  }
  while (size - at >= 2) {
    int code = next();
    bool extended = next() % 2 == 1;
    input.keys.push_back(Key{code, extended});
  }
  return input;
}

// The bytes that decode into input; coordinates, runs and keys must lie in the ranges above.
inline std::string EncodeFieldEditorInput(const FieldEditorInput& input) {
  std::string bytes;
  auto put = [&bytes](int value) { bytes.push_back(static_cast<char>(value)); };
  for (int coordinate : {input.area.top, input.area.bottom, input.area.left, input.area.right,
                         input.area.start_row, input.area.start_column}) {
    put(coordinate + 1);
  }
  put(static_cast<int>(input.runs.size()));
  for (const FieldRun& run : input.runs) {
    put(run.row - 1);
    put(run.column - 1);
    put(run.length - 1);
    put(static_cast<int>(run.kind));
  }
  for (const Key& key : input.keys) {
    put(key.code);
    put(key.extended ? 1 : 0);
  }
  return bytes;
}

}  // namespace torv::fuzzing
