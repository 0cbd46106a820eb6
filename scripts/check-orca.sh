#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Listens to Quorrix through the Orca screen reader: opens the editor, Load
# Test and Help with the keyboard and checks in Orca's log that each is
# announced as a window ("Load Test dialog"), not by its caption alone.
#   scripts/check-orca.sh [program]     (default: build/app/quorrix)
# Runs on a private virtual desktop of its own (scripts/check_orca.py, on the
# end-to-end test's tests/e2e/desktop.py) and takes about 20 s. Needs Orca:
# `scripts/install-deps.sh orca`; `make build` first.
set -euo pipefail
top="$(cd "$(dirname "$0")/.." && pwd)"
program="$(realpath "${1:-$top/build/app/quorrix}")"
if [ ! -x "$program" ]; then
  echo "No program at $program: build it first (make build)." >&2
  exit 1
fi
if ! command -v orca > /dev/null; then
  echo "Orca is not installed: scripts/install-deps.sh orca" >&2
  exit 1
fi
# Debian's own Python, which has the accessibility bindings Orca uses too.
exec /usr/bin/python3 "$top/scripts/check_orca.py" "$program" "$top/samples"
