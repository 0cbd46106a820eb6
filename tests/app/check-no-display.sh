#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The program started where there is no display says so in one line and
# ends with status 3, after reading its command line and before Qt tries a
# platform; a platform named on purpose is still left to Qt.
#   check-no-display.sh <program>
set -euo pipefail
program="$(realpath "$1")"
told="$(basename "$program"): no display found (neither DISPLAY nor WAYLAND_DISPLAY is set): Quorrix needs a desktop to show its windows."
# The same in the language asked for.
told_de="$(basename "$program"): Kein Bildschirm gefunden (weder DISPLAY noch WAYLAND_DISPLAY ist gesetzt): Quorrix braucht einen Desktop, um seine Fenster zu zeigen."
tmp="$(mktemp -d)"
trap 'rm -rf -- "$tmp"' EXIT
cd "$tmp"
# Qt's own refusal of a platform aborts the program: no core file for it.
ulimit -c 0
failures=0

# <case> | <status> | <the standard error, or a part of it after "..."> |
# <the environment, as arguments of env> | <the program's arguments>
# The environment names no language but English, whatever the user's.
unset_all="-u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM -u LANGUAGE LC_ALL=C.UTF-8"
cases=(
  "no display|3|$told|$unset_all|"
  "empty display variables|3|$told|-u LANGUAGE LC_ALL=C.UTF-8 DISPLAY= WAYLAND_DISPLAY= QT_QPA_PLATFORM=|"
  "a test to open|3|$told|$unset_all|Fractions.tst"
  "a language chosen|3|$told_de|$unset_all|--lang de"
  "a platform named|134|...Could not find the Qt platform plugin \"no-such-platform\"|$unset_all QT_QPA_PLATFORM=no-such-platform|"
)
for row in "${cases[@]}"; do
  IFS='|' read -r name status expected env_args args <<< "$row"
  seen=0
  # The columns are lists of words; the shell's own "Aborted" is not shown.
  # shellcheck disable=SC2086
  (env $env_args "$program" $args > out 2> err < /dev/null || exit $?) 2> /dev/null || seen=$?
  if [ "${expected:0:3}" = ... ]; then
    grep -qF -- "${expected:3}" err && matched=yes || matched=no
  else
    [ "$(cat err)" = "$expected" ] && matched=yes || matched=no
  fi
  if [ "$seen" != "$status" ] || [ "$matched" = no ] || [ -s out ]; then
    echo "FAIL: $name: expected status $status and the errors \"$expected\";" \
      "saw status $seen, the output \"$(cat out)\" and the errors \"$(cat err)\"" >&2
    failures=$((failures + 1))
  fi
done
[ "$failures" -eq 0 ] || exit 1
echo "no display told in every case"
