#!/usr/bin/env bash
# SPDX-FileCopyrightText: The Вентар authors
# SPDX-License-Identifier: GPL-3.0-or-later

# Runs a command on a copy of this tree inside a minimal Debian root of
# another release, as a new user of that release would have it: made with
# debootstrap (minbase, no locale) from this machine's own Debian archive,
# with the packages that the named purposes of scripts/install-deps.sh
# install. The root is kept in the cache, ~/.cache/ventar (or
# $VENTAR_CACHE), under its release, architecture and a digest of its
# package list, and made again when missing, in place of the release's
# roots of other package sets. Each run works on a throw-away layer over it (overlayfs),
# so that what a command installs or builds never reaches the cache.
#
#   scripts/debian-root.sh [--release NAME] [--purposes "P..."]
#       [--prepare | --check | --user | --in-place [--cache DIR]] [-- COMMAND...]
#
# --release: a Debian suite or code name (default trixie); --purposes:
# those of install-deps.sh (default "runtime test package"); --user: the
# command runs as a plain user without sudo instead of root; --prepare
# only makes the root if it is missing, and runs nothing; --check only
# says whether it is made (exit 0) and makes nothing. The tree is copied
# to the user's home with its git data and uncommitted changes, and
# COMMAND runs there (default: an interactive shell). The layer is removed
# after a command that succeeded; after a failure it is kept, with the
# copy, its builds and their logs, and its path is printed.
# --in-place: instead of a copy, the tree itself is bound in at its own
# path and COMMAND runs there as the tree's owner, so that what it builds
# stays in the tree (the Windows build); --cache DIR binds DIR in too, at
# its own path, as the command's VENTAR_CACHE.
# Needs root; the only package it installs here is debootstrap.
#   scripts/debian-root.sh --mirror   prints the archive address it reads
set -euo pipefail
tree=$(cd "$(dirname "$0")/.." && pwd)

