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
returned_once 4995.0 5000.0
