#!/bin/sh
# Runs every fuzz target of a fuzz build for SECONDS each, starting from the seed corpus here.
# Usage: tests/fuzz/run.sh BUILD_DIR [SECONDS]. New inputs gather in BUILD_DIR/fuzz-corpus;
# a failing input is left in BUILD_DIR as crash-* or timeout-* and the script fails.
set -eu
build=$(cd "$1" && pwd)
seconds=${2:-60}
here=$(cd "$(dirname "$0")" && pwd)
for seeds in "$here"/corpus/*/; do
  name=$(basename "$seeds")
  work="$build/fuzz-corpus/$name"
  mkdir -p "$work"
  echo "fuzz $name: $seconds s"
  "$build/tests/fuzz/fuzz_$name" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 \
    -max_len=70000 -print_final_stats=1 -artifact_prefix="$build/" "$work" "$seeds" 2>"$build/fuzz-$name.log" ||
    { tail -n 40 "$build/fuzz-$name.log" >&2; echo "fuzz $name failed" >&2; exit 1; }
  grep -E "stat::number_of_executed_units|stat::peak_rss_mb" "$build/fuzz-$name.log" | tr '\n' ' '
  echo
done
