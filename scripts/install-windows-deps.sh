#!/usr/bin/env bash
# Installs what the Windows cross build and its run under Wine need: the mingw-w64 compiler (the
# POSIX-threads variant, whose C++ library has std::thread and std::mutex), Wine to run the
# programs, a virtual display and fonts for the window program under Wine (Wine's own: a Windows
# system's fonts, the title bar's glyphs; Liberation: the report's serif in Times New Roman's
# widths), the real-window tests' window manager and tools (openbox, xdotool, setxkbmap,
# xwininfo, ImageMagick's import, Python), the GoogleTest sources to build the test framework
# for Windows, NSIS for the installer, and the icon's tools (rsvg-convert draws it, icotool packs
# it, wrestool finds it in the program). Quiet and quick when everything is already there.
set -euo pipefail

packages=(
  g++-mingw-w64-x86-64-posix
  wine wine64
  xvfb
  openbox
  xdotool
  x11-xkb-utils
  x11-utils
  imagemagick
  python3
  fonts-wine
  fonts-liberation2
  googletest
  cmake
  nsis
  librsvg2-bin
  icoutils
  binutils
)

exec "$(dirname "$0")/install-packages.sh" "${packages[@]}"
