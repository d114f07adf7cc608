#!/usr/bin/env bash
# Runs the game headless RUNS times with one seed, each from the same fresh
# data folder (with a remote config, so its values are applied), and checks
# that every log is identical.
#   scripts/repeat-headless.sh [BINARY] [RUNS] [FRAMES] [-- extra flags]
set -euo pipefail
BIN=${1:-build/release/pulsewing}
RUNS=${2:-40}
FRAMES=${3:-600}
shift $(( $# < 3 ? $# : 3 ))
[[ ${1:-} == -- ]] && shift
EXTRA=("$@")
WORK=$(mktemp -d)
trap 'rm -rf "$WORK"' EXIT
mkdir -p "$WORK/seed-data"
printf '{"game_max_energy": "30", "game_allow_inter": "1", "game_time_show_ad": 60}\n' \
  > "$WORK/seed-data/remote_config.json"
for i in $(seq 1 "$RUNS"); do
  rm -rf "$WORK/data"
  cp -r "$WORK/seed-data" "$WORK/data"
  "$BIN" --headless --seed 42 --frames "$FRAMES" --log-level debug --data-dir "$WORK/data" "${EXTRA[@]}" \
    2> "$WORK/log" >/dev/null || true
  sed "s|$WORK|DATA|g" "$WORK/log" > "$WORK/log.$i"
done
distinct=$(sha256sum "$WORK"/log.* | awk '{print $1}' | sort -u | wc -l)
if [[ $distinct -ne 1 ]]; then
  echo "repeat-headless: $RUNS runs gave $distinct different logs; first difference:"
  for i in $(seq 2 "$RUNS"); do
    if ! cmp -s "$WORK/log.1" "$WORK/log.$i"; then diff "$WORK/log.1" "$WORK/log.$i" | head -20; break; fi
  done
  exit 1
fi
echo "repeat-headless: $RUNS runs with one seed gave identical logs ($(wc -l < "$WORK/log.1") lines)"
