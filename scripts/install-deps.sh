#!/usr/bin/env bash
# Installs the Debian packages that building, running and testing need,
# asking apt-get only for those that are missing.
set -euo pipefail

packages=(
  cmake g++ make pkg-config
  libgtest-dev libbenchmark-dev locales
  qt6-base-dev qt6-qpa-plugins libgl-dev fonts-dejavu-core fonts-liberation
  xvfb xauth x11-utils xdotool python3 python3-xlib
  # The portable extended arithmetic (GNU MPFR), also compared with the x87 one
  libmpfr-dev
  # CI: the core cross-built for arm64 and run under qemu (arm64 MPFR: .ci/core-cross)
  g++-aarch64-linux-gnu qemu-user googletest
  # CI: the core's libFuzzer targets
  clang libclang-rt-14-dev
)

missing=()
for package in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q 'install ok installed'; then
    missing+=("$package")
  fi
done

if ((${#missing[@]})); then
  echo "Installing: ${missing[*]}"
  export DEBIAN_FRONTEND=noninteractive
  apt-get update -qq
  apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi

# The separator tests read a real locale whose decimal separator is ",".
if ! locale -a 2>/dev/null | grep -qix 'ru_RU.utf8'; then
  localedef -i ru_RU -f UTF-8 ru_RU.UTF-8
fi
