#include "datafiles/database_files.h"

namespace torv {

void DatabaseFiles::CloseAll() {
  name.reset();
  misc.reset();
  index.reset();
  reference.reset();
  relative.reset();
}

DatabaseStamp StampAt(const uint8_t* header, int offset) {
  DatabaseStamp stamp;
  for (size_t i = 0; i < stamp.size(); ++i) stamp[i] = header[offset + i];
  return stamp;
}

}  // namespace torv
