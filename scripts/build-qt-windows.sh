#!/usr/bin/env bash
# SPDX-FileCopyrightText: The Вентар authors
# SPDX-License-Identifier: GPL-3.0-or-later

# Builds the static Qt that the Windows build links, from Debian 13's own
# source of qt6-base (Qt 6.8, a long-term release, with Debian's patches),
# with Debian 13's mingw-w64 and Qt host tools (moc, rcc, uic); on another
# release it runs in a Debian 13 root (scripts/windows-root.sh). The result
# is kept in a cache folder outside the checkout, named by Qt's version and
# a digest of this script's configuration and compiler, so that a second
# run only prints its path.
#
#   scripts/build-qt-windows.sh           builds when missing, prints the prefix
#   scripts/build-qt-windows.sh --cached  only says whether it is built (exit 0)
#
# VENTAR_CACHE chooses the cache folder (default ~/.cache/ventar).
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/windows-root.sh
if ! in_windows_release; then
  [[ ${1:-} != --cached ]] || windows_root_made || exit 1
  run_in_windows_root scripts/build-qt-windows.sh "$@"
fi

bash scripts/install-deps.sh windows >&2

cache=${VENTAR_CACHE:-${XDG_CACHE_HOME:-$HOME/.cache}/ventar}
qt_version=$(dpkg-query -W -f='${Version}' qt6-base-dev | sed 's/+.*//; s/-.*//')

# Everything that changes the built Qt goes into its folder's name.
configure=(
  -G Ninja
  -DCMAKE_BUILD_TYPE=Release
  # -O1 instead of Qt's -O2 (-O3 for Core and Gui): less CPU to build,
  # which a new CI machine needs to stay within its hour; the calculator's
  # windows do not notice the difference.
  -DQT_USE_DEFAULT_CMAKE_OPTIMIZATION_FLAGS=ON
  "-DCMAKE_C_FLAGS_RELEASE=-O1 -DNDEBUG" "-DCMAKE_CXX_FLAGS_RELEASE=-O1 -DNDEBUG"
  -DBUILD_SHARED_LIBS=OFF
  -DQT_BUILD_EXAMPLES=OFF -DQT_BUILD_TESTS=OFF -DQT_BUILD_BENCHMARKS=OFF
  -DQT_GENERATE_SBOM=OFF
  # Core, Gui, Widgets and Test, the windows and offscreen platforms, the
  # Windows styles; nothing the calculator does not use.
  -DFEATURE_network=OFF -DFEATURE_sql=OFF -DFEATURE_xml=OFF
  -DFEATURE_dbus=OFF -DFEATURE_opengl=OFF -DFEATURE_printsupport=OFF
  -DFEATURE_concurrent=OFF -DFEATURE_testlib=ON
  -DFEATURE_vulkan=OFF -DFEATURE_pdf=OFF
  -DFEATURE_jpeg=OFF -DFEATURE_gif=OFF -DFEATURE_movie=OFF
  -DFEATURE_textmarkdownreader=OFF -DFEATURE_textmarkdownwriter=OFF
  -DFEATURE_textodfwriter=OFF
  # Debian's source leaves out the Wintab headers that tablet input needs.
  -DFEATURE_tabletevent=OFF
  # No OpenGL, so none loaded at run time either. DirectWrite (Qt 6.8's
  # font database on Windows) and the Direct2D it builds on stay on.
  -DFEATURE_dynamicgl=OFF
  # Third-party libraries from Qt's own tree, linked in.
  -DFEATURE_system_zlib=OFF -DFEATURE_system_pcre2=OFF
  -DFEATURE_system_libpng=OFF -DFEATURE_system_libjpeg=OFF
  -DFEATURE_system_freetype=OFF -DFEATURE_system_harfbuzz=OFF
  -DFEATURE_system_doubleconversion=OFF
  # No libgcc, libstdc++ or winpthread DLL beside the program.
  "-DCMAKE_EXE_LINKER_FLAGS=-static"
)
digest=$( { printf '%s\n' "${configure[@]}"; x86_64-w64-mingw32-g++-posix --version | head -1; } |
          sha256sum | cut -c1-12)
