#!/usr/bin/env bash
# The whole game played by the built-in player, headless, from a fresh data
# folder, and its log and saved data checked the way soak.sh checks a run.
#
# Default: one launch plays the first-launch tutorial, the first run, the
# menu (daily reward, hangar hints, upgrades) and then the four worlds in turn
# through the map. The coins and fire pieces seeded at the start stand for the
# weeks of play a player spends on the way; they are spent through the
# hangar's own buttons. Checked:
#   - in order: "scene: TutorialOld", "tutorial: start", its steps,
#     "tutorial: end", "run: start chapter=1 wave=1 new=1 ship=1", that run's
#     end, "scene: GameMenu", "menu: start";
#   - for each chapter C = 1..4 in turn a run whose waves 1..40 start and end
#     in order and that ends "run: end result=complete wave=40"; every run but
#     the first follows "map: play chapter=C", and the map never plays a
#     chapter before the one below it is complete; a run that ends otherwise is
#     counted and played again;
#   - the hangar's hint and its first level-up: "hint: upgrade",
#     "hangar: level ship=1 level=2", "hint: done";
#   - the saved data at exit: "HighestChapter" 4, "TutorialPlay" 0,
#     "TutorialUpgradeShip" 0, "Energy" 0 or more; analytics holds
#     "player_tutorial_start", "player_tutorial_end", "upgrade_ship_level_2"
#     and "tap_playgame_1";
#   - no warning or error that the allow-list below does not explain, and a
#     clean exit.
# Prints "game-soak: chapters C/4, runs N, failures M"; exits 0 only for 4/4
# and no failure.
#
# GAME_SOAK_DAYS=N: N days instead, with no seeded coins and a ship that can
# die (so a run too hard for it ends and the day goes on): day d is one launch
# on the same data folder with the wall clock d days after the first, so each
# day begins back in the menu and the daily reward, the chests, the quests and
# the energy turn over (each launch comes a day, the length of a launch and a
# minute after the one before). Each day must claim its daily reward (day d
# mod 7 + 1 of the cycle), draw its quest board, claim the free chest (every
# day after the first that reaches the menu with no run to resume) and exit
# cleanly with no unexplained warning; the first day also
# plays the tutorial as above. Prints
# "game-soak: days D/N, runs R, failures M".
#
#   scripts/game-soak.sh [BINARY]          (default build/release/pulsewing)
# GAME_SOAK_FRAMES bounds the default launch (3000000), GAME_SOAK_DAY_FRAMES
# each day's (120000); GAME_SOAK_SEED=N replays a soak; GAME_SOAK_KEEP=DIR
# keeps the logs, the dumps and the data folders there.
set -uo pipefail
BIN=${1:-build/release/pulsewing}
FRAMES=${GAME_SOAK_FRAMES:-3000000}
DAY_FRAMES=${GAME_SOAK_DAY_FRAMES:-120000}
DAYS=${GAME_SOAK_DAYS:-0}
DAY_SPACING=$((1440 + (DAY_FRAMES + 3599) / 3600 + 1))  # minutes between two days' launches
SEED=${GAME_SOAK_SEED:-$((RANDOM * 32768 + RANDOM))}
START_DAY="2027-01-05"
START_TIME="09:00:00"
# shellcheck source=scripts/run-common.sh
source "$(dirname "${BASH_SOURCE[0]}")/run-common.sh"
need_binary game-soak "$BIN"
work_dir "${GAME_SOAK_KEEP:-}"
if ! [[ $DAYS =~ ^[0-9]+$ ]]; then
  echo "game-soak: GAME_SOAK_DAYS must be a whole number, not '$DAYS'" >&2
  exit 2
fi

# Warnings and errors the whole game may log, with why (extended regular
# expressions, matched against the line without its level).
ALLOWED=(
)
allowed_re=$(IFS='|'; echo "${ALLOWED[*]:-}")

