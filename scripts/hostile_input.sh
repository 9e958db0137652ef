#!/usr/bin/env bash
# SPDX-FileCopyrightText: The Вентар authors
# SPDX-License-Identifier: GPL-3.0-or-later

# How the real program copes with hostile texts pasted into a field: combining
# marks, a million digits, bidirectional controls, emoji, mixed scripts. Runs
# it on a fresh X server under openbox, with an accessibility bus to find the
# field by name, and prints, per text, the time from the paste to the
# window's first answer, its main thread's CPU share over the next 5 s and
# its slowest answer then. With --keys it times each key after the paste
# instead (a digit typed, Backspace, Ctrl+A, Ctrl+Z, a click on "Расчитать"
# up to the error box) as a Markdown table, with the memory after the paste;
# --text NAME (again for more) chooses the texts. Run by hand on an idle
# machine for the figures; --short is the quick check the test suite runs
# (one text, one run, fails when the paste does not reach the field whole).
# Needs xclip, xdotool, python3-xlib and python3-pyatspi.
# Usage: scripts/hostile_input.sh [--short] [--keys] [--text NAME]... [binary [runs]]
#        (build/app/ventar, 3 runs)
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
options=()
short=0
while [ $# -gt 0 ]; do
  case $1 in
    --short) options+=(--check --watch 1 --text "50,000 combining acute accents"); short=1; shift ;;
    --keys) options+=(--keys); shift ;;
    --text) options+=(--text "$2"); shift 2 ;;
    *) break ;;
  esac
done
binary=$(realpath "${1:-$here/../build/app/ventar}")
runs=${2:-3}
[ "$short" = 1 ] && runs=${2:-1}
unset QT_QPA_PLATFORM
smoke=$here/../tests/app/smoke
exec "$smoke/wm_session.sh" "$smoke/a11y_buses.sh" /usr/bin/python3 "$here/hostile_input.py" \
  "${options[@]}" "$binary" "$runs"
