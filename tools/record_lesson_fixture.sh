#!/bin/bash
# Records a lesson the way a teacher prepares one, for the session link's size test
# (tests/fixtures/link/lesson-5min-*.txt): the program runs in a window under Xvfb with --record
# while xdotool chooses topics and runs them, stops runs with a click, opens menus with the
# mouse and types numbers into a dialog, for MINUTES minutes of wall time. The pointer glides
# to each target in 15 to 40 steps at about 60 a second with some jitter: with POINTER=relative
# (the default) as a hand moves a mouse, so that where the program holds the pointer back the
# next step starts from where it was put; with POINTER=absolute along a fixed path, as a pen
# or a finger on a touch screen goes on where it is.
# Usage: [POINTER=absolute] tools/record_lesson_fixture.sh BUILD_DIR OUT [MINUTES]
# (needs Xvfb and xdotool)
set -euo pipefail
build=$(cd "${1:-build}" && pwd)
out=$(realpath -m "$2")
minutes=${3:-5}
pointer=${POINTER:-relative}
. "$(dirname "$0")/window_session.sh"
cd "$work"
start_window --record "$out"
start=$(date +%s)

press() { xdotool key --window "$window" "$1"; sleep "${2:-0.35}"; }
typ() { xdotool type --delay 180 --window "$window" "$1"; sleep 0.3; }
# From where the pointer is (or where the last glide ended) to (X, Y) of the window.
last_x=320
last_y=240
glide() {
  local tx=$1 ty=$2 steps=$((15 + RANDOM % 25)) X Y wx wy sx=$last_x sy=$last_y
  if [ "$pointer" = relative ]; then
    eval "$(xdotool getmouselocation --shell | grep -E '^[XY]=')"
    eval "$(xdotool getwindowgeometry --shell "$window" | sed -n 's/^X=/wx=/p; s/^Y=/wy=/p')"
    sx=$((X - wx))
    sy=$((Y - wy))
  fi
  local lx=$sx ly=$sy x y
  for i in $(seq 1 "$steps"); do
    x=$((sx + (tx - sx) * i / steps + RANDOM % 3 - 1))
    y=$((sy + (ty - sy) * i / steps + RANDOM % 3 - 1))
    if [ "$pointer" = relative ]; then
      xdotool mousemove_relative -- $((x - lx)) $((y - ly))
    else
      xdotool mousemove --window "$window" "$x" "$y"
    fi
    lx=$x
    ly=$y
    sleep 0.016
  done
  [ "$pointer" = relative ] || xdotool mousemove --window "$window" "$tx" "$ty"
  last_x=$tx
  last_y=$ty
}
click_at() {
  glide "$1" "$2"; sleep 0.2
  xdotool mousedown 1; sleep 0.12; xdotool mouseup 1; sleep "${3:-0.5}"
}

for _ in 1 2 3 4; do press Escape 0.8; done
round=0
while [ $(($(date +%s) - start)) -lt $((minutes * 60)) ]; do
  round=$((round + 1))
  # A topic chosen by keys in the model menu, run and watched.
  press Return
  for _ in $(seq $((round % 5))); do press Down 0.3; done
  press Return; press Return; press Return 9
  # The run stopped by a click on the picture.
  click_at $((300 + RANDOM % 200)) $((150 + RANDOM % 200)) 1
  # A menu head opened by the mouse, an entry looked at, closed again.
  click_at $((40 + 80 * (round % 4))) 8 0.8
  press Down 0.4; press Down 0.4; press Escape 0.5
  # A dialog from the menu bar by keys, numbers typed.
  press Right; press Right; press Return; press Up; press Return
  typ "$((RANDOM % 900 + 100)).$((RANDOM % 100))"; press Return
  typ "0.$((RANDOM % 1000))"; press Return
  press Return; press Return 0.5
  press Escape; press Escape 0.5
  # Another run, watched, ended with Esc; now and then a screenshot.
  press Left; press Return; press Return 10
  press Escape 0.8
  if [ $((round % 3)) = 0 ]; then press F12 0.5; fi
done
kill "$program"
wait "$program" || true
program=
echo "recorded $(grep -c . "$out") lines, $(wc -c <"$out") bytes in $(($(date +%s) - start)) s"
