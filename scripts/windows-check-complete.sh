# Sourced by scripts/windows-check.sh, whose counts, helpers and Wine prefix it uses: what the
# Windows build brings of its own. The WinHTTP page source's suite against demo sites on the
# loopback (Linux processes, which the program under Wine reaches on 127.0.0.1); config and
# set-access-code on the settings module's own file, held to the Linux program byte for byte, a
# code set on Windows opening expert mode in the Linux program; and the installer: installed
# silently, the program and the season file type found, the installed program run on a season
# file, uninstalled silently with nothing of it left but the user's seasons.
#
# Needs: $build $linux $root $winexe $work, ok/fail/compared/winpath/run_suite/site_start/
# stop_sites/wine_idle and the counts; $demo_site, the Linux zardi-demo-site.

# --- the WinHTTP page source against the demo sites
sites="$build/demo-sites"
rm -rf "$sites"
mkdir -p "$sites"
# start_site NAME [--pages FOLDER] OPTIONS...: a demo site of its own; its address lands in
# ZARDI_DEMO_SITE_NAME.
start_site() {
  local name=$1
  shift
  local pages="$root/tests/data/site"
  if [ "${1:-}" = --pages ]; then
    pages=$2
    shift 2
  fi
  if ! site_start "$sites/$name.port" "$sites/$name.log" --pages "$pages" --lifetime 900 \
    --quiet "$@"; then
    fail "the demo site $name" "it did not start: $(head -c 300 "$sites/$name.log")"
    return 1
  fi
  export "ZARDI_DEMO_SITE_$name=http://127.0.0.1:$(cat "$sites/$name.port")"
}

if [ ! -x "$demo_site" ]; then
  fail "the WinHTTP page source" "no demo site at $demo_site (cmake --build build --target zardi-demo-site)"
