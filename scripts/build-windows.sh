#!/usr/bin/env bash
# SPDX-FileCopyrightText: The Вентар authors
# SPDX-License-Identifier: GPL-3.0-or-later

# Builds Вентар for 64-bit Windows on Debian (incrementally, in build-win64/)
# and packs it: build-win64/dist/ventar-<version>-win64.zip (the program,
# its licence and a read-me) and ventar-<version>-win64-setup.exe, an
# installer for the current user that needs no administrator rights.
# The first run builds the static Qt it links (scripts/build-qt-windows.sh),
# kept in ~/.cache/ventar for the next. The tools are Debian 13's: on
# another release it runs in a Debian 13 root (scripts/windows-root.sh).
#   --tests also builds the tests (scripts/test-windows.sh runs them).
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/windows-root.sh
in_windows_release || run_in_windows_root scripts/build-windows.sh "$@"
testing=OFF
[[ ${1:-} != --tests ]] || testing=ON

scripts/install-deps.sh --for ./scripts/build-windows.sh runtime windows
qt=$(scripts/build-qt-windows.sh)
# CMake reads the toolchain file once: a build folder made with another Qt
# (its configuration changed) is configured afresh.
toolchain="CMAKE_TOOLCHAIN_FILE:FILEPATH=$qt/lib/cmake/Qt6/qt.toolchain.cmake"
if [[ -f build-win64/CMakeCache.txt ]] && ! grep -qxF "$toolchain" build-win64/CMakeCache.txt; then
  rm -rf build-win64/CMakeCache.txt build-win64/CMakeFiles
fi

# Debian's Qt leaves its plugins out of a program unless asked; a static
# program needs them linked in (the windows platform, the Windows styles).
cmake -S . -B build-win64 -G Ninja -DCMAKE_BUILD_TYPE=Release -DCMAKE_CXX_FLAGS_RELEASE="-O2 -DNDEBUG" \
  -DCMAKE_TOOLCHAIN_FILE="$qt/lib/cmake/Qt6/qt.toolchain.cmake" \
  -DQT_CHAINLOAD_TOOLCHAIN_FILE="$PWD/cmake/x86_64-w64-mingw32.cmake" \
  -DQT_SKIP_AUTO_PLUGIN_INCLUSION=OFF \
  -DBUILD_TESTING="$testing" \
  -DVENTAR_WARNINGS_AS_ERRORS="${VENTAR_WARNINGS_AS_ERRORS:-OFF}" >/dev/null
cmake --build build-win64 -j"$(nproc)"
cmake --build build-win64 --target windows_packages
ls build-win64/dist/*
