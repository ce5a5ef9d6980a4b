// One seed input of a fuzz target: a file name that says what the input is, and its bytes.
#pragma once

#include <string>
#include <vector>

namespace torv::fuzzing {

struct Seed {
  std::string name;
  std::string bytes;
};

using Seeds = std::vector<Seed>;

}  // namespace torv::fuzzing
