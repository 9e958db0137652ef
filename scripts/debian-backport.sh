#!/usr/bin/env bash
# SPDX-FileCopyrightText: The Вентар authors
# SPDX-License-Identifier: GPL-3.0-or-later

# debian/ follows Debian unstable's policy. The package builds on Debian 13
# and 12 as it is, but their lintian knows an older policy: this turns the
# debian/ folder of a source tree into a backport for the release of this
# machine, as backports are made (a ~bpo changelog entry), giving it what
# that release's tools expect. Every difference by release is here. On
# unstable, or a release not named here, it changes nothing.
#   scripts/debian-backport.sh SOURCE-TREE
set -euo pipefail
tree=${1:?usage: $0 SOURCE-TREE}
control=$tree/debian/control
[ -r "$control" ] || { echo "$0: no $control" >&2; exit 1; }
# shellcheck disable=SC1091
codename=$(. /etc/os-release && echo "${VERSION_CODENAME:-}")

# What each release's lintian and dpkg take: the policy version lintian
# knows as current, the watch file format uscan reads, and the fields that
# dpkg before 1.22.13 does not default (Priority: optional and
# Rules-Requires-Root: no) or that lintian still asks for. Overrides of tags
# that only unstable's lintian gives, or that a backport no longer earns,
# go.
unstable_only=(package-uses-old-debhelper-compat-version initial-upload-closes-no-bugs)
case $codename in
  bookworm) number=12 standards=4.6.2 watch_version=4 fields=(Priority Rules-Requires-Root) ;;
  trixie) number=13 standards=4.7.2 watch_version=4 fields=(Priority) ;;
  *) exit 0 ;;
esac

sed -i "s/^Standards-Version: .*/Standards-Version: $standards/" "$control"
for field in "${fields[@]}"; do
  case $field in
    Priority) sed -i '0,/^Section: .*/s//&\nPriority: optional/' "$control" ;;
    Rules-Requires-Root) sed -i '0,/^Homepage: .*/s//&\nRules-Requires-Root: no/' "$control" ;;
  esac
done

watch=$tree/debian/watch
if ((watch_version < 5)); then
  source=$(sed -n 's/^Source: *//p' "$watch")
  pattern=$(sed -n 's/^Matching-Pattern: *//p' "$watch")
  { grep '^#' "$watch"; echo "version=$watch_version"; echo "$source $pattern"; } >"$watch.new"
  mv "$watch.new" "$watch"
fi

# An override goes with the comment lines just above it.
for overrides in "$tree"/debian/source/lintian-overrides "$tree"/debian/*.lintian-overrides; do
  for tag in "${unstable_only[@]}"; do
    awk -v tag="$tag" '
      /^#/ { comment = comment $0 "\n"; next }
      index($0, " " tag) { comment = ""; next }
      { printf "%s%s\n", comment, $0; comment = "" }
      END { printf "%s", comment }' "$overrides" >"$overrides.new"
    mv "$overrides.new" "$overrides"
  done
done

# The entry takes the last one's author and a minute after its date, so
# that the same source still gives the same bytes.
changelog=$tree/debian/changelog
version=$(dpkg-parsechangelog -l "$changelog" -S Version)
author=$(dpkg-parsechangelog -l "$changelog" -S Maintainer)
date=$(date -u -R -d "@$(($(dpkg-parsechangelog -l "$changelog" -S Timestamp) + 60))")
trailer=" -- $author  $date"
{
  printf '%s (%s~bpo%s+1) %s-backports; urgency=medium\n\n' \
    "$(dpkg-parsechangelog -l "$changelog" -S Source)" "$version" "$number" "$codename"
  printf '  * Rebuild for %s-backports.\n\n%s\n\n' "$codename" "$trailer"
  cat "$changelog"
} >"$changelog.new"
mv "$changelog.new" "$changelog"
echo "debian/ made a backport for $codename: $version~bpo$number+1"
