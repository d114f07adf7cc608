# Sourced by the headless run scripts (boss-runs.sh, soak.sh, game-soak.sh,
# save-sweep.sh): the binary check, the log folder, the ship a player would
# have reached by a chapter and the seeded coins of a whole game.

# need_binary NAME BIN: stops the script (exit 2) when BIN is no executable.
need_binary() {
  if [[ ! -x $2 ]]; then
    echo "$1: no game binary at $2 (build it with: make build)" >&2
    exit 2
  fi
}

# work_dir KEEP: WORK is KEEP (made if missing) when set, else a temporary
# folder removed on exit.
work_dir() {
  if [[ -n $1 ]]; then
    WORK=$1
    mkdir -p "$WORK"
  else
    WORK=$(mktemp -d)
    trap 'rm -rf "$WORK"' EXIT
  fi
}

# ship_flags CHAPTER: the fire ship's level and rank by chapter, and the HP and
# damage the hangar saves for that level (the run reads those, not the level):
# 750 + 75 and 100 + 5 per level above 1.
ship_flags() {
  local level rank
  case $1 in
    1) level=10 rank=1 ;;
    2) level=40 rank=2 ;;
    3) level=70 rank=4 ;;
    *) level=100 rank=5 ;;
  esac
  echo "--set MainShip=1 --set Fire_level=$level --set Fire_rank=$rank" \
       "--set MsFireHp=$((750 + 75 * (level - 1))) --set MsFireDmg=$((100 + 5 * (level - 1)))"
}

# The coins and fire pieces that stand for the weeks of play a player spends
# on the way through the four worlds (spent only through the game's buttons).
SEEDED_PLAY_FLAGS=(--set Coin=2000000 --set PieceFire=115)
