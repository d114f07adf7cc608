#!/usr/bin/env bash
# Windowed start to the first presented frame, with SDL's dummy video and
# audio drivers, each run from an empty data folder: the median of RUNS.
#   bench/startup/startup.sh [BINARY] [RUNS]
set -euo pipefail
BIN=${1:-build/release/pulsewing}
RUNS=${2:-7}
times=()
for _ in $(seq 1 "$RUNS"); do
  dir=$(mktemp -d)
  ms=$(SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy "$BIN" --frames 3 --log-level debug --data-dir "$dir" 2>&1 |
       sed -n 's/.*start: first frame presented after \([0-9]*\) ms.*/\1/p')
  rm -rf "$dir"
  [[ -n $ms ]] || { echo "windowed start to first frame: no start line from $BIN" >&2; exit 1; }
  times+=("$ms")
done
median=$(printf '%s\n' "${times[@]}" | sort -n | sed -n "$(( (RUNS + 1) / 2 ))p")
echo "windowed start to first frame: $median ms (median of $RUNS: ${times[*]})"
