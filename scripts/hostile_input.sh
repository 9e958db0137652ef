#!/usr/bin/env bash
# SPDX-FileCopyrightText: The Вентар authors
# SPDX-License-Identifier: GPL-3.0-or-later

# How the real program copes with hostile texts pasted into a field: combining
# marks, a million digits, bidirectional controls, emoji, mixed scripts. Runs
# it on a fresh X server under openbox, with an accessibility bus to find the
# field by name, and prints, per text, the time from the paste to the
# window's first answer, its main thread's CPU share over the next 5 s and
# its slowest answer then. Run by hand on an idle machine for the figures;
# --short is the quick check the test suite runs (one text, one run, fails
# when the paste does not reach the field whole). Needs xclip, python3-xlib
# and python3-pyatspi.
# Usage: scripts/hostile_input.sh [--short] [binary [runs]]   (build/app/ventar, 3 runs)
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
options=()
if [ "${1:-}" = --short ]; then
  options=(--check --watch 1 --text "50,000 combining acute accents")
  shift
fi
binary=$(realpath "${1:-$here/../build/app/ventar}")
runs=${2:-3}
[ ${#options[@]} -gt 0 ] && runs=${2:-1}
unset QT_QPA_PLATFORM
smoke=$here/../tests/app/smoke
exec "$smoke/wm_session.sh" "$smoke/a11y_buses.sh" /usr/bin/python3 "$here/hostile_input.py" \
  "${options[@]}" "$binary" "$runs"
