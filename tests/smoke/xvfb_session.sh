#!/usr/bin/env bash
# Runs inside xvfb-run: starts the real program, checks its window and ends it
# the ways a user does. Prints one line per check.
set -euo pipefail
binary=$1
here=$(cd "$(dirname "$0")" && pwd)
caption='Вентар   0.1'

start() {
  "$binary" 2>>"$log" &
  pid=$!
  window=$(timeout 20 xdotool search --sync --onlyvisible --name "^${caption}\$" | head -n 1)
  [ -n "$window" ] || { echo "FAIL: the main window did not map"; exit 1; }
}

wait_exit() {
  local what=$1 code=0
  for _ in $(seq 100); do
    kill -0 "$pid" 2>/dev/null || break
    sleep 0.1
  done
  if kill -0 "$pid" 2>/dev/null; then kill "$pid"; echo "FAIL: $what did not end the program"; exit 1; fi
  wait "$pid" || code=$?
  [ "$code" -eq 0 ] || { echo "FAIL: $what ended with exit code $code"; exit 1; }
  echo "ok: $what ends the program with exit code 0"
}

log=$(mktemp)
start
geometry=$(xwininfo -id "$window")
x=$(awk '/Absolute upper-left X/ {print $4}' <<<"$geometry")
y=$(awk '/Absolute upper-left Y/ {print $4}' <<<"$geometry")
[ "$x,$y" = "141,364" ] || { echo "FAIL: main window at $x,$y, not 141,364"; exit 1; }
echo "ok: the main window maps with its caption at 141,364"
/usr/bin/python3 "$here/close_window.py" "$window"
wait_exit "the close request"

start
xdotool mousemove --window "$window" 20 9 click 1   # the menu bar's "Меню"
sleep 0.5
xdotool key Up Return                               # the last item, "Выход"
wait_exit "the menu item Выход"
