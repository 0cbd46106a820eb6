#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the benchmarks in Release and runs every one of them in one go, each
# beside its floor, then prints the figures as the tables of bench/README.md
# (also kept in build-bench/figures/figures.md).
#
#   bash bench/run-all.sh            or   make bench
#   RUNS=30 ROUNDS=3 STARTS=5 MIN_TIME=0.1 make bench    quicker, noisier
#   JOBS=4 make bench                         a build of 4 jobs, on a shared machine
set -euo pipefail

top="$(cd "$(dirname "$0")/.." && pwd)"
build="${BENCH_BUILD:-$top/build-bench}"
runs="${RUNS:-60}"        # timed starts of each program, per platform
rounds="${ROUNDS:-5}"     # rounds: hyperfine runs, and runs of each benchmark program
starts="${STARTS:-15}"    # starts of each program for its peak memory
min_time="${MIN_TIME:-0.5}" # seconds each benchmark runs in a round, at least
jobs="${JOBS:-$(nproc)}"  # the build's parallel jobs, at most the machine's cores
began=$SECONDS

bash "$top/scripts/install-deps.sh" bench
cmake -S "$top" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF > /dev/null
cmake --build "$build" -j "$jobs" --target bench_testfile bench_opentest bench_run \
  bench_longtext bench_results bench_startup_quorrix bench_startup_floor bench_startup_bare \
  bench_readpeak

out="$build/figures"
rm -rf "$out"
mkdir -p "$out"
work="$(mktemp -d)"
xvfb_pid=""
wm_pid=""
bus_pid=""
cleanup() {
  local pid
  for pid in "$wm_pid" "$xvfb_pid" "$bus_pid"; do
    if [ -n "$pid" ]; then
      kill "$pid" 2> /dev/null || true
      wait "$pid" 2> /dev/null || true
    fi
  done
  rm -rf "$work"
}
trap cleanup EXIT
mkdir -m 700 "$work/runtime"
export XDG_RUNTIME_DIR="$work/runtime" LC_ALL=C.UTF-8
# Settings, unsaved copies and results of the run's own, as a new user has
# them: a copy left in the desktop's state folder would otherwise show its
# bar in every window measured.
export XDG_CONFIG_HOME="$work/config" XDG_DATA_HOME="$work/data" \
  XDG_STATE_HOME="$work/state" XDG_CACHE_HOME="$work/cache"
bin="$build/bench"

# A session bus of the run's own, so that no program forks to look for one
# (and none finds the desktop's).
dbus-daemon --session --nofork --nopidfile --print-address=3 --address="unix:path=$work/bus" \
  3> "$work/bus-address" 2> "$work/bus.log" &
bus_pid=$!
for _ in $(seq 100); do
  [ -s "$work/bus-address" ] && break
  sleep 0.1
done
DBUS_SESSION_BUS_ADDRESS="$(head -n1 "$work/bus-address")"
export DBUS_SESSION_BUS_ADDRESS

# Google Benchmark programs, run once in each round, so that a figure and
# its floor, which run one after the other, alternate through the run and a
# change in the machine's load falls on both alike. One CSV a round.
gbench() {
  local name="$1" round
  for round in $(seq "$rounds"); do
    echo "== $name (round $round of $rounds)"
    QT_QPA_PLATFORM=offscreen "$bin/$name" --benchmark_min_time="$min_time" \
      --benchmark_out="$out/$name-$round.csv" --benchmark_out_format=csv
  done
}

# Whole-process start-up to the first shown window, the program and both
# floors side by side in each hyperfine run, from an empty working folder.
# With a language (de), the program and the menus floor are started with
# --lang and load its translations; the figures go under "<platform>-<lang>".
startup() {
  local platform="$1" lang="${2:-}" round name="$1" args=""
  if [ -n "$lang" ]; then
    name="$platform-$lang"
    args=" --lang $lang"
  fi
  for round in $(seq "$rounds"); do
    echo "== start-up ($name, round $round of $rounds)"
    (cd "$work" && QT_QPA_PLATFORM="$platform" hyperfine -N --warmup 5 \
      --runs "$(((runs + rounds - 1) / rounds))" \
      --export-csv "$out/startup-$name-$round.csv" \
      -n bare "$bin/bench_startup_bare" -n floor "$bin/bench_startup_floor$args" \
      -n quorrix "$bin/bench_startup_quorrix$args")
  done
}

