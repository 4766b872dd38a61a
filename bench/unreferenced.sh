#!/usr/bin/env bash
# Checks that --unreferenced writes every category's Unreferenced list, not only what removal offers:
# a parameter that its routine's body never names stands there too.
# Usage: unreferenced.sh FOLDER_OF_PROGRAMS
set -euo pipefail
shopt -s inherit_errexit
bin=$1

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
printf '%s\r\n' 'Type=Exe' 'Module=Start; Start.bas' 'Startup="Sub Main"' 'Name="Sample"' \
  >"$work/Sample.vbp"
printf '%s\r\n' 'Attribute VB_Name = "Start"' 'Dim spare As Long' 'Dim box As Collection' \
  'Sub Main()' '  Work 1' 'End Sub' 'Sub Work(ByVal n As Long)' 'End Sub' >"$work/Start.bas"

"$bin/quilmar_bench" --unreferenced "$work/listed.tsv" "$work/Sample.vbp" >/dev/null
expected="$work/Start.bas	2	*	spare
$work/Start.bas	3	*	box
$work/Start.bas	3	V	box
$work/Start.bas	7	P	n"
actual=$(sort -t$'\t' -k3,3 -k2,2n "$work/listed.tsv")
if [[ $actual != "$(sort -t$'\t' -k3,3 -k2,2n <<<"$expected")" ]]; then
  printf 'FAILED: --unreferenced wrote\n%s\ninstead of\n%s\n' "$actual" "$expected" >&2
  exit 1
fi
