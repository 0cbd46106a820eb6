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
  libxcb1-dev  # asking the X server whether a window manager maximises windows
  qt6-l10n-tools qt6-tools-dev qt6-tools-dev-tools  # lupdate and lrelease, the translations
  qt6-translations-l10n  # the translations of the texts of Qt's own dialogs
  gettext  # msgfmt, the translated desktop entry and metainfo
  qt6-charts-dev libqt6opengl6-dev  # the chart of the Results window (Charts' CMake files need OpenGL's)
  libqt6sql6-sqlite  # the results database
  poppler-utils  # pdftotext and pdftoppm, reading back printed tests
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

if [ ${#missing[@]} -eq 1 ]; then
  what="the package ${missing[0]}"
elif [ ${#missing[@]} -gt 1 ]; then
  what="the packages ${missing[*]}"
else
  what="the locale $test_locale"
fi
# The command that installs all this as root, arguments included.
again="bash $0${1:+ $1}"

# Root installs; anyone else through sudo, when sudo will do it. Its own
# complaints ("a terminal is required", "not in the sudoers file") do not say
# what to do, so every way of failing here ends in the same one line that
# does. A password is asked for only from someone at a terminal, and only
# once; without one, sudo must work without a password or not at all.
as_root=()
if [ "$(id -u)" -ne 0 ]; then
  if command -v sudo > /dev/null && sudo -n true 2> /dev/null; then
    as_root=(sudo -n)
  elif command -v sudo > /dev/null && [ -t 0 ] &&
    echo "Quorrix needs $what: sudo asks for your password to install what is missing." &&
    sudo -v; then
    as_root=(sudo)
  else
    echo "Quorrix needs $what: run 'su -c \"$again\"' once as root, or '$again' again in a terminal where you may use sudo." >&2
    exit 1
  fi
fi

# The package manager's output (some thousands of lines on a fresh system)
# goes to a log; each step says in one line what it does, and a step that
# fails shows the end of the log and where it is.
log="$(mktemp --tmpdir quorrix-install-deps.XXXXXX.log)"
run_step() { # run_step <what failed> <command...>
  local failed="$1"
  shift
  if ! "$@" >> "$log" 2>&1; then
    echo "Could not $failed; the end of the log $log:" >&2
    tail -n 25 "$log" | sed 's/^/  /' >&2
    exit 1
  fi
}

if [ ${#missing[@]} -ne 0 ]; then
  noun=packages
  [ ${#missing[@]} -eq 1 ] && noun=package
  echo "Installing ${#missing[@]} $noun (log: $log)"
  echo "Installing: ${missing[*]}" >> "$log"
  # sudo keeps no variables of the caller's; env hands this one on.
  apt=("${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get -q)
  run_step "read the package lists" "${apt[@]}" update
  run_step "install the $noun" "${apt[@]}" install -y --no-install-recommends "${missing[@]}"
fi

if locale_missing; then
  echo "Generating the locale $test_locale (log: $log)"
  # Listed in locale.gen, so that a later locale-gen keeps it.
  run_step "list the locale in /etc/locale.gen" \
    "${as_root[@]}" sed -i -E "s/^# *($test_locale UTF-8)/\1/" /etc/locale.gen
  if ! grep -qx "$test_locale UTF-8" /etc/locale.gen; then
    echo "$test_locale UTF-8" | run_step "list the locale in /etc/locale.gen" \
      "${as_root[@]}" tee -a /etc/locale.gen
  fi
  run_step "generate the locale $test_locale" "${as_root[@]}" locale-gen
fi
