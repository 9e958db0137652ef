#!/usr/bin/env bash
# SPDX-FileCopyrightText: The Вентар authors
# SPDX-License-Identifier: GPL-3.0-or-later

# Everything that CI checks on Debian 13, on Debian unstable instead (Qt,
# GCC and CMake as the next releases will have them): the README's test
# command with warnings as errors, and the package built with its tests,
# lintian and autopkgtest (.ci/debian-release). Not part of CI:
# unstable's archive changes every day. The root is made with the
# machine's own archive and kept in the cache, as .ci/run keeps Debian 13's.
# Run as root:
#   scripts/check-unstable.sh
set -euo pipefail
cd "$(dirname "$0")/.."
exec bash .ci/debian-release sid
