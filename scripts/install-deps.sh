#!/usr/bin/env bash
# SPDX-FileCopyrightText: The Вентар authors
# SPDX-License-Identifier: GPL-3.0-or-later

# Installs the Debian packages that a purpose needs, asking apt-get only for
# those that are missing:
#   runtime  building and running the program (scripts/run.sh)
#   test     the test suite on top of that (scripts/test.sh)
#   ci       CI's licence, metadata and packaging checks (.ci/lint, .ci/package)
# With no argument: runtime and test.
set -euo pipefail

runtime=(
  cmake g++ make pkg-config
  qt6-base-dev qt6-qpa-plugins libgl-dev fonts-dejavu-core fonts-liberation
  librsvg2-bin            # renders the icons from their SVG at build time
  qt6-translations-l10n   # Qt's own texts (field menus, scroll buttons) in Russian
  xdg-utils               # hands the Help window's mail link to the mail program
  libmpfr-dev             # the portable extended arithmetic (GNU MPFR), used off x86
)

test=(
  libgtest-dev libbenchmark-dev locales
  xvfb xauth x11-utils xdotool python3 python3-xlib
  # the window manager that the window tests and scripts/screenshots.sh run
  # under, and the screen grabs
  openbox
  imagemagick
  # the window tests also run under qt6ct, the usual Qt settings tool
  qt6ct
  # and under GNOME's Adwaita style, whose tabs and margins are bigger
  adwaita-qt6
  # a screen reader's view: the AT-SPI buses and registry, a session bus of
  # the test's own, and the Python client that the AT-SPI test and
  # scripts/screenshots.sh find controls with
  at-spi2-core dbus-daemon dbus-bin python3-pyatspi gir1.2-atspi-2.0
)

ci=(
  # the licence check and the package build read the tracked files from git
  git
  reuse appstream desktop-file-utils man-db
  build-essential debhelper dpkg-dev lintian
  # the core cross-built for arm64 and run under qemu (.ci/core-cross adds
  # the arm64 MPFR through multiarch)
  g++-aarch64-linux-gnu qemu-user googletest
  # the core's libFuzzer targets (.ci/fuzz)
  clang libclang-rt-14-dev
)

purposes=("$@")
((${#purposes[@]})) || purposes=(runtime test)

packages=()
for purpose in "${purposes[@]}"; do
  case $purpose in
    runtime) packages+=("${runtime[@]}") ;;
    test) packages+=("${test[@]}") ;;
    ci) packages+=("${ci[@]}") ;;
    *) echo "usage: $0 [runtime] [test] [ci]" >&2; exit 2 ;;
  esac
done

missing=()
for package in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q 'install ok installed'; then
    missing+=("$package")
  fi
done

if ((${#missing[@]})); then
  echo "Installing: ${missing[*]}"
  export DEBIAN_FRONTEND=noninteractive
  apt-get update -qq
  apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi

# The separator tests read a real locale whose decimal separator is ",".
if [[ " ${purposes[*]} " == *" test "* ]] && ! locale -a 2>/dev/null | grep -qix 'ru_RU.utf8'; then
  localedef -i ru_RU -f UTF-8 ru_RU.UTF-8
fi
