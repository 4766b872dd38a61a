#!/usr/bin/env bash
# Builds one fuzz target and runs it under the sanitizers. What it learns, and any input that fails,
# is kept in build/fuzz/found/<target>; build/fuzz/fuzz/fuzz_<target> FILE tries one input again.
# Usage: scripts/fuzz.sh {run|rewrite|readers|evaluator} [seconds]
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/.."

target=${1:-}
case $target in
  run | rewrite) seeds=sources ;;
  readers | evaluator) seeds=$target ;;
  *) echo "usage: scripts/fuzz.sh {run|rewrite|readers|evaluator} [seconds]" >&2; exit 2 ;;
esac

scripts/install-packages.sh program tests fuzz
cmake --preset fuzz --log-level=WARNING >/dev/null
cmake --build build/fuzz --target "fuzz_$target"

found=build/fuzz/found/$target
mkdir -p "$found/corpus"
# Most inputs are written to files, which is far quicker in memory.
[[ ! -w /dev/shm ]] || export TMPDIR=/dev/shm
exec "build/fuzz/fuzz/fuzz_$target" -max_total_time="${2:-600}" -timeout=10 -print_final_stats=1 \
  -dict=fuzz/basic.dict -artifact_prefix="$found/" "$found/corpus" "fuzz/seeds/$seeds"
