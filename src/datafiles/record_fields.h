// A record layout as one table of fields: each row is where a field lies in the record and the
// member of the decoded record that it fills, its width given by the member's type. A reader
// decodes a record from its table and keeps in memory the bytes that the same table names, so a
// field can never be decoded from bytes that were not kept. The layouts themselves are written
// down in docs/formats.md.
//
//   constexpr RecordField<MiscMarriageRecord> kMarriageFields[] = {
//       Field<&MiscMarriageRecord::first_spouse>(4),
//       Field<&MiscMarriageRecord::second_spouse>(22)};
#pragma once

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>
#include <span>
#include <type_traits>
#include <utility>
#include <vector>

#include "datafiles/record_file.h"

namespace torv {

template <typename Record>
struct RecordField {
  using RecordType = Record;
  int offset = 0;
  int length = 0;
  void (*decode)(const uint8_t* bytes, Record& record) = nullptr;  // bytes: the field's first
};

// The 8-byte AncestorNumber of a layout B reference record (byte 7 the exponent biased by 128).
double DecodeAncestorNumber(const uint8_t* bytes8);

namespace fields {

template <typename Member>
struct MemberOf;
template <typename Record, typename Type>
struct MemberOf<Type Record::*> {
  using RecordType = Record;
  using FieldType = Type;
};

template <typename T>
inline constexpr bool kIsByteArray = false;
template <typename T, size_t N>
inline constexpr bool kIsByteArray<std::array<T, N>> = sizeof(T) == 1;

}  // namespace fields

// The field at `offset` that fills `Member`: an int16_t is a 2-byte little-endian integer, a
// uint8_t one byte, a std::array of bytes (a text or the stamp) its bytes as they are, and a
// double the 8-byte AncestorNumber.
template <auto Member>
constexpr RecordField<typename fields::MemberOf<decltype(Member)>::RecordType> Field(int offset) {
  using Record = typename fields::MemberOf<decltype(Member)>::RecordType;
  using Type = typename fields::MemberOf<decltype(Member)>::FieldType;
  if constexpr (std::is_same_v<Type, int16_t>) {
    return {offset, 2,
            [](const uint8_t* bytes, Record& record) { record.*Member = I16At(bytes, 0); }};
  } else if constexpr (std::is_same_v<Type, uint8_t>) {
    return {offset, 1, [](const uint8_t* bytes, Record& record) { record.*Member = bytes[0]; }};
  } else if constexpr (std::is_same_v<Type, double>) {
    return {offset, 8, [](const uint8_t* bytes, Record& record) {
              record.*Member = DecodeAncestorNumber(bytes);
            }};
  } else {
    static_assert(fields::kIsByteArray<Type>,
                  "a field is an int16_t, a uint8_t, bytes or a double");
    return {offset, static_cast<int>(sizeof(Type)), [](const uint8_t* bytes, Record& record) {
              std::memcpy((record.*Member).data(), bytes, sizeof(Type));
            }};
  }
}

// True when every field lies inside a record of record_length bytes: each table is checked
// against its record at compile time, so that a field can never be decoded past the record.
template <typename Record, size_t N>
constexpr bool FieldsFit(const RecordField<Record> (&table)[N], int record_length) {
  for (const RecordField<Record>& field : table) {
    if (field.offset < 0 || field.length < 1 || field.offset + field.length > record_length) {
      return false;
    }
  }
  return true;
}

// The record's members from its bytes (record_length bytes, at least the end of every field).
template <typename Record>
Record DecodeFields(std::span<const RecordField<Record>> table, const uint8_t* bytes) {
  Record record{};
  for (const RecordField<Record>& field : table) field.decode(bytes + field.offset, record);
  return record;
}

// The table with each field's offset moved to where the field lies among the kept bytes of a
// record (KeptRanges of the same table, packed one after another): the table that decodes a
// record from RecordFile::View in place. A field's packed offset is the count of kept bytes
// before it.
template <typename Record, size_t N>
constexpr std::array<RecordField<Record>, N> PackedFields(const RecordField<Record> (&table)[N]) {
  std::array<RecordField<Record>, N> packed{};
  for (size_t i = 0; i < N; ++i) {
    int kept_before = 0;
    for (int byte = 0; byte < table[i].offset; ++byte) {
      bool kept = false;
      for (const RecordField<Record>& field : table) {
        kept = kept || (byte >= field.offset && byte < field.offset + field.length);
      }
      kept_before += kept ? 1 : 0;
    }
    packed[i] = {kept_before, table[i].length, table[i].decode};
  }
  return packed;
}

// DecodeFields over a table known when compiling, each field's decoder called directly: what the
// readers of the index loop use for every record.
template <const auto& table>
auto DecodeRecord(const uint8_t* bytes) {
  using Record = typename std::remove_cvref_t<decltype(table[0])>::RecordType;
  Record record{};
  [&]<size_t... I>(std::index_sequence<I...>) {
    (table[I].decode(bytes + table[I].offset, record), ...);
  }
  (std::make_index_sequence<std::size(table)>{});
  return record;
}

// The bytes that the table's fields occupy, fields that touch or overlap joined, in order: what a
// RecordFile needs to keep of each record for DecodeFields.
template <typename Record>
std::vector<ByteRange> KeptRanges(std::span<const RecordField<Record>> table) {
  std::vector<ByteRange> ranges;
  for (const RecordField<Record>& field : table) ranges.push_back({field.offset, field.length});
  std::sort(ranges.begin(), ranges.end(),
            [](ByteRange a, ByteRange b) { return a.offset < b.offset; });
  std::vector<ByteRange> joined;
  for (ByteRange range : ranges) {
    if (!joined.empty() && range.offset <= joined.back().offset + joined.back().length) {
      ByteRange& last = joined.back();
      last.length = std::max(last.length, range.offset + range.length - last.offset);
    } else {
      joined.push_back(range);
    }
  }
  return joined;
}

}  // namespace torv
