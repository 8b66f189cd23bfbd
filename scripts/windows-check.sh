#!/usr/bin/env bash
# Runs the Windows build under Wine: every GoogleTest suite it built, then command-line checks
# that hold the Windows zardi-ticket.exe against the Linux one, byte for byte, then the window
# program on a virtual display (scripts/windows-check-window.sh). Its last line is
# "windows: N passed, M failed" (the suites' cases and the checks), and it fails when M > 0.
#
#   scripts/windows-check.sh BUILD_WINDOWS LINUX_ZARDI_TICKET LINUX_ZARDI_DEMO_SITE
#
# What the Windows build has of its own (the WinHTTP page source, the settings file, the access
# code, the installer) is checked by scripts/windows-check-complete.sh, sourced at the end.
set -uo pipefail

build=$(cd "${1:?the Windows build folder}" && pwd)
linux=$(realpath "${2:?the Linux zardi-ticket}")
demo_site=$(realpath -m "${3:?the Linux zardi-demo-site}")
root=$(cd "$(dirname "$0")/.." && pwd)
winexe="$build/src/app/zardi-ticket.exe"

# The check's temporary files, Wine's server folder among them, go when it ends.
scratch="$build/tmp"
# shellcheck source=wine-env.sh
source "$root/scripts/wine-env.sh"

finish() {
  # The demo sites and the virtual display must not outlive a check that failed half-way or was
  # stopped: each stops only what it started.
  stop_sites
  declare -F stop_workers >/dev/null && stop_workers
  # The server of this prefix goes before the folder, its socket being in it, and before the
  # display, on which its programs may still draw.
  wine_idle
  declare -F window_display_stop >/dev/null && window_display_stop
  rm -rf "$scratch"
}
trap finish EXIT
prefix_ready

passed=0
failed=0
skipped=0
logs="$build/check-logs"
rm -rf "$logs"
mkdir -p "$logs"

# --- the GoogleTest suites
summary() {  # WORD LOG: the count of gtest's closing line "[  WORD  ] N tests"
  sed -n "s/^\[ *$1 *\] \([0-9][0-9]*\) tests\{0,1\}[.,].*/\1/p" "$2" | tail -n 1
}

# How many programs the check runs side by side where they are independent of each other.
jobs=${JOBS:-$(nproc)}
# at_most N PID...: waits until fewer than N of those processes run; the demo sites, which run as
# long as they are wanted, are not among them. wait_all: waits for the jobs started side by side
# (in $side_by_side), and for nothing else.
side_by_side=()
at_most() {
  local n=$1 pid live
  shift
  while :; do
    live=()
    for pid in "$@"; do kill -0 "$pid" 2>/dev/null && live+=("$pid"); done
    [ "${#live[@]}" -lt "$n" ] && return 0
    wait -n "${live[@]}" || true
  done
}
wait_all() {
  local pid
  for pid in "${side_by_side[@]}"; do wait "$pid" || true; done
  side_by_side=()
}

# start_suite SUITE.exe: the suite under Wine in its own folder, in the background; its log and
# exit code in $logs. count_suite SUITE.exe adds its cases to the counts once it has ended; one
# that was not built is a failure, not a suite less.
start_suite() {
  local suite=$1 name
  name=$(basename "$suite" .exe)
  [ -f "$suite" ] || return 0
  at_most "$jobs" "${side_by_side[@]}"
  (
    cd "$(dirname "$suite")" && timeout 900 wine "$suite" >"$logs/$name.log" 2>&1
    echo $? >"$logs/$name.rc"
  ) &
  suite_pid=$!
  side_by_side+=($!)
}
count_suite() {
  local suite=$1 name log rc p f s
  name=$(basename "$suite" .exe)
  log="$logs/$name.log"
  if [ ! -f "$suite" ]; then
    echo "$name: $suite was not built"
    failed=$((failed + 1))
    return
  fi
  rc=$(cat "$logs/$name.rc" 2>/dev/null || echo 1)
  p=$(summary PASSED "$log")
  f=$(summary FAILED "$log")
  s=$(summary SKIPPED "$log")
  p=${p:-0} f=${f:-0} s=${s:-0}
  if [ "$rc" -ne 0 ] && [ "$f" -eq 0 ]; then
    f=1  # it ended before it could say which case failed
    echo "$name: ended with exit code $rc, see $log"
  fi
  [ "$f" -gt 0 ] && grep -E '^\[  FAILED  \] [A-Za-z]' "$log" | sort -u
  echo "$name: $p passed, $f failed, $s skipped"
  passed=$((passed + p))
  failed=$((failed + f))
  skipped=$((skipped + s))
}

