#!/usr/bin/env bash
# SPDX-FileCopyrightText: The Вентар authors
# SPDX-License-Identifier: GPL-3.0-or-later

# How the real program copes with hostile texts pasted into a field: combining
# marks, a million digits, bidirectional controls, emoji, mixed scripts. Runs
# it on a fresh X server under openbox and prints, per text, the time from the
# paste to the window's first answer, its main thread's CPU share over the
# next 5 s and its slowest answer then. Run by hand (not in CI), on an idle
# machine; it asserts nothing. Needs xclip and python3-xlib.
# Usage: scripts/hostile_input.sh [binary [runs]]   (build/app/ventar, 3 runs)
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
binary=$(realpath "${1:-$here/../build/app/ventar}")
runs=${2:-3}
unset QT_QPA_PLATFORM
exec "$here/../tests/app/smoke/wm_session.sh" /usr/bin/python3 "$here/hostile_input.py" "$binary" "$runs"
