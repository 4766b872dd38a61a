#!/usr/bin/env bash
# Builds everything and runs every test, installing what is missing first.
# Usage: ./test.sh [release|sanitize|thread] [options for ctest]
set -euo pipefail
cd "$(dirname "$(readlink -f "${BASH_SOURCE[0]}")")"

preset=release
if [[ $# -gt 0 && $1 != -* ]]; then
  preset=$1
  shift
fi

scripts/install-packages.sh program tests
cmake --preset "$preset" --log-level=WARNING
cmake --build --preset "$preset"
ctest --preset "$preset" --parallel "$(nproc)" "$@"
