#!/usr/bin/env bash
# Fails when a C++ file differs from the house style (.clang-format).
# To fix: git ls-files '*.cpp' '*.h' '*.c' | xargs clang-format -i
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/.."
if ! git ls-files '*.cpp' '*.h' '*.c' | xargs clang-format --dry-run --Werror 2>/tmp/vajeh-format.$$; then
  head -20 /tmp/vajeh-format.$$ >&2
  rm -f /tmp/vajeh-format.$$
  echo "Formatting differs from .clang-format. Fix with:" >&2
  echo "  git ls-files '*.cpp' '*.h' '*.c' | xargs clang-format -i" >&2
  exit 1
fi
rm -f /tmp/vajeh-format.$$
