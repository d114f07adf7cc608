#!/usr/bin/env bash
# Windowed start to the first presented frame (the median of RUNS) and the
# quit from the frame loop's end, with SDL's dummy video and audio drivers,
# each run from an empty data folder.
#   bench/startup/startup.sh [BINARY] [RUNS]
set -euo pipefail
BIN=${1:-build/release/pulsewing}
RUNS=${2:-7}
times=()
for _ in $(seq 1 "$RUNS"); do
  dir=$(mktemp -d)
  log=$(SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy "$BIN" --frames 3 --log-level debug --data-dir "$dir" 2>&1)
  rm -rf "$dir"
  ms=$(sed -n 's/.*start: first frame presented after \([0-9]*\) ms.*/\1/p' <<< "$log")
  [[ -n $ms ]] || { echo "windowed start to first frame: no start line from $BIN" >&2; exit 1; }
  times+=("$ms")
done
median=$(printf '%s\n' "${times[@]}" | sort -n | sed -n "$(( (RUNS + 1) / 2 ))p")
echo "windowed start to first frame: $median ms (median of $RUNS: ${times[*]})"
# The quit, once the sounds are made (a quit while a clip is still being
# synthesised waits for that clip): four seconds in, three runs.
quits=()
for _ in 1 2 3; do
  dir=$(mktemp -d)
  log=$(SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy "$BIN" --frames 240 --log-level debug --data-dir "$dir" 2>&1)
  rm -rf "$dir"
  quit=$(sed -n 's/.*quit: \([0-9]*\) ms from the frame loop.*/\1/p' <<< "$log")
  [[ -n $quit ]] || { echo "windowed quit: no quit line from $BIN" >&2; exit 1; }
  quits+=("$quit")
done
median=$(printf '%s\n' "${quits[@]}" | sort -n | sed -n 2p)
echo "windowed quit: $median ms from the frame loop's end to the last line (median of 3: ${quits[*]})"
