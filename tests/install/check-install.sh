#!/usr/bin/env bash
# Installs the build into a temporary prefix, as `cmake --install` does for a
# user, and checks that the program, the menu entry, the icon and the samples
# land where desktops look for them, and that the launcher the entry starts
# works in the user's own folder and seeds it on a first start only.
#   check-install.sh <cmake> <build folder> <samples folder>
set -euo pipefail
cmake="$1" build="$2" samples="$3"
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
grep -qxF "Exec=\"$prefix/bin/quorrix-launch\"" "$entry" || fail "the entry does not start the installed launcher"
grep -qxF "Icon=quorrix" "$entry" || fail "the entry names no icon quorrix"
if command -v desktop-file-validate > /dev/null; then
  desktop-file-validate "$entry" || fail "desktop-file-validate refuses the entry"
fi
for size in 48 64 128 256; do
  check -s "$prefix/share/icons/hicolor/${size}x${size}/apps/quorrix.png"
done
check -s "$prefix/share/icons/hicolor/scalable/apps/quorrix.svg"
for f in "$samples"/*; do
  cmp -s "$f" "$prefix/share/quorrix/samples/${f##*/}" || fail "sample ${f##*/} not installed"
done

# The launcher, with a stand-in for the program that tells where it ran.
cat > "$prefix/bin/quorrix" <<'STUB'
#!/bin/sh
pwd > "$QUORRIX_CHECK_RAN"
STUB
chmod +x "$prefix/bin/quorrix"
export QUORRIX_CHECK_RAN="$tmp/ran"
home="$tmp/a home"
mkdir -p "$home"
ln -s "$prefix/bin/quorrix-launch" "$tmp/linked-launcher"

HOME="$home" "$tmp/linked-launcher"
check "$(cat "$tmp/ran")" = "$home/Quorrix"
for f in "$samples"/*; do
  cmp -s "$f" "$home/Quorrix/${f##*/}" || fail "first start: ${f##*/} not seeded"
done

# A folder that holds a test is the user's: nothing comes back.
rm "$home/Quorrix/Arithmetic.tst"
HOME="$home" "$prefix/bin/quorrix-launch"
check ! -e "$home/Quorrix/Arithmetic.tst"

# A folder without tests is seeded, but never over a file of the user's.
rm "$home/Quorrix/"*.tst
echo "my own picture" > "$home/Quorrix/plant.bmp"
HOME="$home" "$prefix/bin/quorrix-launch"
check -f "$home/Quorrix/Arithmetic.tst"
check "$(cat "$home/Quorrix/plant.bmp")" = "my own picture"

if [ "$failures" -ne 0 ]; then
  exit 1
fi
echo "installation checked in a temporary prefix"
