#!/usr/bin/env bash
# Start-up to the first shown main window, with a full 48-match season remembered, against two
# yardsticks started the same way (offscreen, a fresh folder), taking turns:
#   goal startup-widgets  the program ÷ the same window with the main window's widgets built in
#                         plain Qt as the program builds them (bench/bare_window.cpp --widgets):
#                         the start-up goal, what the program's own machinery costs;
#   goal startup          the program ÷ a bare Qt window, which plain Qt building those widgets
#                         already takes to 1.37-1.47: its limit of 1.6 leaves the program's share.
# The second compares like with like only if both build the same widgets: each is run once with
# bench's widget census preloaded, both counts are printed, and the benchmark fails when the
# census (classes and numbers) differs. The window with one label is timed beside them, not
# judged: it is what Qt's fonts cost before any text can appear.
set -euo pipefail
source "$(dirname "$0")/bench-timing.sh"
build=$(cd "${1:?bench build folder}" && pwd)
runs=${2:-31}
program="$build/src/app/zardi-ticket"
bare="$build/bench/bare_window"
census="$build/bench/libwidget_census.so"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
"$build/bench/write_full_season" "$work/season.kom"
printf '%s' "$work/season.kom" > "$work/tools.dat"
export QT_QPA_PLATFORM=offscreen ZARDI_TICKET_SETTINGS="$work/settings.ini" XDG_RUNTIME_DIR="$work"
export ZARDI_TICKET_STARTUP_PROBE=1
cd "$work"

# The widgets each builds by the time its event loop ends, one "COUNT CLASS" line a class.
count_widgets() {
  local out=$1
  shift
  ZARDI_WIDGET_CENSUS="$out" LD_PRELOAD="$census" "$@" > /dev/null 2>&1
  if [ ! -s "$out" ]; then
    echo "startup: no widget census from $*" >&2
    exit 1
  fi
}
count_widgets "$work/program.census" "$program"
count_widgets "$work/yardstick.census" "$bare" --widgets
total() { sed -n 's/^total //p' "$1"; }
printf 'widgets built: zardi-ticket %s, the yardstick %s\n' \
  "$(total "$work/program.census")" "$(total "$work/yardstick.census")"
if ! cmp -s "$work/program.census" "$work/yardstick.census"; then
  echo "startup: the yardstick does not build the program's widgets (program | yardstick):" >&2
  paste "$work/program.census" "$work/yardstick.census" >&2
  echo "FAILED: bench/bare_window.cpp --widgets must build what the main window builds" >&2
  exit 1
fi

# The programs take turns, so that whatever else the machine does falls on all alike.
bare_times=() label_times=() widget_times=() our_times=()
for _ in $(seq "$runs"); do
  bare_times+=("$(run_us "$bare")")
  label_times+=("$(run_us "$bare" --label)")
  widget_times+=("$(run_us "$bare" --widgets)")
  our_times+=("$(run_us "$program")")
done
b=$(printf '%s\n' "${bare_times[@]}" | median)
l=$(printf '%s\n' "${label_times[@]}" | median)
w=$(printf '%s\n' "${widget_times[@]}" | median)
o=$(printf '%s\n' "${our_times[@]}" | median)
printf 'startup (medians of %s runs, microseconds, ratio to the bare window):\n' "$runs"
printf '  bare Qt window                   %6s\n' "$b"
printf '  with one label                   %6s  %s\n' "$l" "$(ratio "$l" "$b")"
printf '  with the main window'"'"'s widgets   %6s  %s\n' "$w" "$(ratio "$w" "$b")"
printf '  zardi-ticket, 48 matches         %6s  %s  (%s of the widgets yardstick)\n' \
  "$o" "$(ratio "$o" "$b")" "$(ratio "$o" "$w")"
printf 'goal startup %s 1.6\n' "$(ratio "$o" "$b")"
printf 'goal startup-widgets %s 1.1\n' "$(ratio "$o" "$w")"
