#!/usr/bin/env bash
# SPDX-FileCopyrightText: The Вентар authors
# SPDX-License-Identifier: GPL-3.0-or-later

# Writes the upstream tarball of the Debian source package,
# DIR/ventar_<version>.orig.tar.xz (DIR: the source folder's parent unless
# given), from the files that git tracks, as they stand in the work tree,
# without debian/. The version is project()'s. The same files give the same
# bytes: names sorted, every date the last commit's, owner root, modes from
# the executable bit alone, and no access or change times (GNU format).
# Prints the tarball's path.
#   scripts/make-orig-tarball.sh [DIR]
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
out=$(cd "${1:-$root/..}" && pwd)
cd "$root"

version=$(sed -n 's/^project(Ventar VERSION \([0-9.]*\).*/\1/p' CMakeLists.txt)
[ -n "$version" ] || { echo "$0: no version in project() of CMakeLists.txt" >&2; exit 1; }
tarball=$out/ventar_$version.orig.tar.xz
mtime=$(git log -1 --format=%ct)

# Each tracked file that the work tree still holds, with the folders above
# it, so that the folders' dates and modes are fixed too.
list=$(mktemp)
trap 'rm -f "$list"' EXIT
git ls-files -z -- . ':!:debian' |
  while IFS= read -r -d '' file; do
    [ -e "$file" ] || continue
    printf '%s\0' "$file"
    while [[ $file == */* ]]; do
      file=${file%/*}
      printf '%s\0' "$file"
    done
  done | LC_ALL=C sort -z -u >"$list"

LC_ALL=C tar --create --format=gnu --null --no-recursion --files-from="$list" \
  --transform="s|^|ventar-$version/|" \
  --mtime="@$mtime" --owner=0 --group=0 --numeric-owner --mode='u+rw,go=rX,a-st' |
  xz -T1 -6 >"$tarball.new"
mv "$tarball.new" "$tarball"
echo "$tarball"
