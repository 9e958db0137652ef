#!/usr/bin/env bash
# SPDX-FileCopyrightText: The Вентар authors
# SPDX-License-Identifier: GPL-3.0-or-later

# Runs a command on a session bus of its own with an accessibility bus on it,
# as a desktop with a screen reader has; both end with the command.
# Usage: a11y_buses.sh command [argument...]
set -uo pipefail

if [ "${1:-}" != --inside ]; then
  # The session bus ends with its command; what it started ends with it.
  # The bus's and the registry's greetings are left out.
  exec dbus-run-session -- bash "$0" --inside "$@" \
    > >(grep --line-buffered -v '^SpiRegistry daemon is running') \
    2> >(grep --line-buffered -v 'Failed to set fd limit' >&2)
fi
shift
log=$(mktemp)

# The accessibility bus; its registry daemon starts on the first request.
/usr/libexec/at-spi-bus-launcher --launch-immediately 2>"$log" &
bus=$!
trap 'kill "$bus" 2>/dev/null; wait "$bus" 2>/dev/null; rm -f "$log"' EXIT
for _ in $(seq 200); do
  if dbus-send --session --print-reply --dest=org.freedesktop.DBus /org/freedesktop/DBus \
    org.freedesktop.DBus.NameHasOwner string:org.a11y.Bus 2>/dev/null | grep -q true; then
    "$@"
    exit
  fi
  sleep 0.05
done
echo "FAIL: the accessibility bus did not start:"
cat "$log"
exit 1
