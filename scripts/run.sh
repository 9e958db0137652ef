#!/usr/bin/env bash
# SPDX-FileCopyrightText: The Вентар authors
# SPDX-License-Identifier: GPL-3.0-or-later

# Builds the calculator (incrementally, in build/) and starts it.
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/install-deps.sh --for ./scripts/run.sh runtime
# Configured without the tests, whose packages only test.sh installs. All of
# the rest is built (the program, its icons, manual page and metadata), so
# that `cmake --install build` has everything it installs.
cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo -DBUILD_TESTING=OFF >/dev/null
cmake --build build -j"$(nproc)"
exec build/app/ventar
