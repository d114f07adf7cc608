#!/usr/bin/env bash
# Headless screenshots of each step of the first-launch tutorial, played by
# the built-in player from a fresh folder, at the phone and desktop shapes.
#   scripts/tutorial-shots.sh [OUT_DIR] [BINARY] [SIZES...]
# Writes OUT_DIR/tutorial-STEP-WxH.png (default OUT_DIR: tutorial-shots).
set -euo pipefail
OUT=${1:-tutorial-shots}
BIN=${2:-build/release/pulsewing}
shift $(( $# < 2 ? $# : 2 ))
SIZES=("$@")
[[ ${#SIZES[@]} -eq 0 ]] && SIZES=(1920x1080 2400x1080)
source "$(dirname "$0")/run-common.sh"
need_binary tutorial-shots "$BIN"
mkdir -p "$OUT"
work_dir ""

# step, and how long after its log line the shot comes (the hint has shown,
# the panel has slid in).
STEPS=(steer@1.5 skill@0.5 nodes@0.6 first-wave@3 table@0.4 open-table@0.6 dot-4@0.05
       tap-to-continue@0.05 continue@1 ok@0.8 second-wave@2.5 portal@1)
for size in "${SIZES[@]}"; do
  for entry in "${STEPS[@]}"; do
    step=${entry%@*}
    rm -rf "$WORK/data-$step"
    "$BIN" --headless --autoplay --seed 3 --frames 20000 --data-dir "$WORK/data-$step" --window "$size" \
      --screenshot "$OUT/tutorial-$step-$size.png" --screenshot-after "tutorial: step $step@${entry#*@}" \
      2> "$WORK/log-$step" >/dev/null ||
      { echo "tutorial-shots: $step at $size failed:"; tail -5 "$WORK/log-$step"; exit 1; }
    echo "$OUT/tutorial-$step-$size.png"
  done
done
