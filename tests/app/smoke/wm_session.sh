#!/usr/bin/env bash
# SPDX-FileCopyrightText: The Вентар authors
# SPDX-License-Identifier: GPL-3.0-or-later

# Runs a command on a fresh X server (Xvfb) under the openbox window manager,
# as a desktop session would. With --two-monitors the screen is 2048 x 768,
# split into two monitors side by side; with --screen WxH it is that size;
# otherwise it is 1280 x 1024.
# Usage: wm_session.sh [--two-monitors | --screen WxH] command [arguments...]
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
# The Python helpers leave no byte code in the source tree.
export PYTHONDONTWRITEBYTECODE=1

if [ "${1:-}" = --inside ]; then
  monitors=$2
  shift 2
  openbox --sm-disable >/dev/null 2>&1 &
  wm=$!
  trap 'kill "$wm" 2>/dev/null || true; wait "$wm" 2>/dev/null || true' EXIT
  # The window manager is ready once it names itself on the root window.
  ready=0
  for _ in $(seq 100); do
    if xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id'; then ready=1; break; fi
    sleep 0.05
  done
  [ "$ready" = 1 ] || { echo "FAIL: openbox did not start"; exit 1; }
  if [ "$monitors" = 1 ]; then /usr/bin/python3 "$here/two_monitors.py" >/dev/null; fi
  "$@"
  exit
fi

size=1280x1024
monitors=0
if [ "${1:-}" = --two-monitors ]; then
  size=2048x768
  monitors=1
  shift
elif [ "${1:-}" = --screen ]; then
  size=$2
  shift 2
fi
# -noreset: the monitors must outlive the client that defines them.
exec xvfb-run -a -s "-screen 0 ${size}x24 -noreset" bash "$0" --inside "$monitors" "$@"
