#!/bin/bash
# Side-by-side run speed of two builds of the program, whole process, headless, readout on:
# every topic is loaded from the model menu and run; the time of the same script with one step
# is taken off, so start-up and loading do not count. Best of REPEAT runs each.
#
#   bench/run_speed.sh [NEW_BINARY] [BASE_BINARY]
#
# NEW_BINARY defaults to build/umlaufkurven, BASE_BINARY to /work/baseline/umlaufkurven (each
# started in its own folder, beside its picture files). STEPS (default 200000) steps per topic;
# the topics whose run ends by itself (the body leaves or falls into the Sun) are loaded and run
# CYCLES times (default 40) instead, and their step count is the in-process bench's
# (build/bench/umlauf_program_speed, same program, same steps).
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
NEW=$(realpath "${1:-$here/build/umlaufkurven}")
BASE=$(realpath "${2:-/work/baseline/umlaufkurven}")
STEPS=${STEPS:-200000}
CYCLES=${CYCLES:-40}
REPEAT=${REPEAT:-3}
SPEED_BENCH=${SPEED_BENCH:-$here/build/bench/umlauf_program_speed}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# Through the intro and the title into the model menu, topic $1 loaded and its run started.
start() {
  printf 'key Esc\nkey Esc\nkey Esc\nkey Esc\nkey Enter\n'
  for ((i = 1; i < $1; i++)); do echo "key Down"; done
  printf 'key Enter\nkey Enter\nkey Enter\n'
}
# After a run that ended by itself: dismiss its message, load the topic again, run it.
again() { printf 'key Enter\nkey Enter\nkey Right\nkey Enter\nkey Enter\n'; }

# Best wall time in seconds of binary $1 on script $2.
best() {
  local bin=$1 script=$2 best_ns=0 t0 t1 ns
  for ((r = 0; r < REPEAT; r++)); do
    t0=$(date +%s%N)
    (cd "$(dirname "$bin")" && "./$(basename "$bin")" --headless --script "$script" >/dev/null)
    t1=$(date +%s%N)
    ns=$((t1 - t0))
    if ((best_ns == 0 || ns < best_ns)); then best_ns=$ns; fi
  done
  echo "scale=6; $best_ns / 1000000000" | bc
}

# Steps of one run of topic $1 that ends by itself, from the in-process bench.
run_steps() { "$SPEED_BENCH" --topic "$1" --steps "$STEPS" | awk 'NR == 2 { print $2 }'; }

printf '%5s %10s %12s %12s %7s\n' topic steps "new steps/s" "base steps/s" ratio
for topic in $(seq 1 16); do
  { start "$topic"; echo "polls 1"; echo "key Esc"; } >"$work/zero.txt"
  { start "$topic"; echo "polls $STEPS"; echo "key Esc"; } >"$work/run.txt"
  steps=$STEPS
  per_run=$(run_steps "$topic")
  if ((per_run < STEPS)); then
    { start "$topic"; echo "polls $STEPS"
      for ((c = 1; c < CYCLES; c++)); do again; echo "polls $STEPS"; done
      echo "key Esc"; } >"$work/run.txt"
    steps=$((per_run * CYCLES))
  fi
  rates=()
  for bin in "$NEW" "$BASE"; do
    z=$(best "$bin" "$work/zero.txt")
    t=$(best "$bin" "$work/run.txt")
    rates+=("$(echo "scale=0; $steps / ($t - $z)" | bc)")
  done
  printf '%5d %10d %12d %12d %7.2f\n' "$topic" "$steps" "${rates[0]}" "${rates[1]}" \
    "$(echo "scale=4; ${rates[0]} / ${rates[1]}" | bc)"
done
