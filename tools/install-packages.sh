#!/usr/bin/env bash
# Installs the Debian 12 packages Qel needs to build, test and run; only what is missing.
set -euo pipefail
packages=(
  build-essential cmake ninja-build pkg-config
  ccache  # a compiler cache: a second build of the same sources, in any clone, is quick
  libgtest-dev libgmock-dev libbenchmark-dev
  qt6-base-dev libqt6printsupport6 qt6-multimedia-dev
  clang libclang-rt-14-dev
  xvfb xauth poppler-utils fonts-liberation2 xz-utils
  openbox xdotool  # a window manager and real input, for the dialogs tested in Xvfb
  qt6-base-private-dev  # Qt's drag manager, which the tests in Xvfb read
  fonts-wqy-microhei  # Chinese and Japanese letters, for file names in those scripts
  libswe-dev swe-basic-data liberfa-dev  # test-only references of the engine accuracy tests
)
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if ((${#missing[@]})); then
  echo "Installing: ${missing[*]}"
  sudo_cmd=()
  [ "$(id -u)" -eq 0 ] || sudo_cmd=(sudo)
  "${sudo_cmd[@]}" apt-get update -qq
  DEBIAN_FRONTEND=noninteractive "${sudo_cmd[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi
