#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the Debian package as `make package` does, into a temporary folder,
# and checks what apt would install: its name and fields, the files it holds
# (the program, the launcher, the desktop entry, the icon, the file type of
# tests, the metainfo, the samples and Debian's documents), that the program
# in it runs, and that lintian, pedantic, finds nothing to say of it.
#   check-package.sh <build folder> <samples folder> <version>
set -euo pipefail
build="$1" samples="$2" version="$3"
tmp="$(mktemp -d)"
trap 'rm -rf -- "$tmp"' EXIT
failures=0
fail() { echo "FAIL: $*" >&2; failures=$((failures + 1)); }

arch="$(dpkg --print-architecture)"
if ! cpack --config "$build/CPackConfig.cmake" -G DEB -B "$tmp/out" > "$tmp/cpack.log" 2>&1; then
  cat "$tmp/cpack.log" >&2
  echo "FAIL: cpack could not build the package" >&2
  exit 1
fi
deb="$tmp/out/quorrix_${version}_${arch}.deb"
if [ ! -f "$deb" ]; then
  echo "FAIL: no $(basename "$deb"); cpack made: $(ls "$tmp/out")" >&2
  exit 1
fi

field() { dpkg-deb --field "$deb" "$1"; }
[ "$(field Package)" = quorrix ] || fail "the package is named $(field Package)"
[ "$(field Version)" = "$version" ] || fail "the package has the version $(field Version)"
[ "$(field Architecture)" = "$arch" ] || fail "the package is for $(field Architecture)"
[ "$(field Section)" = education ] || fail "the package is in the section $(field Section)"
# Worked out from the libraries the program links.
for lib in libqt6widgets6 libqt6gui6 libqt6core6 libstdc++6 libc6; do
  field Depends | tr ',' '\n' | sed 's/^ *//; s/ .*//' | grep -qxF "$lib" || fail "the package does not depend on $lib: $(field Depends)"
done
field Recommends | grep -qw qt6-wayland || fail "the package does not recommend qt6-wayland"
field Recommends | grep -qw qt6-translations-l10n || fail "the package does not recommend qt6-translations-l10n"

dpkg-deb --contents "$deb" | awk '{ $1 = $2 = $3 = $4 = $5 = ""; sub(/^ +/, ""); print }' \
  > "$tmp/contents"
holds() { grep -qxF "./$1" "$tmp/contents" || fail "the package does not hold /$1"; }
holds usr/bin/quorrix
holds usr/bin/quorrix-launch
holds usr/share/applications/quorrix.desktop
for size in 48 64 128 256; do
  holds "usr/share/icons/hicolor/${size}x${size}/apps/quorrix.png"
done
holds usr/share/icons/hicolor/scalable/apps/quorrix.svg
holds usr/share/mime/packages/quorrix.xml
holds usr/share/metainfo/org.quorrix.Quorrix.metainfo.xml
holds usr/share/doc/quorrix/copyright
holds usr/share/doc/quorrix/changelog.gz
holds usr/share/man/man1/quorrix.1.gz
# Every language's samples, English in the folder itself.
while IFS= read -r -d '' f; do
  holds "usr/share/quorrix/samples/${f#"$samples"/}"
done < <(find "$samples" -type f -print0)
# The caches of the desktop are the system's, rebuilt by its installer.
if grep -E '/(mime\.cache|globs2?|mimeinfo\.cache|icon-theme\.cache)$' "$tmp/contents"; then
  fail "the package holds a cache of the desktop's"
fi

# Unpacked into a root of its own, as dpkg would install it.
root="$tmp/root"
dpkg-deb --extract "$deb" "$root"
grep -qxF 'Exec="/usr/bin/quorrix-launch" %f' "$root/usr/share/applications/quorrix.desktop" ||
  fail "the packaged entry does not start /usr/bin/quorrix-launch with the file"
# The entry and the metainfo carry their translations.
grep -qxF 'Comment[de]=Schreib Tests mit Fragen und mach sie' \
  "$root/usr/share/applications/quorrix.desktop" || fail "the packaged entry is not translated"
grep -qF '<summary xml:lang="de">Schreib Tests mit Fragen und mach sie</summary>' \
  "$root/usr/share/metainfo/org.quorrix.Quorrix.metainfo.xml" ||
  fail "the packaged metainfo is not translated"
while IFS= read -r -d '' f; do
  name="${f#"$samples"/}"
  cmp -s "$f" "$root/usr/share/quorrix/samples/$name" || fail "the packaged sample $name differs"
done < <(find "$samples" -type f -print0)
# The packaged program is the program, and needs no display to say so.
seen="$(env -u DISPLAY -u WAYLAND_DISPLAY "$root/usr/bin/quorrix" --version 2>&1)" ||
  fail "the packaged program fails on --version: $seen"
[ "$seen" = "Quorrix $version" ] || fail "the packaged program says: $seen"

# lintian, Debian's checker of packages, at its most thorough: no tag at
# all, be it an error, a warning, a note or a pedantic one (the hardening
# flags, the stripped notes and the spelling in the program among them).
# What it is told to accept is in packaging/lintian-overrides, with reasons;
# an override no longer needed is a tag of its own.
lintian --pedantic --display-info --tag-display-limit 0 "$deb" > "$tmp/lintian.log" 2>&1 || true
# A Debug build (the sanitizers' one) runs without the optimiser, which the
# checked calls of _FORTIFY_SOURCE need: that one tag it cannot help.
if grep -qx 'CMAKE_BUILD_TYPE:[A-Z]*=Debug' "$build/CMakeCache.txt"; then
  sed -i '/^I: quorrix: hardening-no-fortify-functions /d' "$tmp/lintian.log"
fi
if grep -E '^[EWIPX]:' "$tmp/lintian.log"; then
  fail "lintian finds faults in the package"
fi

if [ "$failures" -ne 0 ]; then
  exit 1
fi
echo "the package $(basename "$deb") checked"
