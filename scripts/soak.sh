#!/usr/bin/env bash
# The built-in player's soak: the four chapters from wave 1 to 40, headless,
# in parallel, with an invincible ship of the strength a player would have by
# then, each log checked against the run's log lines:
#   - every wave W = 1..40 logs "wave: W start" then "wave: W end", in order;
#   - waves 10, 20, 30 and 40 start as boss waves, with "boss: ... enter" and
#     "boss: ... dead" before their end;
#   - the run ends once with "run: end result=complete wave=40";
#   - the ship never dies, the game exits cleanly, and no warning or error is
#     logged that the allow-list below does not explain.
# Prints one line per chapter and "soak: N/160 waves, M failures"; exits 0
# only for 160/160 and no failure.
#   scripts/soak.sh [BINARY] [FRAMES]      (defaults build/release/pulsewing, 400000)
# SOAK_KEEP=DIR keeps the logs there; SOAK_CHAPTERS="1 3" runs a subset;
# SOAK_SEED=N replays the runs of a soak whose summary gave that seed
# (chapter C runs with seed N + C). SOAK_SANITIZED=BINARY also runs chapter 1
# with that (sanitizer) build alongside, checked the same way: its failures
# count in the summary, its waves do not.
set -uo pipefail
BIN=${1:-build/release/pulsewing}
FRAMES=${2:-400000}
CHAPTERS=${SOAK_CHAPTERS:-1 2 3 4}
# shellcheck source=scripts/run-common.sh
source "$(dirname "${BASH_SOURCE[0]}")/run-common.sh"
need_binary soak "$BIN"
work_dir "${SOAK_KEEP:-}"

# Warnings and errors a soak may log, with why (extended regular expressions,
# matched against the line without its level).
ALLOWED=(
)

SANITIZED=${SOAK_SANITIZED:-}
if [[ -n $SANITIZED && ! -x $SANITIZED ]]; then
  echo "soak: no sanitizer build at $SANITIZED" >&2
  exit 2
fi
# Run ids: the chapter, or the chapter and "s" for the sanitizer build's run.
RUNS=$CHAPTERS
[[ -z $SANITIZED ]] || RUNS="$RUNS 1s"

SEED=${SOAK_SEED:-$((RANDOM * 32768 + RANDOM))}
for r in $RUNS; do
  c=${r%s}
  bin=$BIN
  [[ $r == "$c" ]] || bin=$SANITIZED
  rm -rf "$WORK/data$r"
  mkdir -p "$WORK/data$r"
  # shellcheck disable=SC2046
  ( "$bin" --headless --scene GamePlay --chapter "$c" --wave 1 $(ship_flags "$c") \
      --autoplay --invincible --frames "$FRAMES" --seed $((SEED + c)) --log-level debug --data-dir "$WORK/data$r" \
      > /dev/null 2> "$WORK/log$r"
    echo $? > "$WORK/rc$r" ) &
done
wait

allowed_re=$(IFS='|'; echo "${ALLOWED[*]:-}")
total_waves=0
total_failures=0
for r in $RUNS; do
  c=${r%s}
  # The checker prints "WAVES FAILURES" on its first line, then one line per failure.
  result=$(awk -v chapter="$c" -v rc="$(cat "$WORK/rc$r")" -v allowed="$allowed_re" '
    function fail(msg) { failures++; if (failures <= 5) notes[++nnotes] = msg }
    function note(msg) { notes[++nnotes] = msg }
    {
      line = $0
      level = ""
      if (match(line, /^\[[a-z]+\] /)) { level = substr(line, 2, RLENGTH - 3); line = substr(line, RLENGTH + 1) }
      if (level == "warning" || level == "error") {
        if (allowed == "" || line !~ allowed) fail("unexplained " level ": " line)
        next
      }
      # After its run the persistent built-in player goes on in the menu and may
      # start the next chapter: only the first run is the soak'"'"'s.
      if (over) next
      if (line ~ /^run: start /) {
        starts++
        if (line !~ ("^run: start chapter=" chapter " wave=1 ")) fail("wrong start: " line)
      } else if (line ~ /^wave: [0-9]+ start/) {
        split(line, f, " "); w = f[2] + 0
        if (w != expect || open) fail("wave " w " started out of order (expected " expect ")")
        open = 1; current = w; entered = 0; died = 0
        if (w % 10 == 0 && line !~ /kind=boss/) fail("wave " w " is not a boss wave: " line)
      } else if (line ~ /^wave: [0-9]+ end$/) {
        split(line, f, " "); w = f[2] + 0
        if (!open || w != current) { fail("wave " w " ended out of order"); next }
        open = 0
        if (w % 10 == 0 && !(entered && died)) fail("boss wave " w " ended without its boss entering and dying")
        if (w == expect) { done = w; expect = w + 1 }
      } else if (line ~ /^boss: [A-Za-z0-9]+ enter/) {
        if (open) entered = 1
      } else if (line ~ /^boss: [A-Za-z0-9]+ dead/) {
        if (open) died = 1
      } else if (line ~ /^ship: dead/) {
        fail("the invincible ship died")
      } else if (line ~ /^stats: / || line ~ /^autoplay: no enemy on screen/) {
        last[line ~ /^stats: / ? "stats" : "aim"] = line
      } else if (line ~ /^run: end /) {
        ends++
        endline = line
        over = 1
      }
    }
    BEGIN { expect = 1; done = 0; open = 0 }
    END {
      if (starts != 1) fail("run: start logged " starts + 0 " times")
      if (ends == 0) {
        fail("no run: end (stopped " (open ? "in wave " current : "after wave " done) ")")
        if ("stats" in last) note("last " last["stats"])
        if ("aim" in last) note("last " last["aim"])
      }
      else if (ends > 1) fail("run: end logged " ends " times")
      else if (endline !~ /^run: end result=complete wave=40 /) fail("run ended: " endline)
      if (rc != 0) fail("exit status " rc)
      print done, failures + 0
      for (i = 1; i <= nnotes; i++) print notes[i]
    }' "$WORK/log$r")
  read -r waves failures <<< "$(head -1 <<< "$result")"
  total_failures=$((total_failures + failures))
  if [[ $r == "$c" ]]; then
    total_waves=$((total_waves + waves))
    echo "soak: chapter $c: $waves/40 waves, $failures failures"
  else
    echo "soak: chapter $c with sanitizers: $waves/40 waves, $failures failures"
  fi
  tail -n +2 <<< "$result" | sed 's/^/  /'
done
count=$(wc -w <<< "$CHAPTERS")
[[ $total_failures -eq 0 ]] || echo "soak: seed $SEED (SOAK_SEED=$SEED replays these runs)"
echo "soak: $total_waves/$((count * 40)) waves, $total_failures failures"
[[ $total_waves -eq $((count * 40)) && $total_failures -eq 0 ]]
