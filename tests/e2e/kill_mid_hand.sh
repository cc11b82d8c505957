#!/bin/sh
# Kills the real program in the middle of a hold'em hand, with $5 of the
# person's $5,000 in the pot, then starts it again: the hand is void, the bank
# on disk is the $5,000 it was before the hand, the player is told, and a
# third start finds nothing more to return.
#   kill_mid_hand.sh PROGRAM DATA_FOLDER WORK_FOLDER SCRIPT_FOLDER
set -eu
exe=$1 data=$2 work=$3 scripts=$4
rm -rf "$work" && mkdir -p "$work/home"
cd "$work"
export TAVLO_HOME="$work/home" TAVLO_DATA="$data"
"$exe" --headless --script "$scripts/1_hand_then_killed.tvs" > first.log 2>&1 &
game=$!
deadline=$(($(date +%s) + 240))
while [ ! -s killed_mid_hand.png ]; do
  if ! kill -0 $game 2>/dev/null; then
    echo "the program ended before the flop (first.log):" >&2
    cat first.log >&2
    exit 1
  fi
  if [ "$(date +%s)" -ge "$deadline" ]; then
    kill -9 $game
    echo "the hand never reached the flop within four minutes" >&2
    exit 1
  fi
  sleep 0.2
done
kill -9 $game
wait $game 2>/dev/null || true
# The bank in the player file: Money at offset 68 (dollars, then cents).
bank() { od -An -t d4 -j 68 -N 8 "$work/home/user0.log" | awk '{print $1 "." $2}'; }
[ -s "$work/home/aside.jnl" ] || { echo "nothing of the hand was journaled" >&2; exit 1; }
before=$(bank)
[ "$before" = "4995.0" ] || { echo "the bank on disk at the kill is \$$before, not \$4,995" >&2; exit 1; }
"$exe" --headless --script "$scripts/2_start_again.tvs" > second.log 2>&1 || {
  echo "the start after the kill failed:" >&2
  cat second.log >&2
  exit 1
}
after=$(bank)
[ "$after" = "5000.0" ] || { echo "the bank after the next start is \$$after, not \$5,000" >&2; exit 1; }
echo "bank \$$before at the kill, \$$after after the next start"
"$exe" --headless --script "$scripts/2_start_again.tvs" > third.log 2>&1 && {
  echo "the third start told of money returned again" >&2
  exit 1
}
[ "$(bank)" = "$after" ] || { echo "the third start changed the bank to \$$(bank)" >&2; exit 1; }
