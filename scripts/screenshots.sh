#!/usr/bin/env bash
# Takes the README's screenshots of Quorrix: a virtual X server with a small
# window manager (openbox, which frames and maximises the window as a desktop
# does), the program started in a folder of the sample tests, and xdotool
# pressing the keys a user would press.
#   scripts/screenshots.sh [output folder]      (default: docs/screenshots)
# QUORRIX_SCALE=2 takes them on a screen of twice the pixel density (Qt's
# QT_SCALE_FACTOR), to look at the program on a high-resolution screen.
# QUORRIX_PROGRAM names another build of the program (default:
# build/app/quorrix; `make build` first).
set -euo pipefail
top="$(cd "$(dirname "$0")/.." && pwd)"
out="$(realpath -m "${1:-$top/docs/screenshots}")"
program="$(realpath "${QUORRIX_PROGRAM:-$top/build/app/quorrix}")"
scale="${QUORRIX_SCALE:-1}"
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

# Waits for a shown window whose caption is exactly the given one; prints
# its id.
window() {
  local id
  for _ in $(seq 100); do
    id="$(xdotool search --onlyvisible --name "^$1\$" 2> /dev/null | head -n 1 || true)"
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
    xdotool search --onlyvisible --name "^$1\$" > /dev/null 2>&1 || return 0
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
  key alt+f o
  window "Load Test" > /dev/null
  key "$@" Return
  gone "Load Test"
}

(cd "$scratch/tests" && exec env QT_SCALE_FACTOR="$scale" "$program") \
  > "$scratch/program.log" 2>&1 &
pids+=($!)
main="$(window "Quorrix - UnNamed")"

# A first Open Test lists the samples.
key alt+f o
window "Load Test" > /dev/null
shot open-test.png
key Home Return
window "Quorrix - Arithmetic" > /dev/null

# The editor on a direct question, and a run with a wrong answer.
key alt+t e
window "Question 1" > /dev/null
shot_window "Question 1" editor-direct.png
key alt+o
gone "Question 1"
key alt+t r
type_text "16"
key Return
shot run-direct.png
sleep 1.5
key alt+t s
window "Marks" > /dev/null
shot_window "Marks" score.png
key Return
gone "Marks"

# Multiple choice: the editor, and a run marked at the first choice.
open_test Home Down
window "Quorrix - General Knowledge" > /dev/null
key alt+t e
window "Question 1" > /dev/null
shot_window "Question 1" editor-multiple-choice.png
key alt+o
gone "Question 1"
key alt+t r
key Return
shot run-multiple-choice.png
sleep 1.5
key alt+t s
window "Marks" > /dev/null
key Return
gone "Marks"

# Labelling: a run with one label wrong, the editor, and label placement.
open_test End
window "Quorrix - Plant Parts" > /dev/null
key alt+t r
for answer in petal stem flower root; do
  [ "$answer" = petal ] || key Tab
  type_text "$answer"
done
key Return
shot run-labelling.png
window "Marks" > /dev/null
key Return
gone "Marks"

key alt+t e
window "Question 1" > /dev/null
shot_window "Question 1" editor-labelling.png
key alt+l
gone "Question 1"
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
key alt+h q
window "Help" > /dev/null
shot_window "Help" help.png
