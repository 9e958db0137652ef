#!/usr/bin/env bash
# SPDX-FileCopyrightText: The Вентар authors
# SPDX-License-Identifier: GPL-3.0-or-later

# The two questions the real program answers with no display at all, and a
# standard output that takes nothing (a full disk) as a failure.
# Usage: command_line_answers.sh version program [runner-arguments...]
# (for Windows: version runner prefix program.exe)
set -uo pipefail
version=$1
shift
unset DISPLAY WAYLAND_DISPLAY QT_QPA_PLATFORM

answer=$("$@" --version) || { echo "FAIL: --version exited with $?"; exit 1; }
[ "$answer" = "ventar $version" ] || { echo "FAIL: --version printed '$answer'"; exit 1; }
help=$("$@" --help) || { echo "FAIL: --help exited with $?"; exit 1; }
grep -q -- '--version' <<<"$help" || { echo "FAIL: --help printed '$help'"; exit 1; }
if "$@" --version >/dev/full 2>/dev/null; then
  echo "FAIL: a failed write reported as success"
  exit 1
fi
echo "ok: --version, --help, and a failed write"
