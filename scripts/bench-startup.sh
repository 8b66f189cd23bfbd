#!/usr/bin/env bash
# Start-up to the first shown main window, with a full 48-match season remembered, against a bare
# Qt window started the same way (offscreen, a fresh folder). Prints the medians of several runs
# and the goal line "goal startup RATIO 1.5". Two more yardsticks are printed beside it, not
# judged: the bare window with one label (what Qt's fonts cost) and with as many plain Qt widgets
# as the main window shows at start (what the window costs in Qt alone).
set -euo pipefail
build=$(cd "${1:?bench build folder}" && pwd)
runs=${2:-21}
program="$build/src/app/zardi-ticket"
bare="$build/bench/bare_window"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
"$build/bench/write_full_season" "$work/season.kom"
printf '%s' "$work/season.kom" > "$work/tools.dat"
export QT_QPA_PLATFORM=offscreen ZARDI_TICKET_SETTINGS="$work/settings.ini" XDG_RUNTIME_DIR="$work"
cd "$work"

# One start, in microseconds (bash's own clock: no process of its own to time it).
start_us() {
  local start=${EPOCHREALTIME/[.,]/}
  "$@" > /dev/null 2>&1
  local end=${EPOCHREALTIME/[.,]/}
  echo $((end - start))
}

median() { sort -n | sed -n "$(((runs + 1) / 2))p"; }

# The programs take turns, so that whatever else the machine does falls on all alike.
bare_times=() label_times=() widget_times=() our_times=()
for _ in $(seq "$runs"); do
  bare_times+=("$(start_us "$bare")")
  label_times+=("$(start_us "$bare" --label)")
  widget_times+=("$(start_us "$bare" --widgets)")
  our_times+=("$(ZARDI_TICKET_STARTUP_PROBE=1 start_us "$program")")
done
b=$(printf '%s\n' "${bare_times[@]}" | median)
l=$(printf '%s\n' "${label_times[@]}" | median)
w=$(printf '%s\n' "${widget_times[@]}" | median)
o=$(printf '%s\n' "${our_times[@]}" | median)
ratio() { awk -v a="$1" -v b="$b" 'BEGIN { printf "%.2f", a / b }'; }
printf 'startup (medians of %s runs, microseconds, ratio to the bare window):\n' "$runs"
printf '  bare Qt window               %6s\n' "$b"
printf '  with one label               %6s  %s\n' "$l" "$(ratio "$l")"
printf '  with the same plain widgets  %6s  %s\n' "$w" "$(ratio "$w")"
printf '  zardi-ticket, 48 matches     %6s  %s\n' "$o" "$(ratio "$o")"
printf 'goal startup %s 1.5\n' "$(ratio "$o")"
