#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs the Debian packages that building, testing and running Quorrix need,
# and only when one of them is missing, so a second call costs nothing.
# `install-deps.sh bench` adds the tools only the benchmarks use (bench/),
# `install-deps.sh orca` the screen reader of scripts/check-orca.sh.
set -euo pipefail

packages=(
  cmake ninja-build g++ make pkgconf
  qt6-base-dev qt6-base-dev-tools libgl-dev
  qt6-l10n-tools qt6-tools-dev qt6-tools-dev-tools  # lupdate and lrelease, the translations
  qt6-translations-l10n  # the translations of the texts of Qt's own dialogs
  xvfb xauth xdotool imagemagick
  openbox dbus at-spi2-core python3-pyatspi  # the end-to-end test, screenshots
  orca  # the screen reader whose speech tests_orca reads
  qt6-wayland weston libweston-10-dev  # the program on Wayland; the compositor of its test
  desktop-file-utils appstream shared-mime-info  # the desktop's files and their validators
  dpkg-dev lintian  # `make package` and its check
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

# The tests prove that numbers read the same on a desktop whose language
# writes a decimal comma: they run under a German locale.
test_locale=de_DE.UTF-8
locale_missing() {
  ! locale -a 2>/dev/null | grep -qix 'de_DE\.utf-\?8'
}

if [ ${#missing[@]} -eq 0 ] && ! locale_missing; then
  exit 0
fi

sudo_cmd=()
if [ "$(id -u)" -ne 0 ]; then
  if ! command -v sudo > /dev/null; then
    what="the packages ${missing[*]:-}"
    [ ${#missing[@]} -eq 0 ] && what="the locale $test_locale"
    echo "Quorrix needs $what: run 'su -c \"bash scripts/install-deps.sh\"' as root once, or install sudo." >&2
    exit 1
  fi
  sudo_cmd=(sudo)
fi

if [ ${#missing[@]} -ne 0 ]; then
  echo "Installing missing packages: ${missing[*]}"
  export DEBIAN_FRONTEND=noninteractive
  "${sudo_cmd[@]}" apt-get update -qq
  "${sudo_cmd[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi

if locale_missing; then
  echo "Generating the locale $test_locale"
  # Listed in locale.gen, so that a later locale-gen keeps it.
  "${sudo_cmd[@]}" sed -i -E "s/^# *($test_locale UTF-8)/\1/" /etc/locale.gen
  grep -qx "$test_locale UTF-8" /etc/locale.gen ||
    echo "$test_locale UTF-8" | "${sudo_cmd[@]}" tee -a /etc/locale.gen > /dev/null
  "${sudo_cmd[@]}" locale-gen > /dev/null
fi
