#!/usr/bin/env bash
# The command line's start: `zardi-ticket forecast` of a full 48-match season against the same
# command in a program built without Qt (bench/cli_without_qt), taking turns. Prints the
# medians of several runs and the goal line "goal cli-forecast RATIO 1.3".
set -euo pipefail
source "$(dirname "$0")/bench-timing.sh"
build=$(cd "${1:?bench build folder}" && pwd)
runs=${2:-41}
program="$build/src/app/zardi-ticket"
bare="$build/bench/cli_without_qt"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
"$build/bench/write_full_season" "$work/season.kom"
cd "$work"

# Both print the same forecasts, or the comparison means nothing; a program that fails ends the
# benchmark (set -e), and one that prints nothing has timed nothing worth comparing.
"$program" forecast season.kom >ours.txt
"$bare" forecast season.kom >bare.txt
if [ ! -s ours.txt ] || [ ! -s bare.txt ]; then
  echo "zardi-ticket or cli_without_qt printed no forecast" >&2
  exit 1
fi
if ! cmp -s ours.txt bare.txt; then
  echo "zardi-ticket and cli_without_qt print different forecasts" >&2
  exit 1
fi
bare_times=() our_times=()
for _ in $(seq "$runs"); do
  bare_times+=("$(run_us "$bare" forecast season.kom)")
  our_times+=("$(run_us "$program" forecast season.kom)")
done
b=$(printf '%s\n' "${bare_times[@]}" | median)
o=$(printf '%s\n' "${our_times[@]}" | median)
ratio=$(ratio "$o" "$b")
spread() { printf '%s\n' "$@" | sort -n | sed -n "1p;\$p" | paste -sd- -; }
printf 'cli-forecast (medians of %s runs, microseconds; fastest-slowest):\n' "$runs"
printf '  built without Qt              %6s  (%s)\n' "$b" "$(spread "${bare_times[@]}")"
printf '  zardi-ticket forecast         %6s  (%s)  %s\n' "$o" "$(spread "${our_times[@]}")" "$ratio"
printf 'goal cli-forecast %s 1.3\n' "$ratio"
