#!/usr/bin/env bash
# Runs clang-tidy over the sources whose paths match a regular expression, or over all of them.
# Usage: scripts/tidy.sh [src/core]
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/.."

scripts/install-packages.sh program tests tidy
cmake --preset tidy --log-level=WARNING >/dev/null
run-clang-tidy -quiet -p build/tidy -j "${JOBS:-$(nproc)}" "^(?!.*_autogen/).*(${1:-})"
