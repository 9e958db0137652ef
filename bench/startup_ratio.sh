#!/usr/bin/env bash
# SPDX-FileCopyrightText: The Вентар authors
# SPDX-License-Identifier: GPL-3.0-or-later

# The program's start-up against a bare Qt Widgets window, on a fresh X
# server (Xvfb) under openbox: startup_ratio.py says what it measures. Builds
# nothing: build the program and the target bare_window first. Run by hand on
# an idle machine.
# Usage: bench/startup_ratio.sh [--runs N] [program [bare_window]]
#        (build/app/ventar and build/bench/bare_window, 20 runs)
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
unset QT_QPA_PLATFORM
exec "$here/../tests/app/smoke/wm_session.sh" /usr/bin/python3 "$here/startup_ratio.py" "$@"
