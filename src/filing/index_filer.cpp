#include <algorithm>
#include <map>
#include <set>
#include <tuple>

#include "filing/filed_index.h"
#include "filing/filing_collator.h"
#include "filing/index_words.h"
#include "filing/surname_particles.h"

namespace torv {
namespace {

// Where a group stands among the groups: its letter's bucket, the key of its filing text, then
// the key of its spelling, so that "O'Brien" and "OBrien" file together but stay two groups.
using GroupOrder = std::tuple<int, std::string, std::string>;
// Where a line stands in its group; persons before see lines of the same name.
using LineOrder = std::tuple<std::string, int16_t, int16_t, int, int, size_t>;

constexpr int kUnknownBucket = -1;  // before every letter

struct GroupPlace {
  GroupOrder order;
  std::string letter;
};

struct GroupBuild {
  std::string surname;
  std::string letter;
  std::string see;
  std::vector<std::pair<LineOrder, FiledLine>> lines;
};

// A surname as its group sets it: with particles after, the name without its particle.
struct PlacedSurname {
  std::string surname;
  std::string particle;
};

std::string Shown(const std::string& text) {
  return text.empty() ? std::string(Word(IndexWord::kUnknownName)) : text;
}

class Filer : public IndexFiler {
 public:
  Filer(const FilingChoice& choice, std::unique_ptr<FilingCollator> collator)
      : choice_(choice), collator_(std::move(collator)) {}

  FiledIndex File(const std::vector<FilingEntry>& entries, bool index_by_name) const override {
    if (!index_by_name || choice_.order == EntryOrder::kIndex) {
      return InIndexOrder(entries, index_by_name);
    }
    return Filed(entries);
  }

 private:
  PlacedSurname Place(const std::string& surname) const {
    if (choice_.particles == ParticlePlace::kBefore) return {surname, ""};
    ParticleSplit split = SplitParticle(surname);
    return {split.name, split.particle};
  }

  GroupPlace PlaceOf(const std::string& surname) const {
    if (surname.empty()) {
      return {{kUnknownBucket, "", ""}, std::string(Word(IndexWord::kUnknownName))};
    }
    std::string filed = collator_->FilingText(surname, true);
    LetterBucket bucket = collator_->Bucket(filed);
    return {{bucket.index, collator_->SortKey(filed), collator_->SortKey(surname)}, bucket.letter};
  }

  LineOrder OrderOf(const FilingEntry& entry, const std::string& given, FiledLineKind kind,
                    size_t index) const {
    return {collator_->SortKey(collator_->FilingText(given, false)),
            entry.birth_year,
            entry.birth_month_day,
            entry.rid,
            kind == FiledLineKind::kPerson ? 0 : 1,
            index};
  }

  // Her own surname in parentheses, where she stands under a married one.
  static std::string OwnSurname(const FilingEntry& entry) {
    return entry.married_surnames.empty() ? "" : entry.birth_surname;
  }

  // Every other surname she bore, for the see lines that lead to her entry.
  static std::vector<std::string> OtherSurnames(const FilingEntry& entry) {
    std::vector<std::string> others;
    if (entry.married_surnames.empty()) return others;
    if (!entry.birth_surname.empty()) others.push_back(entry.birth_surname);
    for (const std::string& married : entry.married_surnames) {
      if (!married.empty()) others.push_back(married);
    }
    return others;
  }

