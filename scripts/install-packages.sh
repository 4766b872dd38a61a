#!/usr/bin/env bash
# Installs the Debian packages that the named jobs need, as far as they are missing.
# Usage: install-packages.sh {program|wayland|tests|bench|fuzz|format|tidy}...
set -euo pipefail

packages_for() {
  case $1 in
    program) echo g++ cmake ninja-build qt6-base-dev qt6-qpa-plugins fonts-liberation ;;
    wayland) echo qt6-wayland ;;
    tests) echo libgtest-dev libgmock-dev xvfb xauth openbox xdotool poppler-utils fonts-dejavu-core fonts-dejavu-extra ;;
    bench) echo universal-ctags time xvfb xauth openbox ;;
    fuzz) echo clang libclang-rt-dev ;;
    format) echo clang-format ;;
    tidy) echo clang clang-tidy ;;
    *) echo "install-packages.sh: unknown job '$1'" >&2; return 2 ;;
  esac
}

is_installed() {
  [[ $(dpkg-query --show --showformat='${db:Status-Status}\n' "$1" 2>/dev/null) =~ (^|$'\n')installed ]]
}

wanted=$(for job in "$@"; do packages_for "$job" || exit; done)

if ! command -v apt-get >/dev/null; then
  echo "This system has no apt-get. Going on in the hope that it has the likes of:" $wanted >&2
  exit 0
fi

missing=()
for package in $wanted; do
  is_installed "$package" || missing+=("$package")
done
((${#missing[@]} > 0)) || exit 0

as_root=()
if ((EUID != 0)); then
  if ! command -v sudo >/dev/null; then
    echo "Please have these packages installed, then try again: ${missing[*]}" >&2
    exit 1
  fi
  as_root=(sudo)
fi

echo "Installing ${missing[*]}"
apt=("${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get -qq -o DPkg::Lock::Timeout=300)
# One unreachable source should not stop an installation that does not need it.
"${apt[@]}" update || true
"${apt[@]}" install --yes --no-install-recommends "${missing[@]}"
