# Sourced by the benchmarks that need a screen: an Xvfb display of
# 2560x1600 numbered DISPLAY_NUMBER and a scratch folder SCRATCH, both gone
# when the script ends.
Xvfb ":$DISPLAY_NUMBER" -screen 0 2560x1600x24 >/dev/null 2>&1 &
XVFB=$!
SCRATCH=$(mktemp -d)
trap 'kill $XVFB; rm -rf "$SCRATCH"' EXIT
export DISPLAY=":$DISPLAY_NUMBER" XDG_RUNTIME_DIR="$SCRATCH/runtime"
mkdir -m 700 "$XDG_RUNTIME_DIR"
until xdpyinfo >/dev/null 2>&1; do sleep 0.1; done
