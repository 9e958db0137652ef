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
# Every test as Windows 10 in light mode; then those on the desktop (the
# windows, the program, the regional settings) as Windows 11 and in dark
# mode, the settings that change Qt's style and colours.
failed=()
export VENTAR_WINE_WINDOWS=10 VENTAR_WINE_COLOURS=light
echo "== every test, as Windows 10, light"
ctest --output-on-failure || failed+=("Windows 10, light")
# A style set by name (Fusion, Windows) changes its colours with the dark
# setting but nothing with the Windows version: as Windows 10 alone.
for look in "11 light" "10 dark" "11 dark"; do
  read -r VENTAR_WINE_WINDOWS VENTAR_WINE_COLOURS <<<"$look"
  only=(--label-regex desktop)
  [[ $VENTAR_WINE_WINDOWS == 10 ]] || only+=(--label-exclude named-style)
  echo "== the desktop tests, as Windows $VENTAR_WINE_WINDOWS, $VENTAR_WINE_COLOURS"
  ctest --output-on-failure "${only[@]}" || failed+=("Windows $VENTAR_WINE_WINDOWS, $VENTAR_WINE_COLOURS")
done
if ((${#failed[@]})); then
  printf 'FAIL: the Windows tests as %s\n' "${failed[@]}" >&2
  exit 1
fi
