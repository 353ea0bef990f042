#!/usr/bin/env bash
# Installs what is missing, builds everything and runs the tests: ./test.sh [release | dev | sanitize] [ctest options]
set -euo pipefail
cd "$(dirname "$0")"
preset=release
if [[ ${1:--} != -* ]]; then
  preset=$1
  shift
fi

scripts/install-packages.sh
cmake --preset "$preset" --log-level WARNING
cmake --build --preset "$preset"
ctest --preset "$preset" --parallel "$(nproc)" "$@"
