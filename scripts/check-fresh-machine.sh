#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The first run on fresh Debian 12 systems, as a newcomer meets it: each
# case in a minimal root of its own (debootstrap --variant=minbase
# bookworm), entered with chroot, with a clone of this repository in it.
#   root      the README's first command; `make run` without a display,
#             which must stop before building; `make build`, whose install
#             step prints one line a step and keeps the rest in a log; the
#             installed quorrix without a display (status 3); and the
#             program under the README's xvfb-run line filling the screen
#   no-sudo   a user without sudo, then with sudo but not in the sudoers
#             file, then allowed but asked for a password with no terminal:
#             the same one line of advice each time
#   sudo      a user who may use sudo with a password, at a terminal: asked
#             once, then the install step as root's
# Not run by `make test`: it needs root, the network, some 6 GB and about a
# quarter of an hour.
#   check-fresh-machine.sh <folder> [case...]
# The roots are made in folder and kept there for a look afterwards; a
# folder/base made by an earlier run is used again.
set -euo pipefail
top="$(cd "$(dirname "$0")/.." && pwd)"
[ $# -ge 1 ] || { sed -n '3,21s/^# \{0,1\}//p' "$0"; exit 2; }
folder="$(realpath -m "$1")"
shift
cases=("$@")
[ ${#cases[@]} -ne 0 ] || cases=(root no-sudo sudo)
[ "$(id -u)" -eq 0 ] || { echo "check-fresh-machine.sh must run as root (debootstrap, chroot)" >&2; exit 2; }
command -v debootstrap > /dev/null || { echo "debootstrap is needed: apt-get install debootstrap" >&2; exit 2; }
mkdir -p "$folder/apt-archives"
failures=0
ok() { echo "  ok: $*"; }
fail() { echo "  FAIL: $*"; failures=$((failures + 1)); }
show() { sed 's/^/  | /' "$@"; }

base="$folder/base"
if [ ! -d "$base/usr" ]; then
  echo "== debootstrap --variant=minbase bookworm $base"
  debootstrap --variant=minbase bookworm "$base" > "$folder/debootstrap.log" 2>&1 ||
    { tail "$folder/debootstrap.log" >&2; exit 1; }
  # An installed system or an image has no package lists until the first
  # `apt-get update`; debootstrap leaves the ones it used.
  rm -rf "$base/var/lib/apt/lists/"*
fi

# in_root <root> <user> <command>: runs command with bash in root as user
# (root or a name), with no terminal and no display, in a mount namespace
# of its own, so that its /proc, /dev/pts and the rest end with it.
in_root() {
  local root="$1" user="$2" command="$3"
  unshare --mount --propagation private bash -c '
    set -e
    root="$1"
    mount -t proc proc "$root/proc"
    mount -t sysfs -o ro sysfs "$root/sys"
    mount -t tmpfs tmpfs "$root/dev/shm"
    mount -t devpts -o newinstance,ptmxmode=0666 devpts "$root/dev/pts"
    mount --bind "$root/dev/pts/ptmx" "$root/dev/ptmx"
    mount --bind "$2" "$root/var/cache/apt/archives"
    home=/root
    [ "$3" = root ] || home="/home/$3"
    exec chroot "$root" runuser -u "$3" -- env -i HOME="$home" USER="$3" LANG=C.UTF-8 \
      PATH=/usr/local/bin:/usr/bin:/bin:/usr/local/sbin:/usr/sbin:/sbin TERM=dumb \
      bash -c "cd ~/quorrix 2> /dev/null || cd; $4"
  ' in_root "$root" "$folder/apt-archives" "$user" "$command" < /dev/null
}

# A fresh root of the case, with a user and this repository's clone.
fresh_root() { # fresh_root <case> <user>
  local root="$folder/$1" user="$2" home=/root
  rm -rf "$root"
  cp -a "$base" "$root"
  cp /etc/resolv.conf "$root/etc/resolv.conf"
  # An installed system knows its own name; sudo looks it up.
  echo "127.0.1.1 $(hostname)" >> "$root/etc/hosts"
  if [ "$user" != root ]; then
    chroot "$root" useradd --create-home --shell /bin/bash "$user"
    home="/home/$user"
  fi
  git clone --quiet "$top" "$root$home/quorrix"
  chroot "$root" chown -R "$user:" "$home/quorrix"
}

# at_terminal <root> <user> <command> <password>: command at a terminal
# (script gives it one), with the password typed once sudo asks for it,
# within two minutes; its output without the terminal's CRs, and without
# the NUL that script may send on when its input ends.
at_terminal() {
  in_root "$1" "$2" "
    (for _ in \$(seq 600); do grep -q 'password for' /tmp/typescript 2> /dev/null && break; sleep 0.2; done
     echo '$4') |
    script --quiet --return --flush --command '$3' /tmp/typescript; status=\$?
    rm -f /tmp/typescript; exit \$status" | tr -d '\r\000'
}

# The one line of advice, whatever the reason sudo could not be used: the
# last line, after sudo's own at a terminal.
expect_advice() { # expect_advice <what> <root> <user> [at-terminal]
  local out="$folder/out" status=0
  if [ -n "${4:-}" ]; then
    at_terminal "$2" "$3" "bash scripts/install-deps.sh" a-password > "$out" 2>&1 || status=$?
  else
    in_root "$2" "$3" "bash scripts/install-deps.sh" > "$out" 2>&1 || status=$?
  fi
  show "$out"
  if [ "$status" -ne 0 ] && { [ -n "${4:-}" ] || [ "$(wc -l < "$out")" -eq 1 ]; } &&
    tail -n 1 "$out" | grep -q "^Quorrix needs the packages .*: run 'su -c"; then
    ok "$1: one line of advice, status $status"
  else
    fail "$1: expected one line of advice and a failure, saw status $status"
  fi
}

check_install_output() { # check_install_output <output file> <root>
  local log
  if grep -qE '^Installing [0-9]+ packages \(log: /tmp/quorrix-install-deps\.[^ ]+\.log\)$' "$1" &&
    grep -qx 'Generating the locale de_DE.UTF-8 (log: .*)' "$1"; then
    ok "the install step said what it did in one line a step"
  else
    fail "the install step did not say what it did in one line a step"
  fi
  log="$(sed -n 's/^Installing .*(log: \(.*\))$/\1/p' "$1")"
  if [ -n "$log" ] && [ -s "$2$log" ]; then
    ok "the package manager's output, $(wc -l < "$2$log") lines, is in $log"
  else
    fail "no log of the package manager's output"
  fi
}

case_root() {
  local root="$folder/root" out="$folder/out" status=0 command
  fresh_root root root
  # The README's first command, root form, answered "yes" as a user would.
  command="$(sed -n 's/^    \(apt-get update && apt-get install git make\)$/\1/p' "$top/README.md")"
  [ -n "$command" ] || fail "the README gives no root form of its first command"
  in_root "$root" root "yes | ($command)" > "$out" 2>&1 || status=$?
  if [ "$status" -eq 0 ] && in_root "$root" root "command -v git && command -v make" > /dev/null; then
    ok "the README's first command installs git and make: $command"
  else
    show "$out"
    fail "the README's first command failed (status $status): $command"
  fi

  status=0
  in_root "$root" root "make run" > "$out" 2>&1 || status=$?
  show "$out"
  if [ "$status" -ne 0 ] && grep -q "Quorrix needs a display" "$out" && [ ! -e "$root/root/quorrix/build" ] &&
    ! in_root "$root" root "dpkg-query -W cmake" > /dev/null 2>&1; then
    ok "make run without a display stops before installing and building"
  else
    fail "make run without a display: status $status, or it installed or built first"
  fi

  status=0
  in_root "$root" root "make build" > "$out" 2>&1 || status=$?
  grep -v '^\[[0-9]*/[0-9]*\]' "$out" | show
  echo "  ($(grep -c '^\[[0-9]*/[0-9]*\]' "$out") lines of the build's progress left out)"
  [ "$status" -eq 0 ] && ok "make build" || fail "make build: status $status"
  check_install_output "$out" "$root"

  status=0
  in_root "$root" root "cmake --install build > /dev/null && cd /tmp && quorrix" > "$out" 2>&1 || status=$?
  show "$out"
  if [ "$status" -eq 3 ] && [ "$(cat "$out")" = "quorrix: no display found (neither DISPLAY nor WAYLAND_DISPLAY is set): Quorrix needs a desktop to show its windows." ]; then
    ok "the installed quorrix without a display: one line, status 3"
  else
    fail "the installed quorrix without a display: status $status"
  fi

  # The README's xvfb-run line, with the program itself rather than make
  # run, so that the window's size can be read before it is ended.
  cat > "$root/tmp/first-start.sh" <<'SH'
mkdir -p work && cd work && cp -n ../samples/*.tst ../samples/*.bmp .
../build/app/quorrix 2> /dev/null &
for _ in $(seq 100); do
  w="$(xdotool search --name '^Quorrix - UnNamed$' 2> /dev/null | head -n 1)" && [ -n "$w" ] && break
  sleep 0.1
done
# A moment for the window to be drawn before the screenshot.
sleep 1
xdotool getwindowgeometry "$w"
import -window root /tmp/first-start.png
kill $!
SH
  in_root "$root" root "xvfb-run -a -s '-screen 0 1280x1024x24' bash /tmp/first-start.sh" > "$out" 2>&1 || true
  show "$out"
  if grep -q "Geometry: 1280x1024" "$out"; then
    ok "under xvfb-run the main window fills the screen ($root/tmp/first-start.png)"
  else
    fail "under xvfb-run the main window does not fill the screen"
  fi
}

case_no_sudo() {
  local root="$folder/no-sudo"
  fresh_root no-sudo pupil
  # What root did first, as the README says.
  in_root "$root" root "apt-get update -qq && apt-get install -y -qq git make" > /dev/null 2>&1
  expect_advice "no sudo" "$root" pupil
  in_root "$root" root "apt-get install -y -qq sudo && echo pupil:a-password | chpasswd" > /dev/null 2>&1
  expect_advice "sudo, not in the sudoers file" "$root" pupil
  expect_advice "sudo, not in the sudoers file, at a terminal" "$root" pupil at-terminal
  in_root "$root" root "usermod -a -G sudo pupil" > /dev/null
  expect_advice "sudo with a password, no terminal" "$root" pupil
  if in_root "$root" root "dpkg-query -W cmake" > /dev/null 2>&1; then
    fail "something was installed all the same"
  fi
}

case_sudo() {
  local root="$folder/sudo" out="$folder/out" status=0
  fresh_root sudo teacher
  in_root "$root" root "apt-get update -qq && apt-get install -y -qq sudo git make &&
    usermod -a -G sudo teacher && echo teacher:a-password | chpasswd" > /dev/null 2>&1
  at_terminal "$root" teacher "bash scripts/install-deps.sh" a-password > "$out" 2>&1 || status=$?
  show "$out"
  [ "$status" -eq 0 ] && ok "the install step as a sudo user at a terminal" || fail "status $status"
  [ "$(grep -c 'password for teacher' "$out")" -eq 1 ] && ok "the password was asked once" ||
    fail "the password was asked $(grep -c 'password for teacher' "$out") times"
  check_install_output "$out" "$root"
}

for c in "${cases[@]}"; do
  echo "== $c"
  "case_${c//-/_}"
done
echo "== $failures failed"
[ "$failures" -eq 0 ]
