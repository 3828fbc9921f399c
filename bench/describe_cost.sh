#!/bin/bash
# What describing costs a run at unlimited pace: bench/program_speed.cpp (headless, readout on,
# every topic from the model menu) with the description as the program always has it, with a
# --describe transcript as well, and with the description off (its reports ignored, no
# describing layer). The three are run in turn REPEAT times (default 5), best of each, so that
# the machine's other work falls on all of them alike.
#
#   bench/describe_cost.sh [BUILD_FOLDER]
#
# BUILD_FOLDER (default build-bench) is configured and built in Release with -DUMLAUF_BENCH=ON.
# STEPS (default 200000) steps per topic.
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
build=${1:-$here/build-bench}
STEPS=${STEPS:-200000}
REPEAT=${REPEAT:-5}
cmake -S "$here" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DUMLAUF_BENCH=ON \
  -DUMLAUF_TESTS=OFF > /dev/null
cmake --build "$build" --target umlauf_program_speed > /dev/null
bench=$build/bench/umlauf_program_speed
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cd "$build"  # beside the intro's pictures
for ((r = 0; r < REPEAT; ++r)); do
  "$bench" --steps "$STEPS" --no-description | tail -n +2 >> "$work/off"
  "$bench" --steps "$STEPS" | tail -n +2 >> "$work/on"
  "$bench" --steps "$STEPS" --describe "$work/said.txt" | tail -n +2 >> "$work/transcript"
done
# Best steps/s (column 4) per topic (column 1) of each kind.
best() { awk '$4 ~ /^[0-9.]+$/ { if ($4 > b[$1]) b[$1] = $4 } END { for (t in b) print t, b[t] }' "$1" | sort -n; }
best "$work/off" > "$work/off.best"
best "$work/on" > "$work/on.best"
best "$work/transcript" > "$work/transcript.best"
echo "topic   off steps/s    on steps/s  cost   transcript steps/s  cost"
join "$work/off.best" "$work/on.best" | join - "$work/transcript.best" |
  awk '{ printf "%5d %13.0f %13.0f %5.1f%% %20.0f %5.1f%%\n", $1, $2, $3, 100 * ($2 / $3 - 1), $4, 100 * ($2 / $4 - 1) }'
