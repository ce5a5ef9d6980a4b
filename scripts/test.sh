#!/usr/bin/env bash
# Builds everything and runs every test: the normal build, the same tests under AddressSanitizer
# and UndefinedBehaviorSanitizer, and each fuzz target for a bounded number of inputs.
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
ASAN_OPTIONS=detect_leaks=0 ctest --test-dir build-asan --output-on-failure -j"$jobs"

echo "== fuzz targets"
CXX=clang++ cmake -S . -B build-fuzz -DCMAKE_BUILD_TYPE=RelWithDebInfo -DTORV_FUZZ=ON \
  -DTORV_BENCH=OFF >/dev/null
cmake --build build-fuzz -j"$jobs" --target fuzz_targets
shopt -s nullglob
for target in build-fuzz/bin/*_fuzz; do
  corpus=$(mktemp -d)
  "$target" -runs=50000 -max_len=4096 "$corpus" >/dev/null 2>build-fuzz/"$(basename "$target")".log ||
    { cat build-fuzz/"$(basename "$target")".log; exit 1; }
  rm -rf "$corpus"
  echo "$(basename "$target"): 50000 inputs, no fault"
done
