#!/usr/bin/env bash
# scripts/build.sh [TARGET...]: builds the programs into build/bin (installing what is missing
# first): everything, tests and benchmarks included, or only the targets named.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo -DTORV_WERROR=ON >/dev/null
targets=()
for target in "$@"; do targets+=(--target "$target"); done
cmake --build build -j"$(nproc)" "${targets[@]}"
