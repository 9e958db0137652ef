#!/usr/bin/env bash
# SPDX-FileCopyrightText: The Вентар authors
# SPDX-License-Identifier: GPL-3.0-or-later

# Pictures of what the user sees: starts the real program under a window
# manager (openbox), drives it with real clicks and keys, and writes PNGs of
# each tab with a computed result, the open menu, the notice, an error box,
# About, Help, the keyboard focus on each kind of control and a narrow
# window into the folder given.
#
#   scripts/screenshots.sh [-d DISPLAY] [-s WxH] [--no-wm] OUTDIR
#
# The display is the one given by -d, else $DISPLAY when a server answers
# there, else a new Xvfb of WxH (800x740 unless told) on a free display that
# Xvfb picks itself. openbox is started only where no window manager runs,
# and not with --no-wm. Qt's settings pass through, e.g. QT_STYLE_OVERRIDE or
# QT_SCALE_FACTOR: the clicks go where AT-SPI says each control is drawn.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
smoke=$root/tests/app/smoke
export PYTHONDONTWRITEBYTECODE=1   # no byte code left in the source tree
usage() { echo "usage: $0 [-d DISPLAY] [-s WxH] [--no-wm] OUTDIR" >&2; exit 2; }

display= size=800x740 wm=1 out=
while [ $# -gt 0 ]; do
  case $1 in
    -d) [ $# -ge 2 ] || usage; display=$2; shift 2 ;;
    -s) [ $# -ge 2 ] || usage; size=$2; shift 2 ;;
    --no-wm) wm=0; shift ;;
    -*) usage ;;
    *) [ -z "$out" ] || usage; out=$(realpath -m "$1"); shift ;;
  esac
done
[ -n "$out" ] || usage
# The test tools (Xvfb, openbox, the AT-SPI client) and ImageMagick's grabs.
"$root/scripts/install-deps.sh" --for ./scripts/screenshots.sh runtime test screenshots
binary=${VENTAR_BINARY:-$root/build/app/ventar}
[ -x "$binary" ] || { echo "build first: $binary is missing" >&2; exit 1; }

# The rest runs on a session bus of its own with an accessibility bus.
if [ -z "${VENTAR_SCREENSHOT_BUS:-}" ]; then
  args=(-s "$size" "$out")
  [ -n "$display" ] && args=(-d "$display" "${args[@]}")
  [ "$wm" = 1 ] || args=(--no-wm "${args[@]}")
  exec env VENTAR_SCREENSHOT_BUS=1 "$smoke/a11y_buses.sh" "$0" "${args[@]}"
fi

