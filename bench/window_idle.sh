#!/bin/bash
# The window waiting for the user: CPU share and memory of the menu bar, an open list and a
# dialog with its number field, at each --scale, for this program and an earlier one side by
# side. Needs an X display large enough for the largest window:
#
#   xvfb-run -a -s '-screen 0 5200x4000x24' bench/window_idle.sh [NEW_BINARY] [BASE_BINARY]
#
# NEW_BINARY defaults to build/umlaufkurven, BASE_BINARY to a build of BASE_REF (default main)
# made by bench/build_base.sh. SCALES (default "1 2 3 4 8"), SECONDS_IDLE (default 10) per
# figure, after SETTLE (default 3) seconds. The CPU time is the process's own from
# /proc/PID/schedstat (nanoseconds on the CPU), the memory its resident set (shared memory
# with the X server included) beside the goal: 19 MB + one frame of the window's size + 10 %.
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
NEW=$(realpath "${1:-$here/build/umlaufkurven}")
BASE=${2:-}
[ -n "$BASE" ] || BASE=$("$here/bench/build_base.sh" "${BASE_REF:-main}")
BASE=$(realpath "$BASE")
SCALES=${SCALES:-1 2 3 4 8}
SECONDS_IDLE=${SECONDS_IDLE:-10}
SETTLE=${SETTLE:-3}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

intro='key Esc\nkey Esc\nkey Esc\nkey Esc\n'
printf "$intro" >"$work/menu.txt"                                    # the menu bar
printf "${intro}key Enter\n" >"$work/list.txt"                       # the model list open
printf "${intro}key Right\nkey Right\nkey Enter\nkey Enter\n" >"$work/dialog.txt"  # a number field

cpu_ns() { awk '{ print $1 }' "/proc/$1/schedstat"; }

# One figure: binary $1, state $2, scale $3; prints "cpu% rss_mb window".
measure() {
  local bin=$1 state=$2 scale=$3 pid t0 t1 ns rss size
  (cd "$(dirname "$bin")" && exec "./$(basename "$bin")" --scale "$scale" --script "$work/$state.txt") &
  pid=$!
  sleep "$SETTLE"
  t0=$(cpu_ns "$pid")
  sleep "$SECONDS_IDLE"
  t1=$(cpu_ns "$pid")
  rss=$(awk '/^VmRSS/ { print $2 }' "/proc/$pid/status")
  size=$(xdotool search --pid "$pid" --name Umlaufkurven getwindowgeometry 2>/dev/null |
    awk '/Geometry/ { print $2; exit }')
  kill "$pid"
  wait "$pid" 2>/dev/null || true
  ns=$((t1 - t0))
  echo "$(echo "scale=3; 100 * $ns / ($SECONDS_IDLE * 1000000000)" | bc) $((rss / 1024)) ${size:-?}"
}

echo "display $(xdpyinfo 2>/dev/null | awk '/dimensions/ { print $2 }'), $SECONDS_IDLE s each"
printf '%-7s %5s %11s %10s %9s %9s %9s\n' state scale window "new CPU" "base CPU" "new MB" "base MB"
for state in menu list dialog; do
  for scale in $SCALES; do
    read -r new_cpu new_mb size < <(measure "$NEW" "$state" "$scale")
    read -r base_cpu base_mb _ < <(measure "$BASE" "$state" "$scale")
    printf '%-7s %5d %11s %7.3f %% %7.3f %% %9d %9d\n' "$state" "$scale" "$size" "$new_cpu" \
      "$base_cpu" "$new_mb" "$base_mb"
  done
done
echo "memory goal: 19 MB + the window's frame (width x height x 4 bytes) + 10 %"
for scale in $SCALES; do
  w=$((640 * scale)) h=$((480 * scale))
  echo "  --scale $scale (if the window is ${w}x$h): $(((19 * 1048576 + w * h * 4) * 11 / 10 / 1048576)) MB"
done
