#!/bin/sh
# The real program plays two hands of pai gow at a table server of its own,
# beside two computer players: what its plaque shows after each hand is checked
# on the screen, and the bank the store holds for the player afterwards is the
# one the plaque showed.
#   paigow_online.sh PROGRAM DATA_FOLDER WORK_FOLDER SCRIPT_FOLDER
set -eu
exe=$1 data=$2 work=$3 scripts=$4
rm -rf "$work"
mkdir -p "$work/home"
cd "$work"
printf '[Settings]\nSkipMovie=1\nNetUser=Rebecca\nNetTable=Pai Gow $25\n' > home/quarro4.ini
export TAVLO_HOME="$work/home" TAVLO_DATA="$data"
"$exe" --headless --script "$scripts/1_sign_in.tvs" > first.log 2>&1 || { cat first.log >&2; exit 1; }
TAVLO_TEST_SHUFFLE_SEED=7 \
  "$exe" --headless --script "$scripts/2_two_hands.tvs" -startNetGame > second.log 2>&1 || { cat second.log >&2; exit 1; }
cents=$(sqlite3 "$work/tavlo-bank.db" "SELECT cents FROM accounts WHERE name = 'Rebecca'")
[ "$cents" = "499800" ] || { echo "the store holds $cents cents for Rebecca, her plaque showed \$4,998.00" >&2; exit 1; }
echo "Rebecca's bank: \$4,998.00 on her plaque and on the store"
