// The field being written, read or edited: the form tables place it, the field editor moves it
// and hands back the one where editing ended, and ReadFieldText reads its cells.
#pragma once

namespace torv {

struct CurrentField {
  int row = 1;
  int column = 1;  // cursor column within the field
  int start = 1;   // first column
  int end = 1;     // last column
  int length = 0;
  int foreground = 0;
  int background = 0;
  bool numeric = false;
  bool upper = false;
};

}  // namespace torv