else
  # A site whose ratings page is larger than a page may be: 5 MiB of one line over and over.
  mkdir -p "$sites/big"
  cp "$root"/tests/data/site/*.htm "$sites/big/"
  yes '<p>zardi</p>' | head -c $((5 * 1024 * 1024)) >"$sites/big/ratings.htm"
fi
if [ -x "$demo_site" ] && start_site PLAIN && start_site FAILING --fail ClubTournament &&
  start_site SLOW --delay-ms 2000 && start_site UTF8 --utf8 &&
  start_site BIG --pages "$sites/big" &&
  start_site SHORT --fail-page base-733.htm --fail-with short; then
  while read -r suite; do
    [ -n "$suite" ] || continue
    run_suite "$suite"
  done <"$build/windows-site-suites.txt"
fi
stop_sites

# --- config and set-access-code: each program on a settings file of its own
settings="$work/settings"
rm -rf "$settings"
mkdir -p "$settings"
lini="$settings/linux.ini"
wini="$settings/windows/zardi-ticket.ini"  # its folder does not exist yet
# configured SIDE ARGS...: one program on its settings file, output in $work/SIDE.out/.err/.rc,
# both settings paths written SETTINGS so that the two sides compare.
configured() {
  local side=$1
  shift
  if [ "$side" = linux ]; then
    (cd "$work" && LC_ALL=en_US.UTF-8 ZARDI_TICKET_SETTINGS="$lini" "$linux" "$@") \
      >"$work/$side.out" 2>"$work/$side.err" <"${stdin:-/dev/null}"
  else
    (cd "$work" && LC_ALL=C.UTF-8 ZARDI_TICKET_SETTINGS="$(winpath "$wini")" wine "$winexe" "$@") \
      >"$work/$side.out" 2>"$work/$side.err" <"${stdin:-/dev/null}"
  fi
  echo $? >"$work/$side.rc"
  local shown
  shown=$(winpath "$wini")
  for f in "$work/$side.out" "$work/$side.err"; do
    LINUX_PATH="$lini" WINDOWS_PATH="$shown" perl -pi -e \
      's/\Q$ENV{LINUX_PATH}\E/SETTINGS/g; s/\Q$ENV{WINDOWS_PATH}\E/SETTINGS/g' "$f"
  done
}
# same_config NAME ARGS...: both programs print the same on their own settings files.
same_config() {
  local name=$1
  shift
  configured linux "$@"
  configured windows "$@"
  compared "$name"
}

same_config "config without a settings file" config
if [ ! -e "$wini" ]; then ok "config writes no file it was not asked to"
else fail "config writes no file it was not asked to" "$wini exists"; fi
same_config "config sets a key, the file's folder made" config site/timeout 45
same_config "config sets a value QSettings has to quote" config developer/code 'a;="'
same_config "config with a Cyrillic value" config developer/code 'зрдв'
same_config "config shows what it set" config
same_config "config refuses a bad value" config site/timeout 0
same_config "config refuses the code hash" config expert/code_hash x
same_config "config refuses an unknown key" config site/port 80
same_config "config without a value" config site/address
# Each reads the file the other wrote, and changes it keeping the user's lines.
printf '; my own note\r\n[mine]\r\nk="a,b"\r\n' >"$settings/note"
cat "$settings/note" >>"$lini"
cp "$lini" "$settings/from-linux.ini"
cp "$wini" "$lini"
cp "$settings/from-linux.ini" "$wini"
same_config "each reads the other's file" config
same_config "each changes the other's file" config site/address http://127.0.0.1:5000
if grep -q '^; my own note' "$wini" && grep -q '^k="a,b"' "$wini"; then
  ok "the user's own lines stay"
else
  fail "the user's own lines stay" "$(head -c 300 "$wini")"
fi
printf '[site]\ntimeout=2.5\n[developer]\ncode=abcde\n' >"$lini"
cp "$lini" "$wini"
same_config "a bad value in the file is ignored with a warning" config

# set-access-code: refusals in the same words; a code set on Windows opens expert mode in the
# Linux program, and a wrong one is refused (the scenario tries three).
printf '\n' >"$settings/empty-code"
stdin="$settings/empty-code" same_config "set-access-code refuses an empty code" set-access-code
printf '%s\n' 12345678901234567890 >"$settings/long-code"
stdin="$settings/long-code" same_config "set-access-code refuses a code too long" set-access-code
printf 'Зарди-2026\n' >"$settings/code"
stdin="$settings/code" configured windows set-access-code
if [ "$(cat "$work/windows.rc")" = 0 ] &&
  [ "$(cat "$work/windows.out")" = "the access code is set in SETTINGS; expert mode opens with it" ]; then
  ok "set-access-code on Windows"
else
  fail "set-access-code on Windows" "$(cat "$work/windows.rc"): $(head -c 300 "$work/windows.out$work/windows.err")"
fi
if grep -qE '^code_hash="\$pbkdf2-sha256\$i=600000\$[A-Za-z0-9+/]{22}==\$[A-Za-z0-9+/]{43}="' "$wini" &&
  ! grep -q 'Зарди' "$wini"; then
  ok "the code is stored as its PBKDF2 hash only"
else
  fail "the code is stored as its PBKDF2 hash only" "$(grep code_hash "$wini")"
fi
expert="$settings/expert"
mkdir -p "$expert"
(cd "$expert" && ZARDI_TICKET_SETTINGS="$wini" "$linux" script "$root/tests/ui/expert_mode.scn") \
  >"$expert/out" 2>"$expert/err"
if [ $? -eq 0 ] && cmp -s "$expert/out" "$root/tests/ui/expert_mode.out"; then
  ok "a code set on Windows opens expert mode, and a wrong one is refused"
else
  fail "a code set on Windows opens expert mode, and a wrong one is refused" \
    "$(head -c 300 "$expert/err") $(diff "$root/tests/ui/expert_mode.out" "$expert/out" | head -n 5)"
fi

# --- the installer, run silently for the current user, and its uninstaller
version=$(sed -n 's/^project(zardi-ticket VERSION \([0-9.]*\).*/\1/p' "$root/CMakeLists.txt")
setup="$build/zardi-ticket-$version-setup.exe"
portable="$build/zardi-ticket-$version-win64.zip"
# Wine names the user's profile after the account that runs it.
profile="$WINEPREFIX/drive_c/users/$(id -un)"
installed="$profile/AppData/Local/Programs/zardi-ticket"
datafolder="$profile/AppData/Local/zardi-ticket"
roaming="$profile/AppData/Roaming/zardi-ticket"
shortcut="$profile/AppData/Roaming/Microsoft/Windows/Start Menu/Programs/zardi-ticket.lnk"
classes='HKCU\Software\Classes'
uninstall_key='HKCU\Software\Microsoft\Windows\CurrentVersion\Uninstall\zardi-ticket'
# A key's values as text: reg prints them in the console's code page, its export in UTF-16.
registry() {
  rm -f "$work/key.reg"
  wine reg export "$1" "$(winpath "$work/key.reg")" >/dev/null 2>&1 &&
    iconv -f UTF-16LE -t UTF-8 "$work/key.reg" | tr -d '\r'
}
check() {  # check NAME CONDITION-COMMAND... : ok when the command succeeds
  local name=$1
  shift
  if "$@"; then ok "$name"; else fail "$name" "$(echo "$*" | head -c 200)"; fi
}

if [ ! -f "$setup" ]; then
  fail "the installer" "$setup was not built (make windows-installer)"
