#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Starts Quorrix in its own working folder (work/, ignored by git), so that
# test files and "rots" never land among the sources.
#   run.sh <program>
#   run.sh --check-display   only says whether there is a display to start on
set -euo pipefail
top="$(cd "$(dirname "$0")/.." && pwd)"

if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
  echo "Quorrix needs a display, and none was found (DISPLAY and WAYLAND_DISPLAY are unset)." >&2
  echo "To run it under a virtual X server:  xvfb-run -a -s '-screen 0 1280x1024x24' make run" >&2
  if ! command -v xvfb-run > /dev/null; then
    echo "(xvfb-run is among the packages that 'make build' installs.)" >&2
  fi
  exit 1
fi
[ "${1:-}" = --check-display ] && exit 0

program="$(cd "$top" && realpath "$1")"
mkdir -p "$top/work"
cd "$top/work"
# A first start finds a few sample tests to open and run.
if ! compgen -G "*.tst" > /dev/null; then
  cp -n -- "$top/samples/"*.tst "$top/samples/"*.bmp .
fi
exec "$program"
