#!/usr/bin/env bash
# A user's first day with the real program: the example project is analysed, reported on and rid of
# a dead routine, and the next start finds everything as it was left.
# Usage: wizard_to_restart.sh <the quilmar program>
set -euo pipefail
program=$(realpath "$1")
root=$(realpath "$(dirname "${BASH_SOURCE[0]}")/../..")
# shellcheck source=tests/journeys/desktop.sh
source "$root/tests/journeys/desktop.sh"

readonly browser="Quilmar - [Report Setup]"
readonly project=$home/examples/Library.vbp
readonly module=$home/examples/Library/modMain.bas
readonly original=$root/examples/Library/modMain.bas
readonly report=$program_folder/QLRtmp00.txt
readonly pdf=$home/Report.pdf
readonly trash=$home/.local/share/Trash/files

# The wizard's page with the files drops down the File menu.
close_file_menu() {
  wait_until "the File menu drops down" window_count_is 2
  press Escape Escape
  wait_until "the File menu closes" window_count_is 1
}

# Next, and then Go, which is the same button.
run_analysis() {
  click 355 208
  click 355 208
  wait_for_window "$browser"
}

show_unreferenced_routines() {
  press alt+s r Return
  click 41 130 # Unreferenced
}

open_report_settings() {
  click 16 33 # The toolbar's button
  wait_for_window "Current Report Settings"
}

write_text_report() {
  local full_size
  rm -f "$edited"
  open_report_settings
  full_size=$(window_size)
  press alt+t
  wait_until "the choices for pages are folded away" size_is_not "$full_size"
  press alt+o
  wait_until "the editor is given the report" grep -qxF "$report" "$edited"
  wait_for_window "$browser"
}

# The names that the cross-reference on standard input has entries for, in one line.
entries() { sed -nE 's/^\f? *(\w+) +[0-9]{4} +\(.*/\1/p' | paste -sd ' '; }

check_entries() {
  local listed
  listed=$(entries)
  check "the report lists \"$1\", not \"$listed\"" test "$listed" = "$1"
}

pdf_is_complete() { tail --lines=1 "$pdf" | grep -q '%%EOF'; }

leave_program() {
  press alt+f x
  wait_for_window Quilmar
  press alt+x
  wait_for_exit
}

start_desktop
install_program "$program" "$root/data/Quilmar.ini"
cp -r "$root/examples" "$home"

step "Choose the intensive level in the wizard"
start_program "$project"
wait_for_window Quilmar
click 152 144 # Intensive
click 355 208 # Next
click 355 208
close_file_menu

step "Run the analysis"
run_analysis

step "Write a text report of all data elements"
write_text_report
check "the report holds the source" grep -qF 'Public Sub WriteLog(ByVal Message' "$report"
check "the report finds WriteLog in three files" \
  grep -qE '^WriteLog +0003 \(MODMAIN.BAS:.*\(MODCATALOGUE.BAS:.*\(FRMDESK.FRM:' "$report"

step "Preview the unreferenced routines"
show_unreferenced_routines
open_report_settings
press alt+o
wait_for_window "Report Preview"

step "Print the preview to a PDF file"
press alt+d
wait_for_window "Print to PDF File"
press Return
wait_until "the PDF file is complete" pdf_is_complete
pdftotext -layout "$pdf" - | check_entries "CountByAuthor PadLeft Renew"
wait_for_window "Report Preview"
press alt+x
wait_for_window "$browser"

step "Remove PadLeft from its file, with a backup"
click 60 200 # The second entry of the list
click 60 200 3
wait_until "the pop-up menu opens" window_count_is 2
press f
answer "Remove ...?" y
answer "Backup ...?" y
answer "File Replaced" Return
answer "Open file for inspection?" y
wait_until "the editor is given the module" grep -qxF "$module" "$edited"
wait_for_window "$browser"
check "the module lacks PadLeft and nothing else" \
  cmp "$module" <(sed '/^Private Function PadLeft/,/^End Function/d' "$original")
check "the backup is the old module" cmp "$module.000" "$original"
check "the trash holds the old module" cmp "$trash/modMain.bas.before-removal" "$original"

step "Resize the browser and leave"
xdotool windowsize "$window" 900 560
wait_until "the browser has its new size" size_is 900x560
leave_program

step "Start again"
start_program "$project"
wait_for_window Quilmar
press space space
close_file_menu
run_analysis
check "the browser has kept its size" size_is 900x560

# Only the intensive level offers Unreferenced, so that has been kept too.
step "Report the routines that are still unreferenced, and leave"
show_unreferenced_routines
write_text_report
check_entries "CountByAuthor Renew" <"$report"
leave_program
check "no temporary file is left behind" test -z "$(ls -A "$TMPDIR")"
