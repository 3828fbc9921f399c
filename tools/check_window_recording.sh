#!/bin/bash
# A lesson recorded in a real window replays headless to the same final screen: the program
# runs under Xvfb with --record while xdotool types, moves and clicks like a user and takes an
# F12 screenshot; the recording is then replayed headless and the two screenshots compared.
# The same session is recorded with F8 from the middle of it, and its run written with F9: the
# F8 lesson replays to the same screenshot, and the F9 rows are those of the replay's --trace.
# Usage: tools/check_window_recording.sh BUILD_DIR   (needs Xvfb and xdotool)
set -euo pipefail
build=$(cd "${1:-build}" && pwd)
. "$(dirname "$0")/window_session.sh"
mkdir "$work/window" "$work/replay"
cd "$work/window"
start_window --record lesson.txt
press() { xdotool key --window "$window" "$1"; sleep "${2:-0.3}"; }
click_at() {
  xdotool mousemove --window "$window" "$1" "$2"; sleep 0.2
  xdotool mousedown 1; sleep 0.15; xdotool mouseup 1; sleep 0.5
}
# Through the intro and the title, topic 3, a run stopped by a click, a menu opened by the mouse.
for _ in 1 2 3 4; do press Escape 0.7; done
press F8
press Return; press Down; press Down; press Return; press F9; press Return; press Return 2
click_at 300 300
press F9
click_at 120 8
press Down
press F12 0.5
press F8
kill "$program"
wait "$program" || true
program=
cd "$work/replay"
"$build/umlaufkurven" --headless --script ../window/lesson.txt
shots=(../window/umlaufkurven-*.png)
[ -f "${shots[0]}" ] || { echo "no F12 screenshot in the window" >&2; exit 1; }
cmp "${shots[0]}" "$(basename "${shots[0]}")"
echo "window recording: $(grep -c . ../window/lesson.txt) lines, same final screen on replay"

lessons=(../window/umlaufkurven-lektion-*.txt)
run_data=(../window/umlaufkurven-bahndaten-*.csv)
[ -f "${lessons[0]}" ] || { echo "no F8 lesson in the window" >&2; exit 1; }
[ -f "${run_data[0]}" ] || { echo "no F9 run data in the window" >&2; exit 1; }
mkdir ../f8 && cd ../f8
"$build/umlaufkurven" --headless --script "${lessons[0]}" --trace trace.csv
cmp "${shots[0]}" "$(basename "${shots[0]}")"
# The run data's rows, without the run number, are the replay's rows of the same run.
cut -d, -f2- "${run_data[0]}" >f9.rows
cut -d, -f2- trace.csv >trace.rows
[ "$(head -1 f9.rows)" = "$(head -1 trace.rows)" ] || { echo "F9 and --trace columns differ" >&2; exit 1; }
[ "$(grep -c . f9.rows)" -gt 2 ] || { echo "F9 wrote no run" >&2; exit 1; }
if grep -vxFf trace.rows f9.rows | grep -q .; then
  echo "F9 rows that the replay's trace does not have:" >&2
  grep -vxFf trace.rows f9.rows | head -3 >&2
  exit 1
fi
echo "F8 lesson: $(grep -c . "${lessons[0]}") lines, same final screen; F9: $(($(grep -c . f9.rows) - 1)) rows as --trace"
