# SPDX-FileCopyrightText: The Вентар authors
# SPDX-License-Identifier: GPL-3.0-or-later
# shellcheck shell=bash

# Sourced by the Windows scripts. The Windows build takes its tools from
# Debian 13: the static Qt is built from its qt6-base source (Qt 6.8),
# with its mingw-w64 and NSIS, and the tests run under its Wine. On
# another release a script runs again in a Debian 13 root
# (scripts/debian-root.sh) on this same tree, as the tree's owner, so that
# its builds and the cache stay where they would be here.

windows_release=trixie
windows_purposes="runtime test windows"

in_windows_release() {
  local VERSION_CODENAME=
  # shellcheck disable=SC1091
  . /etc/os-release
  [[ $VERSION_CODENAME == "$windows_release" ]]
}

# Making a root, and entering one, need root: a plain user goes through
# sudo, told to keep the project's settings (VENTAR_*) by name alone.
windows_root_command=()
set_windows_root_command() {
  local names
  names=$(compgen -e | grep '^VENTAR_[A-Z0-9_]*$' | paste -sd, || true)
  windows_root_command=()
  if ((EUID != 0)); then
    command -v sudo >/dev/null ||
      { echo "$0: the Windows build runs in a Debian $windows_release root, which needs root or sudo" >&2; exit 1; }
    windows_root_command=(sudo ${names:+"--preserve-env=$names"})
  fi
  windows_root_command+=(scripts/debian-root.sh --release "$windows_release" --purposes "$windows_purposes")
}

# Whether the root is already made (nothing is made to answer).
windows_root_made() {
  set_windows_root_command
  "${windows_root_command[@]}" --check
}

# Runs COMMAND... in the root, in this tree, and exits with its status.
run_in_windows_root() {
  local cache=${VENTAR_CACHE:-${XDG_CACHE_HOME:-$HOME/.cache}/ventar}
  set_windows_root_command
  echo "$0: the Windows build uses Debian $windows_release's tools: running in a root of it" >&2
  exec "${windows_root_command[@]}" --in-place --cache "$cache" -- "$@"
}