# Peak memory (maximum resident set, kB) of the three programs, started in
# turn, a line per start; with a language, as startup() starts them.
peak() {
  local platform="$1" lang="${2:-}" program name="$1"
  local -a args=()
  if [ -n "$lang" ]; then
    name="$platform-$lang"
  fi
  echo "== peak memory ($name)"
  : > "$out/peak-$name.txt"
  for _ in $(seq "$starts"); do
    for program in bare floor quorrix; do
      args=()
      if [ -n "$lang" ] && [ "$program" != bare ]; then
        args=(--lang "$lang")
      fi
      (cd "$work" && QT_QPA_PLATFORM="$platform" /usr/bin/time -f %M -o "$work/rss" \
        "$bin/bench_startup_$program" "${args[@]}" > /dev/null 2>&1)
      echo "$program $(cat "$work/rss")" >> "$out/peak-$name.txt"
    done
  done
}

# Peak memory a read gains, per byte of the file: 1000 direct questions and
# 64 MB of Windows-1252, each file made once, then read by the program and by
# the floor (one read of the whole file) in turn, each in a process of its
# own; a line per read: shape, reader, kB gained, the file's bytes.
readpeak() {
  local shape reader
  echo "== peak memory of reading"
  : > "$out/readpeak.txt"
  for shape in direct windows1252; do
    "$bin/bench_readpeak" make "$shape" "$work/$shape.tst"
    for _ in $(seq "$starts"); do
      for reader in floor read; do
        echo "$shape $reader $("$bin/bench_readpeak" "$reader" "$work/$shape.tst")" \
          >> "$out/readpeak.txt"
      done
    done
    rm -f "$work/$shape.tst"
  done
}

# A virtual X server of our own, on the first free display, gone at exit.
start_xvfb() {
  Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3> "$work/display" 2> "$work/xvfb.log" &
  xvfb_pid=$!
  for _ in $(seq 100); do
    if [ -s "$work/display" ]; then
      export DISPLAY=":$(head -n1 "$work/display")"
      return 0
    fi
    sleep 0.1
  done
  echo "Xvfb did not start:" >&2
  cat "$work/xvfb.log" >&2
  return 1
}

# Under a window manager, which maximises every window to the same size.
start_wm() {
  openbox --sm-disable > "$work/openbox.log" 2>&1 &
  wm_pid=$!
  sleep 1
}

gbench bench_testfile
gbench bench_opentest
gbench bench_run
gbench bench_longtext
gbench bench_results
readpeak
startup offscreen
peak offscreen
startup offscreen de
peak offscreen de
if start_xvfb; then
  start_wm
  startup xcb
  peak xcb
  startup xcb de
  peak xcb de
fi

{
  echo "Run of $(date -u +%Y-%m-%d) on $(lscpu | sed -n 's/^Model name: *//p' | head -n1)," \
    "$(nproc) cores, $(free -g | awk '/^Mem:/ {print $2}') GB," \
    "$(. /etc/os-release && echo "$PRETTY_NAME"), Qt $(qtpaths6 --qt-version 2> /dev/null || echo 6)," \
    "load average $(cut -d' ' -f1-3 /proc/loadavg) at the end;" \
    "the whole run took $(((SECONDS - began + 30) / 60)) minutes."
  echo
  awk -v runs="$runs" -v rounds="$rounds" -v starts="$starts" -f "$top/bench/figures.awk" \
    "$out"/*.csv "$out"/peak-*.txt "$out/readpeak.txt"
} > "$out/figures.md"
echo
cat "$out/figures.md"
