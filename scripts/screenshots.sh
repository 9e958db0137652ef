#!/usr/bin/env bash
# SPDX-FileCopyrightText: The Вентар authors
# SPDX-License-Identifier: GPL-3.0-or-later

# Pictures of what the user sees: starts the real program under Xvfb with a
# window manager (openbox), drives it with real clicks and keys, and writes
# PNGs of each tab with a computed result, the open menu, the notice, an
# error box, About, Help and a narrow window into the folder given.
#
#   scripts/screenshots.sh OUTDIR            with openbox
#   scripts/screenshots.sh OUTDIR --no-wm    without a window manager
#
# Qt's settings pass through, e.g. QT_STYLE_OVERRIDE=Windows. Clicks land by
# the designed places below the tab strip; a style with a taller strip needs
# VENTAR_PAGE_TOP (the pages' top in the client area; 45 with Fusion).
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
[ $# -ge 1 ] || { echo "usage: $0 OUTDIR [--no-wm]" >&2; exit 2; }
out=$(realpath -m "$1")
mode=${2:-}
binary=${VENTAR_BINARY:-$root/build/app/ventar}
[ -x "$binary" ] || { echo "build first: $binary is missing" >&2; exit 1; }

if [ -z "${VENTAR_SCREENSHOT_DISPLAY:-}" ]; then
  exec xvfb-run -a -s "-screen 0 800x740x24" env VENTAR_SCREENSHOT_DISPLAY=1 "$0" "$@"
fi

mkdir -p "$out"
pids=()
cleanup() { for p in "${pids[@]}"; do kill "$p" 2>/dev/null || true; done; }
trap cleanup EXIT

if [ "$mode" != "--no-wm" ]; then
  openbox --sm-disable >/dev/null 2>&1 &
  pids+=($!)
  sleep 1
fi

"$binary" >/dev/null 2>&1 &
pids+=($!)
window=$(timeout 20 xdotool search --sync --onlyvisible --name '^Вентар   0.1$' | head -n 1)

# Places in the main window's client area: the pages begin below the menu
# bar and the tab strip.
page_top=${VENTAR_PAGE_TOP:-45}

shot() {  # name: the whole screen, trimmed to the windows on it
  sleep 0.6
  import -window root "$out/$1.png"
  convert "$out/$1.png" -trim +repage "$out/$1.png"
  echo "$out/$1.png"
}
click() {  # x y in the client area of the main window
  xdotool mousemove --window "$window" "$1" "$2" click 1
  sleep 0.2
}
at_page() { click "$1" $((page_top + $2)); }
fill() {  # y of the field's row in the input box, text
  at_page 76 "$1"
  xdotool key ctrl+a BackSpace
  xdotool type --delay 5 -- "$2"
}
calculate() { at_page 221 132; }
option() { at_page 190 $(( $1 * 24 + 8 )); }   # row 1, 2 or 3 of the formula box

# The notice: no formula chosen yet.
calculate
shot notice
xdotool key Return

# Each tab with a computed result; Ctrl+Tab goes to the next page.
option 1; fill 26 230; fill 50 47; calculate; shot tab1-current
xdotool key ctrl+Tab
option 1; fill 26 -1; fill 50 0.333333333333333; calculate; shot tab2-voltage
xdotool key ctrl+Tab
option 1; fill 50 2; fill 74 50; calculate; shot tab3-resistance
xdotool key ctrl+Tab
option 3; fill 50 2; fill 74 3; calculate; shot tab4-power

# An error box with a word longer than a line.
fill 50 "$(printf '9%.0s' $(seq 81))x"; calculate; shot error-box
xdotool key Return

# The menu, About and Help.
click 18 10; shot menu
xdotool key Down Return; shot about
xdotool key Return
click 18 10; xdotool key Down Down Return; shot help
xdotool key Return

# Narrower than the four tabs: the strip scrolls.
xdotool windowsize "$window" 200 240
shot narrow
