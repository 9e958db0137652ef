#!/usr/bin/env bash
# SPDX-FileCopyrightText: The Вентар authors
# SPDX-License-Identifier: GPL-3.0-or-later

# The real binary on a real X server (Xvfb under openbox), and where it cannot
# start. Prints one line per check; on failure, the reason and the program's
# stderr. Leaves no files behind.
# Usage: xvfb_smoke.sh binary version
set -uo pipefail
binary=$(realpath "$1")
version=$2  # the version that the caption shows
here=$(cd "$(dirname "$0")" && pwd)
unset QT_QPA_PLATFORM

"$here/wm_session.sh" bash "$here/xvfb_session.sh" "$binary" "$version" || exit 1

# Where Qt cannot start, it says why, in Qt's own words, and exits with 1.
cannot_start() {
  local what=$1 expected=$2 code=0 message
  shift 2
  message=$(env "$@" "$binary" 2>&1 >/dev/null) || code=$?
  if [ "$code" -ne 1 ] || ! grep -qF -- "$expected" <<<"$message"; then
    echo "FAIL: $what: exit code $code, expected 1 and \"$expected\"; the program's stderr:"
    echo "$message"
    exit 1
  fi
  echo "ok: $what: exit code 1 and \"$expected\""
}
cannot_start "without a display" "neither DISPLAY nor WAYLAND_DISPLAY is set" -u DISPLAY -u WAYLAND_DISPLAY
cannot_start "with an unknown platform plugin" 'Could not find the Qt platform plugin "nosuch"' QT_QPA_PLATFORM=nosuch
