#!/usr/bin/env bash
# Builds everything and runs every test: the normal build, the same tests under AddressSanitizer
# and UndefinedBehaviorSanitizer, and each fuzz target for a short run from its seed corpus.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
jobs=$(nproc)

echo "== layers"
scripts/check-layers.sh

echo "== build and test"
cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo -DTORV_WERROR=ON >/dev/null
cmake --build build -j"$jobs"
ctest --test-dir build --output-on-failure -j"$jobs"

echo "== build and test with sanitizers"
cmake -S . -B build-asan -DCMAKE_BUILD_TYPE=Debug -DTORV_SANITIZE=ON -DTORV_WERROR=ON \
  -DTORV_BENCH=OFF >/dev/null
cmake --build build-asan -j"$jobs"
# Leaks are faults too; the libraries' own caches that live as long as the process are named,
# each with its reason, in the suppressions file. The count of what they held back is not
# printed: it would end the standard error of every program a test runs and reads.
ASAN_OPTIONS=detect_leaks=1 \
  LSAN_OPTIONS=suppressions="$PWD/tests/leak_suppressions.txt":print_suppressions=0 \
  ctest --test-dir build-asan --output-on-failure -j"$jobs"

echo "== fuzz targets"
scripts/fuzz.sh --runs 50000 --jobs "$jobs"