  FiledIndex Filed(const std::vector<FilingEntry>& entries) const {
    std::map<GroupOrder, GroupBuild> groups;
    auto group_of = [&](const std::string& surname) -> GroupBuild& {
      GroupPlace place = PlaceOf(surname);
      auto [at, added] = groups.try_emplace(place.order);
      if (added) at->second = {Shown(surname), place.letter, "", {}};
      return at->second;
    };
    // "VAN DIJK, see DIJK" where particles file after.
    auto point_from = [&](const std::string& surname, const PlacedSurname& placed) {
      if (placed.particle.empty()) return;
      GroupBuild& pointer = group_of(surname);
      if (pointer.lines.empty()) pointer.see = Shown(placed.surname);
    };
    std::set<std::tuple<GroupOrder, std::string, std::string, std::string>> sees_set;
    for (size_t i = 0; i < entries.size(); ++i) {
      const FilingEntry& entry = entries[i];
      PlacedSurname placed = Place(entry.surname);
      std::string given = Shown(entry.given_names);
      if (!placed.particle.empty()) given += " " + placed.particle;
      group_of(placed.surname)
          .lines.push_back({OrderOf(entry, given, FiledLineKind::kPerson, i),
                            {FiledLineKind::kPerson, i, given, OwnSurname(entry), ""}});
      point_from(entry.surname, placed);
      GroupOrder home = PlaceOf(placed.surname).order;
      for (const std::string& other : OtherSurnames(entry)) {
        PlacedSurname there = Place(other);
        GroupOrder order = PlaceOf(there.surname).order;
        // The same surname, however spelled, needs no line to itself.
        if (std::get<0>(order) == std::get<0>(home) && std::get<1>(order) == std::get<1>(home)) {
          continue;
        }
        std::string own = other == entry.birth_surname ? "" : entry.birth_surname;
        std::string shown_given = Shown(entry.given_names);
        std::string see = Shown(placed.surname);
        if (!sees_set.insert({order, shown_given, own, see}).second) continue;
        group_of(there.surname)
            .lines.push_back({OrderOf(entry, shown_given, FiledLineKind::kSee, i),
                              {FiledLineKind::kSee, i, shown_given, own, see}});
        point_from(other, there);
      }
    }
    FiledIndex index;
    for (auto& [order, build] : groups) {
      std::sort(build.lines.begin(), build.lines.end(),
                [](const auto& a, const auto& b) { return a.first < b.first; });
      if (!build.lines.empty()) build.see.clear();
      AddGroup(index, std::move(build));
    }
    return index;
  }

  static void AddGroup(FiledIndex& index, GroupBuild build) {
    if (index.sections.empty() || index.sections.back().letter != build.letter) {
      index.sections.push_back({build.letter, {}});
    }
    SurnameGroup group{std::move(build.surname), std::move(build.see), {}};
    group.lines.reserve(build.lines.size());
    for (auto& line : build.lines) group.lines.push_back(std::move(line.second));
    index.sections.back().groups.push_back(std::move(group));
  }

  // The INDEX file's order: groups of neighbouring equal surnames; with `by_name`, letters where
  // the first letter changes, and see lines in the first group of their surname, or in a group
  // of their own before the first group that files after it.
  FiledIndex InIndexOrder(const std::vector<FilingEntry>& entries, bool by_name) const {
    std::vector<GroupBuild> groups;
    std::vector<GroupOrder> orders;
    for (size_t i = 0; i < entries.size(); ++i) {
      const FilingEntry& entry = entries[i];
      std::string surname = Shown(entry.surname);
      if (groups.empty() || groups.back().surname != surname) {
        GroupPlace place = by_name ? PlaceOf(entry.surname) : GroupPlace{};
        groups.push_back({surname, place.letter, "", {}});
        orders.push_back(place.order);
      }
      std::string given = Shown(entry.given_names);
      groups.back().lines.push_back({OrderOf(entry, given, FiledLineKind::kPerson, i),
                                     {FiledLineKind::kPerson, i, given, OwnSurname(entry), ""}});
    }
    if (by_name) AddSeeLines(entries, groups, orders);
    FiledIndex index;
    for (GroupBuild& build : groups) AddGroup(index, std::move(build));
    if (index.sections.empty()) index.sections.push_back({});
    return index;
  }

