#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The desktop entry and the metainfo as the build made them hold each
# language's words, and their validators take them.
#   check-desktop-translations.sh <entry template> <metainfo> <po folder>
set -euo pipefail
entry_in="$1"
metainfo="$2"
po="$3"
tmp="$(mktemp -d)"
trap 'rm -rf -- "$tmp"' EXIT
failures=0
fail() { echo "FAIL: $*" >&2; failures=$((failures + 1)); }

# <language> | <GenericName> | <Comment, and the metainfo's summary>
rows=(
  "de|Testtrainer|Schreib Tests mit Fragen und mach sie"
  "es|Entrenador de pruebas|Escribe pruebas de preguntas y hazlas"
  "fr|Entraînement aux tests|Écris des tests de questions et fais-les"
  "it|Allenamento con i test|Scrivi test di domande e falli"
  "nl|Toetstrainer|Schrijf toetsen met vragen en maak ze"
  "pl|Trener testów|Pisz testy z pytaniami i rozwiązuj je"
  "pt_BR|Treinador de testes|Escreva testes de perguntas e faça-os"
)
# A language of po/LINGUAS without a row here goes unchecked: add its row.
while read -r language; do
  printf '%s\n' "${rows[@]}" | grep -q "^$language|" || fail "no row for $language of po/LINGUAS"
done < <(grep -v -e '^#' -e '^$' "$po/LINGUAS")

for row in "${rows[@]}"; do
  IFS='|' read -r l generic comment <<< "$row"
  # The name stays the program's own in every language.
  grep -qxF "Name[$l]=Quorrix" "$entry_in" || fail "$l: no Name[$l]=Quorrix in the entry"
  grep -qxF "GenericName[$l]=$generic" "$entry_in" || fail "$l: no GenericName[$l]=$generic"
  grep -qxF "Comment[$l]=$comment" "$entry_in" || fail "$l: no Comment[$l]=$comment"
  grep -qE "^Keywords\[$l\]=([^;]+;)+$" "$entry_in" || fail "$l: no Keywords[$l], a list ended by \";\""
  grep -qF "<summary xml:lang=\"$l\">$comment</summary>" "$metainfo" ||
    fail "$l: no summary \"$comment\" in the metainfo"
  grep -qF "<name xml:lang=\"$l\">Quorrix</name>" "$metainfo" || fail "$l: no name in the metainfo"
  # Each paragraph and item of the description is translated.
  for tag in p li; do
    english="$(grep -o "<$tag>" "$metainfo" | wc -l)"
    translated="$(grep -o "<$tag xml:lang=\"$l\">" "$metainfo" | wc -l)"
    [ "$english" = "$translated" ] ||
      fail "$l: $translated of the $english <$tag> of the metainfo are translated"
  done
done

# The entry as installed, with the launcher named, and the metainfo pass
# their validators, warnings included.
sed 's|@QUORRIX_LAUNCHER@|/usr/bin/quorrix-launch|g' "$entry_in" > "$tmp/quorrix.desktop"
desktop-file-validate "$tmp/quorrix.desktop" > "$tmp/desktop.log" 2>&1 ||
  fail "desktop-file-validate refuses the entry: $(cat "$tmp/desktop.log")"
[ -s "$tmp/desktop.log" ] && fail "desktop-file-validate warns: $(cat "$tmp/desktop.log")"
appstreamcli validate --no-net "$metainfo" > "$tmp/appstream.log" 2>&1 ||
  fail "appstreamcli refuses the metainfo: $(cat "$tmp/appstream.log")"
grep -qE '^(E|W):' "$tmp/appstream.log" && fail "appstreamcli warns: $(cat "$tmp/appstream.log")"

[ "$failures" -eq 0 ] || exit 1
echo "the entry and the metainfo speak ${#rows[@]} languages"
