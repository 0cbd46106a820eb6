#!/usr/bin/env bash
# Installs the Debian packages that building, testing and running Quorrix need,
# and only when one of them is missing, so a second call costs nothing.
# `install-deps.sh bench` adds the tools only the benchmarks use (bench/),
# `install-deps.sh orca` the screen reader of scripts/check-orca.sh.
set -euo pipefail

packages=(
  cmake ninja-build g++ make pkgconf
  qt6-base-dev qt6-base-dev-tools libgl-dev
  xvfb xauth xdotool imagemagick
  openbox dbus at-spi2-core python3-pyatspi  # screenshots, screen-reader check
  fonts-dejavu-core fonts-comic-neue
  libbenchmark-dev
  clang libclang-rt-14-dev
  locales
)
if [ "${1:-}" = bench ]; then
  # Whole-process timing and peak memory; perf, callgrind and heaptrack for
  # finding out where the time goes.
  packages+=(hyperfine time linux-perf valgrind heaptrack)
fi
if [ "${1:-}" = orca ]; then
  # The screen reader whose log scripts/check-orca.sh reads.
  packages+=(orca)
fi

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed'; then
    missing+=("$p")
  fi
done

if [ ${#missing[@]} -eq 0 ]; then
  exit 0
fi

echo "Installing missing packages: ${missing[*]}"
sudo_cmd=()
if [ "$(id -u)" -ne 0 ]; then
  sudo_cmd=(sudo)
fi
export DEBIAN_FRONTEND=noninteractive
"${sudo_cmd[@]}" apt-get update -qq
"${sudo_cmd[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
