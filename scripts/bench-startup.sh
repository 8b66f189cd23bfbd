#!/usr/bin/env bash
# Start-up to the first shown main window, with a full 48-match season remembered, against a bare
# Qt window started the same way (offscreen, a fresh folder). Prints the medians of several runs
# and the goal line "goal startup RATIO 1.5".
set -euo pipefail
build=$(cd "${1:?bench build folder}" && pwd)
runs=${2:-15}
program="$build/src/app/zardi-ticket"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
"$build/bench/write_full_season" "$work/season.kom"
printf '%s' "$work/season.kom" > "$work/tools.dat"
export QT_QPA_PLATFORM=offscreen ZARDI_TICKET_SETTINGS="$work/settings.ini" XDG_RUNTIME_DIR="$work"

# One start, in microseconds.
start_us() {
  local start end
  start=$(date +%s%N)
  (cd "$work" && "$@" > /dev/null 2>&1)
  end=$(date +%s%N)
  echo $(((end - start) / 1000))
}

median() { sort -n | sed -n "$(((runs + 1) / 2))p"; }

# The two programs take turns, so that whatever else the machine does falls on both alike.
bare_times=()
our_times=()
for _ in $(seq "$runs"); do
  bare_times+=("$(start_us "$build/bench/bare_window")")
  our_times+=("$(ZARDI_TICKET_STARTUP_PROBE=1 start_us "$program")")
done
bare=$(printf '%s\n' "${bare_times[@]}" | median)
ours=$(printf '%s\n' "${our_times[@]}" | median)
printf 'startup: bare Qt window %s us, zardi-ticket with 48 matches %s us (medians of %s runs)\n' \
  "$bare" "$ours" "$runs"
awk -v a="$ours" -v b="$bare" 'BEGIN { printf "goal startup %.2f 1.5\n", a / b }'
