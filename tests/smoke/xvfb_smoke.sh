#!/usr/bin/env bash
# The real binary on a real X server (Xvfb), and without any display.
set -euo pipefail
binary=$(realpath "$1")
here=$(cd "$(dirname "$0")" && pwd)
unset QT_QPA_PLATFORM

xvfb-run -a -s "-screen 0 1280x1024x24" bash "$here/xvfb_session.sh" "$binary"

code=0
message=$(env -u DISPLAY -u WAYLAND_DISPLAY "$binary" 2>&1 >/dev/null) || code=$?
if [ "$code" -ne 1 ] || [ "$(wc -l <<<"$message")" -ne 1 ] || ! grep -q "cannot open a display" <<<"$message"; then
  echo "FAIL: without a display: exit code $code, message: $message"
  exit 1
fi
echo "ok: without a display it says so in one line and exits with 1"
