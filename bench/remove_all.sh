#!/usr/bin/env bash
# Runs --remove-all on a copy of a project folder and checks its count against what changed.
# Usage: remove_all.sh FOLDER_OF_PROGRAMS PROJECT_FOLDER PROJECT_FILE_NAME
set -euo pipefail
shopt -s inherit_errexit
bin=$1 original=$2 name=$3

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cp -r "$original" "$work/copy"

fail() {
  echo "FAILED: $1" >&2
  exit 1
}

last=$("$bin/quilmar_bench" --unreferenced "$work/listed.tsv" --remove-all "$work/copy/$name" |
  tail -n 1)
[[ $last =~ ^files=([0-9]+)\ removed=([0-9]+)\ left=([0-9]+)$ ]] || fail "the last line is \"$last\""
files=${BASH_REMATCH[1]} removed=${BASH_REMATCH[2]} left=${BASH_REMATCH[3]}

changed=$({ diff -rq "$original" "$work/copy" || true; } | wc -l)
# The rows of the categories that removal offers: routines, constants, external functions, UDTs
# and labels.
listed=$(awk -F'\t' '$3 ~ /^[#K!T:]$/' "$work/listed.tsv" | wc -l)
((files == changed)) || fail "$files files counted, but $changed changed"
((removed > 0 && removed + left == listed)) ||
  fail "$removed removed and $left left, but $listed were listed"
# No backups, copies of the old versions or drafts.
diff <(cd "$original" && find . | sort) <(cd "$work/copy" && find . | sort) ||
  fail "the copy holds other files than the original"
echo "$last"
