#!/bin/bash
# Side-by-side run speed of this program and an earlier one, headless, readout on, in two ways:
#
# 1. In process: bench/program_speed.cpp built from this tree and from the sources of BASE_REF
#    (default main), each topic's steps timed and their heap allocations counted.
# 2. Whole process, the two binaries: every topic is loaded from the model menu and run; the
#    time of the same script with one step is taken off, so start-up and loading do not count.
#    The topics whose run ends by itself (the body leaves or falls into the Sun) are loaded and
#    run CYCLES times (default 40), so their figure includes loading the topic again each time.
#
#   bench/run_speed.sh [NEW_BINARY] [BASE_BINARY]
#
# NEW_BINARY defaults to build/umlaufkurven, BASE_BINARY to a build of
# BASE_REF (default main) made by bench/build_base.sh (each
# started in its own folder, beside its picture files). STEPS (default 200000) steps per topic,
# best of REPEAT (default 3) runs. IN_PROCESS=0 leaves part 1 out, WHOLE=0 part 2.
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
NEW=$(realpath "${1:-$here/build/umlaufkurven}")
BASE=${2:-}
[ -n "$BASE" ] || BASE=$("$here/bench/build_base.sh" "${BASE_REF:-main}")
BASE=$(realpath "$BASE")
STEPS=${STEPS:-200000}
CYCLES=${CYCLES:-40}
REPEAT=${REPEAT:-3}
BASE_REF=${BASE_REF:-main}
IN_PROCESS=${IN_PROCESS:-1}
WHOLE=${WHOLE:-1}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# Builds the in-process bench from source folder $1 into $2; the bench file is always this
# tree's, so both sides measure alike.
build_bench() {
  cp "$here/bench/program_speed.cpp" "$here/bench/allocation_counter.h" \
    "$here/bench/allocation_counter.cpp" "$1/bench/"
  if ! grep -q umlauf_program_speed "$1/bench/CMakeLists.txt"; then
    printf '%s\n' 'add_executable(umlauf_program_speed program_speed.cpp allocation_counter.cpp)' \
      'target_link_libraries(umlauf_program_speed PRIVATE umlauf_harness umlauf_shell)' \
      >>"$1/bench/CMakeLists.txt"
  elif ! grep -q allocation_counter "$1/bench/CMakeLists.txt"; then
    echo 'target_sources(umlauf_program_speed PRIVATE allocation_counter.cpp)' \
      >>"$1/bench/CMakeLists.txt"
  fi
  cmake -S "$1" -B "$2" -G Ninja -DUMLAUF_BENCH=ON -DUMLAUF_TESTS=OFF >/dev/null
  cmake --build "$2" --target umlauf_program_speed -j "${JOBS:-6}" >/dev/null
}

if ((IN_PROCESS)); then
  mkdir -p "$work/new_src" "$work/base_src"
  (cd "$here" && tar --exclude=./build --exclude='./build-*' --exclude=./.git -cf - .) |
    tar -xf - -C "$work/new_src"
  git -C "$here" archive "$BASE_REF" | tar -xf - -C "$work/base_src"
  build_bench "$work/new_src" "$work/new_build"
  build_bench "$work/base_src" "$work/base_build"
  "$work/new_build/bench/umlauf_program_speed" --steps "$STEPS" >"$work/new.txt"
  "$work/base_build/bench/umlauf_program_speed" --steps "$STEPS" >"$work/base.txt"
  echo "In process (steps after the first 100 of each run; this tree against $BASE_REF):"
  printf '%5s %9s %12s %12s %7s %12s %12s\n' topic steps "new steps/s" "base steps/s" ratio \
    "new allocs" "base allocs"
  paste "$work/new.txt" "$work/base.txt" | awk 'NR > 1 {
    printf "%5d %9d %12d %12d %7.2f %12.3f %12.3f\n", $1, $3, $4, $10, $4 / $10, $6, $12 }'
  echo
fi
((WHOLE)) || exit 0
SPEED_BENCH=${SPEED_BENCH:-$work/new_build/bench/umlauf_program_speed}
[[ -x $SPEED_BENCH ]] || SPEED_BENCH=$here/build/bench/umlauf_program_speed
if [[ ! -x $SPEED_BENCH ]]; then
  # The steps of the runs that end by themselves come from the in-process bench of this tree.
  cmake -S "$here" -B "$work/new_build" -G Ninja -DUMLAUF_BENCH=ON -DUMLAUF_TESTS=OFF >/dev/null
  cmake --build "$work/new_build" --target umlauf_program_speed -j "${JOBS:-6}" >/dev/null
  SPEED_BENCH=$work/new_build/bench/umlauf_program_speed
fi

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

echo "Whole process (the two binaries):"
printf '%5s %10s %12s %12s %7s\n' topic steps "new steps/s" "base steps/s" ratio
for topic in $(seq 1 16); do
  { start "$topic"; echo "polls 1"; echo "key Esc"; } >"$work/zero.txt"
  { start "$topic"; echo "polls $STEPS"; echo "key Esc"; } >"$work/run.txt"
  steps=$STEPS
  per_run=$(run_steps "$topic")
  if ((per_run < STEPS)); then
    # Polls just past the run's end: the rest would be spent in the stop message's wait.
    local_polls=$((per_run + 200))
    { start "$topic"; echo "polls $local_polls"
      for ((c = 1; c < CYCLES; c++)); do again; echo "polls $local_polls"; done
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
