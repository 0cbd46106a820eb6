#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Brings po/ in step with the desktop entry and the metainfo: po/quorrix.pot
# is made again from assets/quorrix.desktop.in and
# assets/org.quorrix.Quorrix.metainfo.xml.in, and each language's .po of
# po/LINGUAS takes its new texts (untranslated) and drops the ones gone.
# The build merges the .po files into the entry and the metainfo.
# `update-desktop-translations.sh --check` changes nothing and fails when
# po/ is out of step or a text has no finished translation.
#
# A language is added by its code in po/LINGUAS and a po/<code>.po made with
#   msginit --no-translator -l <code> -i po/quorrix.pot -o po/<code>.po
# then translated.
set -euo pipefail
cd "$(dirname "$0")/.."

entry=assets/quorrix.desktop.in
metainfo=assets/org.quorrix.Quorrix.metainfo.xml.in
mapfile -t languages < <(grep -v -e '^#' -e '^$' po/LINGUAS)

template() { # template <output.pot>
  local common=(--from-code=UTF-8 --add-location=file --package-name=Quorrix)
  # The entry's translated keys; Keywords is one text, a list ended by ";".
  xgettext "${common[@]}" -L Desktop -k -kName -kGenericName -kComment -kKeywords -o "$1" "$entry"
  # Both sources are UTF-8.
  sed -i 's/charset=CHARSET/charset=UTF-8/' "$1"
  # The metainfo by the ITS rules of its kind (summary, description,
  # keywords...), which AppStream gives gettext.
  xgettext "${common[@]}" -j -o "$1" "$metainfo"
}

merge() { # merge <po> <pot>
  msgmerge --quiet --update --backup=none --no-fuzzy-matching --add-location=file "$1" "$2"
}

# A template says when it was made; two in step differ only there.
same_template() {
  cmp -s <(grep -v '^"POT-Creation-Date:' "$1") <(grep -v '^"POT-Creation-Date:' "$2")
}

if [ "${1:-}" != --check ]; then
  scratch=$(mktemp)
  trap 'rm -f "$scratch"' EXIT
  template "$scratch"
  # The template keeps its date while nothing else changed.
  if [ ! -f po/quorrix.pot ] || ! same_template po/quorrix.pot "$scratch"; then
    cp "$scratch" po/quorrix.pot
  fi
  for l in "${languages[@]}"; do merge "po/$l.po" po/quorrix.pot; done
  exit 0
fi

status=0
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
template "$scratch/quorrix.pot"
if ! same_template po/quorrix.pot "$scratch/quorrix.pot"; then
  echo "po/quorrix.pot is out of step with $entry or $metainfo: run scripts/update-desktop-translations.sh" >&2
  diff -u po/quorrix.pot "$scratch/quorrix.pot" | head -40 >&2 || true
  status=1
fi
for po in po/*.po; do
  l=$(basename "$po" .po)
  printf '%s\n' "${languages[@]}" | grep -qxF "$l" ||
    { echo "$po is not listed in po/LINGUAS" >&2; status=1; }
done
for l in "${languages[@]}"; do
  po=po/$l.po
  [ -f "$po" ] || { echo "po/LINGUAS lists $l, but $po is missing" >&2; status=1; continue; }
  cp "$po" "$scratch/$l.po"
  merge "$scratch/$l.po" "$scratch/quorrix.pot"
  if ! cmp -s "$po" "$scratch/$l.po"; then
    echo "$po is out of step with po/quorrix.pot: run scripts/update-desktop-translations.sh" >&2
    diff -u "$po" "$scratch/$l.po" | head -40 >&2 || true
    status=1
  fi
  # Every text has a finished translation: none untranslated, none fuzzy.
  if ! counts=$(msgfmt --check --statistics -o /dev/null "$po" 2>&1); then
    echo "$counts" >&2
    status=1
  elif grep -qE 'fuzzy|untranslated' <<< "$counts"; then
    echo "$po has texts without a finished translation ($counts):" >&2
    msgattrib --untranslated --no-obsolete "$po" >&2
    msgattrib --only-fuzzy --no-obsolete "$po" >&2
    status=1
  fi
done
exit $status
