#!/bin/bash
# Runs long scripts on two builds of the program and compares every shot and state byte for
# byte, with and without a mouse: each topic for 20000 steps with shots on the way, dialogs
# opened over a run's panel before the run goes on, and 40 random walks through the menus with
# runs in between (seeded, so both programs get the same keys).
#
#   bench/compare_screens.sh [NEW_BINARY] [BASE_BINARY]
#
# Defaults: build/umlaufkurven and a build of BASE_REF (default main, bench/build_base.sh). Prints the differing files and
# exits 1 if there are any.
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
NEW=$(realpath "${1:-$here/build/umlaufkurven}")
BASE=${2:-}
[ -n "$BASE" ] || BASE=$("$here/bench/build_base.sh" "${BASE_REF:-main}")
BASE=$(realpath "$BASE")
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir -p "$work/scripts"

python3 - "$work/scripts" <<'PY'
import random, sys
out = sys.argv[1]
def start(n):
    return ["key Esc"] * 4 + ["key Enter"] + ["key Down"] * (n - 1) + ["key Enter"] * 3
def write(name, lines):
    open(f"{out}/{name}.txt", "w").write("\n".join(lines) + "\n")
for n in range(1, 17):
    s = start(n)
    for k in range(4):
        s += ["polls 5000", f"shot OUT/long{n}_{k}.png"]
    write(f"long{n}", s + ["key Esc", f"state OUT/long{n}.json", f"shot OUT/long{n}_end.png"])
for n in (1, 2, 4, 11, 14):
    write(f"dialog{n}", start(n) + [
        "polls 3000", "key Esc", "key Right", "key Enter", f"shot OUT/dialog{n}_a.png", "key Esc",
        "key Right", "key Right", "key Enter", f"shot OUT/dialog{n}_b.png", "key Esc", "key Esc",
        "key Left", "key Left", "key Left", "key Enter", "key Down", "key Enter", "polls 3000",
        f"shot OUT/dialog{n}_c.png", "key Esc", "key Right", "key Right", "key Right",
        "key Right", "key Enter", "key Enter", f"shot OUT/dialog{n}_d.png", "key Esc", "key Esc",
        "key Esc", "key Home", "key Right", "key Enter", "key Down", "key Enter", "polls 2000",
        f"shot OUT/dialog{n}_e.png", "key Esc", f"state OUT/dialog{n}.json"])
keys = ["Enter"] * 6 + ["Esc"] * 3 + ["Up", "Down", "Down", "Left", "Right", "Right", "Space",
        "Home", "End", "PgUp", "PgDn", "Tab", "1", "5", ".", "Backspace", "Del"]
for r in range(40):
    rng = random.Random(r)
    s = start(rng.randint(1, 16))
    for i in range(60):
        c = rng.random()
        if c < 0.2:
            s.append(f"polls {rng.randint(1, 4000)}")
        elif c < 0.3:
            s.append(f"shot OUT/walk{r}_{i}.png")
        else:
            s.append("key " + rng.choice(keys))
    write(f"walk{r}", s + [f"shot OUT/walk{r}_end.png", f"state OUT/walk{r}.json"])
PY

# run BINARY OUTDIR [OPTION]: every script, each program started in its own folder.
run() {
  local bin=$1 dir=$2
  shift 2
  mkdir -p "$dir"
  for f in "$work"/scripts/*.txt; do
    sed "s#OUT/#$dir/#g" "$f" >"$work/current.txt"
    (cd "$(dirname "$bin")" && timeout 120 "./$(basename "$bin")" --headless "$@" \
      --script "$work/current.txt" >/dev/null 2>&1) || echo "status $? on $(basename "$f")"
  done
}
run "$NEW" "$work/new"
run "$BASE" "$work/base"
run "$NEW" "$work/new_nm" --no-mouse
run "$BASE" "$work/base_nm" --no-mouse
echo "$(find "$work/new" "$work/new_nm" -type f | wc -l) files written by each program"
if diff -rq "$work/base" "$work/new" && diff -rq "$work/base_nm" "$work/new_nm"; then
  echo "all identical"
else
  exit 1
fi
