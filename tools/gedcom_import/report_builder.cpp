/*
 * Turns a family tree into the references of one report and into the lines of the RELATIVE file.
 * BuildReport empties the spec and hands it to one of three builders; the two ancestor builders
 * share AncestorGenerations, which numbers the ancestors and decides where the report ends.
 * References name persons by tree index plus one, while the RELATIVE file uses the RIDs the caller
 * passes in. Where a record or reference limit would be passed, the output stops before the
 * generation or line that does not fit, and a note is added to the caller's list.
 */
#include "tools/gedcom_import/report_builder.h"

#include <algorithm>
#include <bit>
#include <tuple>

#include "tools/gedcom_import/listed_note.h"

namespace torv::gedcom {
namespace {

using dbwriter::Reference;

constexpr int kMostRelativeRecords = 32767;  // group links are 16-bit record numbers

struct Ancestor {
  int person = kNobody;
  uint64_t number = 0;  // ancestor number: the subject 1, the parents of n are 2n and 2n + 1
};

// Index 0 is person 1; the result fits 16 bits up to index 32,766.
int16_t PersonNumber(int person) { return static_cast<int16_t>(person + 1); }

// Generation g holds the numbers from 2^g to 2^(g+1) - 1, so the generation is the bit width less
// one: 5 is 101 in binary, three bits, generation 2.
int GenerationOf(uint64_t number) {
  return number > 1 ? static_cast<int>(std::bit_width(number)) - 1 : 0;
}

std::string Text(int number) { return std::to_string(number); }

// The subject's ancestors by generation, one entry per ancestor number: whole generations up to
// last_generation while their references stay within kMostReferences.
std::vector<std::vector<Ancestor>> AncestorGenerations(const FamilyTree& tree, int subject,
                                                       int last_generation, const char* report,
                                                       const char* limit,
                                                       std::vector<std::string>* notes) {
  std::vector<std::vector<Ancestor>> generations;
  std::vector<Ancestor> current = {{subject, 1}};
  size_t total = 0;
  for (int g = 0; !current.empty(); ++g) {
    // Reached only when the tree has ancestors beyond the limit, so a pedigree that ends exactly
    // there gets no note. Generation 14 ends at number 32,767, the largest a signed 16-bit field
    // holds; generation 52 ends at 2^53 - 1, still exact in a double. The limit also ends the walk
    // if the tree makes someone their own ancestor.
    if (g > last_generation) {
      notes->push_back(std::string(report) + " at generation " + Text(last_generation) + ": " +
                       limit);
      break;
    }
    // The total counts ancestor numbers and not persons: someone reached through two lines takes
    // two references.
    if (total + current.size() > static_cast<size_t>(kMostReferences)) {
      notes->push_back(std::string(report) + " at generation " + Text(g - 1) + ": generation " +
                       Text(g) + " would bring the references past " + Text(kMostReferences));
      break;
    }
    total += current.size();
    // Walking in number order and adding the father before the mother keeps the next generation in
    // number order too, so the Ancestor Report needs no sort.
    std::vector<Ancestor> next;
    for (const Ancestor& a : current) {
      int father = tree.Father(a.person), mother = tree.Mother(a.person);
      if (father != kNobody) next.push_back({father, 2 * a.number});
      if (mother != kNobody) next.push_back({mother, 2 * a.number + 1});
    }
    generations.push_back(std::move(current));
    current = std::move(next);
  }
  return generations;
}

// The entry counts from 0: entries 0 to 3 are on page 1, entry 4 opens page 2.
int16_t PageOf(size_t entry) { return static_cast<int16_t>(1 + entry / kEntriesPerPage); }

void AncestorReport(const FamilyTree& tree, int subject, dbwriter::ReferenceFileSpec* reference,
                    std::vector<std::string>* notes) {
  reference->report_type = 1;
  // Pages follow this running count and not the ancestor number, so unknown ancestors leave no
  // gaps on a page.
  size_t entry = 0;
  for (const auto& generation :
       AncestorGenerations(tree, subject, kLastReportGeneration, "the Ancestor Report ends",
                           "larger ancestor numbers do not fit its 16-bit field", notes)) {
    for (const Ancestor& a : generation) {
      auto g = static_cast<int16_t>(-GenerationOf(a.number));
      reference->references.push_back({.person = PersonNumber(a.person),
                                       .offset2 = g,
                                       .offset4 = g,
                                       .first_number = static_cast<int16_t>(a.number),
                                       .second_number = PageOf(entry++)});
    }
  }
  reference->last_page = entry == 0 ? int16_t{0} : PageOf(entry - 1);
}

// Chart order: charts of four generations from generation K = 0, 4, 8 ..., each chart by its
// root ancestor, the places on a chart by ancestor number.
std::tuple<int, uint64_t, uint64_t> ChartPlace(uint64_t number) {
  // Number 37 is in generation 5, on a chart that starts at generation 4; shifting out the one
  // generation between them gives the root 18, so its place is (4, 18, 37).
  int generation = GenerationOf(number);
  int first_generation = generation - generation % 4;
  return {first_generation, number >> (generation - first_generation), number};
}

void AncestorCharts(const FamilyTree& tree, int subject, dbwriter::ReferenceFileSpec* reference,
                    std::vector<std::string>* notes) {
  reference->report_type = 4;
  // Each ancestor's place is worked out once, not at every comparison of the sort: a collapsed
  // pedigree gives tens of thousands of places.
  std::vector<std::pair<std::tuple<int, uint64_t, uint64_t>, int>> places;
  for (const auto& generation :
       AncestorGenerations(tree, subject, kLastChartGeneration, "the Ancestor CHARTs end",
                           "larger ancestor numbers are not exact in double precision", notes)) {
    for (const Ancestor& a : generation) places.push_back({ChartPlace(a.number), a.person});
  }
  // Ancestor numbers are unique here, so the person never decides the order.
  std::sort(places.begin(), places.end());
  int charts = 0;
  // No generation is negative, so the first place always opens a chart.
  std::tuple<int, uint64_t> last_chart{-1, 0};
  for (const auto& [place, person] : places) {
    auto [first_generation, root, number] = place;
    if (std::tuple<int, uint64_t>{first_generation, root} != last_chart) ++charts;
    last_chart = {first_generation, root};
    reference->references.push_back(
        {.person = PersonNumber(person), .AncestorNumber = static_cast<double>(number)});
  }
  reference->last_page = static_cast<int16_t>(charts);
}

// The person married to `person` in `family`, or kNobody.
int SpouseIn(const Family& family, int person) {
  if (family.husband == person) return family.wife;
  if (family.wife == person) return family.husband;
  return kNobody;
}

// Works in two passes: the first walks down by generation, numbers the descendants and settles
// which generations fit; the second writes the references. A spouse can be a listed descendant
// too, so the whole list must be known before any spouse's generation is written.
void DescendantReport(const FamilyTree& tree, int subject, dbwriter::ReferenceFileSpec* reference,
                      std::vector<std::string>* notes) {
  reference->report_type = 2;
  size_t persons = tree.individuals.size();
  std::vector<int> generation_of(persons, -1), number_of(persons, 0);
  std::vector<int> listed;  // in report order
  std::vector<int> current = {subject};
  generation_of[subject] = 0;
  size_t total = 0;
  int next_number = 1;
  number_of[subject] = next_number++;
  for (int g = 0; !current.empty() && g <= kLastRelativeGeneration; ++g) {
    // Counts the generation before listing anyone, so that it goes in whole or not at all. The
    // count must match what the second pass writes: a descendant with two known spouses takes
    // three references.
    size_t references = 0;
    for (int p : current) {
      references += 1;
      for (int f : tree.individuals[p].spouse_families) {
        references += SpouseIn(tree.families[f], p) != kNobody;
      }
    }
    if (total + references > static_cast<size_t>(kMostReferences)) {
      notes->push_back("the Descendant Report ends at generation " + Text(g - 1) + ": generation " +
                       Text(g) + " would bring the references past " + Text(kMostReferences));
      break;
    }
    total += references;
    std::vector<int> next;
    for (int p : current) {
      listed.push_back(p);
      for (int f : tree.individuals[p].spouse_families) {
        for (int child : tree.families[f].children) {
          // Marked as soon as found, so a child of two listed parents, or one reached through a
          // second line, keeps the first number and generation.
          if (generation_of[child] >= 0) continue;
          generation_of[child] = g + 1;
          number_of[child] = next_number++;
          next.push_back(child);
        }
      }
    }
    current = std::move(next);
  }
  // generation_of alone does not tell who is listed: the children of the last kept generation have
  // one already, though theirs may have been dropped. A spouse from a dropped generation gets 0
  // like any outsider.
  std::vector<bool> is_listed(persons, false);
  for (int p : listed) is_listed[p] = true;
  auto pair_of = [&](int p) {
    return is_listed[p] ? static_cast<int16_t>(generation_of[p]) : int16_t{0};
  };
  for (size_t entry = 0; entry < listed.size(); ++entry) {
    int p = listed[entry];
    auto number = static_cast<int16_t>(number_of[p]);
    reference->references.push_back({.person = PersonNumber(p),
                                     .offset4 = pair_of(p),
                                     .first_number = number,
                                     .second_number = PageOf(entry)});
    for (int f : tree.individuals[p].spouse_families) {
      int spouse = SpouseIn(tree.families[f], p);
      if (spouse == kNobody) continue;
      // Spouses share the descendant's page and do not advance the entry, so they never push a
      // later descendant onto another page.
      reference->references.push_back({.person = PersonNumber(spouse),
                                       .offset4 = pair_of(spouse),
                                       .first_number = static_cast<int16_t>(-number),
                                       .second_number = PageOf(entry)});
    }
  }
  reference->last_page = listed.empty() ? int16_t{0} : PageOf(listed.size() - 1);
}

}  // namespace

void BuildReport(const FamilyTree& tree, int subject, ReportKind kind,
                 dbwriter::ReferenceFileSpec* reference, std::vector<std::string>* notes) {
  *reference = {};
  // The same for all three reports; report_type tells them apart.
  reference->kind_number = 4;
  switch (kind) {
    case ReportKind::kAncestorReport:
      AncestorReport(tree, subject, reference, notes);
      break;
    case ReportKind::kDescendantReport:
      DescendantReport(tree, subject, reference, notes);
      break;
    case ReportKind::kAncestorCharts:
      AncestorCharts(tree, subject, reference, notes);
      break;
  }
}

void BuildRelativeFile(const FamilyTree& tree, int subject, const std::vector<int16_t>& rids,
                       dbwriter::RelativeFileSpec* relative, std::vector<std::string>* notes) {
  *relative = {};
  size_t persons = tree.individuals.size();
  std::vector<bool> placed(persons, false);
  // The common ancestors, each once, at the generation where first reached.
  std::vector<std::pair<int, int>> ancestors = {{subject, 0}};
  // Every direct ancestor is marked before the first line is built, which keeps them out of the
  // descendant groups below.
  placed[subject] = true;
  for (size_t i = 0; i < ancestors.size(); ++i) {
    // A copy and not a reference: push_back below may move the vector's elements while the loop
    // walks it.
    auto [person, generation] = ancestors[i];
    if (generation == kLastRelativeGeneration) continue;
    for (int parent : {tree.Father(person), tree.Mother(person)}) {
      if (parent == kNobody || placed[parent]) continue;
      placed[parent] = true;
      ancestors.push_back({parent, generation + 1});
    }
  }
  int records = 2;
  for (auto [ancestor, generation] : ancestors) {
    dbwriter::RelativeLine line;
    line.groups.push_back({static_cast<int16_t>(-generation), {rids[ancestor]}});
    std::vector<int> frontier = {ancestor};
    // Generations count from the subject: for a grandparent (2) the children are at -1, the
    // grandchildren at 0 beside the subject, the next ones at 1.
    for (int g = 1 - generation; !frontier.empty() && g <= kLastRelativeGeneration; ++g) {
      std::vector<int> next;
      for (int p : frontier) {
        for (int f : tree.individuals[p].spouse_families) {
          for (int child : tree.families[f].children) {
            // A placed child is not followed either, so a parent's line does not run through the
            // subject's descendants again.
            if (placed[child]) continue;
            placed[child] = true;
            next.push_back(child);
          }
        }
      }
      if (!next.empty()) {
        dbwriter::RelativeGroup group{static_cast<int16_t>(g), {}};
        for (int p : next) group.member_RIDs.push_back(rids[p]);
        line.groups.push_back(std::move(group));
      }
      frontier = std::move(next);
    }
    // One record for the line, one for each group and one for each member: an ancestor with a
    // single group of three children takes 1 + 2 + 4 = 7.
    int line_records = 1;
    for (const auto& group : line.groups) {
      line_records += 1 + static_cast<int>(group.member_RIDs.size());
    }
    // Ends here and does not try later, shorter lines, so the lines kept are an unbroken run from
    // the subject outwards.
    if (records + line_records > kMostRelativeRecords) {
      notes->push_back("the RELATIVE file ends after " +
                       Counted(relative->lines.size(), "line", "lines") +
                       ": the next would bring it past 32767 records");
      break;
    }
    records += line_records;
    relative->lines.push_back(std::move(line));
  }
}

}  // namespace torv::gedcom
