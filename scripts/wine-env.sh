# Sourced by the scripts that run the Windows build under Wine, with $build the Windows build
# folder and $scratch a folder of the caller's own in it: the environment every program under
# Wine gets, wine_idle, prefix_ready, winpath and the demo sites (site_start, stop_sites; the
# caller's $demo_site is the Linux zardi-demo-site).

# Wine's own state lives in the build folder; no dialogs for .NET or a browser engine, which
# nothing here needs; and no menu builder, which would mirror the installer's Start menu entry
# into the user's own desktop menus and icons, outside the build folder.
# Wine's messages are off but for the errors of its memory layout: now and then a program's start
# finds the place of the page Wine shares with every process taken (by the loader's own heap, laid
# at random by the system) and Wine ends it with exit code 1 before the program has run. Its line
# "err:virtual:... failed to map the shared user data" tells that failure from one of the
# program's: its commands and scenarios say why on standard error whenever they end with 1. The
# Makefile runs these scripts with the address space laid out the same at every start, which keeps
# the heap away from that place; the line names any such start that still happens.
export WINEPREFIX="$build/wineprefix" WINEDEBUG=-all,err+virtual \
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

# A path of this machine as a Windows program sees it under Wine: the root folder is drive Z:.
winpath() { local p=${1//\//\\}; printf 'Z:%s' "$p"; }

# The demo sites the check starts: Linux processes on the loopback, which the programs under Wine
# reach on 127.0.0.1. finish stops those still running however the check ends.
site_pids=()
stop_sites() {
  local pid
  for pid in "${site_pids[@]}"; do kill "$pid" 2>/dev/null; done
  for pid in "${site_pids[@]}"; do wait "$pid" 2>/dev/null; done
  site_pids=()
}
# site_start PORT_FILE LOG OPTIONS...: a demo site on a port it finds free itself, which it writes
# to PORT_FILE once it listens; its process in site_pid. Fails, the site stopped, when no port
# comes within five seconds.
site_start() {
  local port_file=$1 log=$2 i
  shift 2
  "$demo_site" --port-file "$port_file" "$@" >"$log" 2>&1 </dev/null &
  site_pid=$!
  site_pids+=("$site_pid")
  for i in $(seq 100); do
    [ -s "$port_file" ] && return 0
    sleep 0.05
  done
  [ -s "$port_file" ] && return 0
  kill "$site_pid" 2>/dev/null
  wait "$site_pid" 2>/dev/null
  unset 'site_pids[-1]'
  return 1
}
