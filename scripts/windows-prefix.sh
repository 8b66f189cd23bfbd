#!/usr/bin/env bash
# Sets up the Wine prefix of a Windows build folder, if it has none yet, so that `make windows`
# can do it while the build compiles instead of before the check.
#
#   scripts/windows-prefix.sh BUILD_WINDOWS
set -uo pipefail
mkdir -p "${1:?the Windows build folder}"
build=$(cd "$1" && pwd)
scratch="$build/tmp-prefix"
source "$(dirname "$0")/wine-env.sh"
trap 'wine_idle; rm -rf "$scratch"' EXIT
prefix_ready
[ -f "$WINEPREFIX/system.reg" ]
