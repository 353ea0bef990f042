#!/usr/bin/env bash
# Runs clang-tidy over the sources, or over those whose path matches the arguments. It takes several minutes.
set -euo pipefail
cd "$(dirname "$0")/.."

# Clang cannot read GCC's precompiled headers, so it gets compile commands of its own.
cmake -B build/tidy -G Ninja -DCMAKE_CXX_COMPILER=clang++-14 -DCMAKE_DISABLE_PRECOMPILE_HEADERS=ON --log-level WARNING
run-clang-tidy -quiet -p build/tidy "${@:-/(src|tools)/}"
