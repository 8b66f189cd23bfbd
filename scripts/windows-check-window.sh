# The window program of the Windows build under Wine, sourced by windows-check.sh (which has set
# up $build, $root, $winexe, $scratch, $logs, $jobs, Wine's prefix, ok, fail, winpath, run_suite,
# site_start, wine_idle and the side_by_side jobs). Three parts, which windows-check.sh calls:
# - start_workers: workers, each on a copy of the prefix and a display of its own, that run every
#   window scenario of tests/ui/ through the real Win32 controls (script --win32), and the
#   real-window tests of tests/desktop/ on the Windows program, while the check goes on;
# - window_checks: the scenarios headless, side by side, on a virtual display of the check's own,
#   a shot, the view's own suite, and a look at the executable (one file that needs only the
#   system's DLLs);
# - worker_verdicts: what the workers found.
# A scenario is held to the expectations the Linux runs have; those that collect do so against a
# demo site on the loopback (a Linux process, which the program under Wine reaches on 127.0.0.1).

# The access code whose Argon2 hash (the Linux build's set-access-code) the scenarios' settings
# files hold: this build cannot check that form, so a scenario's file gets the code's hash as
# this build's set-access-code stores it.
scenario_access_code="Зарди-2026"

# The caption font of the desktop workers' prefixes, a LOGFONTW: 11 pixels high (8 points at 96
# dots to the inch), bold, "DejaVu Sans" (what fontconfig makes of openbox's "sans").
caption_font=f5ffffff000000000000000000000000bc020000000000010000000044006500
caption_font+=6a006100560075002000530061006e0073
# The name's room is 32 characters: 92 bytes in all.
caption_font+=$(printf '0%.0s' $(seq $((${#caption_font} + 1)) 184))

window_display_pid=""
window_display_stop() {
  if [ -n "$window_display_pid" ]; then
    kill "$window_display_pid" 2>/dev/null
    wait "$window_display_pid" 2>/dev/null
    window_display_pid=""
  fi
  # What runs after it must not look for a display that is gone.
  unset DISPLAY
}

# Xvfb on a display number it finds free itself, written to the file once it listens.
window_display_start() {
  local file="$scratch/display${1:+-$1}" i
  : >"$file"
  Xvfb -displayfd 3 -screen 0 1600x1200x24 -nolisten tcp -noreset 3>"$file" \
    >"$logs/xvfb${1:+-$1}.log" 2>&1 &
  window_display_pid=$!
  for i in $(seq 100); do
    [ -s "$file" ] && break
    sleep 0.1
  done
  [ -s "$file" ] || return 1
  export DISPLAY=":$(tr -d '[:space:]' <"$file")"
}

# window_scenario MODE SCENARIO: runs one scenario as tests/ui/run_scenario.cmake does on Linux
# (a fresh start-up folder with the scenario's fixtures, its settings file or none, a demo site
# when it has NAME.site, its printed output held against NAME.out); prints nothing and returns 0
# when it passed, else says why.
window_scenario() {
  local mode=$1 scenario=$2 dir name work rc site_pid="" port=""
  dir=$(dirname "$scenario")
  name=$(basename "$scenario" .scn)
  work="$build/window-checks/${mode:-headless}/$name"
  rm -rf "$work"
  mkdir -p "$work/run"
  [ -f "$dir/$name.ini" ] && cp "$dir/$name.ini" "$work/settings.ini"
  [ -d "$dir/$name.files" ] && cp -r "$dir/$name.files/." "$work/run/"
  if [ -f "$dir/$name.site" ]; then
    local options
    read -r -a options <"$dir/$name.site" || true
    if ! site_start "$work/site.port" "$work/site.log" --pages "$root/tests/data/site" \
      --lifetime 600 "${options[@]}"; then
      echo "the demo site did not start: $(head -c 300 "$work/site.log" | tr '\n' ' ')"
      return 1
    fi
    port=$(cat "$work/site.port")
    [ -f "$work/settings.ini" ] && sed -i "s|@SITE_ADDRESS@|http://127.0.0.1:$port|g" "$work/settings.ini"
  fi
  if [ -f "$work/settings.ini" ] && grep -q '^code_hash=' "$work/settings.ini"; then
    sed -i '/^code_hash=/d' "$work/settings.ini"
    if ! printf '%s\n' "$scenario_access_code" |
      ZARDI_TICKET_SETTINGS="$(winpath "$work/settings.ini")" wine "$winexe" set-access-code \
        >"$work/code.out" 2>&1; then
      [ -n "$site_pid" ] && kill "$site_pid" 2>/dev/null
      echo "set-access-code failed: $(head -c 300 "$work/code.out" | tr '\n' ' ')"
      return 1
    fi
  fi
  (cd "$work/run" && ZARDI_TICKET_SETTINGS="$(winpath "$work/settings.ini")" \
    timeout 300 wine "$winexe" script $mode "$(winpath "$scenario")") \
    >"$work/printed.out" 2>"$work/errors.txt"
  rc=$?
  if [ -n "$site_pid" ]; then
    kill "$site_pid" 2>/dev/null
    wait "$site_pid" 2>/dev/null
    sed -i "s|127\.0\.0\.1:$port|127.0.0.1:@PORT@|g" "$work/printed.out" "$work/errors.txt"
  fi
  if [ "$rc" -ne 0 ]; then
    echo "exit $rc: $(head -c 400 "$work/errors.txt" | tr '\n' ' ')"
    return 1
  fi
  if [ -f "$dir/$name.out" ] && ! cmp -s "$dir/$name.out" "$work/printed.out"; then
    echo "printed output differs from $name.out: $(diff "$dir/$name.out" "$work/printed.out" | head -n 4 | tr '\n' ' ')"
    return 1
  fi
  return 0
}


# --- the workers: what takes a display's input and focus, side by side
# A program through the Win32 controls takes its display's input and focus, and Wine's server
# knows one display. So the scenarios through the controls and the real-window tests of
# tests/desktop/ run on workers, each with a copy of the prefix (a server of its own) and a
# display of its own, each taking the next item of its queue until none is left.
# Scenario workers: a bare Xvfb, no window manager, so that Wine draws the windows' frames itself
# and a screenshot shows them as Windows does. Desktop workers: the tests on the Windows program,
# each test on an Xvfb display of its own with openbox managing Wine's windows (so Wine leaves the
# frames to it) and the Russian keyboard layout, typed into key by key; the command line and the
# controls' places come from the Linux program, which has the same forms.
# claim KIND: the name of the next item of KIND's queue, taken by a rename that only one worker
# can win; fails when none is left.
claim() {
  local item
  for item in "$queues/$1"/*; do
    [ -e "$item" ] || return 1
    if mv "$item" "$queues/$1.taken/" 2>/dev/null; then
      basename "$item"
      return 0
    fi
  done
  return 1
}

# window_worker KIND K: worker K of KIND on its own prefix and display until its queue is empty;
# an item's verdict lands in $queues/KIND.verdicts as NAME.ok or NAME.failed (the reason).
window_worker() {
  local kind=$1 k=$2 name why log rc verdicts="$queues/$1.verdicts"
  export WINEPREFIX="$build/wineprefix-worker-$kind-$k"
  trap 'wineserver -k >/dev/null 2>&1; window_display_stop' EXIT
  if [ "$kind" = scenarios ]; then
    if ! window_display_start "worker-$k"; then
      echo "Xvfb did not start: $(head -c 300 "$logs/xvfb-worker-$k.log")" >"$verdicts/.broken-$k"
      return
    fi
    wine reg add 'HKCU\Software\Wine\X11 Driver' /v Managed /d N /f >/dev/null 2>&1
    while name=$(claim scenarios); do
      if why=$(window_scenario --win32 "$root/tests/ui/$name.scn"); then : >"$verdicts/$name.ok"
      else printf '%s' "$why" >"$verdicts/$name.failed"; fi
    done
  else
    wine reg add 'HKCU\Software\Wine\X11 Driver' /v Managed /d Y /f >/dev/null 2>&1
    # openbox draws the title bars there: the system's caption font and buttons are those of
    # openbox's theme (titles in sans, 8 points, bold; a button with the room around it 24
    # pixels wide, in twips), so that a window measures its title as it is drawn.
    wine reg add 'HKCU\Control Panel\Desktop\WindowMetrics' /v CaptionFont /t REG_BINARY \
      /d "$caption_font" /f >/dev/null 2>&1
    wine reg add 'HKCU\Control Panel\Desktop\WindowMetrics' /v CaptionWidth /d -360 /f \
      >/dev/null 2>&1
    wine_idle
    while name=$(claim desktop); do
      log="$logs/desktop-$name.log"
      PYTHONDONTWRITEBYTECODE=1 timeout 200 python3 "$root/tests/desktop/$name.py" \
        --program "$linux" --demo-site "$demo_site" --pages "$root/tests/data/site" \
        --data "$root/tests/data" --wine "$winexe" >"$log" 2>&1
      rc=$?
      wine_idle
      if [ "$rc" -eq 0 ]; then : >"$verdicts/$name.ok"
      else
        printf '%s, see %s' "$(grep -m1 -E '^FAIL|Error' "$log" || tail -n 1 "$log")" "$log" \
          >"$verdicts/$name.failed"
      fi
    done
  fi
  wine_idle
}

# verdict KIND NAME LABEL: the worker's verdict on NAME told as LABEL.
verdict() {
  local verdicts="$queues/$1.verdicts"
  if [ -f "$verdicts/$2.ok" ]; then ok "$3"
  elif [ -f "$verdicts/$2.failed" ]; then fail "$3" "$(cat "$verdicts/$2.failed")"
  else fail "$3" "no worker ran it: $(cat "$verdicts"/.broken-* 2>/dev/null | head -c 300)"; fi
}

# stop_workers: what the workers left running of their prefixes, ended (finish calls it too).
stop_workers() {
  local prefix
  for prefix in "$build"/wineprefix-worker-*; do
    [ -d "$prefix" ] && WINEPREFIX=$prefix wineserver -k >/dev/null 2>&1
  done
  return 0
}

# start_workers: the workers set going, each on a copy of the prefix made while its server is
# down, so that each starts from the same state.
start_workers() {
  local kind k pid copies=()
  wine_idle
  workers=$((jobs / 5))
  [ "$workers" -lt 1 ] && workers=1
  [ "$workers" -gt 3 ] && workers=3
  queues="$build/window-checks/queues"
  rm -rf "$queues" "$build"/wineprefix-worker-*
  for kind in scenarios desktop; do
    mkdir -p "$queues/$kind" "$queues/$kind.taken" "$queues/$kind.verdicts"
  done
  for scenario in "$root"/tests/ui/*.scn; do : >"$queues/scenarios/$(basename "$scenario" .scn)"; done
  for desktop_test in "$root"/tests/desktop/*.py; do
    name=$(basename "$desktop_test" .py)
    [ "$name" = desktop ] || : >"$queues/desktop/$name"
  done

  for kind in scenarios desktop; do
    for k in $(seq "$workers"); do
      cp -a "$WINEPREFIX" "$build/wineprefix-worker-$kind-$k" &
      copies+=($!)
    done
  done
  for pid in "${copies[@]}"; do wait "$pid"; done
  for kind in scenarios desktop; do
    for k in $(seq "$workers"); do
      window_worker "$kind" "$k" >"$logs/worker-$kind-$k.log" 2>&1 &
      side_by_side+=($!)
    done
  done

}

# window_checks: on a display of the check's own, the scenarios headless, a shot and the view's
# suite; then what the workers found.
window_checks() {
  # Wine's server and its desktop live as long as a program of the prefix runs, and know the display
  # they were started on: the suites before ran without one.
  wine_idle
  if window_display_start; then
    # No window manager runs on the display: Wine draws the windows' frames itself, so that a
    # screenshot shows them as Windows does.
    wine reg add 'HKCU\Software\Wine\X11 Driver' /v Managed /d N /f >/dev/null 2>&1
    # Headless, a scenario shares nothing with another but Wine's server: side by side, then told
    # in their order. Through the Win32 controls they take the one display's input and focus in
    # turn.
    headless=()
    verdicts="$build/window-checks/verdicts"
    rm -rf "$verdicts"
    mkdir -p "$verdicts"
    for scenario in "$root"/tests/ui/*.scn; do
      name=$(basename "$scenario" .scn)
      at_most "$jobs" "${headless[@]}"
      (
        if why=$(window_scenario "" "$scenario"); then : >"$verdicts/$name.ok"
        else printf '%s' "$why" >"$verdicts/$name.failed"; fi
      ) &
      headless+=($!)
    done
    for pid in "${headless[@]}"; do wait "$pid" || true; done
    for scenario in "$root"/tests/ui/*.scn; do
      name=$(basename "$scenario" .scn)
      if [ -f "$verdicts/$name.ok" ]; then ok "scenario $name"
      else fail "scenario $name" "$(cat "$verdicts/$name.failed" 2>/dev/null || echo "it did not end")"; fi
    done
    # A screenshot is the window's pixels in a PNG file as large as the window.
    shots="$build/window-checks/shot"
    rm -rf "$shots"
    mkdir -p "$shots/run"
    printf 'shot Form1 $SCENARIO_DIR/form1.png\n' >"$shots/shot.scn"
    (cd "$shots/run" && ZARDI_TICKET_SETTINGS="$(winpath "$shots/none.ini")" \
      timeout 120 wine "$winexe" script --win32 "$(winpath "$shots/shot.scn")") >/dev/null 2>"$shots/errors.txt"
    size=$(od -An -tu1 -j16 -N8 "$shots/form1.png" 2>/dev/null | awk '{print $3*256+$4 "x" $7*256+$8}')
    if [ "$(head -c 8 "$shots/form1.png" 2>/dev/null | od -An -tx1 | tr -d ' ')" = 89504e470d0a1a0a ] &&
      [ -n "$size" ] && [ "${size%x*}" -ge 513 ] && [ "${size#*x}" -ge 518 ]; then
      ok "shot saves the main window as a PNG ($size)"
    else
      fail "shot saves the main window as a PNG" "${size:-no file}: $(head -c 300 "$shots/errors.txt")"
    fi
    run_suite "$build/tests/win32view/win32view_tests.exe"
    wine_idle
    window_display_stop
  else
    window_display_stop
    fail "a virtual display for the window program" "Xvfb did not start: $(head -c 300 "$logs/xvfb.log")"
  fi

  # One executable, and what it imports is the system's.
  dlls=$(x86_64-w64-mingw32-objdump -p "$winexe" | sed -n 's/^[[:space:]]*DLL Name: //p' | tr 'A-Z' 'a-z' | sort -u)
  foreign=$(echo "$dlls" | grep -v -x -E 'kernel32\.dll|user32\.dll|gdi32\.dll|comctl32\.dll|comdlg32\.dll|shell32\.dll|msvcrt\.dll|advapi32\.dll|ole32\.dll|winhttp\.dll|bcrypt\.dll|ws2_32\.dll')
  if [ -z "$foreign" ]; then ok "zardi-ticket.exe needs only the system's DLLs"
  else fail "zardi-ticket.exe needs only the system's DLLs" "$(echo $foreign)"; fi
  if [ -z "$(find "$(dirname "$winexe")" -maxdepth 1 -iname '*.dll')" ]; then ok "no DLL beside zardi-ticket.exe"
  else fail "no DLL beside zardi-ticket.exe" "$(ls "$(dirname "$winexe")"/*.dll)"; fi

}

# worker_verdicts: once the workers have ended, what they found, in the order of the scenarios and
# the tests; their prefixes go (a few hundred megabytes each).
worker_verdicts() {
  local scenario desktop_test name
  wait_all
  stop_workers
  rm -rf "$build"/wineprefix-worker-*
  for scenario in "$root"/tests/ui/*.scn; do
    name=$(basename "$scenario" .scn)
    verdict scenarios "$name" "scenario --win32 $name"
  done
  for desktop_test in "$root"/tests/desktop/*.py; do
    name=$(basename "$desktop_test" .py)
    [ "$name" = desktop ] && continue
    verdict desktop "$name" "real window $name"
  done
}