  void AddSeeLines(const std::vector<FilingEntry>& entries, std::vector<GroupBuild>& groups,
                   std::vector<GroupOrder>& orders) const {
    // The INDEX's order may differ from the collator's here and there; the running maximum of
    // the groups' places keeps the search well defined.
    std::vector<GroupOrder> highest;
    for (const GroupOrder& order : orders) {
      highest.push_back(highest.empty() ? order : std::max(highest.back(), order));
    }
    // A see line goes into the first group of its surname, else into a group of its own.
    std::map<GroupOrder, size_t> group_of;
    for (size_t g = 0; g < orders.size(); ++g) group_of.try_emplace(orders[g], g);
    std::vector<std::vector<std::pair<LineOrder, FiledLine>>> sees_of(groups.size());
    std::map<std::pair<size_t, GroupOrder>, GroupBuild> lone;
    std::set<std::tuple<GroupOrder, std::string, std::string, std::string>> seen;
    for (size_t i = 0; i < entries.size(); ++i) {
      const FilingEntry& entry = entries[i];
      GroupOrder home = PlaceOf(entry.surname).order;
      for (const std::string& other : OtherSurnames(entry)) {
        GroupPlace place = PlaceOf(other);
        if (std::get<1>(place.order) == std::get<1>(home)) continue;
        std::string own = other == entry.birth_surname ? "" : entry.birth_surname;
        std::string given = Shown(entry.given_names);
        std::string see = Shown(entry.surname);
        if (!seen.insert({place.order, given, own, see}).second) continue;
        std::pair<LineOrder, FiledLine> line{OrderOf(entry, given, FiledLineKind::kSee, i),
                                             {FiledLineKind::kSee, i, given, own, see}};
        if (auto home_group = group_of.find(place.order); home_group != group_of.end()) {
          sees_of[home_group->second].push_back(std::move(line));
        } else {
          size_t at = static_cast<size_t>(
              std::upper_bound(highest.begin(), highest.end(), place.order) - highest.begin());
          auto [group, added] = lone.try_emplace({at, place.order});
          if (added) group->second = {Shown(other), place.letter, "", {}};
          group->second.lines.push_back(std::move(line));
        }
      }
    }
    for (size_t g = 0; g < groups.size(); ++g)
      MergeSeeLines(groups[g].lines, std::move(sees_of[g]));
    // Each lone group before the group it was placed before.
    std::vector<GroupBuild> placed;
    placed.reserve(groups.size() + lone.size());
    auto next_lone = lone.begin();
    for (size_t g = 0; g <= groups.size(); ++g) {
      for (; next_lone != lone.end() && next_lone->first.first == g; ++next_lone) {
        std::sort(next_lone->second.lines.begin(), next_lone->second.lines.end(),
                  [](const auto& a, const auto& b) { return a.first < b.first; });
        placed.push_back(std::move(next_lone->second));
      }
      if (g < groups.size()) placed.push_back(std::move(groups[g]));
    }
    groups = std::move(placed);
  }

  // The see lines in their order among the group's persons, each before the first person whose
  // name files after it.
  static void MergeSeeLines(std::vector<std::pair<LineOrder, FiledLine>>& persons,
                            std::vector<std::pair<LineOrder, FiledLine>> sees) {
    if (sees.empty()) return;
    std::sort(sees.begin(), sees.end(),
              [](const auto& a, const auto& b) { return a.first < b.first; });
    std::vector<std::pair<LineOrder, FiledLine>> merged;
    merged.reserve(persons.size() + sees.size());
    auto see = sees.begin();
    for (auto& person : persons) {
      for (; see != sees.end() && see->first < person.first; ++see)
        merged.push_back(std::move(*see));
      merged.push_back(std::move(person));
    }
    for (; see != sees.end(); ++see) merged.push_back(std::move(*see));
    persons = std::move(merged);
  }

  FilingChoice choice_;
  std::unique_ptr<FilingCollator> collator_;
};

}  // namespace

Status IndexFiler::Make(const FilingChoice& choice, std::unique_ptr<IndexFiler>* out) {
  std::unique_ptr<FilingCollator> collator;
  if (Status made = FilingCollator::Make(choice, &collator); !made.ok()) return made;
  *out = std::make_unique<Filer>(choice, std::move(collator));
  return Status::Ok();
}

}  // namespace torv
