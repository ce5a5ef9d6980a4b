// Opening a database file named in the block: the stored name without its trailing blanks, tested
// for existence first, so that a missing file is reported and never created.
#pragma once

#include <cstdint>
#include <memory>

#include "datafiles/data_messages.h"
#include "datafiles/database_files.h"
#include "datafiles/record_file.h"

namespace torv {

// Opens the file in records of `record_length` bytes, of which the first `addressable_records`
// can be read (see RecordFile). NotFound for a file that does not exist, IoError when it cannot
// be opened.
Status OpenDataFile(const DatabaseFiles& files, int slot, int record_length,
                    int64_t addressable_records, std::unique_ptr<RecordFile>* out);

// The start of a file's check: opens the file of `slot` as OpenDataFile does and reads its first
// record_length bytes, its header, into `header`. `unable_to_open` when either fails, `invalid`
// for a file too short to hold the header.
Status OpenWithHeader(const DatabaseFiles& files, int slot, int record_length,
                      int64_t addressable_records, DataMessage unable_to_open, DataMessage invalid,
                      std::unique_ptr<RecordFile>* file, uint8_t* header);

}  // namespace torv
