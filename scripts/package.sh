#!/usr/bin/env bash
# Builds the release game and packs it for Debian and Ubuntu:
# build/release/vajeh_<version>_amd64.deb. Prints the package's path last.
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/.."
scripts/setup.sh deb >&2
cmake --preset release >/dev/null
cmake --build --preset release -j "$(nproc)" --target vajeh >&2
rm -f build/release/vajeh_*.deb
cpack --preset release >&2
ls build/release/vajeh_*_amd64.deb
