// Opening a database file named in the block: the stored name without its trailing blanks, tested
// for existence first, so that a missing file is reported and never created.
#pragma once

#include <cstdint>
#include <memory>

#include "datafiles/data_messages.h"
#include "datafiles/database_files.h"
#include "datafiles/record_file.h"

namespace torv {

// NotFound for a file that does not exist, IoError when it cannot be opened.
Status OpenDataFile(const DatabaseFiles& files, int slot, int record_length,
                    std::unique_ptr<RecordFile>* out);

// The start of a file's check: opens the file of `slot` in records of `record_length` bytes and
// reads record 1, its header, into `header` (record_length bytes). `unable_to_open` when either
// fails, `invalid` for a file too short to hold the header.
DataStatus OpenWithHeader(const DatabaseFiles& files, int slot, int record_length,
                          DataMessage unable_to_open, DataMessage invalid,
                          std::unique_ptr<RecordFile>* file, uint8_t* header);

}  // namespace torv
