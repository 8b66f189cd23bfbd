#!/usr/bin/env bash
# The window program against the demo site: the site's pages from tests/data/site served on a
# free port of 127.0.0.1, a settings file naming it, and the program started in an empty folder
# of its own (as on a first run). Arguments go to zardi-ticket (`script --qt FILE.scn`, say);
# DEMO_SITE_OPTIONS go to the demo site (`--delay-ms 1500`, `--fail ClubBase`). The site stops
# when the program ends.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
build="$root/${BUILD:-build}"
work="$(mktemp -d)"
site=""
cleanup() {
  if [ -n "$site" ]; then kill "$site" 2>/dev/null || true; wait "$site" 2>/dev/null || true; fi
  rm -rf "$work"
}
trap cleanup EXIT

# shellcheck disable=SC2086  # the options are words on purpose
"$build/tools/demo_site/zardi-demo-site" --pages "$root/tests/data/site" --port-file "$work/port" \
  --quiet ${DEMO_SITE_OPTIONS:-} &
site=$!
for _ in $(seq 100); do
  [ -s "$work/port" ] && break
  sleep 0.05
done
if [ ! -s "$work/port" ]; then
  echo "demo: the demo site did not start" >&2
  exit 1
fi
address="http://127.0.0.1:$(cat "$work/port")"
printf '[site]\naddress=%s\ntimeout=10\n' "$address" >"$work/zardi-ticket.ini"
echo "demo: the game site is at $address"
echo "demo: press OK in the team dialog, then «Собрать данные», type 733 and press OK"

# Files named on the command line are found from where the demo was started.
args=()
for a in "$@"; do
  if [ -e "$a" ]; then args+=("$(cd "$(dirname "$a")" && pwd)/$(basename "$a")"); else args+=("$a"); fi
done
mkdir "$work/run"
cd "$work/run"
ZARDI_TICKET_SETTINGS="$work/zardi-ticket.ini" "$build/src/app/zardi-ticket" ${args[@]+"${args[@]}"}
