#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Writes model/lowercasetable.inc anew from the Qt on this machine; run it
# after Qt's Unicode version changes (tests_model_lettercase says when).
set -euo pipefail
cd "$(dirname "$0")/.."
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
g++ -std=c++20 -fPIC scripts/make-lowercase-table.cpp -o "$work/make-table" \
    $(pkg-config --cflags --libs Qt6Core)
"$work/make-table" > model/lowercasetable.inc
