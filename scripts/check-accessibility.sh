#!/usr/bin/env bash
# Checks Quorrix with a screen-reader client (scripts/check_accessibility.py,
# on pyatspi) on a private accessibility bus, under a virtual X server with a
# small window manager, driving it with the keyboard alone.
#   scripts/check-accessibility.sh [program]     (default: build/app/quorrix)
# Needs the packages of scripts/install-deps.sh; `make build` first.
set -euo pipefail
top="$(cd "$(dirname "$0")/.." && pwd)"
program="$(realpath "${1:-$top/build/app/quorrix}")"
if [ ! -x "$program" ]; then
  echo "No program at $program: build it first (make build)." >&2
  exit 1
fi

# Always a display and a session bus of our own, never the user's.
if [ -z "${QUORRIX_CHECK_INNER:-}" ]; then
  exec env QUORRIX_CHECK_INNER=1 xvfb-run -a -s '-screen 0 1280x1024x24' \
    dbus-run-session -- bash "$0" "$program"
fi

# shellcheck source=scripts/scratch-desktop.sh
. "$top/scripts/scratch-desktop.sh"
start_scratch_desktop
/usr/libexec/at-spi-bus-launcher --launch-immediately &
pids+=($!)

(cd "$scratch/tests" &&
  exec env QT_ACCESSIBILITY=1 QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 "$program") \
  > "$scratch/program.log" 2>&1 &
pids+=($!)

status=0
/usr/bin/python3 "$top/scripts/check_accessibility.py" || status=$?
if [ "$status" -ne 0 ]; then
  echo "--- the program's output:" >&2
  cat "$scratch/program.log" >&2
fi
exit "$status"
