#!/usr/bin/env bash
# Runs the window scenarios of tests/ui/ through the Win32 controls under Wine, several programs at
# a time on one virtual display and one prefix, as `make windows` does, round after round; one
# line a round with what failed and why, then the counts. Fails when any run failed.
#
#   scripts/windows-scenarios-together.sh BUILD_WINDOWS LINUX_ZARDI_DEMO_SITE [ROUNDS [SCENARIO...]]
#
# ROUNDS is 10 unless told; SCENARIOS_AT_ONCE (3 unless told) how many programs run at a time;
# without SCENARIO names, every scenario. What a failed run printed on its standard error is kept
# in BUILD_WINDOWS/window-together/logs. It works beside a running `make windows` of the same
# build: its prefix, its display and its folders are its own.
set -uo pipefail

build=$(cd "${1:?the Windows build folder}" && pwd)
demo_site=$(realpath -m "${2:?the Linux zardi-demo-site}")
rounds=${3:-10}
shift $(($# < 3 ? $# : 3))
root=$(cd "$(dirname "$0")/.." && pwd)
winexe="$build/src/app/zardi-ticket.exe"

scratch="$build/tmp-together"
# shellcheck source=wine-env.sh
source "$root/scripts/wine-env.sh"
# shellcheck source=windows-check-window.sh
source "$root/scripts/windows-check-window.sh"
prefix_ready

window_work="$build/window-together"
logs="$window_work/logs"
queues="$window_work/queues"
rm -rf "$window_work"
mkdir -p "$logs"
base_prefix=$WINEPREFIX
export WINEPREFIX="$build/wineprefix-together"

finish() {
  stop_sites
  wine_idle 10
  window_display_stop
  rm -rf "$scratch" "$WINEPREFIX"
}
trap finish EXIT

names=("$@")
if [ "${#names[@]}" -eq 0 ]; then
  for scenario in "$root"/tests/ui/*.scn; do names+=("$(basename "$scenario" .scn)"); done
fi

# A copy of the prefix made while its server is down, so that no other check's state is shared.
WINEPREFIX=$base_prefix wine_idle
rm -rf "$WINEPREFIX"
cp -a "$base_prefix" "$WINEPREFIX"
if ! window_display_start together; then
  echo "Xvfb did not start: $(head -c 300 "$logs/xvfb-together.log")"
  exit 1
fi
wine reg add 'HKCU\Software\Wine\X11 Driver' /v Managed /d N /f >/dev/null 2>&1

runs=0
failures=0
start=$(date +%s)
for round in $(seq "$rounds"); do
  round_start=$(date +%s)
  queue_scenarios "${names[@]}"
  scenarios_together
  failed_here=()
  for name in "${names[@]}"; do
    runs=$((runs + 1))
    [ -f "$queues/scenarios.verdicts/$name.ok" ] && continue
    failures=$((failures + 1))
    # The next round's run of it starts afresh: what this one said is kept.
    cp "$window_work/--win32/$name/errors.txt" "$logs/$name.round-$round.errors.txt" 2>/dev/null
    failed_here+=("$name: $(cat "$queues/scenarios.verdicts/$name.failed" 2>/dev/null ||
      echo "it did not end")")
  done
  echo "round $round: ${#names[@]} scenarios, ${#failed_here[@]} failed," \
    "$(($(date +%s) - round_start)) s"
  for line in "${failed_here[@]}"; do echo "  $line"; done
done
echo "together: $runs runs of ${#names[@]} scenarios, $scenarios_at_once at a time," \
  "$failures failed, $(($(date +%s) - start)) s"
[ "$failures" -eq 0 ]
