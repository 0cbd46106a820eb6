#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Reads Quorrix as a screen reader does: the end-to-end test on a given
# program (default: the build's), e.g. an installed one.
#   scripts/check-accessibility.sh [program]
top="$(cd "$(dirname "$0")/.." && pwd)"
exec /usr/bin/python3 "$top/tests/e2e/tst_e2e.py" "${1:-$top/build/app/quorrix}" "$top/samples"
