#!/bin/sh
# How long the desktop program lives on after its window closes: Ctrl+Q is
# typed into the window of an example figure, plain and after Ctrl+C has
# put the figure on the clipboard, at device pixel ratios 1 and 2; prints
# the medians, in milliseconds, from the keys to the window's unmapping and
# from the unmapping to the end of the process (goal: under 200). Runs on
# its own Xvfb display.
set -e
cd "$(dirname "$0")/.."
scripts/install-deps xvfb x11-utils xdotool libx11-dev pkg-config
scripts/build zuzever >/dev/null
RUNS=${RUNS:-5}
DISPLAY_NUMBER=${DISPLAY_NUMBER:-92}
PROBE=build/bench-quit-probe
g++ -std=c++20 -O2 bench/quit_probe/main.cpp -o "$PROBE" $(pkg-config --cflags --libs x11)

. bench/own_display.sh

median() { sort -n | awk '{v[NR] = $1} END {print v[int((NR + 1) / 2)]}'; }

for ratio in 1 2; do
  for keys in "ctrl+q" "ctrl+c ctrl+q"; do
    : >"$SCRATCH/times"
    i=0
    while [ "$i" -lt "$RUNS" ]; do
      home="$SCRATCH/home"
      rm -rf "$home"
      mkdir -p "$home"
      HOME="$home" XDG_CONFIG_HOME="$home/.config" XDG_STATE_HOME="$home/.local/state" \
        QT_SCALE_FACTOR=$ratio KEYS="$keys" \
        "$PROBE" build/app/zuzever examples/triangle-centres.dat >>"$SCRATCH/times"
      i=$((i + 1))
    done
    printf '%-36s keys to closed window %s ms, closed window to process end %s ms\n' \
      "ratio $ratio, $keys:" "$(cut -d' ' -f1 "$SCRATCH/times" | median)" \
      "$(cut -d' ' -f2 "$SCRATCH/times" | median)"
  done
done
