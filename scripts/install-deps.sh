#!/usr/bin/env bash
# SPDX-FileCopyrightText: The Вентар authors
# SPDX-License-Identifier: GPL-3.0-or-later

# Installs the Debian packages that a purpose needs, asking apt-get only for
# those that are missing:
#   runtime  building and running the program (scripts/run.sh)
#   test     the test suite on top of that (scripts/test.sh)
#   ci       CI's licence, metadata and packaging checks (.ci/lint, .ci/package)
#   screenshots  what scripts/screenshots.sh needs on top of test
#   windows  cross-building for Windows, running it under Wine, packaging it
# With no argument: runtime and test. Not as root, it asks sudo where there
# is one, and otherwise prints the command for root to run and, with
# --for COMMAND, names the user's own command to run again after it.
# apt's output goes to a log file: one line says what is installed and
# where the log is; after a failure the whole log follows.
#   scripts/install-deps.sh [--for COMMAND] [purpose...]
set -euo pipefail

again=$0
if [[ ${1:-} == --for ]]; then
  again=$2
  shift 2
fi

runtime=(
  cmake g++ make pkg-config
  qt6-base-dev libgl-dev fonts-dejavu-core fonts-liberation
  librsvg2-bin            # renders the icons from their SVG at build time
  qt6-translations-l10n   # Qt's own texts (field menus, scroll buttons) in Russian
  xdg-utils               # hands the Help window's mail link to the mail program
)
# The portable extended arithmetic (GNU MPFR) computes where there is no x87
# unit; on x86 only the tests use it, to compare both.
case $(uname -m) in
  x86_64 | i?86) ;;
  *) runtime+=(libmpfr-dev) ;;
esac

test=(
  libgtest-dev libbenchmark-dev locales
  libmpfr-dev             # the x87 and MPFR arithmetic compared bit for bit
  xvfb xauth x11-utils xdotool python3 python3-xlib
  xclip                   # scripts/hostile_input.sh pastes through the clipboard
  # the window manager that the window tests and scripts/screenshots.sh run under
  openbox
  # the window tests also run under qt6ct, the usual Qt settings tool
  qt6ct
  # and under GNOME's Adwaita style, whose tabs and margins are bigger
  adwaita-qt6
  # a screen reader's view: the AT-SPI buses and registry, a session bus of
  # the test's own, and the Python client that the AT-SPI test and
  # scripts/screenshots.sh find controls with
  at-spi2-core dbus-daemon dbus-bin python3-pyatspi gir1.2-atspi-2.0
  # the session bus that dconf (under the AT-SPI stack) asks for: apt would
  # otherwise choose systemd's user session, and with it systemd
  dbus-x11
)

windows=(
  # the cross compiler (posix threads, for std::thread), Qt's build tool, and
  # dpkg-source, which unpacks Debian's Qt source for the static Qt
  g++-mingw-w64-x86-64-posix ninja-build dpkg-dev
  # the host tools (moc, rcc, uic) that the Qt for Windows is built with
  qt6-base-dev qt6-base-dev-tools
  # the Windows programs and tests run under Wine; the installer and the zip
  wine wine64 nsis zip unzip
  icoutils                # the program file's icon, from the rendered PNGs
  googletest              # GoogleTest's sources, built for the core's tests
)

screenshots=(
  imagemagick             # the screen grabs, trimmed to the window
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
    screenshots) packages+=("${screenshots[@]}") ;;
    windows) packages+=("${windows[@]}") ;;
    *) echo "usage: $0 [runtime] [test] [ci] [screenshots] [windows]" >&2; exit 2 ;;
  esac
done

missing=()
for package in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q 'install ok installed'; then
    missing+=("$package")
  fi
done

# The separator tests read a real locale whose decimal separator is ",".
need_locale=false
if [[ " ${purposes[*]} " == *" test "* ]] && ! locale -a 2>/dev/null | grep -qix 'ru_RU.utf8'; then
  need_locale=true
fi
((${#missing[@]})) || $need_locale || exit 0

install=(apt-get install -y -qq --no-install-recommends "${missing[@]}")
# Listed in /etc/locale.gen, so that the archive keeps it when a package's
# trigger rebuilds it from that list.
make_locale=(sh -c "grep -qx 'ru_RU.UTF-8 UTF-8' /etc/locale.gen || echo 'ru_RU.UTF-8 UTF-8' >>/etc/locale.gen; locale-gen")
if ((EUID == 0)); then
  as_root=()
elif command -v sudo >/dev/null; then
  echo "Not root: installing through sudo." >&2
  as_root=(sudo)
else
  # apt-get alone would only say that it cannot open its lock file.
  echo "$0: installing packages needs root, and there is no sudo. As root, run:" >&2
  line=
  ((${#missing[@]})) && line="apt-get update && apt-get install -y --no-install-recommends ${missing[*]}"
  $need_locale && line="${line:+$line && }echo 'ru_RU.UTF-8 UTF-8' >>/etc/locale.gen && locale-gen"
  echo "  $line" >&2
  echo "$0: then run $again again as yourself." >&2
  exit 1
fi

log=$(mktemp "${TMPDIR:-/tmp}/ventar-install.XXXXXX.log")
quietly() {
  "$@" >>"$log" 2>&1 || { cat "$log" >&2; echo "$0: failed: $* (log: $log)" >&2; exit 1; }
}
if ((${#missing[@]})); then
  count="${#missing[@]} package"
  ((${#missing[@]} == 1)) || count+=s
  echo "Installing $count: ${missing[*]} (apt's log: $log)"
  quietly "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get update -qq
  quietly "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive "${install[@]}"
fi
if $need_locale; then
  echo "Making the ru_RU.UTF-8 locale that the separator tests read (log: $log)"
  quietly "${as_root[@]}" "${make_locale[@]}"
fi
