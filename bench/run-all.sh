#!/usr/bin/env bash
# Builds the benchmarks in Release and runs every one of them in one go, each
# beside its floor, then prints the figures as the tables of bench/README.md
# (also kept in build-bench/figures/figures.md).
#
#   bash bench/run-all.sh            or   make bench
#   RUNS=30 ROUNDS=3 REPETITIONS=3 STARTS=5 make bench    quicker, noisier
set -euo pipefail

top="$(cd "$(dirname "$0")/.." && pwd)"
build="${BENCH_BUILD:-$top/build-bench}"
runs="${RUNS:-100}"       # timed starts of each program, per platform
rounds="${ROUNDS:-5}"     # hyperfine runs those starts are shared among
reps="${REPETITIONS:-5}"  # repetitions of each Google Benchmark figure
starts="${STARTS:-15}"    # starts of each program for its peak memory

bash "$top/scripts/install-deps.sh" bench
cmake -S "$top" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF > /dev/null
cmake --build "$build" --target bench_testfile bench_opentest bench_run \
  bench_startup_quorrix bench_startup_floor

out="$build/figures"
rm -rf "$out"
mkdir -p "$out"
work="$(mktemp -d)"
xvfb_pid=""
cleanup() {
  if [ -n "$xvfb_pid" ]; then
    kill "$xvfb_pid" 2> /dev/null || true
    wait "$xvfb_pid" 2> /dev/null || true
  fi
  rm -rf "$work"
}
trap cleanup EXIT
mkdir -m 700 "$work/runtime"
export XDG_RUNTIME_DIR="$work/runtime" LC_ALL=C.UTF-8
bin="$build/bench"

# Google Benchmark programs: medians of a few repetitions, kept as CSV.
gbench() {
  local name="$1"
  echo "== $name"
  QT_QPA_PLATFORM=offscreen "$bin/$name" --benchmark_repetitions="$reps" \
    --benchmark_report_aggregates_only=true \
    --benchmark_out="$out/$name.csv" --benchmark_out_format=csv
}

# Whole-process start-up to the first shown window, both programs side by
# side in each hyperfine run, from an empty working folder. The starts are
# shared among a few runs in turn, so that a change in the machine's load
# falls on both programs alike.
startup() {
  local platform="$1" round
  for round in $(seq "$rounds"); do
    echo "== start-up ($platform, round $round of $rounds)"
    (cd "$work" && QT_QPA_PLATFORM="$platform" hyperfine -N --warmup 5 \
      --runs "$(((runs + rounds - 1) / rounds))" \
      --export-csv "$out/startup-$platform-$round.csv" \
      -n floor "$bin/bench_startup_floor" -n quorrix "$bin/bench_startup_quorrix")
  done
}

# Peak memory (maximum resident set) of both programs, started in turn; the
# median of several starts, in kB.
peak() {
  local platform="$1" program
  echo "== peak memory ($platform)"
  : > "$out/peak-$platform.txt"
  for program in floor quorrix; do
    for _ in $(seq "$starts"); do
      (cd "$work" && QT_QPA_PLATFORM="$platform" /usr/bin/time -f %M -o "$work/rss" \
        "$bin/bench_startup_$program" > /dev/null 2>&1)
      echo "$program $(cat "$work/rss")" >> "$out/peak-$platform.txt"
    done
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

gbench bench_testfile
gbench bench_opentest
gbench bench_run
startup offscreen
peak offscreen
if start_xvfb; then
  startup xcb
  peak xcb
fi

{
  echo "Run of $(date -u +%Y-%m-%d) on $(lscpu | sed -n 's/^Model name: *//p' | head -n1)," \
    "$(nproc) cores, $(free -g | awk '/^Mem:/ {print $2}') GB," \
    "$(. /etc/os-release && echo "$PRETTY_NAME"), Qt $(qtpaths6 --qt-version 2> /dev/null || echo 6)," \
    "load average $(cut -d' ' -f1-3 /proc/loadavg) at the end."
  echo
  awk -v runs="$runs" -v rounds="$rounds" -v reps="$reps" -v starts="$starts" -f "$top/bench/figures.awk" \
    "$out"/*.csv "$out"/peak-*.txt
} > "$out/figures.md"
echo
cat "$out/figures.md"
