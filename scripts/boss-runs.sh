#!/usr/bin/env bash
# The sixteen boss fights: chapters 1-4, waves 10, 20, 30 and 40, each started
# directly on its boss wave, headless, in parallel, with the built-in player, an
# invincible ship and the ship a player would have by then. Each log must show
#   - "boss: BossNN enter" then "boss: BossNN dead" for the wave's boss;
#   - waves 10-30: "gift: taken", then the portal into the next wave
#     ("wave: W+1 start");
#   - wave 40: "run: end result=complete wave=40".
# Prints one line per fight (boss, seconds from its entry to its death in run
# time, what failed) and "boss-runs: N/16 passed"; exits 0 only for 16/16.
#   scripts/boss-runs.sh [BINARY] [FRAMES]   (defaults build/release/pulsewing, 60000)
# BOSS_KEEP=DIR keeps the logs; BOSS_CHAPTERS="1 3" and BOSS_WAVES="10 40" run a subset.
set -uo pipefail
BIN=${1:-build/release/pulsewing}
FRAMES=${2:-60000}
CHAPTERS=${BOSS_CHAPTERS:-1 2 3 4}
WAVES=${BOSS_WAVES:-10 20 30 40}
# shellcheck source=scripts/run-common.sh
source "$(dirname "${BASH_SOURCE[0]}")/run-common.sh"
need_binary boss-runs "$BIN"
work_dir "${BOSS_KEEP:-}"

# The pulse table a player has filled by wave W: 5 nodes at the start and about
# one more every four waves (most come from kills, which give at most ten a run), row by row ("1" a node, "0" an empty slot).
table_flags() {
  local nodes=$((5 + $1 / 4)) layout="" i
  for ((i = 0; i < 32; i++)); do
    layout+=$([[ $i -lt $nodes ]] && echo 1 || echo 0)
    [[ $i -lt 31 ]] && layout+="-"
  done
  echo "--set DotDataPosition=$layout --set Node=$nodes --set NodePreviousWave=$nodes"
}

for c in $CHAPTERS; do
  for w in $WAVES; do
    d="$WORK/c${c}w$w"
    rm -rf "$d"
    mkdir -p "$d"
    # shellcheck disable=SC2046
    ( "$BIN" --headless --scene GamePlay --chapter "$c" --wave "$w" $(ship_flags "$c") $(table_flags "$w") \
        --autoplay --invincible --frames "$FRAMES" --log-level debug --data-dir "$d/data" \
        > /dev/null 2> "$d/log"
      echo $? > "$d/rc" ) &
  done
done
wait

passed=0
total=0
for c in $CHAPTERS; do
  for w in $WAVES; do
    d="$WORK/c${c}w$w"
    total=$((total + 1))
    line=$(awk -v wave="$w" -v rc="$(cat "$d/rc")" '
      function fail(msg) { notes = notes (notes == "" ? "" : "; ") msg }
      /^\[debug\] stats: t=/ { split($3, f, "="); t = f[2] + 0 }
      /^\[info\] boss: [A-Za-z0-9]+ enter/ { if (boss == "") { boss = $3; t_in = t } }
      /^\[info\] boss: [A-Za-z0-9]+ dead/ { if ($3 == boss && !dead) { dead = 1; t_out = t } }
      /^\[info\] gift: taken/ { if (dead) gift = 1 }
      /^\[info\] wave: [0-9]+ start/ { if (gift && $3 + 0 == wave + 1) next_wave = 1 }
      /^\[info\] run: end result=complete wave=40 / { complete = 1 }
      /^\[info\] ship: dead/ { fail("the invincible ship died") }
      END {
        if (boss == "") fail("no boss entered")
        else if (!dead) fail(boss " never died")
        if (wave < 40) {
          if (dead && !gift) fail("no gift taken")
          if (gift && !next_wave) fail("no portal into wave " wave + 1)
        } else if (dead && !complete) fail("no run: end result=complete wave=40")
        if (rc != 0 && rc != "") fail("exit status " rc)
        fight = dead ? sprintf("%ds", t_out - t_in) : "-"
        printf "%s %s %s\n", (boss == "" ? "-" : boss), fight, (notes == "" ? "ok" : notes)
      }' "$d/log")
    read -r boss fight verdict <<< "$line"
    [[ $verdict == ok ]] && passed=$((passed + 1))
    printf 'boss-runs: chapter %s wave %s: %-7s fight %-6s %s\n' "$c" "$w" "$boss" "$fight" "$verdict"
  done
done
echo "boss-runs: $passed/$total passed"
[[ $passed -eq $total ]]