mkdir -p "$out"
work=$(mktemp -d)
pids=()
cleanup() {
  for ((i = ${#pids[@]} - 1; i >= 0; i--)); do kill "${pids[i]}" 2>/dev/null || true; wait "${pids[i]}" 2>/dev/null || true; done
  rm -rf "$work"
}
trap cleanup EXIT

if [ -z "$display" ] && [ -n "${DISPLAY:-}" ] && xdpyinfo >/dev/null 2>&1; then display=$DISPLAY; fi
if [ -z "$display" ]; then
  # Xvfb names the display it could open itself: no guess can collide.
  Xvfb -displayfd 3 -screen 0 "${size}x24" -nolisten tcp 3>"$work/display" 2>"$work/xvfb" &
  pids+=($!)
  for _ in $(seq 100); do grep -q . "$work/display" 2>/dev/null && break; sleep 0.05; done
  number=$(head -n 1 "$work/display")
  [ -n "$number" ] || { echo "Xvfb did not start:" >&2; cat "$work/xvfb" >&2; exit 1; }
  display=:$number
fi
export DISPLAY=$display
echo "display $DISPLAY"

if [ "$wm" = 1 ] && ! xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id'; then
  openbox --sm-disable >/dev/null 2>&1 &
  pids+=($!)
  for _ in $(seq 100); do xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id' && break; sleep 0.05; done
fi

QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 QT_QPA_PLATFORM=xcb "$binary" >/dev/null 2>&1 &
app=$!
pids+=($app)
window=$(timeout 20 xdotool search --sync --onlyvisible --classname '^ventar$' | head -n 1)

# Where the main window opened: its frame is the client area less the
# window manager's extents; the whole screen as it stands.
left= top=
for _ in $(seq 50); do
  read -r left _ top _ < <(xprop -id "$window" _NET_FRAME_EXTENTS 2>/dev/null | sed -n 's/.*= //; s/,//gp') || true
  [ -n "$top" ] || [ "$wm" = 0 ] && break
  sleep 0.1
done
sleep 0.6
geometry=$(xwininfo -id "$window")
echo "the main window's frame at $(($(awk '/Absolute upper-left X/ {print $4}' <<<"$geometry") - ${left:-0})),$(($(awk '/Absolute upper-left Y/ {print $4}' <<<"$geometry") - ${top:-0})) on the $(xwininfo -root | awk '/^  Width/ {w=$2} /^  Height/ {h=$2} END {print w "x" h}') screen"
import -window root "$out/screen.png"
echo "$out/screen.png"

shot() {  # name: the whole screen, trimmed to the windows on it
  sleep 0.6
  import -window root "$out/$1.png"
  convert "$out/$1.png" -trim +repage "$out/$1.png"
  echo "$out/$1.png"
}
click() {  # role, spoken name: a click where the control is drawn
  local x y
  read -r x y < <(/usr/bin/python3 "$smoke/accessible_tree.py" "$app" centre "$1" "$2" \
    "$(xwininfo -id "$window" | awk '/^  Width/ {print $2}')")
  xdotool mousemove "$x" "$y" click 1
  sleep 0.2
}
press() {  # keys, each with exactly the modifiers its name gives
  /usr/bin/python3 "$smoke/x_tools.py" press "$@"
}
fill() {  # spoken name of the field, text
  click text "$1"
  press ctrl+a BackSpace
  xdotool type --delay 5 -- "$2"
}
calculate() { click push_button "Расчитать"; }

# The notice: no formula chosen yet.
calculate
shot notice
press Return

# Each tab with a computed result.
click radio_button "I = U/R"; fill "Напряжение U, вольт" 230; fill "Сопротивление R, ом" 47
calculate; shot tab1-current
click page_tab "Напряжение"
click radio_button "U = IR"; fill "Сила тока I, ампер" -1; fill "Сопротивление R, ом" 0.333333333333333
calculate; shot tab2-voltage
click page_tab "Сопротивление"
click radio_button "R = U/I"; fill "Напряжение U, вольт" 2; fill "Сила тока I, ампер" 50
calculate; shot tab3-resistance
click page_tab "Мощность"
click radio_button "P = RI²"; fill "Сила тока I, ампер" 2; fill "Сопротивление R, ом" 3
calculate; shot tab4-power

# An error box with a word longer than a line.
fill "Сила тока I, ампер" "$(printf '9%.0s' $(seq 81))x"; calculate; shot error-box
press Return

# The menu, About and Help.
click menu_item "Меню"; shot menu
press Down Return; shot about
press Return
click menu_item "Меню"; press Down Down Return; shot help
press Return

# The keyboard focus on each kind of control, and in About and Help opened
# by keys, where it shows at once.
# (Switching pages by keys leaves the focus on the page's first stop.)
click page_tab "Сила тока"; press Right Left; shot focus-option
press Tab; shot focus-field
press Tab Tab Tab Tab; shot focus-button
press Tab; shot focus-tab
press F10 Down Return; shot focus-about
press Return
press F10 Down Down Return; shot focus-help
press Tab; shot focus-link
press Tab Return

# Narrower than the four tabs: the strip scrolls.
xdotool windowsize "$window" 200 240
shot narrow
