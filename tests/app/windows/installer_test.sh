#!/usr/bin/env bash
# SPDX-FileCopyrightText: The Вентар authors
# SPDX-License-Identifier: GPL-3.0-or-later

# The Windows packages as a user and an administrator meet them, under Wine
# in an X session (wm_session.sh):
# - the zip unpacks into one folder with the program, its licence and the
#   read-me, which says whether the program is signed as it is; SHA256SUMS
#   holds both packages' checksums;
# - the installer, run silently as a plain user, puts the program under the
#   user's local programs with a Start menu entry and an entry under Apps
#   that names the publisher, its address, the icon and the size;
# - while the installed program runs, neither a silent install over it nor
#   the Apps entry's silent uninstall reports success, and neither changes
#   anything; the interactive uninstall asks to close the program, and
#   cancelled, changes nothing either;
# - once it is closed, the silent uninstall takes all of it away.
# Usage: installer_test.sh wine-run prefix dist-folder version publisher homepage
set -euo pipefail
wine_run=$1 prefix=$2 dist=$3 version=$4 publisher=$5 homepage=$6
here=$(cd "$(dirname "$0")" && pwd)
program=  # the background job that runs the program
fail() {
  echo "FAIL: $*"
  WINEPREFIX=$prefix wineserver --kill 2>/dev/null || true
  exit 1
}
ok() { echo "ok: $*"; }
wine() { "$wine_run" "$prefix" "$@"; }
# Wine's path names, by wine-run too: with its settings, Wine keeps out of
# the user's home.
winepath() { wine winepath "$@" 2>/dev/null | tr -d '\r'; }
# A wait of at most 20 s (Wine starts slowly) for a command to succeed.
wait_for() {
  local what=$1
  shift
  for _ in $(seq 200); do
    "$@" && return 0
    sleep 0.1
  done
  fail "$what: not within 20 s"
}

name=ventar-$version-win64
zip=$dist/$name.zip
setup=$dist/$name-setup.exe
listing=$(unzip -Z1 "$zip" | tr '\n' ' ')
[[ $listing == "$name/ $name/LICENSE.txt $name/README.ru.txt $name/ventar.exe " ]] ||
  fail "the zip holds: $listing"
(cd "$dist" && sha256sum --check --quiet SHA256SUMS) || fail "SHA256SUMS does not match the packages"
[[ $(cut -d' ' -f3 "$dist/SHA256SUMS" | tr '\n' ' ') == "$name.zip $name-setup.exe " ]] ||
  fail "SHA256SUMS names: $(cut -d' ' -f3 "$dist/SHA256SUMS")"
unpacked=$(mktemp -d)
trap 'rm -rf "$unpacked"' EXIT
unzip -q "$zip" -d "$unpacked"
says_unsigned=false signed=false
grep -q 'не подписана' "$unpacked/$name/README.ru.txt" && says_unsigned=true
osslsigncode extract-signature -in "$unpacked/$name/ventar.exe" -out "$unpacked/signature" >/dev/null 2>&1 && signed=true
[[ $says_unsigned != "$signed" ]] || fail "the read-me's word on the signature (unsigned: $says_unsigned) is wrong (signed: $signed)"
ok "the zip unpacks into $name/ with ventar.exe, LICENSE.txt and README.ru.txt; SHA256SUMS checks; signed: $signed, as the read-me says"

wine wineboot --init >/dev/null 2>&1 || true
# Wine's server now runs on this test's display; the later calls share it,
# also while the program runs.
unset VENTAR_WINE_OWN_SERVER
local_appdata=$(wine cmd /c 'echo %LOCALAPPDATA%' 2>/dev/null | tr -d '\r')
programs=$(winepath -u "$local_appdata\\Programs\\Ventar")
start_menu=$(winepath -u "$(wine cmd /c 'echo %APPDATA%' 2>/dev/null | tr -d '\r')\\Microsoft\\Windows\\Start Menu\\Programs")
key='HKCU\Software\Microsoft\Windows\CurrentVersion\Uninstall\ru.ventar.Ventar'
# A value of the Apps entry: a string as it is, a number as 0x…. Read from
# reg's export, in UTF-16; its console output loses what the console's
# code page cannot show (the publisher's Cyrillic).
entry() {
  local file
  file=$(mktemp "$prefix/entry-XXXXXX.reg")
  if wine reg export "$key" "$(winepath -w "$file")" /y >/dev/null 2>&1; then
    iconv -f UTF-16 -t UTF-8 "$file" | tr -d '\r' |
      sed -n "s/^\"$1\"=//p" | sed 's/^dword:/0x/; s/^"\(.*\)"$/\1/; s/\\\(.\)/\1/g'
  fi
  rm -f "$file"
}
everything_there() {
  local file
  for file in ventar.exe LICENSE.txt README.ru.txt uninstall.exe; do
    [[ -f $programs/$file ]] || fail "$1: no $file in $programs"
  done
  [[ -f $start_menu/Вентар.lnk ]] || fail "$1: no Start menu entry in $start_menu"
  [[ $(entry DisplayVersion) == "$version" ]] || fail "$1: no entry under Apps"
}

