#!/usr/bin/env bash
# SPDX-FileCopyrightText: The Вентар authors
# SPDX-License-Identifier: GPL-3.0-or-later

# The Windows packages as a user meets them, under Wine: the zip holds the
# program, its licence and the read-me; the installer, run silently as a
# plain user, puts the program under the user's local programs with a Start
# menu entry and an entry under Apps, and its uninstaller takes all of that
# away again.
# Usage: installer_test.sh wine-run prefix dist-folder version
set -euo pipefail
wine_run=$1 prefix=$2 dist=$3 version=$4
fail() { echo "FAIL: $*"; exit 1; }
wine() { "$wine_run" "$prefix" "$@"; }

zip=$dist/ventar-$version-win64.zip
setup=$dist/ventar-$version-win64-setup.exe
listing=$(unzip -Z1 "$zip" | sort | tr '\n' ' ')
[[ $listing == "LICENSE.txt README.ru.txt ventar.exe " ]] || fail "the zip holds: $listing"
echo "ok: the zip holds ventar.exe, LICENSE.txt and README.ru.txt"

wine wineboot --init >/dev/null 2>&1 || true
local_appdata=$(wine cmd /c 'echo %LOCALAPPDATA%' 2>/dev/null | tr -d '\r')
programs=$(WINEPREFIX=$prefix winepath -u "$local_appdata\\Programs\\Ventar" 2>/dev/null)
start_menu=$(WINEPREFIX=$prefix winepath -u "$(wine cmd /c 'echo %APPDATA%' 2>/dev/null | tr -d '\r')\\Microsoft\\Windows\\Start Menu\\Programs")
key='HKCU\Software\Microsoft\Windows\CurrentVersion\Uninstall\ru.ventar.Ventar'

wine "$setup" /S || fail "the installer ended with exit code $?"
WINEPREFIX=$prefix wineserver --wait
for file in ventar.exe LICENSE.txt README.ru.txt uninstall.exe; do
  [[ -f $programs/$file ]] || fail "no $file in $programs"
done
[[ -f $start_menu/Вентар.lnk ]] || fail "no Start menu entry in $start_menu"
wine reg query "$key" /v DisplayVersion 2>/dev/null | grep -q "$version" || fail "no entry under Apps"
echo "ok: the silent install puts the program, a Start menu entry and an Apps entry in place for the user"

wine "$programs/uninstall.exe" /S || fail "the uninstaller ended with exit code $?"
# The uninstaller runs on from a copy of itself, so that it can remove its
# own file: wait for it.
for _ in $(seq 100); do
  [[ -e $programs ]] || break
  sleep 0.2
done
WINEPREFIX=$prefix wineserver --wait
[[ ! -e $programs ]] || fail "$programs is still there: $(ls "$programs")"
[[ ! -e $start_menu/Вентар.lnk ]] || fail "the Start menu entry is still there"
if wine reg query "$key" >/dev/null 2>&1; then fail "the Apps entry is still there"; fi
echo "ok: the silent uninstall takes all of it away"
