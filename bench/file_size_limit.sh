#!/usr/bin/env bash
# Runs --remove-all under a file-size limit that no rewrite fits: each file has to be named as one
# that cannot be replaced, and stay as it was, with no draft beside it.
# Usage: file_size_limit.sh FOLDER_OF_PROGRAMS
set -euo pipefail
shopt -s inherit_errexit
bin=$1

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir "$work/original"
"$bin/quilmar_generate" ordinary 4000 "$work/original/Generated.vbp"
cp -r "$work/original" "$work/copy"

fail() {
  echo "FAILED: $1" >&2
  exit 1
}

# 16 KiB hold the settings file, but none of the generated files.
status=0
(ulimit -f 16 && exec "$bin/quilmar_bench" --remove-all "$work/copy/Generated.vbp") \
  >"$work/out.txt" 2>"$work/messages.txt" || status=$?
((status == 0)) || fail "quilmar_bench ended with status $status: $(tail -n 1 "$work/messages.txt")"
last=$(tail -n 1 "$work/out.txt")
[[ $last =~ ^files=0\ removed=0\ left=[1-9] ]] || fail "the last line is \"$last\""
files=$(find "$work/original" -name '*.bas' | wc -l)
told=$(grep -c '^Cannot replace ' "$work/messages.txt")
((told == files)) || fail "$told of $files files were named as not replaced"
grep -q '^File too large$' "$work/messages.txt" || fail "the reason is not given"
diff -r "$work/original" "$work/copy" || fail "the copy has changed"
echo "$last"
