#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Redraws the logo bitmaps and the icon pictures from their drawings
# (logo.svg, quorrix.svg). The results are kept in git, so building never
# needs this; run it after changing a drawing. Needs rsvg-convert (Debian
# package librsvg2-bin) and ImageMagick.
set -euo pipefail
cd "$(dirname "$0")"

# The logo: an uncompressed bitmap of 256 colours at its own size, and twice
# that for screens of a higher pixel ratio. The Help window writes the
# motto of other languages than English over the logo without one.
logo() {
    rsvg-convert -w "$1" -h "$2" |
        convert - -alpha off -dither None -colors 256 -type Palette -compress None "BMP3:$3"
}
logo 283 154 logo.bmp < logo.svg
logo 566 308 logo@2x.bmp < logo.svg
without_motto() { sed '/<text x="128" y="110"/,/<\/text>/d' logo.svg; }
without_motto | grep -q 'write it' && { echo "the motto is still in the drawing" >&2; exit 1; }
without_motto | logo 283 154 logo-plain.bmp
without_motto | logo 566 308 logo-plain@2x.bmp

for size in 48 64 128 256; do
    mkdir -p "icons/hicolor/${size}x${size}/apps"
    rsvg-convert -w "$size" -h "$size" quorrix.svg |
        convert - -strip "PNG32:icons/hicolor/${size}x${size}/apps/quorrix.png"
done
