#!/usr/bin/env bash
# SPDX-FileCopyrightText: The Вентар authors
# SPDX-License-Identifier: GPL-3.0-or-later

# Runs inside an X session with a window manager: starts the real program
# with no locale configured, checks its window and ends it the ways a user
# and a session do. Prints one line per check; on failure, the reason and the
# program's stderr.
set -uo pipefail
set -m  # jobs keep the default handling of SIGINT, as from a terminal
binary=$1
here=$(cd "$(dirname "$0")" && pwd)
caption="Вентар   $2"
work=$(mktemp -d)
log=$work/stderr
pid=

cleanup() {
  if [ -n "$pid" ] && kill -0 "$pid" 2>/dev/null; then
    disown "$pid" 2>/dev/null
    kill -KILL "$pid" 2>/dev/null
  fi
  rm -rf "$work"
}
trap cleanup EXIT

fail() {
  echo "FAIL: $*"
  if [ -s "$log" ]; then
    echo "--- the program's stderr:"
    cat "$log"
  fi
  exit 1
}

# The tools read and match UTF-8 text; the program gets no locale at all, as
# on a fresh system or under a service manager.
tool() { LC_ALL=C.UTF-8 "$@"; }

start() {
  : >"$log"
  # The signals' default handling, as a desktop session starts programs:
  # under nohup, or a runner that ignores SIGHUP, the program would rightly
  # keep ignoring it.
  env --default-signal=HUP,INT,TERM -u LANG -u LANGUAGE -u LC_ALL -u LC_CTYPE -u LC_NUMERIC -u LC_MESSAGES \
    "$binary" 2>>"$log" &
  pid=$!
  window=$(tool timeout 20 xdotool search --sync --onlyvisible --classname '^ventar$' 2>/dev/null | head -n 1)
  [ -n "$window" ] || fail "the main window did not map"
}

wait_exit() {
  local what=$1 code=0
  for _ in $(seq 100); do
    kill -0 "$pid" 2>/dev/null || break
    sleep 0.1
  done
  kill -0 "$pid" 2>/dev/null && fail "$what did not end the program"
  wait "$pid" || code=$?
  pid=
  [ "$code" -eq 0 ] || fail "$what ended the program with exit code $code"
  echo "ok: $what ends the program with exit code 0"
}

start
name=$(tool xprop -id "$window" -notype WM_NAME)
[ "$name" = "WM_NAME = \"$caption\"" ] || fail "the window's WM_NAME is $name"
echo "ok: without a locale the caption reaches the window system as \"$caption\""
# The frame's corner: the client area's corner less the frame's extents.
geometry=$(tool xwininfo -id "$window")
read -r left _ top _ < <(tool xprop -id "$window" _NET_FRAME_EXTENTS | sed 's/.*= //; s/,//g')
x=$(($(awk '/Absolute upper-left X/ {print $4}' <<<"$geometry") - ${left:-0}))
y=$(($(awk '/Absolute upper-left Y/ {print $4}' <<<"$geometry") - ${top:-0}))
[ "$x,$y" = "141,364" ] || fail "the main window's frame at $x,$y, not 141,364"
echo "ok: the main window maps with its frame at 141,364"
/usr/bin/python3 "$here/close_window.py" "$window"
wait_exit "the close request"

start
tool xdotool mousemove --window "$window" 20 9 click 1   # the menu bar's "Меню"
sleep 0.5
tool xdotool key Up Return                               # the last item, "Выход"
wait_exit "the menu item Выход"

for signal in TERM HUP INT; do
  start
  kill -s "$signal" "$pid"
  wait_exit "SIG$signal"
done

# The end of the session while a modal window is open: it closes as
# cancelled, and the program still ends in order.
start
tool xdotool mousemove --window "$window" 20 9 click 1
sleep 0.5
tool xdotool key Down Return                             # "О программе"
about=$(tool timeout 10 xdotool search --sync --onlyvisible --name '^О программе$' 2>/dev/null | head -n 1)
[ -n "$about" ] || fail "the About window did not open"
kill -s TERM "$pid"
wait_exit "SIGTERM with the About window open"
