#!/bin/sh
# Start-up time to a shown window and peak memory (VmHWM) of the desktop
# program, beside a bare Qt window with a menu bar and a status bar that
# this script builds, at device pixel ratios 1 and 2 (QT_SCALE_FACTOR).
# Runs each program RUNS times (default 7) on its own Xvfb display, each run
# with a fresh home so that every start is a first one, and prints the
# medians and the ratios.
set -e
cd "$(dirname "$0")/.."
scripts/install-deps xvfb x11-utils libx11-dev pkg-config
scripts/build >/dev/null
RUNS=${RUNS:-7}
DISPLAY_NUMBER=${DISPLAY_NUMBER:-91}
BARE=build/bench-bare-window
PROBE=build/bench-window-probe
g++ -std=c++20 -O2 -fPIC bench/bare_window/main.cpp -o "$BARE" $(pkg-config --cflags --libs Qt6Widgets)
g++ -std=c++20 -O2 bench/window_probe/main.cpp -o "$PROBE" $(pkg-config --cflags --libs x11)

. bench/own_display.sh

# One run: milliseconds from launch to the program's window mapped, and
# VmHWM in kB, from a fresh home.
measure() {
  home="$SCRATCH/home"
  rm -rf "$home"
  mkdir -p "$home"
  set -- $(HOME="$home" XDG_CONFIG_HOME="$home/.config" XDG_DATA_HOME="$home/.local/share" \
    "$PROBE" "$@" 2>/dev/null)
  ms=$1 pid=$2
  sleep 1
  peak=$(awk '/VmHWM/ {print $2}' "/proc/$pid/status")
  kill "$pid"
  echo "$ms $peak"
}

median() { sort -n | awk '{v[NR] = $1} END {print v[int((NR + 1) / 2)]}'; }

# Runs the three programs by turns RUNS times, so that a busy spell of the
# machine falls on all of them alike, and prints each one's medians as
# "ms kB" on a line of its own.
medians_by_turns() {
  for program in bare empty figure; do : >"$SCRATCH/$program"; done
  i=0
  while [ "$i" -lt "$RUNS" ]; do
    measure "$BARE" >>"$SCRATCH/bare"
    measure build/app/zuzever >>"$SCRATCH/empty"
    measure build/app/zuzever examples/triangle-centres.dat >>"$SCRATCH/figure"
    i=$((i + 1))
  done
  for program in bare empty figure; do
    echo "$(cut -d' ' -f1 "$SCRATCH/$program" | median) $(cut -d' ' -f2 "$SCRATCH/$program" | median)"
  done
}

for ratio in 1 2; do
  export QT_SCALE_FACTOR=$ratio
  medians_by_turns >"$SCRATCH/medians"
  set -- $(sed -n 1p "$SCRATCH/medians")
  bare_ms=$1 bare_kb=$2
  printf '%-48s start-up %s ms, peak RSS %s kB\n' "bare Qt window, ratio $ratio:" "$bare_ms" "$bare_kb"
  line=2
  for figure in "" examples/triangle-centres.dat; do
    set -- $(sed -n "${line}p" "$SCRATCH/medians")
    line=$((line + 1))
    label="zuzever ${figure:-(no figure)}, ratio $ratio"
    printf '%-48s start-up %s ms (%s), peak RSS %s kB (%s)\n' "$label:" "$1" \
      "$(awk "BEGIN {printf \"%.2fx\", $1 / $bare_ms}")" "$2" \
      "$(awk "BEGIN {printf \"%.2fx\", $2 / $bare_kb}")"
  done
done