run_suite() {
  suite_pid=""
  start_suite "$1"
  [ -z "$suite_pid" ] || wait "$suite_pid" || true
  count_suite "$1"
}

# The suites know nothing of each other: side by side, then counted in their order.
mapfile -t suites < <(grep -v '^$' "$build/windows-suites.txt")
for suite in "${suites[@]}"; do start_suite "$suite"; done
wait_all
for suite in "${suites[@]}"; do count_suite "$suite"; done

# The window program's checks that take a display's input and focus go to workers of their own
# now, side by side with everything below (scripts/windows-check-window.sh).
# shellcheck source=windows-check-window.sh
source "$root/scripts/windows-check-window.sh"
start_workers

# --- the command line, against the Linux build
work="$build/cli-checks"
rm -rf "$work"
mkdir -p "$work"
cp "$root/tests/data/sample.kom" "$root/tests/data/season12.kom" "$work/"
cyrillic="Сезоны ЗАРДИ"
mkdir -p "$work/$cyrillic" "$work/Ωmega" "$work/data" "$work/linux" "$work/windows"
cp "$root/tests/data/sample.kom" "$work/$cyrillic/Спартак-Зарди 41.kom"
cp "$root/tests/data/season12.kom" "$work/Ωmega/сезон.kom"
cp "$root/tests/data/sample.kom" "$work/data/sample.kom"
head -c 71 /dev/zero >"$work/bad.kom"


# run SIDE SEPARATOR ARGS...: one program in the check folder, under a locale whose decimal
# separator is SEPARATOR (comma or point) on both sides; what it printed lands in
# $work/SIDE.out, SIDE.err and SIDE.rc. Wine reads a UTF-8 command line only under a locale the
# system has (C.UTF-8), which is a point locale for Windows.
run() {
  local side=$1 separator=$2 locale
  shift 2
  case $side/$separator in
    linux/comma | windows/comma) locale=ru_RU.UTF-8 ;;
    linux/point) locale=en_US.UTF-8 ;;
    windows/point) locale=C.UTF-8 ;;
  esac
  if [ "$side" = linux ]; then
    (cd "$work" && LC_ALL=$locale "$linux" "$@") >"$work/$side.out" 2>"$work/$side.err"
  else
    (cd "$work" && LC_ALL=$locale wine "$winexe" "$@") >"$work/$side.out" 2>"$work/$side.err"
  fi
  echo $? >"$work/$side.rc"
}

ok() {
  passed=$((passed + 1))
  echo "ok   $1"
}
fail() {
  failed=$((failed + 1))
  echo "FAIL $1: $2"
}

# The two files hold the same bytes; else a line on what differs.
differs() {
  if [ ! -f "$1" ]; then echo "$1 was not written"; return 0; fi
  if [ ! -f "$2" ]; then echo "$2 was not written"; return 0; fi
  cmp "$1" "$2" >/dev/null 2>&1 && return 1
  cmp "$1" "$2" 2>&1 | head -n 1
  return 0
}

