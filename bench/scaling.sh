#!/usr/bin/env bash
# Prints the analysis time per line of generated projects of two sizes, for each shape.
# Usage: scaling.sh FOLDER_OF_PROGRAMS [SMALL_LINES LARGE_LINES RUNS]
set -euo pipefail
shopt -s inherit_errexit
export LC_ALL=C
bin=$1 small=${2:-100000} large=${3:-1000000} runs=${4:-3}

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# Each run is a process of its own, so that both sizes pay alike for fresh memory.
nanoseconds_per_line() {
  local project
  project=$(mktemp -d -p "$work")/Generated.vbp
  "$bin/quilmar_generate" "$1" "$2" "$project"
  for ((run = 0; run < runs; ++run)); do "$bin/quilmar_bench" "$project" || exit; done |
    awk -F '[ =]' '{ time = $8 * 1e9 / $4; if (NR == 1 || time < best) best = time }
                   END { printf "%.0f", best }'
  rm -r "${project%/*}"
}

shapes=$("$bin/quilmar_generate")
printf '%-14s %14s %14s %7s %7s\n' 'time per line' "$small lines" "$large lines" ratio limit
for shape in $shapes; do
  at_small=$(nanoseconds_per_line "$shape" "$small")
  at_large=$(nanoseconds_per_line "$shape" "$large")
  awk -v shape="$shape" -v small="$at_small" -v large="$at_large" 'BEGIN {
    ratio = small > 0 ? large / small : 0
    printf "%-14s %11d ns %11d ns %7.2f %7.2f%s\n", shape, small, large, ratio, 1.5,
           ratio < 1.5 ? "" : "  OVER"
  }'
done
