#!/usr/bin/env bash
# SPDX-FileCopyrightText: The Вентар authors
# SPDX-License-Identifier: GPL-3.0-or-later

# Measures what the README's first steps cost on a minimal Debian 12: a
# fresh debootstrap (minbase, no locale configured) in which, as root, git is
# installed and the project cloned, then run.sh builds (not launching the
# program), test.sh builds and runs every test, and the README's .deb route
# builds and installs the package. After test.sh and after the .deb route
# `git status` must be clean. Prints, for each step, what apt downloaded, the
# disk the system grew by, the size of build/, the wall and CPU time and the
# lines the step printed; then the README's table. With --readme, the table
# in README.md is replaced by the new one. Run by hand, as root:
#   scripts/measure-first-run.sh [--readme] [--release NAME] [WORKDIR]
# (default: bookworm, the release of the README's table; a new /var/tmp dir)
# Needs debootstrap; the archive is the one this machine installs from.
# Takes 20 to 40 minutes.
set -euo pipefail
source_tree=$(cd "$(dirname "$0")/.." && pwd)
update_readme=false release=bookworm
if [[ ${1:-} == --readme ]]; then update_readme=true; shift; fi
if [[ ${1:-} == --release ]]; then release=$2; shift 2; fi
root=${1:-$(mktemp -d /var/tmp/ventar-first-run.XXXXXX)}
bash "$source_tree/scripts/install-deps.sh" roots

mirror=$("$source_tree/scripts/debian-root.sh" --mirror)
[[ -n $mirror ]] || { echo "no Debian archive in this machine's apt sources" >&2; exit 1; }
debootstrap --variant=minbase "$release" "$root" "$mirror" >/dev/null
for fs in proc sys dev; do mount --bind /$fs "$root/$fs"; done
trap 'for fs in dev sys proc; do umount -l "$root/$fs" 2>/dev/null || true; done' EXIT

inside() { chroot "$root" env -i PATH=/usr/sbin:/usr/bin:/sbin:/bin HOME=/root bash -c "$1"; }
used_mb() { du -sxm "$root" --exclude="$root/proc" --exclude="$root/sys" --exclude="$root/dev" | cut -f1; }
downloaded_mb() { du -sm "$root/var/cache/apt/archives" | cut -f1; }
build_mb() { { du -scm "$root/root/ventar/build" "$root/root/ventar/debian/build" 2>/dev/null || true; } | tail -1 | cut -f1; }
minutes() { awk -v s="$1" 'BEGIN { m = s / 60; printf (m < 1 ? "%d s" : "%.1f min"), (m < 1 ? s : m) }'; }

# One step: its downloads (apt's cache is kept to be counted), its disk, its
# time (cpu: the step's own processes, user + system) and its output.
rows=()
step() {
  local name=$1 command=$2 disk_before cache_before start wall cpu lines download disk build
  disk_before=$(used_mb)
  cache_before=$(downloaded_mb)
  start=$(date +%s)
  inside "echo 'Binary::apt::APT::Keep-Downloaded-Packages \"true\";' >/etc/apt/apt.conf.d/99keep;
          ( $command ) >/tmp/step.log 2>&1 || { tail -40 /tmp/step.log; exit 1; }
          times >/tmp/times" || { echo "$name failed" >&2; exit 1; }
  wall=$(($(date +%s) - start))
  cpu=$(awk 'NR == 2 { for (i = 1; i <= 2; i++) { split($i, t, "m"); sub("s", "", t[2]); s += t[1] * 60 + t[2] } } END { printf "%d", s }' "$root/tmp/times")
  lines=$(wc -l <"$root/tmp/step.log")
  download=$(($(downloaded_mb) - cache_before))
  disk=$(($(used_mb) - disk_before))
  build=$(build_mb)
  printf '%-9s download %4s MB  disk +%4s MB  build %4s MB  wall %5ss  cpu %5ss  %s lines of output\n' \
    "$name" "$download" "$disk" "$build" "$wall" "$cpu" "$lines"
  rows+=("| $3 | $download MB | $disk MB | ${4//BUILD/$build MB} | $(minutes "$wall") | $(minutes "$cpu") | $lines |")
}
clean_tree() {
  local status
  status=$(inside "cd /root/ventar && git status --porcelain --ignored=no")
  [[ -z $status ]] || { echo "FAIL: git status after $1:"; echo "$status"; exit 1; }
  echo "ok: git status is clean after $1"
}

step git "apt-get update -qq && apt-get install -y -qq git" '`git`' ""
git clone -q "$source_tree" "$root/root/ventar"
# run.sh ends by starting the program, which has no display here: its last
# line is taken out for the step and put back after.
step run.sh "cd /root/ventar && sed -i 's|^exec build/app/ventar|exit 0 #|' scripts/run.sh &&
  { ./scripts/run.sh; status=\$?; git checkout -q scripts/run.sh; exit \$status; }" '`run.sh`' "BUILD"
step test.sh "cd /root/ventar && ./scripts/test.sh" '`test.sh` on top' "grows to BUILD"
clean_tree test.sh
step .deb "cd /root/ventar && apt-get install -y -qq --no-install-recommends dpkg-dev &&
  apt-get build-dep -y -qq --no-install-recommends ./ && dpkg-buildpackage -us -uc -b &&
  apt-get install -y -qq --no-install-recommends ../ventar_*.deb fonts-liberation qt6-translations-l10n &&
  test -x /usr/bin/ventar && debian/rules clean" 'the .deb route on top' "BUILD after \`debian/rules clean\`"
clean_tree "the .deb route"

cpu_model=$(grep -m1 'model name' /proc/cpuinfo | cut -d: -f2 | sed 's/^ *//')
table=$(printf '%s\n' \
  "<!-- measured by scripts/measure-first-run.sh on $(date +%Y-%m-%d), $(nproc) cores ($cpu_model) -->" \
  "| | Download | Disk (packages and build) | build/ and debian/build/ | Wall time | CPU time | Lines printed |" \
  "|---|---|---|---|---|---|---|" "${rows[@]}")
echo
echo "$table"
if $update_readme; then
  python3 - "$source_tree/README.md" "$table" <<'PYTHON'
import re, sys
path, table = sys.argv[1], sys.argv[2]
text = open(path, encoding="utf-8").read()
new, count = re.subn(r"<!-- measured by scripts/measure-first-run\.sh[^\n]*-->\n(\|[^\n]*\n)+", lambda _: table + "\n", text)
if count != 1:
    sys.exit("README.md: no table of scripts/measure-first-run.sh to replace")
open(path, "w", encoding="utf-8").write(new)
print("README.md: table replaced")
PYTHON
fi
echo "measured in $root"
