// fuzz_seed_corpus: writes the seed inputs of every fuzz target into SOURCE/fuzz/corpus/TARGET/,
// or with --check tells where those folders differ from what it would write.
//   fuzz_seed_corpus [--check] SOURCE
// A folder keeps the inputs that a fuzz run merged into it (named by their SHA-1, 40 hex
// digits); any other file that is not a seed is removed (or, with --check, reported).
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "fuzz/seeds/database_seeds.h"
#include "fuzz/seeds/field_editor_seeds.h"
#include "fuzz/seeds/gedcom_seeds.h"
#include "fuzz/seeds/print_seeds.h"
#include "fuzz/seeds/settings_seeds.h"

namespace {

namespace fs = std::filesystem;
using torv::fuzzing::Seeds;

// No seed is longer than the longest input the fuzz script gives the GEDCOM and data-file targets
// (the fuzzer would cut it).
constexpr size_t kLongestSeed = 2048;

struct TargetSeeds {
  std::string target;
  Seeds seeds;
};

torv::Status AllSeeds(const std::string& source, std::vector<TargetSeeds>* all) {
  using namespace torv::fuzzing;
  Seeds gedcom;
  torv::Status status = GedcomImportSeeds(source + "/tests/gedcom/data", &gedcom);
  if (!status.ok()) return status;
  *all = {
      {"book_options_fuzz", BookOptionFileSeeds()},
      {"field_editor_fuzz", FieldEditorSeeds()},
      {"gedcom_import_fuzz", gedcom},
      {"name_index_fuzz", NameIndexSeeds()},
      {"option_file_fuzz", OptionFileSeeds()},
      {"print_arguments_fuzz", PrintArgumentsSeeds()},
      {"print_run_fuzz", PrintRunSeeds()},
      {"printer_setup_table_fuzz", PrinterSetupTableSeeds()},
      {"reference_file_fuzz", ReferenceFileSeeds()},
      {"relative_file_fuzz", RelativeFileSeeds()},
      {"spooler_pipe_fuzz", SpoolerPipeSeeds()},
      {"suite_state_fuzz", SuiteStateSeeds()},
  };
  for (const TargetSeeds& target : *all) {
    for (const auto& seed : target.seeds) {
      if (seed.bytes.size() > kLongestSeed) {
        return torv::Status::Invalid(target.target + "/" + seed.name + " is longer than " +
                                     std::to_string(kLongestSeed) + " bytes");
      }
    }
  }
  return torv::Status::Ok();
}

bool IsMergedInput(std::string_view name) {
  return name.size() == 40 && name.find_first_not_of("0123456789abcdef") == std::string::npos;
}

std::string Contents(const fs::path& path) {
  std::ifstream file(path, std::ios::binary);
  std::ostringstream bytes;
  bytes << file.rdbuf();
  return bytes.str();
}

// Writes (or compares) one target's folder; returns the number of differences found.
int Sync(const fs::path& folder, const Seeds& seeds, bool check) {
  int differences = 0;
  auto differ = [&](const fs::path& path, const char* what) {
    std::fprintf(stderr, "%s: %s\n", path.c_str(), what);
    ++differences;
  };
  std::error_code error;
  if (!check) fs::create_directories(folder, error);
  std::set<std::string> names;
  for (const auto& seed : seeds) {
    names.insert(seed.name);
    fs::path path = folder / seed.name;
    if (check) {
      if (!fs::exists(path)) {
        differ(path, "missing");
      } else if (Contents(path) != seed.bytes) {
        differ(path, "differs from the seed");
      }
      continue;
    }
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    file.write(seed.bytes.data(), static_cast<std::streamsize>(seed.bytes.size()));
    if (!file) differ(path, "cannot be written");
  }
  for (const auto& entry : fs::directory_iterator(folder, error)) {
    std::string name = entry.path().filename().string();
    if (names.count(name) || IsMergedInput(name)) continue;
    if (check) {
      differ(entry.path(), "is no seed");
    } else {
      fs::remove(entry.path(), error);
    }
  }
  return differences;
}

}  // namespace

int main(int argc, char** argv) {
  std::vector<std::string_view> arguments(argv + 1, argv + argc);
  bool check = !arguments.empty() && arguments[0] == "--check";
  if (check) arguments.erase(arguments.begin());
  if (arguments.size() != 1) {
    std::fprintf(stderr, "usage: fuzz_seed_corpus [--check] SOURCE\n");
    return 2;
  }
  std::string source(arguments[0]);
  std::vector<TargetSeeds> all;
  torv::Status status = AllSeeds(source, &all);
  if (!status.ok()) {
    std::fprintf(stderr, "fuzz_seed_corpus: %s\n", status.message().c_str());
    return 1;
  }
  int differences = 0;
  for (const TargetSeeds& target : all) {
    differences += Sync(fs::path(source) / "fuzz" / "corpus" / target.target, target.seeds, check);
  }
  if (differences > 0) {
    std::fprintf(stderr,
                 check ? "fuzz_seed_corpus: the seed corpus is out of date; write it anew with "
                         "fuzz_seed_corpus %s\n"
                       : "fuzz_seed_corpus: %s/fuzz/corpus is incomplete\n",
                 source.c_str());
    return 1;
  }
  return 0;
}
