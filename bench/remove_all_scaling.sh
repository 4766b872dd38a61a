#!/usr/bin/env bash
# Compares the processor time of --remove-all on generated projects of two sizes, in which every file
# has something to remove: four times the files may take no more than eight times the time.
# Usage: remove_all_scaling.sh FOLDER_OF_PROGRAMS [SMALL_FILES RUNS]
set -euo pipefail
shopt -s inherit_errexit
export LC_ALL=C
bin=$1 small=${2:-250} runs=${3:-5}
large=$((4 * small))

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

fail() {
  echo "FAILED: $1" >&2
  exit 1
}

# The median time in user mode over the runs, in milliseconds. The system's own time to make and
# delete so many files in one folder does not count, nor does a busy machine as much. The system
# tells user time from its own by sampling, so that a run that spends most of its time in the
# system may be given far less user time than it took: the least of the runs would be such a one.
milliseconds() {
  local files=$1 times=() run TIMEFORMAT=%U seconds last
  mkdir "$work/$files"
  "$bin/quilmar_generate" many-modules $((100 * files)) "$work/$files/Generated.vbp"
  for ((run = 0; run < runs; ++run)); do
    rm -rf "$work/copy"
    cp -r "$work/$files" "$work/copy"
    seconds=$({ time "$bin/quilmar_bench" --remove-all "$work/copy/Generated.vbp" \
      >"$work/out.txt" 2>/dev/null; } 2>&1)
    last=$(tail -n 1 "$work/out.txt")
    [[ $last == "files=$files removed=$files left=0" ]] || fail "$files files gave \"$last\""
    times+=("$(awk -v s="$seconds" 'BEGIN { printf "%d", s * 1000 }')")
  done
  printf '%s\n' "${times[@]}" | sort -n | sed -n "$(((runs + 1) / 2))p"
}

at_small=$(milliseconds "$small")
at_large=$(milliseconds "$large")
echo "$small files: $at_small ms, $large files: $at_large ms"
((at_large <= 8 * at_small)) || fail "that grows faster than the number of files"
