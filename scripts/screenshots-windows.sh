#!/usr/bin/env bash
# SPDX-FileCopyrightText: The Вентар authors
# SPDX-License-Identifier: GPL-3.0-or-later

# Pictures of every window of the Windows program (build-win64, made by
# scripts/build-windows.sh) under Wine, on Xvfb with openbox, as Windows 10
# and as Windows 11, each light and dark: OUTDIR/win<10|11>-<light|dark>-*.png.
#   scripts/screenshots-windows.sh OUTDIR
set -euo pipefail
cd "$(dirname "$0")/.."
[[ $# == 1 ]] || { echo "usage: $0 OUTDIR" >&2; exit 2; }
source scripts/windows-root.sh
in_windows_release || run_in_windows_root scripts/screenshots-windows.sh "$@"

scripts/install-deps.sh --for ./scripts/screenshots-windows.sh runtime test windows screenshots
exe=build-win64/app/ventar.exe
[[ -f $exe ]] || { echo "build first: $exe is missing (scripts/build-windows.sh)" >&2; exit 1; }
version=$(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' build-win64/CMakeCache.txt)
mkdir -p "$1"
for look in "10 light" "11 light" "10 dark" "11 dark"; do
  read -r VENTAR_WINE_WINDOWS VENTAR_WINE_COLOURS <<<"$look"
  export VENTAR_WINE_WINDOWS VENTAR_WINE_COLOURS VENTAR_WINE_OWN_SERVER=1
  tests/app/smoke/wm_session.sh /usr/bin/python3 scripts/screenshots_windows.py \
    cmake/wine-run "$PWD/build-win64/wine" "$exe" "$version" "$1" "win$VENTAR_WINE_WINDOWS-$VENTAR_WINE_COLOURS"
done
ls "$1"
