# Sourced by the scripts that run the Windows build under Wine, with $build the Windows build
# folder and $scratch a folder of the caller's own in it: the environment every program under
# Wine gets, wine_idle and prefix_ready.

# Wine's own state lives in the build folder; no dialogs for .NET or a browser engine, which
# nothing here needs; and no menu builder, which would mirror the installer's Start menu entry
# into the user's own desktop menus and icons, outside the build folder.
export WINEPREFIX="$build/wineprefix" WINEDEBUG=-all \
  WINEDLLOVERRIDES="mscoree=;mshtml=;winemenubuilder.exe=d"
# So do the temporary files, Wine's server folder among them: the caller removes $scratch when it
# ends, however it ends, so that a run leaves nothing in the system's temporary folder.
rm -rf "$scratch"
mkdir -p "$scratch"
export TMPDIR="$scratch" TEMP="$scratch" TMP="$scratch"

# wine_idle [SECONDS]: waits, a minute unless told, for the prefix's programs to end and its server
# with them; what still runs then is killed, so that a program hung under Wine cannot hang the
# check (nor make test).
wine_idle() {
  timeout "${1:-60}" wineserver -w >/dev/null 2>&1 || wineserver -k >/dev/null 2>&1
  return 0
}

# prefix_ready: the prefix set up, once; its server ended.
prefix_ready() {
  if [ ! -f "$WINEPREFIX/system.reg" ]; then
    echo "windows: setting up the Wine prefix (once)"
    timeout 600 wine wineboot --init >/dev/null 2>&1
    wine_idle 300
  fi
}
