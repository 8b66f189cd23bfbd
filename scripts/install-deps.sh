#!/usr/bin/env bash
# Installs the Debian packages the build, the tests and the program need; quiet and quick when
# everything is already there, so every make target can call it.
set -euo pipefail

packages=(
  build-essential cmake make pkg-config
  qt6-base-dev qt6-qpa-plugins
  qt6-translations-l10n   # Qt's own dialogs and buttons in Russian (qtbase_ru.qm)
  libcurl4-openssl-dev nlohmann-json3-dev libcli11-dev libsodium-dev libcpp-httplib-dev
  googletest libgtest-dev libgmock-dev libbenchmark-dev
  clang clang-format libclang-rt-14-dev   # libFuzzer and the sanitizers' runtime for clang
  fonts-liberation2 fontconfig
  # the icon's PNG sizes; the install test's checks of the desktop entry and the season type
  librsvg2-bin desktop-file-utils shared-mime-info
  # the real-window tests (tests/desktop/): a display, a window manager, keys and clicks, the
  # keyboard layout, window geometry, screenshots
  python3 xvfb openbox xdotool x11-xkb-utils x11-utils imagemagick
  iproute2   # ss: the demo site's accept queue as the kernel keeps it
)

exec "$(dirname "$0")/install-packages.sh" "${packages[@]}"
