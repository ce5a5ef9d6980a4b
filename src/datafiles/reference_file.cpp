// REFERENCE file: a header of 20 bytes, then reference i as 10-byte record i + 2, in layout A
// (every report type but 4) or layout B (type 4, the charts). The fields are the tables below;
// docs/formats.md describes the file.
#include <cstdlib>

#include "datafiles/data_messages.h"
#include "datafiles/database_files.h"
#include "datafiles/first_reference_table.h"
#include "datafiles/open_data_file.h"
#include "datafiles/record_fields.h"
#include "session/report_types.h"

namespace torv {
namespace {

constexpr int kHeaderLength = 20;
constexpr int kReferenceRecordLength = 10;
bool KindNumberValid(uint8_t kind_number) { return kind_number >= 4 && kind_number <= 7; }

struct ReferenceHeader {
  uint8_t kind = 0;         // "W"
  uint8_t kind_number = 0;  // 4 to 7
  uint8_t stored_type = 0;  // see EffectiveReportType
  DatabaseStamp stamp{};
  // Signed, so a damaged file can give a negative count. CheckReferenceFile sizes the file as if
  // that were 0 but hands the count on unchanged.
  int16_t record_count = 0;
  int16_t last_page = 0;
  uint8_t flags = 0;
};

// Bytes 15 and 16, between the record count and the last page, are not decoded.
constexpr RecordField<ReferenceHeader> kHeaderFields[] = {
    Field<&ReferenceHeader::kind>(0),          Field<&ReferenceHeader::kind_number>(1),
    Field<&ReferenceHeader::stored_type>(2),   Field<&ReferenceHeader::stamp>(3),
    Field<&ReferenceHeader::record_count>(13), Field<&ReferenceHeader::last_page>(17),
    Field<&ReferenceHeader::flags>(19),
};

constexpr RecordField<ReferenceRecord> kLayoutA[] = {
    Field<&ReferenceRecord::chain>(0),         Field<&ReferenceRecord::offset2>(2),
    Field<&ReferenceRecord::offset4>(4),       Field<&ReferenceRecord::first_number>(6),
    Field<&ReferenceRecord::second_number>(8),
};

// Only bytes 0 to 3 of the record are used here; the rest are not decoded.
constexpr RecordField<ReferenceRecord> kLayoutB[] = {
    Field<&ReferenceRecord::chain>(0),
    Field<&ReferenceRecord::ancestor_number>(2),
};
static_assert(FieldsFit(kHeaderFields, kHeaderLength));
static_assert(FieldsFit(kLayoutA, kReferenceRecordLength));
static_assert(FieldsFit(kLayoutB, kReferenceRecordLength));

}  // namespace

// Only a stored type of 8 is refined by the flags; any other is returned as it stands. With type
// 8, flag 0x10 gives 9, 0x20 gives 10 and both give 11, which CheckReferenceFile counts on having
// no name.
int EffectiveReportType(uint8_t stored_type, uint8_t flags) {
  if (stored_type != 8) return stored_type;
  return 8 + ((flags & 0x10) ? 1 : 0) + ((flags & 0x20) ? 2 : 0);
}

// Fills the report only after every test has passed, so a failure leaves it untouched. The file
// opened here is local and closes on return; OpenReferenceFile opens it again for the records.
Status CheckReferenceFile(DatabaseFiles& files, ReportInfo* report) {
  std::unique_ptr<RecordFile> file;
  uint8_t bytes[kHeaderLength];
  // The check reads the header only.
  Status opened = OpenWithHeader(files, slot::kReferenceFile, kHeaderLength, 0,
                                 DataMessage::kReferenceUnableToOpen,
                                 DataMessage::kReferenceInvalid, &file, bytes);
  if (!opened.ok()) return opened;
  ReferenceHeader header = DecodeFields<ReferenceHeader>(kHeaderFields, bytes);
  if (header.kind != 'W' || !KindNumberValid(header.kind_number)) {
    return files.Fail(DataMessage::kReferenceInvalid);
  }
  // Tested after the kind, so a file of another kind is reported as invalid and not as unmatched.
  if (header.stamp != files.stamp) return files.Fail(DataMessage::kReferenceUnmatched);
  int report_type = EffectiveReportType(header.stored_type, header.flags);
  int16_t record_count = header.record_count;
  // A count of 100 needs 20 + 10 × 100 = 1020 bytes, and a longer file is accepted. A negative
  // count is taken as 0, since cast to unsigned it would become a huge size.
  uint64_t needed = kHeaderLength + uint64_t{kReferenceRecordLength} *
                                        static_cast<uint64_t>(record_count > 0 ? record_count : 0);
  // A type without a name (or both type 8 flags) cannot be indexed, and every counted record
  // must be in the file.
  if (ReportTypeName(report_type).empty() || file->SizeInBytes() < needed) {
    return files.Fail(DataMessage::kReferenceInvalid);
  }
  report->ReportType = report_type;
  report->record_count = record_count;
  report->last_page = header.last_page < 0 ? int16_t{0} : header.last_page;
  return Status::Ok();
}

Status OpenReferenceFile(DatabaseFiles& files) {
  Status status = OpenDataFile(files, slot::kReferenceFile, kReferenceRecordLength,
                               kLastReferenceRecord, &files.reference);
  if (!status.ok()) return files.Fail(DataMessage::kReferenceUnableToRead, status);
  return Status::Ok();
}

// Needs files.reference from OpenReferenceFile and the record count that CheckReferenceFile put in
// the report.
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

// The sign of `record` is ignored: -7 and 7 read the same record. *out is written only on success.
Status ReadReferenceRecord(DatabaseFiles& files, const ReportInfo& report, int32_t record,
                           ReferenceRecord* out) {
  if (!files.reference) return files.Fail(DataMessage::kReferenceUnableToRead);
  // Widened to 64 bits first, because the lowest int32_t has no positive counterpart in 32 bits.
  int64_t number = std::llabs(int64_t{record});
  // The 20-byte header fills records 1 and 2, so a count of 5 allows records 3 to 7. A count of 0
  // or less allows none.
  if (number < 3 || number > int64_t{report.record_count} + 2) {
    return files.Fail(DataMessage::kReferenceInvalid);
  }
  // The file keeps its whole records.
  const uint8_t* bytes = nullptr;
  // The first call loads the records into memory; later ones only point into them, so nothing is
  // copied before decoding.
  Status status = files.reference->View(number, &bytes);
  if (!status.ok()) {
    return files.FailOn(status, DataMessage::kReferenceUnableToRead,
                        DataMessage::kReferenceInvalid);
  }
  const ReportType* type = FindReportType(report.ReportType);
  // A report type that is not found is read in layout A.
  bool layout_b = type != nullptr && type->reference_form == ReferenceForm::kChartPosition;
  *out = layout_b ? DecodeRecord<kLayoutB>(bytes) : DecodeRecord<kLayoutA>(bytes);
  return Status::Ok();
}

}  // namespace torv
