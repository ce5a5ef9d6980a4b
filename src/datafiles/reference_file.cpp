// REFERENCE file. The header is the first 20 bytes: kind "W" at 0, kind number 4-7 at 1, the
// stored report type at 2, the stamp at 3-8, the reference record count at 13, the report's last
// page at 17, flag bits at 19. Reference i is 10-byte record i + 2: the chain field at 0, then
// layout A (every type but 4) offsets 2, 4, 6 and 8, or layout B (type 4) the 8-byte
// AncestorNumber at 2.
#include <cstdlib>

#include "datafiles/data_messages.h"
#include "datafiles/database_files.h"
#include "datafiles/first_reference_table.h"
#include "datafiles/open_data_file.h"
#include "session/report_types.h"

namespace torv {
namespace {

constexpr int kHeaderLength = 20;
constexpr int kReferenceRecordLength = 10;
bool KindNumberValid(uint8_t kind_number) { return kind_number >= 4 && kind_number <= 7; }

}  // namespace

int EffectiveReportType(uint8_t stored_type, uint8_t flags) {
  if (stored_type != 8) return stored_type;
  return 8 + ((flags & 0x10) ? 1 : 0) + ((flags & 0x20) ? 2 : 0);
}

Status CheckReferenceFile(DatabaseFiles& files, ReportInfo* report) {
  std::unique_ptr<RecordFile> file;
  uint8_t header[kHeaderLength];
  // The check reads the header only.
  Status opened = OpenWithHeader(files, slot::kReferenceFile, kHeaderLength, 0,
                                 DataMessage::kReferenceUnableToOpen,
                                 DataMessage::kReferenceInvalid, &file, header);
  if (!opened.ok()) return opened;
  if (header[0] != 'W' || !KindNumberValid(header[1])) {
    return files.Fail(DataMessage::kReferenceInvalid);
  }
  if (StampAt(header, 3) != files.stamp) return files.Fail(DataMessage::kReferenceUnmatched);
  int report_type = EffectiveReportType(header[2], header[19]);
  int16_t record_count = I16At(header, 13);
  uint64_t needed = kHeaderLength + uint64_t{kReferenceRecordLength} *
                                        static_cast<uint64_t>(record_count > 0 ? record_count : 0);
  // A type without a name (or both type 8 flags) cannot be indexed, and every counted record
  // must be in the file.
  if (ReportTypeName(report_type).empty() || file->SizeInBytes() < needed) {
    return files.Fail(DataMessage::kReferenceInvalid);
  }
  int16_t last_page = I16At(header, 17);
  report->ReportType = report_type;
  report->record_count = record_count;
  report->last_page = last_page < 0 ? int16_t{0} : last_page;
  return Status::Ok();
}

Status OpenReferenceFile(DatabaseFiles& files) {
  Status status = OpenDataFile(files, slot::kReferenceFile, kReferenceRecordLength,
                               kLastReferenceRecord, &files.reference);
  if (!status.ok()) return files.Fail(DataMessage::kReferenceUnableToRead, status);
  return Status::Ok();
}

Status ReadReferenceChains(DatabaseFiles& files, const ReportInfo& report) {
  if (!files.reference) return files.Fail(DataMessage::kReferenceUnableToRead);
  Status status = BuildFirstReferenceTable(*files.reference, report.record_count,
                                           files.person_count, &files.FirstReferenceTable);
  if (!status.ok()) {
    return files.FailOn(status, DataMessage::kReferenceUnableToRead,
                        DataMessage::kReferenceInvalid);
  }
  return Status::Ok();
}

Status ReadReferenceRecord(DatabaseFiles& files, const ReportInfo& report, int32_t record,
                           ReferenceRecord* out) {
  if (!files.reference) return files.Fail(DataMessage::kReferenceUnableToRead);
  int64_t number = std::llabs(int64_t{record});
  if (number < 3 || number > int64_t{report.record_count} + 2) {
    return files.Fail(DataMessage::kReferenceInvalid);
  }
  uint8_t bytes[kReferenceRecordLength];
  Status status = files.reference->Read(number, bytes);
  if (!status.ok()) {
    return files.FailOn(status, DataMessage::kReferenceUnableToRead,
                        DataMessage::kReferenceInvalid);
  }
  *out = ReferenceRecord{};
  out->chain = I16At(bytes, 0);
  const ReportType* type = FindReportType(report.ReportType);
  if (type != nullptr && type->reference_form == ReferenceForm::kChartPosition) {
    out->ancestor_number = DecodeAncestorNumber(bytes + 2);
  } else {
    out->offset2 = I16At(bytes, 2);
    out->offset4 = I16At(bytes, 4);
    out->first_number = I16At(bytes, 6);
    out->second_number = I16At(bytes, 8);
  }
  return Status::Ok();
}

}  // namespace torv
