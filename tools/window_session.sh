# Sourced by the scripts that drive the program in a real window: an Xvfb display of their own,
# the program started in it, and everything ended and removed on exit. The sourcing script sets
# `build` (the build folder) first; it gets `work` (a temporary folder), `program` (the
# program's process) and `window` (its X window, for xdotool).
work=$(mktemp -d)
display=:$((70 + RANDOM % 100))
Xvfb "$display" -screen 0 1024x768x24 >/dev/null 2>&1 &
xvfb=$!
program=
cleanup() {
  [ -n "$program" ] && kill "$program" 2>/dev/null || true
  kill "$xvfb" 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT
export DISPLAY=$display
# The server takes a moment to accept clients, longer on a busy machine.
for _ in $(seq 100); do
  xdotool getdisplaygeometry >/dev/null 2>&1 && break
  sleep 0.1
done

# start_window ARGS...: the program at scale 1 with ARGS in the current folder, once its
# window shows (at most 30 s).
start_window() {
  "$build/umlaufkurven" --scale 1 "$@" >/dev/null 2>&1 &
  program=$!
  window=
  for _ in $(seq 300); do
    window=$(xdotool search --name Umlaufkurven 2>/dev/null | head -1) && [ -n "$window" ] && break
    kill -0 "$program" 2>/dev/null || { echo "the program ended before its window showed" >&2; exit 1; }
    sleep 0.1
  done
  [ -n "$window" ] || { echo "no window after 30 s" >&2; exit 1; }
}