# The checks of one log. Prints "CHAPTERS RUNS FAILURES" on its first line,
# then one line per failure (the first few) and notes.
#   check_log LOG RC MODE [CLEARED]   MODE: game (the default launch), first-day, day;
#   CLEARED: the highest chapter complete before this launch (0)
check_log() {
  awk -v rc="$2" -v mode="$3" -v cleared0="${4:-0}" -v allowed="$allowed_re" '
    function fail(msg) { failures++; if (failures <= 8) notes[++nnotes] = msg }
    function note(msg) { notes[++nnotes] = msg }
    function want(name, line) { if (!(name in seen)) { seen[name] = NR; order[++norder] = name } }
    {
      line = $0
      level = ""
      if (match(line, /^\[[a-z]+\] /)) { level = substr(line, 2, RLENGTH - 3); line = substr(line, RLENGTH + 1) }
      if (level == "warning" || level == "error") {
        if (allowed == "" || line !~ allowed) fail("unexplained " level ": " line)
        next
      }
      if (line == "scene: TutorialOld") want("tutorial scene")
      else if (line ~ /^tutorial: start side=[01]$/) { want("tutorial start"); tstart = NR }
      else if (line ~ /^tutorial: step /) { steps++ }
      else if (line == "tutorial: end") { want("tutorial end"); tend = NR }
      else if (line == "scene: GameMenu") { want("menu scene"); menus++ }
      else if (line ~ /^menu: start /) {
        want("menu start")
        # A visit with no run to resume is one where a due chest is claimed.
        if (line ~ / resume=0$/) freeVisits++
      }
      else if (line ~ /^hint: upgrade$/) want("hint upgrade")
      else if (line ~ /^hangar: level ship=1 level=2 /) want("first level-up")
      else if (line ~ /^hint: done$/) want("hint done")
      else if (line ~ /^daily: claim day=[1-7] /) { split(line, f, /[= ]/); claims[++nclaims] = f[4] }
      else if (line ~ /^quest: board .* (drawn|redrawn)$/) boards++
      else if (line ~ /^chest: timer kind=free claimed$/) freeChests++
      else if (line ~ /^map: play chapter=[1-4] /) {
        split(line, f, /[= ]/); mapped = f[4] + 0
        if (mapped > cleared + 1) fail("the map played chapter " mapped " before chapter " mapped - 1 " was complete")
      } else if (line ~ /^run: start /) {
        runs++
        split(line, f, /[= ]/); chapter = f[4] + 0; w0 = f[6] + 0
        if (runs == 1 && mode != "day") {
          want("first run")
          if (line !~ /^run: start chapter=1 wave=1 new=1 ship=1$/) fail("the first run is not a new chapter 1 run: " line)
          if (tend == 0 && mode != "day") fail("the first run starts before the tutorial ends")
        } else if (mapped != chapter && line ~ / new=1 /) {  # a resumed run (new=0) comes from the resume prompt
          fail("run " runs " of chapter " chapter " follows no \"map: play chapter=" chapter "\"")
        }
        mapped = 0
        inrun = 1; expect = w0; open = 0; complete = 0
      } else if (inrun && line ~ /^wave: [0-9]+ start/) {
        split(line, f, " "); w = f[2] + 0
        if (w != expect || open) fail("chapter " chapter ": wave " w " started out of order (expected " expect ")")
        open = 1; current = w
      } else if (inrun && line ~ /^wave: [0-9]+ end$/) {
        split(line, f, " "); w = f[2] + 0
        if (!open || w != current) fail("chapter " chapter ": wave " w " ended out of order")
        open = 0; expect = w + 1
      } else if (line ~ /^run: end /) {
        if (!inrun) fail("run: end with no run: " line)
        inrun = 0
        if (runs == 1) want("first run end")
        if (line ~ /^run: end result=complete wave=40 /) {
          if (chapter == cleared + 1) cleared = chapter
        } else {
          replays++
          note("run " runs " (chapter " chapter ") ended otherwise and is played again: " line)
        }
      } else if (line ~ /^ship: dead/ && mode == "game") {
        fail("the invincible ship died")
      } else if (line ~ /^stats: /) {
        laststats = line
      }
    }
    BEGIN { cleared = cleared0 + 0 }
    END {
      if (mode != "day") {
        n = split("tutorial scene,tutorial start,tutorial end,first run,first run end,menu scene,menu start", need, ",")
        prev = 0
        for (i = 1; i <= n; i++) {
          if (!(need[i] in seen)) { fail("never logged: " need[i]); continue }
          if (seen[need[i]] < prev) fail("out of order: " need[i])
          prev = seen[need[i]]
        }
        if (steps < 10) fail("the tutorial logged " steps + 0 " steps")
      } else if (!("menu start" in seen)) {
        fail("never logged: menu start")
      }
      if (mode == "game") {
        n = split("hint upgrade,first level-up,hint done", need, ",")
        for (i = 1; i <= n; i++) if (!(need[i] in seen)) fail("never logged: " need[i])
        if (cleared < 4) {
          fail("chapters complete: " cleared " of 4" (inrun ? ", stopped in chapter " chapter " wave " current : ""))
          if (laststats != "") note("last " laststats)
        }
      } else {
        if (nclaims < 1) fail("no daily reward claimed")
        else print "claim", claims[1]
        if (boards < 1) fail("no quest board drawn")
        if (mode == "day" && freeVisits > 0 && freeChests < 1) fail("the free chest was not claimed")
      }
      if (rc != 0) fail("exit status " rc)
      print cleared + 0, runs + 0, failures + 0
      for (i = 1; i <= nnotes; i++) print notes[i]
    }' "$1"
}

