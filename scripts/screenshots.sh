#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Takes the README's screenshots of Quorrix: a virtual X server with a small
# window manager (openbox, which frames and maximises the window as a desktop
# does), the program started in a folder of the sample tests, and xdotool
# pressing the keys a user would press.
#   scripts/screenshots.sh [output folder]      (default: docs/screenshots)
# QUORRIX_SCALE=2 takes them on a screen of twice the pixel density (Qt's
# QT_SCALE_FACTOR), to look at the program on a high-resolution screen.
# QUORRIX_PROGRAM names another build of the program (default:
# build/app/quorrix; `make build` first).
# The program shows the desktop's language, as it would for a user
# (LANGUAGE, LC_ALL, LC_MESSAGES, LANG): `LANG=de_DE.UTF-8
# scripts/screenshots.sh /tmp/de` takes them in German, and the script finds
# the windows and presses the access keys of that language.
set -euo pipefail
top="$(cd "$(dirname "$0")/.." && pwd)"
out="$(realpath -m "${1:-$top/docs/screenshots}")"
program="$(realpath "${QUORRIX_PROGRAM:-$top/build/app/quorrix}")"
scale="${QUORRIX_SCALE:-1}"
desktop="${LANGUAGE:-}"
desktop="${desktop%%:*}"
desktop="${desktop:-${LC_ALL:-${LC_MESSAGES:-${LANG:-C}}}}"
lang="${desktop:0:2}"
# Captions of the windows, then the access keys: File, Open Test, Test, Edit
# Test, Run Test, Stop Test, Help, Quorrix Help; the editor's OK and Labels.
case "$lang" in
  de) untitled=Unbenannt load="Test laden" question="Frage 1" marks=Punkte help=Hilfe
      keys=(d odiaeresis t b s a h q o b) ;;
  fr) untitled="Sans titre" load="Charger un test" question="Question 1" marks="Résultat"
      help=Aide keys=(f o t m l a a a o t) ;;
  es) untitled="Sin título" load="Cargar prueba" question="Pregunta 1" marks="Puntuación"
      help=Ayuda keys=(a a p e i d u q a e) ;;
  *) lang=en untitled=UnNamed load="Load Test" question="Question 1" marks=Marks help=Help
     keys=(f o t e r s h q o l) ;;
esac
k_file=${keys[0]} k_open=${keys[1]} k_test=${keys[2]} k_edit=${keys[3]} k_run=${keys[4]}
k_stop=${keys[5]} k_help=${keys[6]} k_guide=${keys[7]} k_ok=${keys[8]} k_labels=${keys[9]}
if [ ! -x "$program" ]; then
  echo "No program at $program: build it first (make build)." >&2
  exit 1
fi

# Always a display of our own: the keys must never reach the user's desktop.
if [ -z "${QUORRIX_SHOTS_INNER:-}" ]; then
  size="$((1280 * scale))x$((800 * scale))x24"
  exec env QUORRIX_SHOTS_INNER=1 xvfb-run -a -s "-screen 0 $size -dpi $((96 * scale))" \
    bash "$0" "$out"
fi

# shellcheck source=scripts/scratch-desktop.sh
. "$top/scripts/scratch-desktop.sh"
start_scratch_desktop
mkdir -p "$out"

# A caption as xdotool's pattern: letters beyond ASCII ("Résultat") match
# whatever the window manager's encoding of them.
pattern() { printf '^%s$' "$1" | LC_ALL=C sed 's/[^ -~][^ -~]*/.*/g'; }

# Waits for a shown window whose caption is exactly the given one; prints
# its id.
window() {
  local id
  for _ in $(seq 100); do
    id="$(xdotool search --onlyvisible --name "$(pattern "$1")" 2> /dev/null | head -n 1 || true)"
    if [ -n "$id" ]; then
      echo "$id"
      return 0
    fi
    sleep 0.1
  done
  echo "The window \"$1\" did not appear." >&2
  exit 1
}

gone() {
  for _ in $(seq 100); do
    xdotool search --onlyvisible --name "$(pattern "$1")" > /dev/null 2>&1 || return 0
    sleep 0.1
  done
  echo "The window \"$1\" did not close." >&2
  exit 1
}

