#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs the build into a temporary prefix, as `cmake --install` does for a
# user, and checks that the program, the menu entry, the icon, the file type
# of tests, the metainfo and the samples land where desktops look for them
# and pass their validators, that a file manager offers the entry for a
# test, and that the launcher the entry starts works in the user's own
# folder, seeds it on a first start only, with the samples in the language
# the program will show, and passes a test through.
#   check-install.sh <cmake> <build folder> <samples folder> <version> <language probe>
set -euo pipefail
cmake="$1" build="$2" samples="$3" version="$4" probe="$5"
source="$(cd "$(dirname "$0")/../.." && pwd)"
tmp="$(mktemp -d)"
trap 'rm -rf -- "$tmp"' EXIT
prefix="$tmp/a prefix"
failures=0
fail() { echo "FAIL: $*" >&2; failures=$((failures + 1)); }
check() { if ! test "$@"; then fail "test $*"; fi; }

"$cmake" --install "$build" --prefix "$prefix" > /dev/null

check -x "$prefix/bin/quorrix"
check -x "$prefix/bin/quorrix-launch"
entry="$prefix/share/applications/quorrix.desktop"
check -f "$entry"
grep -qxF "Exec=\"$prefix/bin/quorrix-launch\" %f" "$entry" || fail "the entry does not start the installed launcher with the file"
grep -qxF "Icon=quorrix" "$entry" || fail "the entry names no icon quorrix"
grep -qxF "MimeType=application/x-quorrix-test;" "$entry" || fail "the entry names no type of test files"
desktop-file-validate "$entry" || fail "desktop-file-validate refuses the entry"
# The entry installed is the one translated from po/.
grep -qxF "Comment[de]=Schreib Tests mit Fragen und mach sie" "$entry" ||
  fail "the installed entry is not translated"
for size in 48 64 128 256; do
  check -s "$prefix/share/icons/hicolor/${size}x${size}/apps/quorrix.png"
done
check -s "$prefix/share/icons/hicolor/scalable/apps/quorrix.svg"
# Every language's samples, English in the folder itself.
while IFS= read -r -d '' f; do
  name="${f#"$samples"/}"
  cmp -s "$f" "$prefix/share/quorrix/samples/$name" || fail "sample $name not installed"
done < <(find "$samples" -type f -print0)

# The file type: update-mime-database builds the desktop's database from it
# and complains on anything it does not take.
mime="$prefix/share/mime"
check -f "$mime/packages/quorrix.xml"
if ! XDG_DATA_DIRS="$prefix/share:/usr/share" update-mime-database "$mime" > "$tmp/mime.log" 2>&1 || [ -s "$tmp/mime.log" ]; then
  fail "update-mime-database refuses the file type: $(cat "$tmp/mime.log")"
fi
grep -qF "application/x-quorrix-test:*.tst" "$mime/globs2" || fail "no glob *.tst in the database"

metainfo="$prefix/share/metainfo/org.quorrix.Quorrix.metainfo.xml"
check -f "$metainfo"
appstreamcli validate --no-net "$metainfo" > "$tmp/appstream.log" 2>&1 ||
  fail "appstreamcli refuses the metainfo: $(cat "$tmp/appstream.log")"
