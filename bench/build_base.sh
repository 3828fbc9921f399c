#!/bin/bash
# Builds the program at git revision REF (default main) into build-base/REF-HASH, beside its
# picture files, and prints the path of the binary: the earlier program the side-by-side
# scripts compare with when no BASE_BINARY is given.
#
#   bench/build_base.sh [REF]
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
ref=${1:-main}
hash=$(git -C "$here" rev-parse --short "$ref^{commit}")
out="$here/build-base/$hash"
if [ ! -x "$out/build/umlaufkurven" ]; then
  rm -rf "$out/tree"
  mkdir -p "$out/tree"
  git -C "$here" archive "$hash" | tar -x -C "$out/tree"
  cmake -S "$out/tree" -B "$out/build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DUMLAUF_TESTS=OFF \
    >/dev/null
  cmake --build "$out/build" --target umlaufkurven pictures -j "${JOBS:-$(nproc)}" >/dev/null
fi
echo "$out/build/umlaufkurven"
