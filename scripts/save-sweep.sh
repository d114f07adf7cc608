#!/usr/bin/env bash
# Damaged saves, one at a time: a save grown by the built-in player (a few days
# of menu and runs), then every saved key of the game, one per launch, given a
# bad value (the wrong type, a string that is no date or list, the ends of the
# integer and float ranges, an unknown type code), and each data file damaged
# (empty, cut short, not JSON, the wrong shape). Each launch plays the menu and
# a run from there; it must exit 0 with no sanitizer report.
#   scripts/save-sweep.sh [BINARY] [FRAMES]
# SWEEP_JOBS runs that many at once (default: the processors); SWEEP_KEEP=DIR keeps
# the logs and the folders of the launches that failed there; SWEEP_GROW_BIN
# grows the save instead of BINARY (a release build, when BINARY is slow).
set -euo pipefail
BIN=${1:-build/release/pulsewing}
FRAMES=${2:-120000}
JOBS=${SWEEP_JOBS:-$(nproc)}
ROOT=$(cd "$(dirname "$0")/.." && pwd)
source "$ROOT/scripts/run-common.sh"
need_binary save-sweep "$BIN"
command -v sqlite3 >/dev/null || { echo "save-sweep: needs the sqlite3 command (apt-get install sqlite3)" >&2; exit 2; }
work_dir "${SWEEP_KEEP:-}"
BIN=$(realpath "$BIN")
GROW=$(realpath "${SWEEP_GROW_BIN:-$BIN}")

# The grown save.
BASE=$WORK/base
mkdir -p "$BASE"
"$GROW" --headless --autoplay --clock "01/05/2027 09:00:00" "${SEEDED_PLAY_FLAGS[@]}" --frames 1500000 \
  --data-dir "$BASE" >"$WORK/base.log" 2>&1 || { echo "save-sweep: the grown save's launch failed (see $WORK/base.log)" >&2; exit 1; }
rm -f "$BASE/analytics.jsonl"

# Every key the sources declare, stored with a plain value where the grown save
# has none, so each is read from the store and can be damaged there.
declare -A STORED
while read -r k; do STORED[$k]=1; done < <(sqlite3 "$BASE/prefs.db" "select key from kv")
while read -r type key; do
  [[ -n ${STORED[$key]:-} ]] && continue
  case $type in
    int) row="1,0,NULL,NULL" ;;
    float | Amount) row="2,NULL,0,NULL" ;;
    *) row="3,NULL,NULL,''" ;;
  esac
  sqlite3 "$BASE/prefs.db" "insert into kv values('$key',$row)"
done < <(grep -rhoE 'Saved<(int|float|Amount|std::string)> *[A-Za-z_0-9]+\{"[^"]+"' \
           "$ROOT"/foundation "$ROOT"/meta "$ROOT"/combat "$ROOT"/scenes "$ROOT"/services |
         sed -E 's/Saved<([^>]+)> *[A-Za-z_0-9]+\{"([^"]+)"/\1 \2/' | sort -u)

# A case: "row KEY SQL-ASSIGNMENTS" or "file NAME CONTENT".
CASES=$WORK/cases.txt
long=$(head -c 6000 /dev/zero | tr '\0' '7')
{
  sqlite3 "$BASE/prefs.db" "select key,type from kv" | while IFS='|' read -r k t; do
    for set in "type=3,ival=NULL,fval=NULL,sval='abc'" "type=3,ival=NULL,fval=NULL,sval=''" \
               "type=1,ival=-1,fval=NULL,sval=NULL" "type=1,ival=-2147483648,fval=NULL,sval=NULL" \
               "type=1,ival=2147483647,fval=NULL,sval=NULL" "type=1,ival=9223372036854775807,fval=NULL,sval=NULL" \
               "type=2,ival=NULL,fval=1e999,sval=NULL" "type=2,ival=NULL,fval=-1e38,sval=NULL" \
               "type=1,ival=NULL,fval=NULL,sval=NULL" "type=9,ival=1,fval=1,sval='1'"; do
      printf 'row\t%s\t%s\n' "$k" "$set"
    done
    [[ $t == 3 ]] || continue
    for v in "99/99/9999 99:99:99" "1:" ":" "-5" "1:12/31/9999" "0-0-0" "{" '{"Items":[99999,-1]}' \
             "12/31/0001 00:00:00" "$long" "1:1/1/1" "5000000:1/5/2027"; do
      printf 'row\t%s\t%s\n' "$k" "type=3,ival=NULL,fval=NULL,sval='$v'"
    done
  done
  for f in "$BASE"/*.txt; do
    for v in "" "{" "garbage" '{"Items":[' '{"Items":"x"}' '{"Items":[1.5e300,null,true,"a"]}' '[]' 'null' \
             '{"Items":[-1,-2,99999,2147483647]}' "$(printf '%*s' 20000 '' | tr ' ' '[')"; do
      printf 'file\t%s\t%s\n' "$(basename "$f")" "$v"
    done
  done
} >"$CASES"

one() {
  IFS=$'\t' read -r kind what how <<<"$1"
  local id d log
  id=$(printf '%s' "$1" | md5sum | cut -c1-12)
  d=$WORK/run-$id
  log=$WORK/$id.log
  cp -r "$BASE" "$d"
  if [[ $kind == row ]]; then
    sqlite3 "$d/prefs.db" "update kv set $how where key='$what'"
  else
    printf '%s' "$how" >"$d/$what"
  fi
  local rc=0
  timeout 900 "$BIN" --headless --autoplay --clock "01/06/2027 11:00:00" --frames "$FRAMES" --data-dir "$d" \
    >"$log" 2>&1 || rc=$?
  if [[ $rc -ne 0 ]] || grep -qE "Sanitizer|runtime error|terminate called" "$log"; then
    echo "FAIL exit=$rc $kind $what ${how:0:60}: $(grep -m1 -E "Sanitizer|runtime error|terminate called" "$log" || tail -n1 "$log")"
  else
    rm -rf "$d" "$log"
    echo "ok"
  fi
}
export -f one
export BIN FRAMES WORK BASE

RESULTS=$WORK/results.txt
tr '\n' '\0' <"$CASES" | xargs -0 -P "$JOBS" -I{} bash -c 'one "$1"' _ {} >"$RESULTS"
cases=$(wc -l <"$CASES")
failed=$(grep -c '^FAIL' "$RESULTS" || true)
grep '^FAIL' "$RESULTS" || true
echo "save sweep: $cases cases, $failed failed"
[[ $failed -eq 0 ]]
