#include "datafiles/spouse_marriages.h"

#include <utility>

namespace torv {

Status SpouseMarriages::Read(DatabaseFiles& files, SpouseMarriages* table) {
  int persons = files.person_count;
  int count = MarriageRecordCount(files);
  // (person, marriage) for each spouse field that names one of the persons; a spouse number
  // outside them names no one whose marriages are asked for.
  std::vector<std::pair<int16_t, int16_t>> named;
  named.reserve(2 * static_cast<size_t>(count));
  for (int m = 1; m <= count; ++m) {
    MiscMarriageRecord record;
    if (Status read = ReadMarriageRecord(files, m, &record); !read.ok()) return read;
    auto name = [&](int16_t spouse) {
      if (spouse >= 1 && spouse <= persons) named.emplace_back(spouse, static_cast<int16_t>(m));
    };
    name(record.first_spouse);
    if (record.second_spouse != record.first_spouse) name(record.second_spouse);
  }
  // Counted by person, then placed in record order.
  std::vector<int32_t> first(static_cast<size_t>(persons) + 2, 0);
  for (const auto& [person, marriage] : named) ++first[person + 1];
  for (size_t p = 1; p < first.size(); ++p) first[p] += first[p - 1];
  std::vector<int16_t> marriages(named.size());
  std::vector<int32_t> next(first.begin(), first.end() - 1);
  for (const auto& [person, marriage] : named) marriages[next[person]++] = marriage;
  table->first_ = std::move(first);
  table->marriages_ = std::move(marriages);
  return Status::Ok();
}

std::span<const int16_t> SpouseMarriages::Of(int person) const {
  if (person < 1 || static_cast<size_t>(person) + 1 >= first_.size()) return {};
  return std::span<const int16_t>(marriages_)
      .subspan(first_[person], first_[person + 1] - first_[person]);
}

}  // namespace torv
