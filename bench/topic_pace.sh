#!/bin/bash
# Wall time of each topic's first preset orbit in a window at the topic's own pace: a script
# loads the topic, runs it for the steps of one orbit and quits. The replay itself takes no
# time in the menus, so the time is the run's. Needs an X display:
#
#   xvfb-run -a bench/topic_pace.sh [BINARY] [TOPIC:STEPS ...]
#
# BINARY defaults to build/umlaufkurven; the default topics are 1 (25 steps a year) and 4 (36
# steps an orbit).
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
prog=$(realpath "${1:-$here/build/umlaufkurven}")
shift || true
cases=("$@")
[ ${#cases[@]} -gt 0 ] || cases=(1:25 4:36)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cd "$work"
for c in "${cases[@]}"; do
  topic=${c%%:*} steps=${c##*:}
  {
    printf 'key Esc\nkey Esc\nkey Esc\nkey Esc\nkey Enter\n'
    for ((i = 1; i < topic; i++)); do echo "key Down"; done
    printf 'key Enter\nkey Enter\nkey Enter\npolls 1\n'
    echo "state start.json"
    echo "polls $steps"
    echo "state end.json"
    echo quit
  } >run.txt
  t0=$(date +%s%N)
  "$prog" --script run.txt >/dev/null
  t1=$(date +%s%N)
  python3 - "$topic" "$steps" "$(((t1 - t0) / 1000000))" <<'PY'
import json, sys
topic, steps, ms = sys.argv[1], int(sys.argv[2]), int(sys.argv[3])
a, b = json.load(open("start.json")), json.load(open("end.json"))
print(f"topic {topic}: {steps} steps, {(b['T'] - a['T']) / 86400:.0f} days simulated, "
      f"{ms / 1000:.1f} s of wall time for the whole session")
PY
done
