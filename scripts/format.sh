#!/usr/bin/env bash
# Formats all C++ sources, or with --check only says which are not formatted.
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/.."

action=(-i)
[[ ${1:-} != --check ]] || action=(--dry-run --Werror)

scripts/install-packages.sh format
find . -path ./build -prune -o \( -name '*.h' -o -name '*.cpp' \) -print0 |
  xargs -0 -n 32 -P "$(nproc)" clang-format "${action[@]}"
