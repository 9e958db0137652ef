#!/usr/bin/env bash
# SPDX-FileCopyrightText: The Вентар authors
# SPDX-License-Identifier: GPL-3.0-or-later

# Installs the Debian packages that a purpose needs, asking apt-get only for
# those that are missing:
#   runtime  building and running the program (scripts/run.sh)
#   test     the test suite on top of that (scripts/test.sh)
#   package  building the Debian package and checking it (.ci/package)
#   roots    making roots of other Debian releases (scripts/debian-root.sh)
#   ci       the rest of CI's checks: licences, layout, cross build, fuzzing
#   screenshots  what scripts/screenshots.sh needs on top of test
#   windows  cross-building for Windows, running it under Wine, packaging it
# runtime and test start from debian/control's lists (Build-Depends, and the
# package's Depends and Recommends) and add what only they need.
# With no argument: runtime and test. Not as root, it asks sudo where there
# is one, and otherwise prints the command for root to run and, with
# --for COMMAND, names the user's own command to run again after it.
# apt's output goes to a log file: one line says what is installed and
# where the log is; after a failure the whole log follows. --list prints
# the purposes' package names instead, one a line, and installs nothing.
#   scripts/install-deps.sh [--for COMMAND] [--list] [purpose...]
set -euo pipefail

again=$0
if [[ ${1:-} == --for ]]; then
  again=$2
  shift 2
fi
list_only=false
if [[ ${1:-} == --list ]]; then
  list_only=true
  shift
fi

control=$(dirname "$0")/../debian/control
arch=$(dpkg --print-architecture)

# Package names from fields of one paragraph of debian/control ("source", or
# a binary package's name), for this machine's architecture and the build
# profiles given ("nocheck": a build without its tests); of the architecture
# wildcards, only any, linux-any and any-<architecture>. Of alternatives the
# first that applies is taken; versions, multiarch qualifiers and
# substitution variables are left out. debhelper-compat names debhelper's
# compatibility level, which only the package build uses (ci names debhelper).
control_packages() {
  awk -v paragraph="$1" -v fields="$2" -v profiles="$3" -v arch="$arch" '
    function holds(list, separator, truth,    n, terms, i, term, negated, all, mine) {
      n = split(list, terms, " ")
      all = 1
      for (i = 1; i <= n; i++) {
        term = terms[i]
        negated = sub(/^!/, "", term)
        if (separator == "arch") {
          # [a b]: one of them; [!a !b]: none of them.
          mine = term == arch || term == "any" || term == "linux-any" || term == "any-" arch
          if (mine) return !negated
          all = negated
        } else if ((term in truth) == negated) {
          return 0  # <a !b>: every term
        }
      }
      return separator == "arch" ? all : 1
    }
    function applies(item,    from, to, any, groups) {
      if ((from = index(item, "[")) && (to = index(item, "]")))
        if (!holds(substr(item, from + 1, to - from - 1), "arch")) return 0
      any = 0; groups = 0
      while ((from = index(item, "<")) && (to = index(item, ">"))) {
        groups++
        if (holds(substr(item, from + 1, to - from - 1), "profile", active)) any = 1
        item = substr(item, to + 1)
      }
      return !groups || any
    }
    BEGIN {
      n = split(fields, f, " "); for (i = 1; i <= n; i++) wanted[f[i]] = 1
      n = split(profiles, p, " "); for (i = 1; i <= n; i++) active[p[i]] = 1
    }
    /^#/ { next }
    /^[ \t]*$/ { current = ""; taking = 0; next }
    /^[^ \t]/ {
      name = $0; sub(/:.*/, "", name)
      value = $0; sub(/^[^:]*:[ \t]*/, "", value)
      if (name == "Source") current = "source"
      if (name == "Package") current = value
      taking = current == paragraph && (name in wanted)
      if (taking) text = text "," value
      next
    }
    taking { text = text " " $0 }
    END {
      n = split(text, items, ",")
      for (i = 1; i <= n; i++) {
        m = split(items[i], alternatives, "|")
        for (j = 1; j <= m; j++) {
          if (!applies(alternatives[j])) continue
          name = alternatives[j]
          sub(/^[ \t]+/, "", name); sub(/[ \t(\[<].*/, "", name); sub(/:.*/, "", name)
          if (name != "" && name !~ /^\$/ && name != "debhelper-compat") print name
          break
        }
      }
    }' "$control"
}

[ -r "$control" ] || { echo "$0: $control is missing; the package lists start from it" >&2; exit 1; }
# What debian/control says: the package build without its tests, and what
# the installed program needs (xdg-utils hands the Help window's mail link
# to the mail program) and recommends (the designed typeface, and Qt's own
# texts such as field menus and scroll buttons in Russian).
build=$(control_packages source "Build-Depends" nocheck)
installed=$(control_packages ventar "Depends Recommends" "")
# With its tests, the build needs the <!nocheck> ones too.
build_with_tests=$(control_packages source "Build-Depends" "")

# shellcheck disable=SC2206  # one name a line, nothing to glob
runtime=(
  $build $installed
  g++ make pkg-config fonts-dejavu-core
)

# shellcheck disable=SC2206
test=(
  $build_with_tests
  libbenchmark-dev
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
  # the program in a Wayland session: the compositor and Qt's Wayland plugin
  weston qt6-wayland
  # the desktop entry found by its keywords as GLib's launcher search does
  python3-gi gir1.2-glib-2.0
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
  # a release's signature (and CI's check of it, with a certificate of its own)
  osslsigncode openssl
  git                     # the packed files' time: the last commit's
  googletest              # GoogleTest's sources, built for the core's tests
)

screenshots=(
  imagemagick             # the screen grabs, trimmed to the window
)

package=(
  # the upstream tarball is made from the tracked files in git
  git
  build-essential debhelper dpkg-dev lintian
  # the installed metadata, desktop entry and icons, validated together
  appstream
  # the installed package's own tests (debian/tests)
  autopkgtest
)

roots=(debootstrap)

ci=(
  "${package[@]}"
  "${roots[@]}"
  reuse desktop-file-utils man-db
  # the code's layout (.clang-format)
  clang-format
  # the core cross-built for arm64 and run under qemu (.ci/core-cross adds
  # the arm64 MPFR through multiarch)
  g++-aarch64-linux-gnu qemu-user googletest
  # the core's libFuzzer targets (.ci/fuzz); the unversioned names follow
  # each release's default LLVM
  clang libclang-rt-dev
)

purposes=("$@")
((${#purposes[@]})) || purposes=(runtime test)

packages=()
for purpose in "${purposes[@]}"; do
  case $purpose in
    runtime) packages+=("${runtime[@]}") ;;
    test) packages+=("${test[@]}") ;;
    package) packages+=("${package[@]}") ;;
    roots) packages+=("${roots[@]}") ;;
    ci) packages+=("${ci[@]}") ;;
    screenshots) packages+=("${screenshots[@]}") ;;
    windows) packages+=("${windows[@]}") ;;
    *) echo "usage: $0 [--for COMMAND] [--list] [runtime] [test] [package] [roots] [ci] [screenshots] [windows]" >&2; exit 2 ;;
  esac
done

if $list_only; then
  printf '%s\n' "${packages[@]}" | sort -u
  exit 0
fi

missing=()
declare -A seen
for package in "${packages[@]}"; do
  [[ -z ${seen[$package]:-} ]] || continue
  seen[$package]=1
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
