#!/usr/bin/env bash
# Builds the programs into build/bin (installing what is missing first).
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo -DTORV_WERROR=ON >/dev/null
cmake --build build -j"$(nproc)"