# compared NAME: the runs of the two programs that wrote $work/linux.* and $work/windows.* printed
# the same bytes on standard output and error and ended with the same exit code.
compared() {
  local name=$1 why
  if why=$(differs "$work/linux.out" "$work/windows.out"); then
    fail "$name" "output: $why: $(head -c 300 "$work/linux.out") | $(head -c 300 "$work/windows.out") (Windows: exit $(cat "$work/windows.rc"), $(head -c 300 "$work/windows.err"))"
  elif why=$(differs "$work/linux.err" "$work/windows.err"); then
    fail "$name" "errors: $(head -c 300 "$work/linux.err") | $(head -c 300 "$work/windows.err")"
  elif why=$(differs "$work/linux.rc" "$work/windows.rc"); then
    fail "$name" "exit code $(cat "$work/linux.rc") on Linux, $(cat "$work/windows.rc") on Windows"
  else ok "$name"; fi
}

# same NAME SEPARATOR LINUX_ARGS... [-- WINDOWS_ARGS...]: both programs print the same bytes on
# standard output and error and end with the same exit code. Without WINDOWS_ARGS both get the
# same arguments.
same() {
  local name=$1 separator=$2 l=() w=() seen=0 why
  shift 2
  for a in "$@"; do
    if [ "$a" = -- ] && [ $seen -eq 0 ]; then seen=1; continue; fi
    if [ $seen -eq 0 ]; then l+=("$a"); else w+=("$a"); fi
  done
  [ $seen -eq 1 ] || w=("${l[@]}")
  run linux "$separator" "${l[@]}"
  run windows "$separator" "${w[@]}"
  compared "$name"
}

# written NAME SEPARATOR LINUX_FILE WINDOWS_FILE LINUX_ARGS... -- WINDOWS_ARGS...: both programs
# succeed silently and write the same bytes.
written() {
  local name=$1 separator=$2 lfile=$3 wfile=$4 why
  shift 4
  rm -f "$lfile" "$wfile"
  same "$name: what it prints" "$separator" "$@"
  if why=$(differs "$lfile" "$wfile"); then fail "$name" "$why"
  elif [ -s "$work/windows.err" ] || [ "$(cat "$work/windows.rc")" != 0 ]; then
    fail "$name" "exit code $(cat "$work/windows.rc"): $(head -c 300 "$work/windows.err")"
  else ok "$name"; fi
}

for separator in comma point; do
  for season in sample.kom season12.kom; do
    same "forecast $season ($separator)" $separator forecast $season
    same "forecast --json $season ($separator)" $separator forecast --json $season
    same "advise $season ($separator)" $separator advise $season
    same "advise --json --match 2 $season ($separator)" $separator advise --json --match 2 $season
    same "advise --stadium --json $season ($separator)" $separator advise --stadium --json $season
    same "export $season ($separator)" $separator export $season
    written "report $season ($separator)" $separator "$work/linux/$season.htm" \
      "$work/windows/$season.htm" report $season -o "linux/$season.htm" \
      -- report $season -o "windows/$season.htm"
  done
done

# The next season's file, the same bytes from both programs; never over its season, nor over
# another file without --force.
for season in sample.kom season12.kom; do
  written "next-season $season" comma "$work/linux/next-$season" "$work/windows/next-$season" \
    next-season $season -o "linux/next-$season" -- next-season $season -o "windows/next-$season"
done
written "next-season into a Cyrillic folder" point "$work/linux/Спартак-Зарди 42.kom" \
  "$work/$cyrillic/Спартак-Зарди 42.kom" next-season "$work/$cyrillic/Спартак-Зарди 41.kom" \
  -o "$work/linux/Спартак-Зарди 42.kom" \
  -- next-season "$(winpath "$work/$cyrillic/Спартак-Зарди 41.kom")" -o "$(winpath "$work/$cyrillic/Спартак-Зарди 42.kom")"
same "next-season over its own season" comma next-season sample.kom -o sample.kom
same "next-season over another file" comma next-season sample.kom -o season12.kom

# Saved pages of the game site through each parser, one after the other as the collect does.
cp -r "$root/tests/data/site" "$work/site"
same "parse the league's ratings" comma parse --kind LeagueRatings --side 1 site/ratings.htm
same "parse a tournament page" point parse --kind ClubTournament --side 2 --club 733 \
  site/tourn-733.htm
