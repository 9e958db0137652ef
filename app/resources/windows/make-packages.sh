#!/usr/bin/env bash
# SPDX-FileCopyrightText: The Вентар authors
# SPDX-License-Identifier: GPL-3.0-or-later

# Makes what a Windows user downloads, in DIST:
#   ventar-<version>-win64.zip        one folder, ventar-<version>-win64/,
#                                     with ventar.exe, LICENSE.txt and a read-me
#   ventar-<version>-win64-setup.exe  the installer (installer.nsi)
#   SHA256SUMS                        the two files' checksums
# The same sources give the same bytes: every packed file carries the time
# SOURCE_DATE_EPOCH (by default the last commit's), the zip's times are in
# UTC, and nothing else that changes from one build to the next goes in. With VENTAR_SIGNING_PKCS12 set,
# the program, the uninstaller and the installer are signed (sign.sh);
# otherwise the read-me says that they are not.
# Usage: make-packages.sh VERSION PROGRAM LICENSE README ICON INSTALLER_SCRIPT
#                         STAGE DIST STRIP MAKENSIS PUBLISHER HOMEPAGE SOURCE
set -euo pipefail
version=$1 program=$2 licence=$3 readme=$4 icon=$5 script=$6
stage=$7 dist=$8 strip=$9 makensis=${10} publisher=${11} homepage=${12} source=${13}
here=$(cd "$(dirname "$0")" && pwd)
name=ventar-$version-win64
: "${SOURCE_DATE_EPOCH:=$(git -C "$source" log -1 --format=%ct 2>/dev/null || echo 0)}"
export SOURCE_DATE_EPOCH

signing=false
[[ -z ${VENTAR_SIGNING_PKCS12:-} ]] || signing=true
sign() { bash "$here/sign.sh" "$1" "Вентар" "$homepage"; }

rm -rf "$stage"
mkdir -p "$stage/$name" "$dist"
folder=$stage/$name
cp "$program" "$folder/ventar.exe"
"$strip" "$folder/ventar.exe"
! $signing || sign "$folder/ventar.exe"
cp "$licence" "$folder/LICENSE.txt"

# The read-me is read on Windows: CRLF line ends (the template has them),
# and a BOM so that every editor takes it as UTF-8.
if $signing; then
  note="ventar.exe и программа установки подписаны цифровой подписью: $publisher."
else
  note="Эта сборка не подписана цифровой подписью, и Windows может
предупредить, что издатель неизвестен."
fi
note=${note//$'\n'/$'\r\n'}
{
  printf '\357\273\277'
  while IFS= read -r line; do
    [[ $line == %SIGNATURE%$'\r' ]] && line=$note$'\r'
    printf '%s\n' "$line"
  done <"$readme"
} >"$folder/README.ru.txt"

touch --no-dereference --date="@$SOURCE_DATE_EPOCH" "$folder"/* "$folder"
rm -f "$dist/$name.zip"
(cd "$stage" && TZ=UTC zip -q -X "$dist/$name.zip" "$name/" "$name/LICENSE.txt" "$name/README.ru.txt" "$name/ventar.exe")

# The installer's version resources take two numbers, then ".0.0".
IFS=. read -r major minor _ <<<"$version"
nsis=(-V2 -INPUTCHARSET UTF8 -DVERSION="$major.${minor:-0}" -DSTAGE="$folder"
      -DOUTFILE="$dist/$name-setup.exe" -DICON="$icon" -DPUBLISHER="$publisher" -DHOMEPAGE="$homepage")
! $signing || nsis+=(-DSIGN="bash \"$here/sign.sh\" \"%1\" \"Вентар\" \"$homepage\"")
# makensis reads its arguments in the locale's charset: UTF-8 it is.
LC_ALL=C.UTF-8 "$makensis" "${nsis[@]}" "$script"
! $signing || sign "$dist/$name-setup.exe"

(cd "$dist" && sha256sum "$name.zip" "$name-setup.exe" >SHA256SUMS)
