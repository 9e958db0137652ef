#!/usr/bin/env bash
# SPDX-FileCopyrightText: The Вентар authors
# SPDX-License-Identifier: GPL-3.0-or-later

# Runs inside an X session with a window manager (wm_session.sh), beside a
# Wayland compositor of its own (Weston, headless), as a desktop with
# XWayland offers both:
#  - with only the compositor (no DISPLAY) the program starts on Wayland and
#    a screen reader calculates with it through AT-SPI (atspi_client.py);
#  - with both it runs through X, its window on the X server.
# Which platform the program took is read from the Qt plugin it loaded.
# Usage: wayland_session.sh binary version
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
compositor=

cleanup() {
  [ -n "$pid" ] && kill "$pid" 2>/dev/null && wait "$pid" 2>/dev/null
  [ -n "$compositor" ] && kill "$compositor" 2>/dev/null && wait "$compositor" 2>/dev/null
  rm -rf "$work"
}
trap cleanup EXIT

fail() {
  echo "FAIL: $*"
  for log in "$work/stderr" "$work/weston.log"; do
    [ -s "$log" ] && { echo "--- $(basename "$log"):"; cat "$log"; }
  done
  exit 1
}

# The compositor's socket lives in a runtime folder of the test's own.
export XDG_RUNTIME_DIR=$work/runtime
mkdir -m 700 "$XDG_RUNTIME_DIR"
socket=ventar-test
weston --backend=headless-backend.so --socket="$socket" --idle-time=0 >"$work/weston.log" 2>&1 &
compositor=$!
for _ in $(seq 200); do
  [ -S "$XDG_RUNTIME_DIR/$socket" ] && break
  kill -0 "$compositor" 2>/dev/null || fail "Weston ended at start"
  sleep 0.05
done
[ -S "$XDG_RUNTIME_DIR/$socket" ] || fail "Weston did not open its socket"

# The Qt platform plugin the program has loaded, once it has one.
platform_of() {
  for _ in $(seq 100); do
    kill -0 "$pid" 2>/dev/null || fail "the program ended"
    local loaded
    loaded=$(grep -o 'platforms/libq[a-z-]*\.so' "/proc/$pid/maps" | sort -u | tr '\n' ' ')
    [ -n "$loaded" ] && { echo "$loaded"; return; }
    sleep 0.05
  done
  fail "no platform plugin loaded in 5 s"
}

stop() {
  kill "$pid" 2>/dev/null
  wait "$pid" 2>/dev/null
  pid=
}

# 1. Wayland alone: native, and usable through AT-SPI.
env -u DISPLAY -u QT_QPA_PLATFORM WAYLAND_DISPLAY="$socket" QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 \
  "$binary" 2>"$work/stderr" &
pid=$!
loaded=$(platform_of)
# Qt's Wayland plugin: libqwayland-generic.so in Qt 6.4 and 6.8, libqwayland.so in 6.11.
[[ $loaded =~ ^platforms/libqwayland(-generic)?\.so\ $ ]] || fail "with Wayland alone the program loaded: $loaded"
echo "ok: with Wayland alone the program runs on Wayland"
/usr/bin/python3 "$here/atspi_client.py" "$pid" "$caption" || fail "the program on Wayland through AT-SPI"
stop

# 2. Both: through X, its window on the X server.
env -u QT_QPA_PLATFORM WAYLAND_DISPLAY="$socket" "$binary" 2>"$work/stderr" &
pid=$!
loaded=$(platform_of)
[ "$loaded" = "platforms/libqxcb.so " ] || fail "with X and Wayland the program loaded: $loaded"
window=
for _ in $(seq 100); do
  window=$(xdotool search --onlyvisible --pid "$pid" 2>/dev/null | head -n 1)
  [ -n "$window" ] && break
  sleep 0.05
done
[ -n "$window" ] || fail "with X and Wayland no window on the X server in 5 s"
echo "ok: with X and Wayland the program runs on X (window $window)"
stop
