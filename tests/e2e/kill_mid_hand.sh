#!/bin/sh
# Kills the real program in the middle of a hold'em hand, with $5 of the
# person's $5,000 in the pot, then starts it again: the hand is void, the bank
# on disk is the $5,000 it was before the hand, the player is told, and a
# third start finds nothing more to return.
#   kill_mid_hand.sh PROGRAM DATA_FOLDER WORK_FOLDER SCRIPT_FOLDER
set -eu
exe=$1 data=$2 work=$3 scripts=$4
. "$(dirname "$0")/kill_and_restart.sh"
kill_at 1_hand_then_killed.tvs killed_mid_hand.png "the flop"
[ -s "$work/home/aside.jnl" ] || { echo "nothing of the hand was journaled" >&2; exit 1; }
before=$(bank)
[ "$before" = "4995.0" ] || { echo "the bank on disk at the kill is \$$before, not \$4,995" >&2; exit 1; }
start_again second.log
after=$(bank)
[ "$after" = "5000.0" ] || { echo "the bank after the next start is \$$after, not \$5,000" >&2; exit 1; }
echo "bank \$$before at the kill, \$$after after the next start"
"$exe" --headless --script "$scripts/2_start_again.tvs" > third.log 2>&1 && {
  echo "the third start told of money returned again" >&2
  exit 1
}
[ "$(bank)" = "$after" ] || { echo "the third start changed the bank to \$$(bank)" >&2; exit 1; }
