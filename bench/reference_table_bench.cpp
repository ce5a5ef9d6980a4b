// The first-reference table: the one-pass build against the record-by-record loop that follows
// every record to the end of its chain. Shapes: (a) one person with every reference, (b) every
// person with one reference, (c) a mixed report. After the runs, the time of the loop over the
// time of the one-pass build is printed for each shape and size measured both ways.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <map>
#include <random>
#include <string>

#include "bench/literal_reference_table.h"
#include "datafiles/first_reference_table.h"
#include "tools/dbwriter/database_writer.h"

namespace torv {
namespace {

using dbwriter::Database;

enum Shape { kOnePerson, kOneEach, kMixed };

struct ReportFile {
  MemoryFileSystem files;
  int person_count = 0;
  int record_count = 0;
};

Database Describe(Shape shape, int references) {
  Database db;
  std::mt19937 random(references);
  switch (shape) {
    case kOnePerson:
      db.person_count = 1;
      for (int i = 0; i < references; ++i) db.reference.references.push_back({.person = 1});
      break;
    case kOneEach:
      db.person_count = static_cast<int16_t>(references);
      for (int i = 0; i < references; ++i) {
        db.reference.references.push_back({.person = static_cast<int16_t>(i + 1)});
      }
      break;
    case kMixed: {
      // A tenth as many persons as references; a few persons stand in many places.
      int persons = std::max(1, references / 10);
      db.person_count = static_cast<int16_t>(persons);
      std::geometric_distribution<int> skew(0.02);
      for (int i = 0; i < references; ++i) {
        int person = skew(random) % persons + 1;
        db.reference.references.push_back({.person = static_cast<int16_t>(person)});
      }
      break;
    }
  }
  return db;
}

const ReportFile& FileOf(Shape shape, int references) {
  static std::map<std::pair<int, int>, ReportFile> made;
  ReportFile& file = made[{shape, references}];
  if (file.record_count == 0) {
    Database db = Describe(shape, references);
    file.files.files()["REF"] = dbwriter::EncodeReferenceFile(db);
    file.person_count = *db.person_count;
    file.record_count = references;
  }
  return file;
}

template <typename Build>
void RunBuild(benchmark::State& state, Shape shape, Build build) {
  const ReportFile& report = FileOf(shape, static_cast<int>(state.range(0)));
  MemoryFileSystem& files = const_cast<MemoryFileSystem&>(report.files);
  std::vector<int32_t> table;
  for (auto _ : state) {
    std::unique_ptr<RecordFile> file;
    RecordFile::Open(files, "REF", 10, kLastReferenceRecord, &file);
    Status status = build(*file, report.record_count, report.person_count, &table);
    if (!status.ok()) state.SkipWithError(status.message().c_str());
    benchmark::DoNotOptimize(table.data());
  }
  state.SetItemsProcessed(state.iterations() * report.record_count);
}

void OnePass(benchmark::State& state, Shape shape) {
  RunBuild(state, shape, BuildFirstReferenceTable);
}
void Literal(benchmark::State& state, Shape shape) {
  RunBuild(state, shape, bench::LiteralFirstReferenceTable);
}

BENCHMARK_CAPTURE(OnePass, OnePerson, kOnePerson)->Arg(1000)->Arg(4000)->Arg(16000)->Arg(32767);
BENCHMARK_CAPTURE(Literal, OnePerson, kOnePerson)
    ->Arg(1000)
    ->Arg(4000)
    ->Arg(16000)
    ->Arg(32767)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(OnePass, OneEach, kOneEach)->Arg(32767);
BENCHMARK_CAPTURE(OnePass, Mixed, kMixed)->Arg(4000)->Arg(32767);
BENCHMARK_CAPTURE(Literal, Mixed, kMixed)->Arg(4000)->Arg(32767)->Unit(benchmark::kMillisecond);

// Keeps the seconds per build of every run, by name.
class RatioReporter : public benchmark::ConsoleReporter {
 public:
  RatioReporter() : ConsoleReporter(OO_Tabular) {}

  void ReportRuns(const std::vector<Run>& runs) override {
    ConsoleReporter::ReportRuns(runs);
    for (const Run& run : runs) {
      if (run.iterations > 0) {
        seconds_[run.benchmark_name()] =
            run.real_accumulated_time / static_cast<double>(run.iterations);
      }
    }
  }

  void PrintRatios() const {
    std::printf("\n%-28s %14s %14s %10s\n", "shape/references", "loop", "one pass", "ratio");
    for (const auto& [name, literal] : seconds_) {
      if (name.rfind("Literal/", 0) != 0) continue;
      std::string rest = name.substr(std::string("Literal/").size());
      auto one_pass = seconds_.find("OnePass/" + rest);
      if (one_pass == seconds_.end() || one_pass->second <= 0) continue;
      std::printf("%-28s %11.3f ms %11.3f ms %9.0fx\n", rest.c_str(), literal * 1e3,
                  one_pass->second * 1e3, literal / one_pass->second);
    }
  }

 private:
  std::map<std::string, double> seconds_;
};

}  // namespace
}  // namespace torv

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  torv::RatioReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  reporter.PrintRatios();
  benchmark::Shutdown();
  return 0;
}
