#!/usr/bin/env bash
# Installs what the Windows cross build and its run under Wine need: the mingw-w64 compiler (the
# POSIX-threads variant, whose C++ library has std::thread and std::mutex), Wine to run the
# programs, and the GoogleTest sources to build the test framework for Windows. Quiet and quick
# when everything is already there.
set -euo pipefail

packages=(
  g++-mingw-w64-x86-64-posix
  wine wine64
  googletest
  cmake
)

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed'; then
    missing+=("$p")
  fi
done
[ ${#missing[@]} -eq 0 ] && exit 0

sudo=""
if [ "$(id -u)" -ne 0 ]; then sudo="sudo"; fi
echo "installing: ${missing[*]}"
$sudo apt-get update -qq
DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