prefix=$cache/qt-$qt_version-mingw64-static-$digest

if [[ ${1:-} == --cached ]]; then
  [[ -f $prefix/.complete ]]
  exit
fi

# One build at a time on a machine (CI starts one early, in the background):
# a second caller waits for it, then finds its result.
mkdir -p "$cache"
exec 9>"$cache/qt-build.lock"
flock 9

if [[ -f $prefix/.complete ]]; then
  echo "$prefix"
  exit 0
fi

# An interrupted build goes on where it stopped.
work=$cache/work-qt-$qt_version-$digest
log=$work/build.log
mkdir -p "$work"

# Debian's source, asked with an apt configuration of our own: the machine's
# own archive addresses, turned into source entries, so that the system's
# sources and package lists stay untouched.
fetch_source() {
  local apt_dir=$work/apt etc list parts file
  rm -rf "$apt_dir"
  mkdir -p "$apt_dir/lists/partial" "$apt_dir/archives/partial" "$apt_dir/sources.list.d"
  eval "$(apt-config shell etc Dir::Etc/d list Dir::Etc::sourcelist parts Dir::Etc::sourceparts)"
  [[ $list = /* ]] || list=$etc/$list
  [[ $parts = /* ]] || parts=$etc/$parts
  for file in "$list" "$parts"/*.list; do
    [[ -f $file ]] && sed -n 's/^deb \(.*\)/deb-src \1/p' "$file" >>"$apt_dir/sources.list.d/system.list"
  done
  for file in "$parts"/*.sources; do
    [[ -f $file ]] && sed 's/^Types:.*/Types: deb-src/' "$file" >"$apt_dir/sources.list.d/$(basename "$file")"
  done
  local apt=(
    -o Dir::Etc::SourceList=/dev/null
    -o Dir::Etc::SourceParts="$apt_dir/sources.list.d"
    -o Dir::State::Lists="$apt_dir/lists"
    -o Dir::Cache::Archives="$apt_dir/archives"
    -o Dir::Cache::pkgcache= -o Dir::Cache::srcpkgcache=
    -o APT::Sandbox::User=root
  )
  apt-get "${apt[@]}" update &&
    (cd "$work" && apt-get "${apt[@]}" source --only-source "qt6-base=$(dpkg-query -W -f='${Version}' qt6-base-dev)")
}
if ! find "$work" -maxdepth 1 -type d -name 'qt6-base-*' | grep -q .; then
  echo "Qt $qt_version for Windows: fetching Debian's source (log: $log)" >&2
  fetch_source >>"$log" 2>&1 || { cat "$log" >&2; exit 1; }
fi
source_dir=$(find "$work" -maxdepth 1 -type d -name 'qt6-base-*' | head -1)

echo "Qt $qt_version for Windows: configuring and building (about 20 minutes on 2 cores)" >&2
cmake -S "$source_dir" -B "$work/build" "${configure[@]}" \
  -DCMAKE_TOOLCHAIN_FILE="$PWD/cmake/x86_64-w64-mingw32.cmake" \
  -DQT_HOST_PATH=/usr -DQT_HOST_PATH_CMAKE_DIR="/usr/lib/$(dpkg-architecture -qDEB_HOST_MULTIARCH)/cmake" \
  -DCMAKE_INSTALL_PREFIX="$prefix" >>"$log" 2>&1 || { tail -60 "$log" >&2; exit 1; }
cmake --build "$work/build" --parallel "$(nproc)" >>"$log" 2>&1 || { tail -60 "$log" >&2; exit 1; }
cmake --install "$work/build" >>"$log" 2>&1 || { tail -60 "$log" >&2; exit 1; }
touch "$prefix/.complete"
rm -rf "$work"
echo "$prefix"
