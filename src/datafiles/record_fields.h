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

// What a reader keeps of each record and how it decodes the kept bytes in place, both from one
// table of fields: the kept ranges are the bytes of the fields, those that touch or overlap
// joined, in order (what RecordFile::KeepOnly is given); each packed field lies where its bytes
// stand among the kept bytes packed one after another (the table that decodes RecordFile::View
// in place).
template <typename Record, size_t N>
struct KeptFields {
  std::array<ByteRange, N> range_storage{};
  size_t range_count = 0;
  std::array<RecordField<Record>, N> packed{};
  constexpr std::span<const ByteRange> ranges() const {
    return std::span<const ByteRange>(range_storage).first(range_count);
  }
};

// The kept fields of a table for records of `record_length` bytes, made when compiling: a field
// that does not lie wholly inside the record stops the compile.
template <int record_length, typename Record, size_t N>
consteval KeptFields<Record, N> KeepFields(const RecordField<Record> (&table)[N]) {
  if (!FieldsFit(table, record_length)) throw "a field does not lie inside its record";
  KeptFields<Record, N> kept;
  std::array<ByteRange, N> sorted{};
  for (size_t i = 0; i < N; ++i) sorted[i] = {table[i].offset, table[i].length};
  std::sort(sorted.begin(), sorted.end(),
            [](ByteRange a, ByteRange b) { return a.offset < b.offset; });
  for (ByteRange range : sorted) {
    if (kept.range_count > 0) {
      ByteRange& last = kept.range_storage[kept.range_count - 1];
      if (range.offset <= last.offset + last.length) {
        last.length = std::max(last.length, range.offset + range.length - last.offset);
        continue;
      }
    }
    kept.range_storage[kept.range_count++] = range;
  }
  for (size_t i = 0; i < N; ++i) {
    int kept_before = 0;  // the kept bytes before the field's first
    for (ByteRange range : kept.ranges()) {
      if (range.offset >= table[i].offset) break;
      kept_before += std::min(range.length, table[i].offset - range.offset);
    }
    kept.packed[i] = {kept_before, table[i].length, table[i].decode};
  }
  return kept;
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

}  // namespace torv
