#!/bin/sh
# Kills the real program in the middle of a blackjack round, with $5 of the
# person's $1,000 on the bet circle, then starts it again: the bet is back in
# the bank on disk ($1,000), the player is told, and a third start finds
# nothing more to return.
#   kill_mid_round.sh PROGRAM DATA_FOLDER WORK_FOLDER SCRIPT_FOLDER
set -eu
exe=$1 data=$2 work=$3 scripts=$4
. "$(dirname "$0")/kill_and_restart.sh"
kill_at 1_round_then_killed.tvs killed_mid_round.png "the player's turn"
returned_once 995.0 1000.0
