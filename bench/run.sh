#!/usr/bin/env bash
# Measures Quilmar on a project and prints each figure beside its limit. Times are also given in T,
# the time that ctags takes to find only the definitions in the same files, so that they can be
# compared between machines. The limits are meant for a project of some 400,000 lines. On a machine
# that others use too, the pairs of runs say more than the best times: each pair runs ctags and
# the analysis one after the other, so that both meet the same load.
# Usage: bench/run.sh PROJECT.vbp [PAIRS]
set -euo pipefail
shopt -s inherit_errexit
export LC_NUMERIC=C

if [[ $# -lt 1 || $# -gt 2 || ! -f $1 ]]; then
  echo "usage: bench/run.sh PROJECT.vbp [PAIRS]" >&2
  exit 2
fi
project=$(readlink -f "$1")
pairs=${2:-9}
cd "$(dirname "$(readlink -f "${BASH_SOURCE[0]}")")/.."
bin=$PWD/build/release/bin

scripts/install-packages.sh program bench
cmake --preset release --log-level=WARNING >/dev/null
cmake --build --preset release --target quilmar_bench quilmar_generate quilmar_window_bench >&2

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# The seconds of the best of five runs of a command.
best_time() {
  local TIMEFORMAT=%R
  for _ in 1 2 3 4 5; do { time "$@" >/dev/null 2>&3 || exit; } 3>&2 2>&1; done |
    sort -n | sed -n 1p
}

on_a_display() {
  if [[ -n ${DISPLAY:-} ]]; then
    "$@"
  else
    # The pipe holds the command back until the window manager is ready.
    xvfb-run --auto-servernum --server-args='-screen 0 1280x1024x24' sh -c '
      mkfifo "$0"
      openbox --startup "sh -c \": >$0\"" >/dev/null 2>&1 &
      cat "$0" && rm "$0" && exec "$@"' "$work/ready" "$@"
  fi
}

# Takes lines of work, seconds, limit and note, and prints the best line of each work.
print_rows() {
  awk -F '\t' -v T="$1" '
    !($1 in best) { order[++count] = $1 }
    !($1 in best) || $2 < best[$1] { best[$1] = $2; limit[$1] = $3; note[$1] = $4 }
    END {
      printf "%-34s %9s %8s %6s\n", "work", "time", "in T", "limit"
      for (row = 1; row <= count; ++row) {
        work = order[row]
        printf "%-34s %7.3f s %6.2f T %4.1f T %-5s %s\n", work, best[work], best[work] / T,
               limit[work], best[work] <= limit[work] * T ? "" : " OVER", note[work]
      }
    }'
}

"$bin/quilmar_bench" --files "$work/files.txt" "$project" | cut -d ' ' -f 1-3
ctags=(ctags-universal --language-force=Basic -L "$work/files.txt" -f "$work/tags")
T=$(best_time "${ctags[@]}")
printf 'T = %s s\n\n' "$T"

# The seconds of one run of a command.
one_time() {
  local TIMEFORMAT=%R
  { time "$@" >/dev/null 2>&3 || exit; } 3>&2 2>&1
}

# Each pair's times, and the analysis in T of its own pair.
for ((pair = 0; pair < pairs; ++pair)); do
  ctags_time=$(one_time "${ctags[@]}")
  quilmar_time=$(one_time "$bin/quilmar_bench" "$project")
  echo "$ctags_time $quilmar_time"
done | awk '{ printf "%s %s %.4f\n", $1, $2, $2 / $1 }' >"$work/pairs"

# Prints the smallest, the middle and the largest value of a column of the pairs.
spread() {
  sort -n -k "$1" "$work/pairs" | awk -v column="$1" -v format="$2" '
    { value[NR] = $column }
    END { printf format, value[1], value[int((NR + 1) / 2)], value[NR] }'
}
printf '%d pairs, whole process   %8s %8s %8s\n' "$pairs" min median max
spread 1 '  ctags                   %6.3f s %6.3f s %6.3f s\n'
spread 2 '  quilmar_bench           %6.3f s %6.3f s %6.3f s\n'
spread 3 '  quilmar_bench in T      %6.2f T %6.2f T %6.2f T   limit 1.0 T\n'
echo

seconds=$(best_time "$bin/quilmar_bench" "$project")
/usr/bin/time --format=%M --output="$work/peak" "$bin/quilmar_bench" "$project" >/dev/null
peak=$((($(<"$work/peak") + 1023) / 1024))
{
  printf 'quilmar_bench, whole process\t%s\t1\tpeak %d MiB, limit 40 MiB\n' "$seconds" "$peak"
  for _ in 1 2 3; do on_a_display "$bin/quilmar_window_bench" "$project"; done
} | print_rows "$T"

echo
bench/scaling.sh "$bin"