# The saved data and analytics after the default launch: prints one line per failure.
check_saved() {
  local dump=$1 data=$2 key want got
  if [[ ! -s $dump ]]; then
    echo "no saved-data dump at $dump"
    return
  fi
  for key in HighestChapter:4 TutorialPlay:0 TutorialUpgradeShip:0; do
    want=${key#*:}
    got=$(grep -o "\"${key%%:*}\": *-\?[0-9.]*" "$dump" | head -1 | sed 's/.*: *//')
    [[ $got == "$want" ]] || echo "saved \"${key%%:*}\" is ${got:-missing}, not $want"
  done
  got=$(grep -o '"Energy": *-\?[0-9.]*' "$dump" | head -1 | sed 's/.*: *//')
  [[ -n $got && ${got:0:1} != "-" ]] || echo "saved \"Energy\" is ${got:-missing}"
  for event in player_tutorial_start player_tutorial_end upgrade_ship_level_2 tap_playgame_1; do
    grep -q "\"event\": *\"$event\"" "$data/analytics.jsonl" 2>/dev/null || echo "analytics never logged \"$event\""
  done
}

print_result() {
  # $1: the checker's output; prints its notes indented, sets R_* from its first line.
  read -r R_CHAPTERS R_RUNS R_FAILURES <<< "$(head -1 <<< "$1")"
  tail -n +2 <<< "$1" | sed 's/^/  /'
}

if [[ $DAYS -eq 0 ]]; then
  data="$WORK/game"
  rm -rf "$data" && mkdir -p "$data"
  "$BIN" --headless --autoplay --invincible --seed "$SEED" \
      --clock "$(date -d "$START_DAY" +%m/%d/%Y) $START_TIME" "${SEEDED_PLAY_FLAGS[@]}" \
      --frames "$FRAMES" --log-level debug --data-dir "$data" --dump-saved "$WORK/game.json" \
      > /dev/null 2> "$WORK/game.log"
  rc=$?
  result=$(check_log "$WORK/game.log" "$rc" game)
  print_result "$result"
  failures=$R_FAILURES
  saved=$(check_saved "$WORK/game.json" "$data")
  if [[ -n $saved ]]; then
    sed 's/^/  /' <<< "$saved"
    failures=$((failures + $(wc -l <<< "$saved")))
  fi
  echo "game-soak: chapters $R_CHAPTERS/4, runs $R_RUNS, failures $failures (seed $SEED, log $WORK/game.log)"
  [[ $R_CHAPTERS -eq 4 && $failures -eq 0 ]]
  exit $?
fi

# GAME_SOAK_DAYS=N: one launch a day on the same folder.
data="$WORK/days"
rm -rf "$data" && mkdir -p "$data"
runs=0
failures=0
good=0
cleared=0  # the highest chapter complete before the day's launch
for ((d = 0; d < DAYS; d++)); do
  # A day after the day before, and the length of a day's launch and a minute
  # more, so the day's chest, claimed at any moment of its launch, is ready
  # again all through the next one.
  day=$(date -d "$START_DAY $START_TIME today + $((d * DAY_SPACING)) minutes" "+%m/%d/%Y %H:%M:%S")
  # The ship can die here: a run too hard for it ends, and the day goes on in the menu.
  "$BIN" --headless --autoplay --seed $((SEED + d)) --clock "$day" \
      --frames "$DAY_FRAMES" --log-level debug --data-dir "$data" --dump-saved "$WORK/day$d.json" \
      > /dev/null 2> "$WORK/day$d.log"
  rc=$?
  result=$(check_log "$WORK/day$d.log" "$rc" "$([[ $d -eq 0 ]] && echo first-day || echo day)" "$cleared")
  claim=$(sed -n 's/^claim //p' <<< "$result")
  result=$(grep -v '^claim ' <<< "$result")
  print_result "$result"
  f=$R_FAILURES
  if [[ -n $claim && $claim -ne $((d % 7 + 1)) ]]; then
    echo "  day $((d + 1)): claimed day $claim of the cycle, not $((d % 7 + 1))"
    f=$((f + 1))
  fi
  echo "game-soak: day $((d + 1)) ($day): runs $R_RUNS, failures $f"
  runs=$((runs + R_RUNS))
  failures=$((failures + f))
  [[ $f -eq 0 ]] && good=$((good + 1))
  got=$(grep -o '"HighestChapter": *[0-9]*' "$WORK/day$d.json" 2>/dev/null | sed 's/.*: *//')
  cleared=${got:-$cleared}
done
echo "game-soak: days $good/$DAYS, runs $runs, failures $failures (seed $SEED, logs $WORK)"
[[ $failures -eq 0 ]]
