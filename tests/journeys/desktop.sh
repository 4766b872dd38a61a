# shellcheck shell=bash
# A private desktop with the real program on it, and the hands and eyes of its user.
#
# Keys reach a window in the order in which they were pressed, however busy it is. So a journey has
# to wait only where the order is open: for another window, after a click, and after the access key
# of a button, which acts a moment later.

# In seconds, for any one thing. Only a journey that fails waits this long.
readonly patience=60

scratch=$(mktemp -d)
scratch=$(realpath "$scratch")
readonly scratch
readonly program_folder=$scratch/program
readonly home=$scratch/home
readonly edited=$scratch/edited.txt

current_step="Setting up"
helpers=()
program_pid=
# The window that has the keyboard, as last waited for.
window=

step() {
  current_step=$1
  echo "- $1"
}

fail() {
  echo "FAILED: $1" >&2
  exit 1
}

describe_failure() {
  echo "The journey ended in the step \"$current_step\"."
  if ((${#helpers[@]} > 0)); then
    for each in $(program_windows); do
      echo "Open window: $(xdotool getwindowname "$each")"
    done
  fi
  tail --verbose --lines=60 "$scratch"/*.log
}

clean_up() {
  local status=$?
  set +e
  ((status == 0)) || describe_failure >&2
  [[ -z $program_pid ]] || kill -KILL "$program_pid" 2>/dev/null
  kill "${helpers[@]}" 2>/dev/null
  wait 2>/dev/null
  rm -rf "$scratch"
}
trap clean_up EXIT
trap 'exit 1' HUP INT TERM

# check <what should hold> <command>...
check() {
  "${@:2}" || fail "expected that $1"
}

# wait_until <what should come to hold> <command>...
wait_until() {
  local deadline=$((SECONDS + patience))
  until "${@:2}" 2>/dev/null; do
    [[ -z $program_pid ]] || program_runs || fail "the program ended before $1"
    ((SECONDS < deadline)) || fail "waited $patience seconds in vain until $1"
    sleep 0.05
  done
}

# Nothing of the developer's own desktop may show through, least of all a real printer.
leave_own_desktop() {
  unset "${!QT_@}" "${!XDG_@}" "${!LC_@}" DISPLAY WAYLAND_DISPLAY DESKTOP_SESSION SESSION_MANAGER \
    XAUTHORITY XMODIFIERS
  mkdir -m 700 "$home" "$scratch/runtime" "$scratch/tmp"
  export HOME=$home XDG_RUNTIME_DIR=$scratch/runtime TMPDIR=$scratch/tmp LANG=C.UTF-8
  export CUPS_SERVER=$scratch/nothing
  export DBUS_SESSION_BUS_ADDRESS=unix:path=$scratch/nothing
  export DBUS_SYSTEM_BUS_ADDRESS=unix:path=$scratch/nothing
  cd "$home" || exit
}

start_desktop() {
  leave_own_desktop
  # A server that resets when its last client goes would turn the next one away. Nor may a key
  # repeat because the machine was too busy to let go of it.
  Xvfb -displayfd 3 -screen 0 1280x720x24 -nolisten tcp -noreset -r \
    3>"$scratch/display" &>"$scratch/xvfb.log" &
  helpers+=($!)
  wait_until "the display is up" grep -q . "$scratch/display"
  DISPLAY=:$(<"$scratch/display")
  export DISPLAY

  openbox --sm-disable --startup "touch '$scratch/managed'" &>"$scratch/openbox.log" &
  helpers+=($!)
  wait_until "the window manager is up" test -e "$scratch/managed"
}

# install_program <program> <settings file>: with an editor that only notes what it was to open.
install_program() {
  mkdir "$program_folder"
  cp "$1" "$program_folder/quilmar"
  printf '#!/bin/sh\necho "$@" >>"%s"\n' "$edited" >"$scratch/editor"
  chmod +x "$scratch/editor"
  sed "/^\[Startup\]/a DefaultTextEditor=$scratch/editor\r" "$2" >"$program_folder/Quilmar.ini"
}

start_program() {
  "$program_folder/quilmar" "$@" &>>"$scratch/quilmar.log" &
  program_pid=$!
  window=
}

program_runs() { kill -0 "$program_pid" 2>/dev/null; }

program_has_ended() { ! kill -0 "$1"; }

wait_for_exit() {
  local pid=$program_pid status=0
  program_pid=
  wait_until "the program has ended" program_has_ended "$pid"
  wait "$pid" || status=$?
  check "the program ends with status 0, not $status" test "$status" -eq 0
}

program_windows() { xdotool search --onlyvisible --class quilmar 2>/dev/null; }

window_count_is() { [[ $(program_windows | wc -l) -eq $1 ]]; }

# has_keyboard <title> [window to pass over]. Until the window manager says so too, the frame of a
# dialog that has just been closed may still be there to catch a click.
has_keyboard() {
  local focused
  focused=$(xdotool getwindowfocus) && [[ $focused != "${2:-}" ]] &&
    [[ $(xdotool getactivewindow) == "$focused" ]] &&
    [[ $(xdotool getwindowname "$focused") == "$1" ]] && window=$focused
}

# wait_for_window <title>
wait_for_window() { wait_until "\"$1\" has the keyboard" has_keyboard "$1"; }

window_size() { xdotool getwindowgeometry "$window" | sed -n 's/.*Geometry: //p'; }

size_is() { [[ $(window_size) == "$1" ]]; }

size_is_not() { ! size_is "$1"; }

press() { xdotool key "$@"; }

# click <x> <y> [button], counted from the corner of the window's inside.
click() { xdotool mousemove --window "$window" "$1" "$2" click "${3:-1}"; }

# answer <what the box says> <key>. Boxes all have one title: this waits for any but the last.
answer() {
  wait_until "the box \"$1\" has the keyboard" has_keyboard Quilmar "$window"
  press "$2"
}