grep -qE '^(E|W):' "$tmp/appstream.log" && fail "appstreamcli warns: $(cat "$tmp/appstream.log")"
# The newest release listed is this version.
newest="$(sed -n 's/.*<release version="\([^"]*\)".*/\1/p' "$metainfo" | head -n 1)"
check "$newest" = "$version"
grep -qF "<launchable type=\"desktop-id\">quorrix.desktop</launchable>" "$metainfo" ||
  fail "the metainfo does not name the desktop entry"
grep -qF "<summary xml:lang=\"de\">Schreib Tests mit Fragen und mach sie</summary>" "$metainfo" ||
  fail "the installed metainfo is not translated"
# With the web address of the repository's files, the README's screenshots
# are listed by their paths, and the metainfo still validates.
"$cmake" -DOUTPUT="$tmp/shots/org.quorrix.Quorrix.metainfo.xml" \
  -DSCREENSHOTS_URL=https://quorrix.example/files/ -DMSGFMT="$(command -v msgfmt)" \
  -DPO_DIR="$source/po" -P "$source/assets/metainfo.cmake"
for shot in $(sed -n 's/.*(\(docs\/screenshots\/[^)]*\.png\)).*/\1/p' "$source/README.md" | sort -u); do
  check -f "$source/$shot"
done
grep -qF "<image>https://quorrix.example/files/docs/screenshots/run-direct.png</image>" \
  "$tmp/shots/org.quorrix.Quorrix.metainfo.xml" || fail "the screenshots are not listed"
appstreamcli validate --no-net "$tmp/shots/org.quorrix.Quorrix.metainfo.xml" > "$tmp/shots.log" 2>&1 ||
  fail "appstreamcli refuses the metainfo with screenshots: $(cat "$tmp/shots.log")"

# The launcher, with a stand-in for the program that tells where it ran and
# what it was given.
cat > "$prefix/bin/quorrix" <<'STUB'
#!/bin/sh
pwd > "$QUORRIX_CHECK_RAN"
for a in "$@"; do printf '%s\n' "$a"; done >> "$QUORRIX_CHECK_RAN"
STUB
chmod +x "$prefix/bin/quorrix"
export QUORRIX_CHECK_RAN="$tmp/ran"
home="$tmp/a home"
mkdir -p "$home"
ln -s "$prefix/bin/quorrix-launch" "$tmp/linked-launcher"

# The desktop's language settings, none of this machine's.
plain=(env -u LANGUAGE -u LC_ALL -u LC_MESSAGES -u LANG)

"${plain[@]}" HOME="$home" "$tmp/linked-launcher"
check "$(cat "$tmp/ran")" = "$home/Quorrix"
for f in "$samples"/*; do
  [ -f "$f" ] || continue
  cmp -s "$f" "$home/Quorrix/${f##*/}" || fail "first start: ${f##*/} not seeded"
done
check ! -e "$home/Quorrix/de"

# A first start seeds the samples of the language the program shows: the
# program's own choice for the same settings, and the language expected.
# The settings of each row are given to both alike.
seeded() { # seeded <language>: the seeded folder holds that language's samples alone
  local from="$samples"
  [ "$1" = en ] || from="$samples/$1"
  (cd "$from" && find . -maxdepth 1 -type f | sort) > "$tmp/expected"
  (cd "$home/Quorrix" && find . -maxdepth 1 -type f | sort) > "$tmp/seeded"
  cmp -s "$tmp/expected" "$tmp/seeded" || return 1
  for f in "$from"/*; do
    [ -f "$f" ] || continue
    cmp -s "$f" "$home/Quorrix/${f##*/}" || return 1
  done
}
while read -r expected settings; do
  rm -rf "$home/Quorrix"
  # shellcheck disable=SC2086 # the row's settings, one word each
  shown="$("${plain[@]}" $settings "$probe")"
  [ "$shown" = "$expected" ] || fail "with $settings the program shows $shown, not $expected"
  # shellcheck disable=SC2086
  "${plain[@]}" HOME="$home" $settings "$prefix/bin/quorrix-launch"
  seeded "$expected" || fail "with $settings the first start seeds other samples than the $expected ones: $(tr '\n' ' ' < "$tmp/seeded")"
done <<'ROWS'
de LANG=de_DE.UTF-8
de LANG=de_AT
fr LANG=fr_CA.UTF-8
es LANG=es_MX.UTF-8
it LANG=it_IT.UTF-8
pt_BR LANG=pt_PT.UTF-8
pt_BR LANG=pt_BR.UTF-8
nl LANG=nl_NL.UTF-8
nl LANG=nl_BE.UTF-8
pl LANG=pl_PL.UTF-8
en LANG=sv_SE.UTF-8
en LANG=en_GB.UTF-8
en LANG=C.UTF-8
en LANG=
it LANGUAGE=it:de LANG=de_DE.UTF-8
de LANGUAGE=sv:de LANG=fr_FR.UTF-8
pl LANGUAGE=pl:nl LANG=de_DE.UTF-8
en LANGUAGE=en:de LANG=de_DE.UTF-8
es LC_ALL=es_ES.UTF-8 LANG=de_DE.UTF-8
fr LC_MESSAGES=fr_FR.UTF-8 LANG=de_DE.UTF-8
es LC_ALL=es_ES.UTF-8 LC_MESSAGES=fr_FR.UTF-8
ROWS
# The launcher's language is only ever one of the folders that exist.
rm -rf "$home/Quorrix"
"${plain[@]}" HOME="$home" LANGUAGE="../..:.:*" "$prefix/bin/quorrix-launch"
seeded en || fail "a language that names no folder seeds other samples than the English ones"
rm -rf "$home/Quorrix"
"${plain[@]}" HOME="$home" "$prefix/bin/quorrix-launch"

# A folder that holds a test is the user's: nothing comes back.
rm "$home/Quorrix/Arithmetic.tst"
"${plain[@]}" HOME="$home" "$prefix/bin/quorrix-launch"
check ! -e "$home/Quorrix/Arithmetic.tst"

# A folder without tests is seeded, but never over a file of the user's.
rm "$home/Quorrix/"*.tst
echo "my own picture" > "$home/Quorrix/plant.bmp"
"${plain[@]}" HOME="$home" "$prefix/bin/quorrix-launch"
check -f "$home/Quorrix/Arithmetic.tst"
check "$(cat "$home/Quorrix/plant.bmp")" = "my own picture"

# A test opened from a file manager: the desktop's own library finds its
# type, the program's icon for it and the entry, and starts the entry with
# the file, which the launcher passes through, in a folder of its own
# ("$home/Quorrix" is not made).
rm -rf "$home/Quorrix"
mkdir -p "$tmp/Lessons"
cp "$samples/Arithmetic.tst" "$tmp/Lessons/Fractions.tst"
desktop="$tmp/desktop"
mkdir -p "$desktop/config" "$desktop/data"
HOME="$home" XDG_CONFIG_HOME="$desktop/config" XDG_DATA_HOME="$desktop/data" \
  XDG_DATA_DIRS="$prefix/share:/usr/share" /usr/bin/python3 - "$tmp/Lessons/Fractions.tst" > "$tmp/gio.log" 2>&1 <<'PY' ||
import os, sys, time
from gi.repository import Gio
path = sys.argv[1]
kind, _ = Gio.content_type_guess(path, None)
assert kind == "application/x-quorrix-test", f"the type of {path}: {kind}"
assert Gio.content_type_get_description(kind) == "Quorrix test", Gio.content_type_get_description(kind)
icons = Gio.content_type_get_icon(kind).get_names()
assert icons[0] == "quorrix", f"the icons of the type: {icons}"
app = Gio.AppInfo.get_default_for_type(kind, False)
assert app is not None and app.get_id() == "quorrix.desktop", f"the application for it: {app and app.get_id()}"
ran = os.environ["QUORRIX_CHECK_RAN"]
if os.path.exists(ran):
    os.remove(ran)
os.chdir("/")
assert app.launch([Gio.File.new_for_path(path)], None), "the launch failed"
end = time.monotonic() + 10
while not os.path.exists(ran) or len(open(ran).read().splitlines()) < 2:
    assert time.monotonic() < end, "the program was not started within 10 s"
    time.sleep(0.05)
PY
  fail "a file manager would not open a test with Quorrix: $(cat "$tmp/gio.log")"
check "$(sed -n 2p "$tmp/ran")" = "$tmp/Lessons/Fractions.tst"
check "$(sed -n 1p "$tmp/ran")" = "/"
check ! -e "$home/Quorrix"

# A relative name from a terminal keeps its meaning.
(cd "$tmp/Lessons" && HOME="$home" "$prefix/bin/quorrix-launch" Fractions.tst)
check "$(cat "$tmp/ran")" = "$tmp/Lessons
Fractions.tst"

if [ "$failures" -ne 0 ]; then
  exit 1
fi
echo "installation checked in a temporary prefix"
