#!/usr/bin/env bash
# SPDX-FileCopyrightText: The Вентар authors
# SPDX-License-Identifier: GPL-3.0-or-later

# Builds the Windows program, its packages and its tests (in build-win64/)
# and runs the tests under Wine: the core's, the window tests on the
# offscreen platform, and, on Xvfb with openbox, those of the real windows
# platform, the program itself and its installer.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/windows-root.sh
in_windows_release || run_in_windows_root scripts/test-windows.sh "$@"

scripts/install-deps.sh --for ./scripts/test-windows.sh runtime test windows
scripts/build-windows.sh --tests >/dev/null
cd build-win64
ctest --output-on-failure
