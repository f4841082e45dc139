#!/bin/sh
# The core as WebAssembly under node beside the native build, the same
# program (bench/core/core_timing.cpp) built both ways, run by turns so that
# a busy spell of the shared machine falls on both alike: start-up, the
# first and second load of a figure, the full redraw of the fullest figure
# on a 1280x800 canvas (texts left out on both sides); medians of RUNS runs
# (default 11). Then the player's .wasm, raw and gzipped.
#   bench/wasm-vs-native.sh [RUNS]
set -e
cd "$(dirname "$0")/.."
runs=${1:-11}
figure=examples/triangle-centres.dat
scripts/build >/dev/null
scripts/build-wasm >/dev/null
cmake --build build-wasm -j"$(nproc)" --target core_timing >/dev/null
results=$(mktemp)
trap 'rm -f "$results"' EXIT
i=0
while [ "$i" -lt "$runs" ]; do
  build/bench/core/core_timing "$figure" | sed 's/^/native /' >>"$results"
  node build-wasm/bench/core/core_timing.js "$figure" | sed 's/^/wasm /' >>"$results"
  i=$((i + 1))
done
median() {
  grep "^$1 $2 " "$results" | cut -d' ' -f3 | sort -g | awk '{ v[NR] = $1 } END { print v[int((NR + 1) / 2)] }'
}
printf '%-12s %12s %12s %8s\n' what "native ms" "wasm ms" ratio
for what in start-up first-load second-load full-redraw; do
  native=$(median native "$what")
  wasm=$(median wasm "$what")
  awk -v what="$what" -v n="$native" -v w="$wasm" 'BEGIN { printf "%-12s %12.3f %12.3f %7.1fx\n", what, n, w, w / n }'
done
wasm=build-wasm/zuzever-play.wasm
printf '%s: %d bytes, %d gzipped (gzip -9)\n' "$wasm" "$(wc -c <"$wasm")" "$(gzip -9c "$wasm" | wc -c)"