else
  # What an earlier run may have left is taken away first. The uninstaller hands its work to a
  # copy of itself and ends, so the wait for an idle prefix is the wait for the uninstall; each
  # run and wait is given minutes, not forever.
  if [ -x "$installed/uninstall.exe" ]; then
    timeout 300 wine "$installed/uninstall.exe" /S
    wine_idle 300
  fi
  rm -rf "$installed" "$datafolder" "$roaming"
  timeout 300 wine "$setup" /S
  wine_idle 300
  check "the installer puts the program in the user's Programs folder" \
    test -f "$installed/zardi-ticket.exe" -a -f "$installed/uninstall.exe"
  check "the program carries its icon" \
    test -n "$(wrestool -l --type=14 "$installed/zardi-ticket.exe" 2>/dev/null)"
  check "the data folder is there" test -d "$datafolder"
  lnk=$(strings -el "$shortcut" 2>/dev/null)
  check "the Start menu entry starts the program in its data folder" \
    grep -q -- '--data-folder' <<<"$lnk"
  check "the Start menu entry's working folder is the data folder" \
    grep -qi 'AppData\\Local\\zardi-ticket$' <<<"$lnk"
  check ".kom is a season file type" grep -qx '@="zardi-ticket.season"' <<<"$(registry "$classes\\.kom")"
  season_type=$(registry "$classes\\zardi-ticket.season")
  check "the season file type is «Сезон zardi-ticket»" grep -qx '@="Сезон zardi-ticket"' <<<"$season_type"
  check "a season file opens with the installed program" grep -qF \
    '@="\"C:\\users\\'"$(basename "$profile")"'\\AppData\\Local\\Programs\\zardi-ticket\\zardi-ticket.exe\" --data-folder \"%1\""' \
    <<<"$season_type"
  check "the program is in the list of programs" grep -q '"UninstallString"=' <<<"$(registry "$uninstall_key")"
  check "the portable archive holds the program" \
    grep -q "zardi-ticket-$version/zardi-ticket.exe" <<<"$(cmake -E tar tf "$portable" 2>/dev/null)"

  # The installed program on a season file, as the file type starts it but window-free, in the
  # data folder; and a setting into the user's own settings file.
  cp "$root/tests/data/season12.kom" "$datafolder/Мой сезон.kom"
  # (A Cyrillic argument reaches the program under Wine only in a locale the system has.)
  (cd "$datafolder" && LC_ALL=C.UTF-8 wine "$installed/zardi-ticket.exe" forecast "Мой сезон.kom") \
    >"$work/windows.out" 2>"$work/windows.err"
  (cd "$work" && LC_ALL=en_US.UTF-8 "$linux" forecast season12.kom) >"$work/linux.out" 2>&1
  check "the installed program reads a season file" cmp -s "$work/linux.out" "$work/windows.out"
  # And with its window, started as the file type starts it, on a display of its own: the main
  # window closed as soon as it is shown (ZARDI_TICKET_STARTUP_PROBE), the memo it then writes in
  # the data folder names the season.
  rm -f "$datafolder/tools.dat"
  wine_idle
  if window_display_start; then
    (cd "$work" && ZARDI_TICKET_STARTUP_PROBE=1 LC_ALL=C.UTF-8 timeout 120 \
      wine "$installed/zardi-ticket.exe" --data-folder "$(winpath "$datafolder/Мой сезон.kom")") \
      >"$work/windows.out" 2>"$work/windows.err"
    wine_idle
  fi
  window_display_stop
  check "the installed program opens a season file in its window, in its data folder" \
    test "$(iconv -f cp1251 -t utf-8 "$datafolder/tools.dat" 2>/dev/null | head -n 1 | tr -d '\r')" = \
    "$(winpath "$datafolder/Мой сезон.kom")"
  (cd "$datafolder" && env -u ZARDI_TICKET_SETTINGS wine "$installed/zardi-ticket.exe" \
    config site/timeout 40) >/dev/null 2>&1
  check "its settings are in the user's application data" grep -q '^timeout=40' "$roaming/zardi-ticket.ini"
  echo memo >"$datafolder/tools.dat"

  timeout 300 wine "$installed/uninstall.exe" /S
  wine_idle 300
  check "the uninstaller takes the program away" test ! -e "$installed"
  check "and its Start menu entry" test ! -e "$shortcut"
  check "and the season file type" test -z "$(registry "$classes\\zardi-ticket.season")$(registry "$classes\\.kom")"
  check "and its line in the list of programs" test -z "$(registry "$uninstall_key")"
  check "and its settings" test ! -e "$roaming"
  check "the user's seasons stay, and nothing else" \
    test "$(ls -A "$datafolder" 2>/dev/null)" = "Мой сезон.kom"
  rm -rf "$datafolder"
fi
