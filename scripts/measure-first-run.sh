#!/usr/bin/env bash
# SPDX-FileCopyrightText: The Вентар authors
# SPDX-License-Identifier: GPL-3.0-or-later

# Measures what the README's first steps cost on a minimal Debian 12: a
# fresh debootstrap (minbase, no locale configured) in which, as root, git is
# installed, the tree is copied in, then run.sh builds (not launching the
# program) and test.sh builds and runs every test. Prints, for each step,
# what apt downloaded, the disk the system grew by, the size of build/, and
# the build's wall and CPU time. Run by hand, as root:
#   scripts/measure-first-run.sh [WORKDIR]     (default: a new /var/tmp dir)
# Needs debootstrap and a Debian mirror; takes 15 to 30 minutes.
set -euo pipefail
source_tree=$(cd "$(dirname "$0")/.." && pwd)
root=${1:-$(mktemp -d /var/tmp/ventar-first-run.XXXXXX)}
command -v debootstrap >/dev/null || apt-get install -y -qq debootstrap >/dev/null

debootstrap --variant=minbase bookworm "$root" http://deb.debian.org/debian >/dev/null
for fs in proc sys dev; do mount --bind /$fs "$root/$fs"; done
trap 'for fs in dev sys proc; do umount -l "$root/$fs" 2>/dev/null || true; done' EXIT

inside() { chroot "$root" env -i PATH=/usr/sbin:/usr/bin:/sbin:/bin HOME=/root bash -c "$1"; }
used_mb() { du -sxm "$root" --exclude="$root/proc" --exclude="$root/sys" --exclude="$root/dev" | cut -f1; }
downloaded_mb() { du -sm "$root/var/cache/apt/archives" | cut -f1; }

# One step: its downloads (apt's cache is kept to be counted), its disk, and
# its time; cpu counts the step's own processes (user + system).
step() {
  local name=$1 command=$2 disk_before cache_before start times
  disk_before=$(used_mb)
  cache_before=$(downloaded_mb)
  start=$(date +%s)
  inside "echo 'Binary::apt::APT::Keep-Downloaded-Packages \"true\";' >/etc/apt/apt.conf.d/99keep;
          $command >/tmp/step.log 2>&1 || { tail -20 /tmp/step.log; exit 1; }; times" \
    >"$root/tmp/times" || { echo "$name failed" >&2; exit 1; }
  times=$(tail -1 "$root/tmp/times")
  printf '%-10s download %4s MB  disk +%4s MB  build/ %4s MB  wall %4ss  cpu(children) %s\n' \
    "$name" $(( $(downloaded_mb) - cache_before )) $(( $(used_mb) - disk_before )) \
    "$(du -sm "$root/root/ventar/build" 2>/dev/null | cut -f1 || echo 0)" $(( $(date +%s) - start )) "$times"
}

step git "apt-get update -qq && apt-get install -y -qq git"
git -C "$source_tree" ls-files -z | (cd "$source_tree" && tar --null -T - -cf -) | (mkdir -p "$root/root/ventar" && tar -C "$root/root/ventar" -xf -)
step run.sh "cd /root/ventar && sed -i 's|^exec build/app/ventar|exit 0 #|' scripts/run.sh && ./scripts/run.sh"
step test.sh "cd /root/ventar && ./scripts/test.sh"
echo "measured in $root on $(nproc) cores: $(grep -m1 'model name' /proc/cpuinfo | cut -d: -f2)"