wine "$setup" /S || fail "the installer ended with exit code $?"
WINEPREFIX=$prefix wineserver --wait
everything_there "after the silent install"
[[ $(entry Publisher) == "$publisher" ]] || fail "the entry's publisher: $(entry Publisher)"
[[ $(entry URLInfoAbout) == "$homepage" && $(entry HelpLink) == "$homepage" ]] ||
  fail "the entry's addresses: $(entry URLInfoAbout), $(entry HelpLink)"
[[ $(entry DisplayIcon) == *'\ventar.exe,0' ]] || fail "the entry's icon: $(entry DisplayIcon)"
size=$(($(entry EstimatedSize)))
kilobytes=$(du --apparent-size -k -c "$programs"/* | tail -1 | cut -f1)
((size > 0 && size >= kilobytes - 4 && size <= kilobytes + 4)) ||
  fail "the entry's size: $size KB, the files take $kilobytes KB"
ok "the silent install puts the program, a Start menu entry and an Apps entry in place, with publisher, addresses, icon and size ($size KB)"

# The Apps entry's commands, run as Windows runs them.
run_entry() {
  local command executable arguments
  command=$(entry "$1")
  executable=${command#\"}
  executable=${executable%%\"*}
  arguments=${command#\""$executable"\" }
  [[ -f $(winepath -u "$executable") ]] || fail "$1 names no program: $command"
  # shellcheck disable=SC2086  # the entry's arguments are words
  wine "$executable" $arguments
}

wine "$programs/ventar.exe" >/dev/null 2>&1 &
program=$!
wait_for "the installed program's window" xdotool search --name "^Вентар   $version\$" >/dev/null
cp "$programs/ventar.exe" "$unpacked/installed.exe"
status=0
wine "$setup" /S || status=$?
((status != 0)) || fail "a silent install over the running program reported success"
cmp -s "$programs/ventar.exe" "$unpacked/installed.exe" || fail "a silent install over the running program changed its file"
everything_there "after a silent install over the running program"
ok "a silent install over the running program ends with exit code $status and changes nothing"

status=0
run_entry QuietUninstallString || status=$?
((status != 0)) || fail "the silent uninstall reported success while the program runs"
everything_there "after a silent uninstall while the program runs"
ok "the silent uninstall while the program runs ends with exit code $status and removes nothing"

run_entry UninstallString >/dev/null 2>&1 &
uninstaller=$!
for _ in $(seq 200); do
  xdotool search --name '^Удаление Вентара$' >/dev/null && break
  sleep 0.1
done
xdotool search --name '^Удаление Вентара$' >/dev/null ||
  fail "the uninstaller's question to close the program: not within 20 s; windows: $(xdotool search --name . getwindowname %@ 2>/dev/null | paste -sd,)"
question=$(xdotool search --name '^Удаление Вентара$' | head -1)
xdotool windowactivate --sync "$question" key Escape
status=0
wait "$uninstaller" || status=$?
((status != 0)) || fail "the cancelled uninstall reported success"
everything_there "after a cancelled uninstall"
ok "the interactive uninstall asks to close the program; cancelled, it ends with exit code $status and removes nothing"

# "Выход" (F10, Up, Enter) closes the program; Wine's server goes with it.
window=$(xdotool search --name "^Вентар   $version\$" | head -1)
xdotool windowactivate --sync "$window" key --delay 80 F10 Up Return
ended() { ! kill -0 "$program" 2>/dev/null; }
wait_for "the program's end after Выход" ended
WINEPREFIX=$prefix wineserver --wait || true
run_entry QuietUninstallString || fail "the silent uninstall ended with exit code $?"
# The removal goes on in a copy of the uninstaller: wait for it.
gone() { [[ ! -e $programs && ! -e $start_menu/Вентар.lnk ]]; }
wait_for "the silent uninstall" gone
WINEPREFIX=$prefix wineserver --wait
if wine reg query "$key" >/dev/null 2>&1; then fail "the Apps entry is still there"; fi
ok "once the program is closed, the silent uninstall takes all of it away"
