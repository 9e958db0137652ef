#!/usr/bin/env bash
# SPDX-FileCopyrightText: The Вентар authors
# SPDX-License-Identifier: GPL-3.0-or-later

# Puts the project's copyright and licence tags at the top of every file
# tracked by git (add new files first) that has none yet, in that file's own
# comment syntax. Running it again changes nothing. Files that cannot hold a
# comment are covered by .reuse/dep5 (skipped here) or get a "<file>.license"
# beside them. With file names as arguments, only those files.
set -euo pipefail
cd "$(dirname "$0")/.."   # names given are relative to the top of the tree

holder="The Вентар authors"
licence="GPL-3.0-or-later"
# Split so that REUSE does not read this script's templates as its own tags.
copyright_tag="SPDX-FileCopyrightText"":"
licence_tag="SPDX-License-Identifier"":"

# Prints the comment that carries the tags, for the given style.
header() {
  local style=$1 line1="$copyright_tag $holder" line2="$licence_tag $licence"
  case $style in
    slashes) printf '// %s\n// %s\n' "$line1" "$line2" ;;
    hash) printf '# %s\n# %s\n' "$line1" "$line2" ;;
    roff) printf '.\\" %s\n.\\" %s\n' "$line1" "$line2" ;;
    markup) printf '<!--\n%s\n%s\n-->\n' "$line1" "$line2" ;;
  esac
}

style_of() {
  case $1 in
    *.cpp | *.h | *.hpp | *.c | *.h.in) echo slashes ;;
    *.sh | *.py | *.cmake | */CMakeLists.txt | CMakeLists.txt | .gitignore | */.gitignore | \
      *.desktop | .ci/* | debian/rules | debian/control | debian/*.install | debian/*.docs | \
      debian/*.manpages | debian/*.lintian-overrides | debian/source/lintian-overrides | \
      debian/source/options | *.yml | *.yaml | *.toml | *.cfg) echo hash ;;
    *.[1-9]) echo roff ;;
    *.ui | *.qrc | *.xml | *.svg | *.ts | *.md | *.html) echo markup ;;
    *) echo unknown ;;
  esac
}

# All in one function, read whole before it runs: the script may rewrite itself.
main() {
  unknown=()
  while IFS= read -r file; do
    case $file in
      LICENSE | LICENSES/* | .reuse/* | *.license) continue ;;
      # In .reuse/dep5: pictures, and Debian files whose format has no comments.
      *.png | *.xpm | debian/changelog | debian/copyright | debian/source/format) continue ;;
      # Also there: fuzzing seeds and a settings file, read byte for byte.
      fuzz/corpus/* | tests/forms/qt6ct/*) continue ;;
    esac
    [ -f "$file" ] || continue
    [ -e "$file.license" ] && continue
    grep -q "$licence_tag" "$file" && continue

    if [ -s "$file" ] && ! grep -Iq . "$file"; then   # binary
      header hash | sed 's/^# //' >"$file.license"
      echo "licence file: $file.license"
      continue
    fi

    style=$(style_of "$file")
    if [ "$style" = unknown ]; then
      unknown+=("$file")
      continue
    fi

    first=$(head -n 1 "$file")
    temp=$(mktemp)
    case $first in
      '#!'* | '<?xml'*)   # the first line must stay first
        { printf '%s\n' "$first"; header "$style"; echo; tail -n +2 "$file"; } >"$temp" ;;
      *)
        { header "$style"; echo; cat "$file"; } >"$temp" ;;
    esac
    cat "$temp" >"$file"   # keeps the file's mode
    rm -f "$temp"
    echo "header: $file"
  done < <(if (($#)); then printf '%s\n' "$@"; else git ls-files; fi)

  if ((${#unknown[@]})); then
    echo "No comment syntax known for: ${unknown[*]}" >&2
    echo "Add them to style_of in $0, or to .reuse/dep5." >&2
    exit 1
  fi
}
main "$@"; exit