# Keys one at a time, as typed, with a moment for the program to draw.
key() {
  for k in "$@"; do
    xdotool key --clearmodifiers "$k"
    sleep 0.3
  done
}
type_text() {
  xdotool type --delay 60 "$1"
  sleep 0.3
}

# The whole screen, or one window with its frame.
shot() {
  sleep 0.4
  import -window root "png:$out/$1"
  echo "$out/$1"
}
shot_window() {
  sleep 0.4
  import -frame -window "$(window "$1")" "png:$out/$2"
  echo "$out/$2"
}

open_test() {
  key "alt+$k_file" "$k_open"
  window "$load" > /dev/null
  key "$@" Return
  gone "$load"
}

(cd "$scratch/tests" && exec env QT_SCALE_FACTOR="$scale" "$program" --lang "$lang") \
  > "$scratch/program.log" 2>&1 &
pids+=($!)
main="$(window "Quorrix - $untitled")"

# A first Open Test lists the samples.
key "alt+$k_file" "$k_open"
window "$load" > /dev/null
shot open-test.png
key Home Return
window "Quorrix - Arithmetic" > /dev/null

# The editor on a direct question, and a run with a wrong answer.
key "alt+$k_test" "$k_edit"
window "$question" > /dev/null
shot_window "$question" editor-direct.png
key "alt+$k_ok"
gone "$question"
key "alt+$k_test" "$k_run"
type_text "16"
key Return
shot run-direct.png
sleep 1.5
key "alt+$k_test" "$k_stop"
window "$marks" > /dev/null
shot_window "$marks" score.png
key Return
gone "$marks"

# Multiple choice: the editor, and a run marked at the first choice.
open_test Home Down
window "Quorrix - General Knowledge" > /dev/null
key "alt+$k_test" "$k_edit"
window "$question" > /dev/null
shot_window "$question" editor-multiple-choice.png
key "alt+$k_ok"
gone "$question"
key "alt+$k_test" "$k_run"
key Return
shot run-multiple-choice.png
sleep 1.5
key "alt+$k_test" "$k_stop"
window "$marks" > /dev/null
key Return
gone "$marks"

# Labelling: a run with one label wrong, the editor, and label placement.
open_test End
window "Quorrix - Plant Parts" > /dev/null
key "alt+$k_test" "$k_run"
for answer in petal stem flower root; do
  [ "$answer" = petal ] || key Tab
  type_text "$answer"
done
key Return
shot run-labelling.png
window "$marks" > /dev/null
key Return
gone "$marks"

key "alt+$k_test" "$k_edit"
window "$question" > /dev/null
shot_window "$question" editor-labelling.png
key "alt+$k_labels"
gone "$question"
# The picture's top-left corner is the drawing area's: found on the screen
# by the picture's own top-left colour, below the menu bar.
sleep 0.5
import -window "$main" "$scratch/main.png"
sky="$(convert "$top/samples/plant.bmp" -format '%[hex:p{0,0}]' info:)"
area_top="$(convert "$scratch/main.png" -crop "1x$((120 * scale))+$((4 * scale))+0" +repage txt:- |
  awk -v sky="$sky" '!found && index(toupper($0), "#" toupper(sky)) {
    split($1, at, "[,:]"); print at[2]; found = 1 }')"
if [ -z "$area_top" ]; then
  echo "The picture was not found on the main window." >&2
  exit 1
fi
# A new label for the sky: anchored by a click, its box follows the pointer
# and a second click fixes it; then its text.
px() { echo $(($1 * scale)); }
xdotool mousemove --window "$main" "$(px 400)" "$((area_top + $(px 40)))" click 1
sleep 0.3
xdotool mousemove --window "$main" "$(px 450)" "$((area_top + $(px 30)))"
sleep 0.3
xdotool mousemove --window "$main" "$(px 500)" "$((area_top + $(px 20)))" click 1
sleep 0.3
type_text "sky"
xdotool mousemove --window "$main" "$(px 640)" "$((area_top + $(px 300)))"
shot label-placement.png

# The help window, with the logo and the guide.
key "alt+$k_help" "$k_guide"
window "$help" > /dev/null
shot_window "$help" help.png
