#!/usr/bin/env bash
# SPDX-FileCopyrightText: The Вентар authors
# SPDX-License-Identifier: GPL-3.0-or-later

# Runs inside an X session with a window manager: where the real program's
# main window opens under each style given, at scale 1 and on a scaled
# screen. Its outer frame (the client area less the window manager's frame
# extents, in X pixels) stands at the designed 141,364 at scale 1; scaled, at
# the designed place scaled, moved left and up just far enough to lie wholly
# on the screen.
# Usage: opening_place.sh binary style...
set -uo pipefail
binary=$1
shift
work=$(mktemp -d)
pid=
cleanup() {
  [ -n "$pid" ] && kill "$pid" 2>/dev/null && wait "$pid" 2>/dev/null
  rm -rf "$work"
}
trap cleanup EXIT
tool() { LC_ALL=C.UTF-8 "$@"; }
fail() { echo "FAIL: $*"; cat "$work/stderr"; exit 1; }
read -r screen_w screen_h < <(tool xwininfo -root | awk '/^  Width/ {w=$2} /^  Height/ {h=$2} END {print w, h}')

# Prints the frame's left, top, right and bottom edges (exclusive) once the
# window manager has framed the window and it has stopped moving.
frame_of() {
  local window last= now= left top right bottom geometry
  window=$(tool timeout 20 xdotool search --sync --onlyvisible --classname '^ventar$' 2>/dev/null | head -n 1)
  [ -n "$window" ] || return 1
  for _ in $(seq 40); do
    read -r left right top bottom < <(tool xprop -id "$window" _NET_FRAME_EXTENTS | sed -n 's/.*= //; s/,//gp')
    geometry=$(tool xwininfo -id "$window")
    now="$(($(awk '/Absolute upper-left X/ {print $4}' <<<"$geometry") - ${left:-0})) \
$(($(awk '/Absolute upper-left Y/ {print $4}' <<<"$geometry") - ${top:-0})) \
$(($(awk '/Absolute upper-left X/ {print $4}' <<<"$geometry") + $(awk '/^  Width/ {print $2}' <<<"$geometry") + ${right:-0})) \
$(($(awk '/Absolute upper-left Y/ {print $4}' <<<"$geometry") + $(awk '/^  Height/ {print $2}' <<<"$geometry") + ${bottom:-0}))"
    [ -n "${left:-}" ] && [ "$now" = "$last" ] && break
    last=$now
    sleep 0.1
  done
  echo "$now"
}

start() {
  QT_QPA_PLATFORM=xcb "$@" "$binary" 2>"$work/stderr" &
  pid=$!
}
stop() { kill "$pid" 2>/dev/null; wait "$pid" 2>/dev/null; pid=; }

for style in "$@"; do
  start env QT_STYLE_OVERRIDE="$style"
  frame=$(frame_of) || fail "$style: the main window did not map"
  stop
  read -r x y _ _ <<<"$frame"
  [ "$x,$y" = "141,364" ] || fail "$style: the main window's frame at $x,$y, not 141,364"
  echo "ok: $style: the main window's frame at 141,364"

  for scale in 1.5 2; do
    start env QT_STYLE_OVERRIDE="$style" QT_SCALE_FACTOR="$scale"
    frame=$(frame_of) || fail "$style at $scale: the main window did not map"
    stop
    read -r x y right bottom <<<"$frame"
    if ((x < 0 || y < 0 || right > screen_w || bottom > screen_h)); then
      fail "$style at $scale: the frame $x,$y to $right,$bottom leaves the ${screen_w}x$screen_h screen"
    fi
    # Its designed place, else left and up just far enough, give or take one
    # logical pixel: Qt rounds the frame's extents to logical pixels.
    tenths=${scale/./}; ((${#tenths} == 1)) && tenths=${tenths}0
    want_x=$((141 * tenths / 10)); want_y=$((364 * tenths / 10))
    ((want_x > screen_w - (right - x))) && want_x=$((screen_w - (right - x)))
    ((want_y > screen_h - (bottom - y))) && want_y=$((screen_h - (bottom - y)))
    slack=$(((tenths + 9) / 10))
    if ((x < want_x - slack || x > want_x + slack || y < want_y - slack || y > want_y + slack)); then
      fail "$style at $scale: the frame at $x,$y, not at $want_x,$want_y"
    fi
    echo "ok: $style at scale $scale: the frame $x,$y to $right,$bottom lies on the ${screen_w}x$screen_h screen"
  done
done
