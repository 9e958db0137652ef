#!/usr/bin/env bash
# SPDX-FileCopyrightText: The Вентар authors
# SPDX-License-Identifier: GPL-3.0-or-later

# Runs inside an X session with a window manager: gives the real program a
# session bus and an accessibility bus of its own, as a desktop with a
# screen reader does, and drives it through AT-SPI (atspi_client.py). Ends
# the program and both buses after, whatever the outcome.
# Usage: atspi_session.sh binary version
set -uo pipefail
here=$(cd "$(dirname "$0")" && pwd)

if [ "${1:-}" != --inside ]; then
  exec "$here/a11y_buses.sh" bash "$0" --inside "$@"
fi
shift
binary=$1
caption="Вентар   $2"
work=$(mktemp -d)
pid=

cleanup() {
  [ -n "$pid" ] && kill "$pid" 2>/dev/null && wait "$pid" 2>/dev/null
  rm -rf "$work"
}
trap cleanup EXIT

# Qt speaks to AT-SPI only when told that a reader listens.
QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 QT_QPA_PLATFORM=xcb "$binary" 2>"$work/stderr" &
pid=$!
if ! /usr/bin/python3 "$here/atspi_client.py" "$pid" "$caption"; then
  echo "FAIL: the program through AT-SPI; its stderr:"
  cat "$work/stderr"
  exit 1
fi
kill -0 "$pid" 2>/dev/null || { echo "FAIL: the program ended"; exit 1; }
