#!/bin/sh
# Start-up time to a shown window and peak memory (VmHWM) of the desktop
# program, beside a bare Qt window with a menu bar and a status bar that
# this script builds. Runs each program RUNS times (default 7) on its own
# Xvfb display and prints the medians and the ratios.
set -e
cd "$(dirname "$0")/.."
scripts/install-deps xvfb xdotool x11-utils pkg-config
scripts/build >/dev/null
RUNS=${RUNS:-7}
DISPLAY_NUMBER=${DISPLAY_NUMBER:-91}
BARE=build/bench-bare-window
g++ -std=c++20 -O2 -fPIC bench/bare_window/main.cpp -o "$BARE" $(pkg-config --cflags --libs Qt6Widgets)

Xvfb ":$DISPLAY_NUMBER" -screen 0 1024x768x24 >/dev/null 2>&1 &
XVFB=$!
RUNTIME=$(mktemp -d)
trap 'kill $XVFB; rm -rf "$RUNTIME"' EXIT
export DISPLAY=":$DISPLAY_NUMBER" XDG_RUNTIME_DIR="$RUNTIME"
xdpyinfo >/dev/null 2>&1 || sleep 1

# One run: milliseconds from launch to a mapped window, and VmHWM in kB.
measure() {
  start=$(date +%s%N)
  "$@" >/dev/null 2>&1 &
  pid=$!
  # Polled every 10 ms: xdotool's own --sync waits half a second a try.
  until xdotool search --onlyvisible --pid "$pid" >/dev/null 2>&1; do sleep 0.01; done
  end=$(date +%s%N)
  sleep 1
  peak=$(awk '/VmHWM/ {print $2}' "/proc/$pid/status")
  kill "$pid"
  wait "$pid" 2>/dev/null || true
  echo "$(( (end - start) / 1000000 )) $peak"
}

median() { sort -n | awk '{v[NR] = $1} END {print v[int((NR + 1) / 2)]}'; }

# Prints "ms kB", the medians of RUNS runs.
medians() {
  runs=$(mktemp)
  i=0
  while [ "$i" -lt "$RUNS" ]; do measure "$@" >>"$runs"; i=$((i + 1)); done
  echo "$(cut -d' ' -f1 "$runs" | median) $(cut -d' ' -f2 "$runs" | median)"
  rm -f "$runs"
}

set -- $(medians "$BARE")
bare_ms=$1 bare_kb=$2
printf '%-40s start-up %s ms, peak RSS %s kB\n' "bare Qt window:" "$bare_ms" "$bare_kb"
for figure in "" examples/triangle-centres.dat; do
  set -- $(medians build/app/zuzever $figure)
  label="zuzever ${figure:-(no figure)}"
  printf '%-40s start-up %s ms (%s), peak RSS %s kB (%s)\n' "$label:" "$1" \
    "$(awk "BEGIN {printf \"%.2fx\", $1 / $bare_ms}")" "$2" \
    "$(awk "BEGIN {printf \"%.2fx\", $2 / $bare_kb}")"
done
