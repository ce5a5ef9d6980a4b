/*
 * Releases the five record files of a task, while the counts, stamp, keys and tables keep their
 * values.
 */
#include "datafiles/database_files.h"

namespace torv {

void DatabaseFiles::CloseAll() {
  name.reset();
  misc.reset();
  index.reset();
  reference.reset();
  relative.reset();
}

}  // namespace torv