# The machine's own Debian archive: its apt sources' first entry that is
# not the security archive.
archive() {
  { grep -h '^deb ' /etc/apt/sources.list /etc/apt/sources.list.d/*.list 2>/dev/null || true
    grep -h '^URIs:' /etc/apt/sources.list.d/*.sources 2>/dev/null || true
  } | awk '$0 !~ /security/ { print $2; exit }'
}
if [[ ${1:-} == --mirror ]]; then
  archive
  exit 0
fi

release=trixie purposes="runtime test package" user=false prepare=false check=false
in_place=false command_cache=
while (($#)); do
  case $1 in
    --prepare) prepare=true; shift ;;
    --check) check=true; shift ;;
    --release) release=$2; shift 2 ;;
    --purposes) purposes=$2; shift 2 ;;
    --user) user=true; shift ;;
    --in-place) in_place=true; shift ;;
    --cache) command_cache=$(realpath -m "$2"); shift 2 ;;
    --) shift; break ;;
    *) echo "usage: $0 [--release NAME] [--purposes \"P...\"]" \
         "[--prepare | --check | --user | --in-place [--cache DIR]] [-- COMMAND...]" >&2; exit 2 ;;
  esac
done
((EUID == 0)) || { echo "$0: debootstrap and chroot need root" >&2; exit 1; }

# The recipe's version: raise it when the way a root is made changes.
recipe=1
# shellcheck disable=SC2086  # the purposes are words
packages=$(bash "$tree/scripts/install-deps.sh" --list $purposes)
arch=$(dpkg --print-architecture)
key=$(printf '%s\n' "$recipe" "$release" "$arch" "$packages" | sha256sum | cut -c1-16)
# A release has a root for each set of purposes (the Windows build's has
# Wine, the package checks' has lintian): a new package list replaces only
# its own set's root.
# shellcheck disable=SC2086
set_name=$(printf '%s\n' $purposes | sort -u | paste -sd+)
cache=${VENTAR_CACHE:-${XDG_CACHE_HOME:-$HOME/.cache}/ventar}/roots
kind=$release-$arch-$set_name
root=$cache/$kind-$key
if $check; then
  [[ -d $root ]]
  exit
fi
mirror=$(archive)
[[ -n $mirror ]] || { echo "$0: no Debian archive in this machine's apt sources" >&2; exit 1; }
bash "$tree/scripts/install-deps.sh" roots
mkdir -p "$cache"

# Mount points of a root, in a mount namespace of the caller's own, so
# that they vanish with it whatever way it ends.
mount_system() {
  local at=$1
  mount -t proc proc "$at/proc"
  mount --rbind /sys "$at/sys"
  mount --rbind /dev "$at/dev"
  mount -t tmpfs -o mode=1777 tmpfs "$at/dev/shm"
  mount -t tmpfs -o mode=755 tmpfs "$at/run"
}
export -f mount_system

make_root() {
  local new=$root.new log=$root.log
  rm -rf "$new"
  echo "Making the Debian $release root $root (log: $log)"
  if ! debootstrap --variant=minbase "$release" "$new" "$mirror" >"$log" 2>&1; then
    tail -n 30 "$log" >&2
    echo "$0: debootstrap $release failed" >&2
    return 1
  fi
  # An archive that is a copy of a day's state (a snapshot, a mirror no
  # longer synced) keeps unstable's Release file past its week of validity;
  # apt would then refuse it. Its signature is still checked.
  local until
  until=$(sed -n 's/^Valid-Until: //p' "$new"/var/lib/apt/lists/*_dists_"${release}"_InRelease 2>/dev/null | head -n 1)
  if [[ -n $until ]] && (($(date -d "$until" +%s) < $(date +%s))); then
    echo "The archive's $release Release file expired on $until: its date is not checked in the root"
    echo 'Acquire::Check-Valid-Until "false";' >"$new/etc/apt/apt.conf.d/99archive-copy"
  fi
  # Packages install without starting their services, as in any chroot.
  printf '#!/bin/sh\nexit 101\n' >"$new/usr/sbin/policy-rc.d"
  chmod 755 "$new/usr/sbin/policy-rc.d"
  mkdir -p "$new/tmp/deps/scripts" "$new/tmp/deps/debian"
  cp "$tree/scripts/install-deps.sh" "$new/tmp/deps/scripts/"
  cp "$tree/debian/control" "$new/tmp/deps/debian/"
  # shellcheck disable=SC2016
  if ! unshare --mount --propagation private bash -c '
      mount_system "$1"
      chroot "$1" env -i PATH=/usr/sbin:/usr/bin:/sbin:/bin HOME=/root \
        bash -c "bash /tmp/deps/scripts/install-deps.sh $2 && apt-get clean"' \
      - "$new" "$purposes" >>"$log" 2>&1; then
    tail -n 30 "$log" >&2
    echo "$0: installing the packages in the $release root failed" >&2
    return 1
  fi
  rm -rf "$new/tmp/deps"
  mv "$new" "$root"
  echo "Made $root: $(du -sh "$root" | cut -f1)"
  # Roots of this set's older package lists are no longer made: the lock
  # held here means that none is in use.
  local other
  for other in "$cache/$kind"-*; do
    [[ $other == "$root" || $other == "$root".* ]] || rm -rf "$other"
  done
}

# Runs share a set's roots; one that has to make a root waits until no
# other uses any of them, and the others wait for it.
exec {lock}>"$cache/$kind.lock"
flock --shared "$lock"
if [[ ! -d $root ]]; then
  flock --unlock "$lock"
  flock "$lock"
  [[ -d $root ]] || make_root
  flock --shared "$lock"
fi
$prepare && exit 0

layer=$(mktemp -d "${TMPDIR:-/var/tmp}/ventar-$release.XXXXXX")
mkdir "$layer/upper" "$layer/work" "$layer/merged"
home=/root account=root uid=0 gid=0 workdir=/root/ventar
if $in_place; then
  uid=$(stat -c %u "$tree") gid=$(stat -c %g "$tree") workdir=$tree
elif $user; then
  uid=1000 gid=1000
fi
if ((uid != 0)); then
  account=ventar home=/home/ventar
  $in_place || workdir=$home/ventar
fi

# The tree as it stands: tracked files, new ones that git does not ignore,
# and the git data, so that git status inside tells the same.
copy_tree() {
  (cd "$tree" && { git ls-files -z --cached --others --exclude-standard; printf '.git\0'; } |
    tar --null -T - -cf -)
}

cmd=("$@")
((${#cmd[@]})) || cmd=(bash -i)
$in_place || copy_tree >"$layer/tree.tar"
# The project's own settings (VENTAR_*) pass in; the rest of the
# environment is the root's own. The cache is the root's only with --cache.
# They go by a file that only root reads, not on a command line that every
# user sees for the whole run (a signing password may be among them).
settings=$layer/settings
(umask 077 && : >"$settings")
while IFS= read -r name; do
  [[ $name == VENTAR_CACHE ]] || printf '%s=%s\0' "$name" "${!name}" >>"$settings"
done < <(compgen -e | grep '^VENTAR_[A-Z0-9_]*$' || true)
if [[ -n $command_cache ]]; then
  mkdir -p "$command_cache"
  printf 'VENTAR_CACHE=%s\0' "$command_cache" >>"$settings"
fi
echo "Running in the Debian $release root, in $workdir as $account: ${cmd[*]}"
status=0
# In a process namespace of its own, so that nothing the command leaves
# running (an X server, Wine's) outlives it, nor the run when it is ended.
# shellcheck disable=SC2016
unshare --mount --propagation private --pid --fork --kill-child bash -c '
  set -e
  root=$1 layer=$2 account=$3 uid=$4 gid=$5 home=$6 workdir=$7 tree=$8 cache=$9
  shift 9
  mapfile -d "" settings <"$layer/settings"
  rm -f "$layer/settings"
  mount -t overlay overlay -o "lowerdir=$root,upperdir=$layer/upper,workdir=$layer/work" "$layer/merged"
  at=$layer/merged
  mount_system "$at"
  if [ "$account" != root ]; then
    chroot "$at" groupadd --gid "$gid" "$account"
    chroot "$at" useradd --uid "$uid" --gid "$gid" --create-home --shell /bin/bash "$account"
  fi
  for bound in "$tree" "$cache"; do
    [ -n "$bound" ] || continue
    mkdir -p "$at$bound"
    mount --bind "$bound" "$at$bound"
  done
  if [ -f "$layer/tree.tar" ]; then
    mkdir -p "$at$workdir"
    tar -xf "$layer/tree.tar" -C "$at$workdir"
    chroot "$at" chown -R "$account:" "$workdir"
  fi
  exec chroot --userspec="$uid:$gid" "$at" env -i PATH=/usr/sbin:/usr/bin:/sbin:/bin \
    HOME="$home" USER="$account" LOGNAME="$account" TERM="${TERM:-dumb}" "${settings[@]}" \
    bash -c "cd \"\$0\" && exec \"\$@\"" "$workdir" "$@"
' - "$root" "$layer" "$account" "$uid" "$gid" "$home" "$workdir" \
  "$($in_place && echo "$tree")" "$command_cache" "${cmd[@]}" || status=$?
rm -f "$layer/tree.tar" "$settings"
if ((status == 0)); then
  rm -rf "$layer"
elif $in_place; then
  rm -rf "$layer"
  echo "The $release run failed (exit code $status); its files are in $tree" >&2
else
  echo "The $release run failed (exit code $status); its files: $layer/upper$workdir" >&2
fi
exit "$status"