same "parse a club's base" comma parse --kind ClubBase --side 1 --club 520 site/base-520.htm
same "parse the games of a season" comma parse --kind ClubGames --side 1 --skip-intertoto \
  site/games-520-23.htm
cp "$work/windows.out" "$work/23.json"
same "parse the season before from the staging record" comma parse --kind ClubGames --side 1 \
  --fill 3 --staging 23.json site/games-520-22.htm
mkdir -p "$work/Страницы сайта"
cp "$root/tests/data/site/base-733.htm" "$work/Страницы сайта/база 733.htm"
same "parse a page in a Cyrillic folder" point parse --kind ClubBase --side 2 --club 733 \
  "$work/Страницы сайта/база 733.htm" \
  -- parse --kind ClubBase --side 2 --club 733 "$(winpath "$work/Страницы сайта/база 733.htm")"

# Paths as Windows users have them. The Linux program reads the same file by its own name.
cyrseason="$work/$cyrillic/Спартак-Зарди 41.kom"
same "a Cyrillic path with a drive letter and backslashes" point forecast --json "$cyrseason" \
  -- forecast --json "$(winpath "$cyrseason")"
written "a report into a Cyrillic folder" point "$work/linux/отчёт.htm" \
  "$work/$cyrillic/отчёт.htm" report "$cyrseason" -o "$work/linux/отчёт.htm" \
  -- report "$(winpath "$cyrseason")" -o "$(winpath "$work/$cyrillic/отчёт.htm")"
written "names no code page holds" point "$work/linux/сезон.csv" "$work/Ωmega/сезон.csv" \
  export "$work/Ωmega/сезон.kom" -o "$work/linux/сезон.csv" \
  -- export "$(winpath "$work/Ωmega/сезон.kom")" -o "$(winpath "$work/Ωmega/сезон.csv")"
data="$root/tests/data/sample.kom"
same "a drive letter and backslashes" comma forecast --json "$data" \
  -- forecast --json "$(winpath "$data")"
lower=$(winpath "$data")
same "a small drive letter" comma forecast "$data" -- forecast "z${lower#Z}"
same "a drive letter and forward slashes" comma forecast "$data" -- forecast "Z:$data"
same "a relative path with a backslash" comma forecast data/sample.kom -- forecast 'data\sample.kom'

# A report written over an older one replaces it whole and leaves nothing else in the folder.
for side in linux windows; do
  mkdir -p "$work/over-$side"
  printf 'an older report' >"$work/over-$side/match.htm"
done
written "a report over an existing file" comma "$work/over-linux/match.htm" \
  "$work/over-windows/match.htm" report sample.kom -o over-linux/match.htm \
  -- report sample.kom -o 'over-windows\match.htm'
if [ "$(ls -A "$work/over-windows")" = match.htm ]; then ok "nothing but the report is left"
else fail "nothing but the report is left" "$(ls -A "$work/over-windows" | tr '\n' ' ')"; fi

# What goes wrong is said in the same words.
same "a missing season file" comma forecast missing.kom
same "a folder for a season file" point forecast "$cyrillic" -- forecast "$cyrillic"
same "no season file" comma forecast --json bad.kom
same "a match the season does not hold" comma advise sample.kom --match 99
same "a report into a missing folder" point report sample.kom -o "нет/match.htm"
same "an option no command has" comma forecast --frobnicate sample.kom
same "the version" comma --version

# The window program: its scenarios headless and through the Win32 controls, its executable;
# what the workers found since they were set going after the suites.
window_checks

# shellcheck source=windows-check-complete.sh
source "$root/scripts/windows-check-complete.sh"

worker_verdicts

[ "$skipped" -gt 0 ] && echo "($skipped cases skipped: said above, and in the suites' logs in $logs)"
echo "windows: $passed passed, $failed failed"
[ "$failed" -eq 0 ]
