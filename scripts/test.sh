#!/usr/bin/env bash
# SPDX-FileCopyrightText: The Вентар authors
# SPDX-License-Identifier: GPL-3.0-or-later

# Builds everything (incrementally, in build/) and runs every test.
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/install-deps.sh --for ./scripts/test.sh runtime test
# CI sets VENTAR_WARNINGS_AS_ERRORS=ON: there, a compiler warning fails.
cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo -DBUILD_TESTING=ON \
  -DVENTAR_WARNINGS_AS_ERRORS="${VENTAR_WARNINGS_AS_ERRORS:-OFF}" >/dev/null
cmake --build build -j"$(nproc)"

# Window tests draw offscreen unless a display is asked for explicitly. The
# X11 group runs whatever the first gave, and the script fails at the end
# naming each group that failed.
export QT_QPA_PLATFORM="${QT_QPA_PLATFORM:-offscreen}"
cd build
failed=()
ctest --output-on-failure --label-exclude x11 || failed+=("the offscreen tests")
ctest --output-on-failure --label-regex x11 || failed+=("the X11 tests")
if ((${#failed[@]})); then
  printf 'FAIL: %s\n' "${failed[@]}" >&2
  exit 1
fi
