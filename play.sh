#!/usr/bin/env bash
# Installs what is missing, builds the game and plays it. Options go to the game: ./play.sh --size 720x1280
set -euo pipefail
root=$(dirname "$0")

"$root/scripts/install-packages.sh"
(cd "$root" && cmake --preset release --log-level WARNING > /dev/null && cmake --build --preset release --target quelvane assets)
exec "$root/build/release/bin/quelvane" "$@"
