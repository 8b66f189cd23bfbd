#!/usr/bin/env bash
# What a test run left behind outside the project's folder, which holds the build folders:
# `leftovers.sh before LIST` notes what is in $HOME and the system's temporary folder,
# `leftovers.sh after LIST` names every file or folder that has come since and exits 1 when there
# is one. Paths that match one of the blank-separated globs of ZARDI_LEFTOVERS_IGNORE (say the
# working files of a machine's own job runner) do not count.
set -euo pipefail
mode=${1:?before or after}
list=${2:?the list file}
places=("${HOME:?}" /tmp)
# The project's folder holds every build folder: what is written there is the run's own.
root=$(cd "$(dirname "$0")/.." && pwd)

listing() {
  # find fails on a file that goes while it reads the folder (another program's temporary): the
  # list is of what stayed, so that is no fault of the run.
  { find "${places[@]}" -xdev \( -path "$root" -prune \) -o -print 2>/dev/null || true; } |
    LC_ALL=C sort
}

case $mode in
  before)
    mkdir -p "$(dirname "$list")"
    listing > "$list"
    ;;
  after)
    # The X servers' shared socket folder, which the system itself keeps (and the first display
    # of a fresh machine makes); the sockets in it still count.
    read -r -a ignore <<< "/tmp/.X11-unix ${ZARDI_LEFTOVERS_IGNORE:-}"
    new=()
    while IFS= read -r path; do
      for glob in "${ignore[@]}"; do
        # shellcheck disable=SC2053
        [[ $path == $glob ]] && continue 2
      done
      new+=("$path")
    done < <(LC_ALL=C comm -13 "$list" <(listing))
    # A leftover stays: what another program on the machine has open for a moment (a compiler's
    # temporary) is gone a little later and does not count.
    if [ ${#new[@]} -gt 0 ]; then
      sleep 3
      kept=()
      for path in "${new[@]}"; do [ -e "$path" ] || [ -L "$path" ] && kept+=("$path"); done
      new=("${kept[@]}")
    fi
    if [ ${#new[@]} -gt 0 ]; then
      echo "leftovers: the test run left ${#new[@]} path(s) outside the build folder:"
      printf '  %s\n' "${new[@]:0:40}"
      exit 1
    fi
    echo "leftovers: nothing left in $HOME or /tmp"
    ;;
  *)
    echo "leftovers.sh: before or after, not $mode" >&2
    exit 2
    ;;
esac
