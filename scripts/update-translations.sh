#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Brings the translations in translations/ in step with the texts of the
# code: new texts are added unfinished, texts gone from the code are dropped.
# `update-translations.sh --check` changes nothing and fails when a
# translation is out of step or has a text without a finished translation.
set -euo pipefail
cd "$(dirname "$0")/.."

lupdate=$(command -v lupdate6 || true)
[ -n "$lupdate" ] || lupdate=/usr/lib/qt6/bin/lupdate
sources=(app mainwin editor runner dialogs widgets paper results exchange)
languages=(de es fr it nl pl pt_BR)

update() { # update <ts files...>
  "$lupdate" -silent -locations none -no-obsolete -extensions cpp,h -I . "${sources[@]}" -ts "$@"
}

if [ "${1:-}" != --check ]; then
  files=()
  for l in "${languages[@]}"; do files+=("translations/quorrix_$l.ts"); done
  update "${files[@]}"
  exit 0
fi

status=0
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
for l in "${languages[@]}"; do
  ts=translations/quorrix_$l.ts
  cp "$ts" "$scratch/"
  update "$scratch/quorrix_$l.ts"
  if ! cmp -s "$ts" "$scratch/quorrix_$l.ts"; then
    echo "$ts is out of step with the code: run scripts/update-translations.sh" >&2
    diff -u "$ts" "$scratch/quorrix_$l.ts" | head -40 >&2 || true
    status=1
  fi
  # Every text has a finished translation: none unfinished, none empty.
  if grep -n 'type="unfinished"\|<translation></translation>\|<translation/>' "$ts" >&2; then
    echo "$ts has texts without a finished translation (above)" >&2
    status=1
  fi
done
exit $status
