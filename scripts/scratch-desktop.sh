# SPDX-License-Identifier: GPL-3.0-or-later
# Sourced by the scripts that drive Quorrix on a virtual X server: a scratch
# folder with a home and a runtime folder of its own, the sample tests in
# $scratch/tests, everything started kept in `pids` and stopped on exit, and
# openbox framing and focusing the windows as a desktop does.
#   start_scratch_desktop   (needs $top, the repository's top folder)
start_scratch_desktop() {
  scratch="$(mktemp -d)"
  pids=()
  trap stop_scratch_desktop EXIT

  export HOME="$scratch/home" XDG_RUNTIME_DIR="$scratch/runtime"
  mkdir -p "$HOME" "$scratch/tests"
  mkdir -m 700 "$XDG_RUNTIME_DIR"
  cp -- "$top/samples/"*.tst "$top/samples/"*.bmp "$scratch/tests/"

  openbox --startup "touch $scratch/wm-ready" > /dev/null 2>&1 &
  pids+=($!)
  for _ in $(seq 100); do
    [ -e "$scratch/wm-ready" ] && break
    sleep 0.1
  done
}

stop_scratch_desktop() {
  for pid in "${pids[@]}"; do
    kill "$pid" 2> /dev/null || true
  done
  rm -rf -- "$scratch"
}
