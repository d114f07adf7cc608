#!/usr/bin/env bash
# A command line the game refuses (exit status 2) saves nothing: after it, a
# plain run in the same data folder starts from a fresh save.
#   scripts/check-refused-line.sh build/release/pulsewing
set -u
bin=${1:?usage: $0 PULSEWING}
dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT
fail=0
refuse() {
  "$bin" --headless --data-dir "$dir" --frames 1 "$@" >/dev/null 2>&1
  local rc=$?
  if [[ $rc -ne 2 ]]; then echo "FAIL: exit $rc, not 2, for: $*"; fail=1; fi
}
refuse --scene nosuch --set GameWave=7 --set NewGame=0 --chapter 3
refuse --set NewGame=0 --set GameWave=41
refuse --set NewGame=0 --chapter 3 --set Campaign=4
log=$("$bin" --headless --data-dir "$dir" --scene GamePlay --frames 2 2>&1)
if ! grep -q "run: start chapter=1 wave=1 new=1" <<<"$log"; then
  echo "FAIL: a refused line left saved values:"
  grep "run: start" <<<"$log"
  fail=1
fi
[[ $fail -eq 0 ]] && echo "refused lines saved nothing"
exit $fail
