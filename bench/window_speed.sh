#!/bin/bash
# The program in a window: run speed at --speed 0 against the same run headless, an idle menu's
# CPU share and socket reads, the memory of the waiting window at --scale 2 and 8, and the time
# from a key to the stopped run. Needs an X display:
#
#   xvfb-run -a bench/window_speed.sh [NEW_BINARY] [BASE_BINARY]
#
# NEW_BINARY defaults to build/umlaufkurven, BASE_BINARY to a build of
# BASE_REF (default main) made by bench/build_base.sh; each is
# measured in turn, started in its own folder. Uses strace and xdotool (Debian packages of the same
# names). STEPS (default 200000) steps of topic 1 with drawing kind "Linien".
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
NEW=$(realpath "${1:-$here/build/umlaufkurven}")
BASE=${2:-}
[ -n "$BASE" ] || BASE=$("$here/bench/build_base.sh" "${BASE_REF:-main}")
BASE=$(realpath "$BASE")
STEPS=${STEPS:-200000}
REPEAT=${REPEAT:-3}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
# Topic 1 loaded, drawing kind "Linien" chosen in the display menu, the run started.
linien() {
  printf 'key Esc\nkey Esc\nkey Esc\nkey Esc\nkey Enter\nkey Enter\n'
  printf 'key Right\nkey Right\nkey Enter\nkey Enter\nkey Up\nkey Up\nkey Up\nkey Enter\n'
  printf 'key Left\nkey Left\nkey Enter\nkey Enter\n'
}
{ linien; echo "polls 1"; echo "key Esc"; echo quit; } >"$work/zero.txt"
{ linien; echo "polls $STEPS"; echo "key Esc"; echo quit; } >"$work/run.txt"

best() {
  local best_ns=0 t0 t1 ns
  for ((r = 0; r < REPEAT; r++)); do
    t0=$(date +%s%N)
    "$prog" "$@" >/dev/null
    t1=$(date +%s%N)
    ns=$((t1 - t0))
    if ((best_ns == 0 || ns < best_ns)); then best_ns=$ns; fi
  done
  echo "$best_ns"
}
rate() {
  local z t
  z=$(best "$@" --script "$work/zero.txt")
  t=$(best "$@" --script "$work/run.txt")
  echo $((STEPS * 1000000000 / (t - z)))
}
measure() {
  cd "$(dirname "$1")"
  prog=./$(basename "$1")
  echo "== $1"
  headless=$(rate --headless)
  window=$(rate --speed 0)
  echo "topic 1, Linien, $STEPS steps: headless $headless steps/s, window at --speed 0 $window steps/s" \
    "($((100 * window / headless)) %)"

  # The menu bar idle in the window.
  "$prog" --script "$work/idle.txt" &
  pid=$!
  sleep 2
  t0=$(awk '{ print $14 + $15 }' "/proc/$pid/stat")
  sleep 10
  t1=$(awk '{ print $14 + $15 }' "/proc/$pid/stat")
  ticks=$(getconf CLK_TCK)
  echo "idle menu: $(echo "scale=2; 100 * ($t1 - $t0) / (10 * $ticks)" | bc) % of one core over 10 s"
  timeout -s INT 5 strace -f -c -e trace=recvmsg,read,poll -o "$work/idle_strace.txt" -p "$pid" \
    2>/dev/null || true
  failed=$(awk '$NF == "recvmsg" || $NF == "read" { if (NF == 6) n += $5 } END { print n + 0 }' \
    "$work/idle_strace.txt")
  echo "idle menu: $failed failed socket reads in 5 s"
  kill "$pid"
  wait "$pid" 2>/dev/null || true

  # The memory of the window waiting in the menu (resident set, shared memory with the X server
  # included), at the default scale and the largest. A window larger than the display is made as
  # large as fits, so the display's size is part of the figure.
  for scale in 2 8; do
    "$prog" --scale "$scale" --script "$work/idle.txt" &
    pid=$!
    sleep 2
    rss=$(awk '/^VmRSS/ { print $2 }' "/proc/$pid/status")
    size=$(xdotool search --pid "$pid" --name Umlaufkurven getwindowgeometry 2>/dev/null |
      awk '/Geometry/ { print $2; exit }')
    echo "window memory at --scale $scale: $((rss / 1024)) MB (window ${size:-?}," \
      "display $(xdpyinfo 2>/dev/null | awk '/dimensions/ { print $2 }'))"
    kill "$pid"
    wait "$pid" 2>/dev/null || true
  done

  # Key to stopped run: the run of topic 1 drawn in "Linien" is left to the user at --speed 0,
  # Esc comes from the X server, and the run has stopped when the program first waits for input in the menu (a poll with a
  # timeout; the run's own polls never wait).
  for ((r = 0; r < REPEAT; r++)); do
    "$prog" --speed 0 --script "$work/run_on.txt" &
    pid=$!
    sleep 4
    strace -f -tt --seccomp-bpf -e trace=poll -o "$work/key_strace.txt" -p "$pid" 2>/dev/null &
    tracer=$!
    sleep 1
    sent=$(date +%H:%M:%S.%N | cut -c1-15)
    xdotool key Escape
    sleep 1
    kill "$tracer" 2>/dev/null || true
    wait "$tracer" 2>/dev/null || true
    kill "$pid"
    wait "$pid" 2>/dev/null || true
    # A wait for input is a poll of the X connection with a timeout; the run's polls never wait.
    waits='/poll\(\[\{fd=[0-9]+, events=POLLIN(\|POLLPRI)?\}\], 1, [1-9]/'
    stopped=$(awk -v s="$sent" "\$2 > s && $waits { print \$2; exit }" "$work/key_strace.txt")
    waited=$(awk -v s="$sent" "\$2 < s && $waits { n++ } END { print n + 0 }" "$work/key_strace.txt")
    if [[ $waited != 0 || -z $stopped ]]; then
      echo "key to stopped run: the run was not going when the key was sent"
      continue
    fi
    ms=$(echo "$sent $stopped" | awk '{ split($1, a, ":"); split($2, b, ":")
      printf "%.1f", 1000 * ((b[1] - a[1]) * 3600 + (b[2] - a[2]) * 60 + b[3] - a[3]) }')
    echo "key to stopped run at --speed 0: $ms ms (from the key sent by xdotool)"
  done
}

printf 'key Esc\nkey Esc\nkey Esc\nkey Esc\n' >"$work/idle.txt"
linien >"$work/run_on.txt"
measure "$NEW"
measure "$BASE"
