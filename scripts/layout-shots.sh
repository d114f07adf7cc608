#!/usr/bin/env bash
# Headless screenshots of the run's screens at the phone and desktop shapes
# the layout must hold on: a run mid-wave, the pulse-table overlay, the skill
# roulette, the continue offer and the run-over panel, each at every size.
#   scripts/layout-shots.sh [OUT_DIR] [BINARY] [SIZES...]
# Writes OUT_DIR/STATE-WxH.png (default OUT_DIR: layout-shots); ONLY=STATE
# shoots that state alone.
set -euo pipefail
OUT=${1:-layout-shots}
BIN=${2:-build/release/pulsewing}
shift $(( $# < 2 ? $# : 2 ))
SIZES=("$@")
[[ ${#SIZES[@]} -eq 0 ]] && SIZES=(2400x1080 1920x1080 1280x720 1024x768)
source "$(dirname "$0")/run-common.sh"
need_binary layout-shots "$BIN"
mkdir -p "$OUT"
work_dir ""

# state name, then the flags that reach it: the shot comes the given seconds
# after the first log line holding the text (no spaces: the flags split on them).
STATES=(
  "mid-wave|--chapter 1 --wave 2 --autoplay --screenshot-after wave:@25"
  "pulse-table|--chapter 1 --autoplay --screenshot-after picked@0.5"
  "roulette|--chapter 1 --screenshot-after run:@3"
  "continue-offer|--chapter 2 --wave 3 --set PlayerHpData=1 --screenshot-after dead@2.5"
  "run-over|--chapter 2 --wave 3 --set PlayerHpData=1 --screenshot-after result=@2"
)
for size in "${SIZES[@]}"; do
  for entry in "${STATES[@]}"; do
    name=${entry%%|*}
    [[ -n ${ONLY:-} && $name != "$ONLY" ]] && continue
    read -r -a flags <<< "${entry#*|}"
    rm -rf "$WORK/data"
    "$BIN" --headless --scene GamePlay --seed 3 --frames 30000 --data-dir "$WORK/data" --window "$size" \
      --screenshot "$OUT/$name-$size.png" "${flags[@]}" 2> "$WORK/log" >/dev/null ||
      { echo "layout-shots: $name at $size failed:"; tail -5 "$WORK/log"; exit 1; }
    echo "$OUT/$name-$size.png"
  done
done
