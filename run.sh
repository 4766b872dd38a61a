#!/usr/bin/env bash
# Builds Quilmar and starts it, installing what is missing first.
# Usage: ./run.sh [project, group or source files]
set -euo pipefail
root=$(dirname "$(readlink -f "${BASH_SOURCE[0]}")")

needs=(program)
if [[ -z ${DISPLAY:-} && -z ${QT_QPA_PLATFORM:-} ]]; then
  if [[ -z ${WAYLAND_DISPLAY:-} ]]; then
    echo "Quilmar needs a display for its window, and there is none: DISPLAY is not set." >&2
    echo "Start it from a desktop session, or through 'ssh -X'." >&2
    exit 1
  fi
  needs+=(wayland)
  export QT_QPA_PLATFORM=wayland
fi
"$root/scripts/install-packages.sh" "${needs[@]}"

# In a subshell, so that relative paths among the arguments keep their meaning.
(
  cd "$root"
  cmake --preset release --log-level=WARNING >/dev/null
  cmake --build --preset release --target quilmar
)
exec "$root/build/release/bin/quilmar" "$@"
