#!/bin/sh
# A local game of the networked poker table played to its standings: Alice's
# poker settings ask for a table of three and a game of 25 hands; started for
# internet play she goes to the poker room, which plays its local game while
# no network client drives it. She antes the first hand ("a") and plays it
# out by keys: "c" checks or calls, "o" opens the bet dialog at her turn and
# keeps her cards at the draw, Escape cancels the bet dialog. From the next
# ante question on the same Escape sits her out, so no deal can break her and
# the game runs its 25 hands to the standings, which the script checks on the
# screen.
#   netpoker_standings.sh EXE DATA WORK SCRIPTS REGIONS
set -e
exe=$1 data=$2 work=$3 scripts=$4 regions=$5
rm -rf "$work" && mkdir -p "$work/home"
cd "$work"
export TAVLO_HOME="$work/home" TAVLO_DATA="$data"
cp "$scripts/quarro4.ini" "$work/home/quarro4.ini"

"$exe" --headless --script "$scripts/1_new_player.tvs" > first.log 2>&1 || {
  echo "the new player's start failed:" >&2
  cat first.log >&2
  exit 1
}
# The poker block is the fifth game block of the player file (4096 + 4 x 256):
# its first two 16-bit words are the local table's size and the game length
# code (1: 25 hands).
[ -s home/user0.log ] || { echo "no player file was saved" >&2; exit 1; }
printf '\003\000\001\000' | dd of=home/user0.log bs=1 seek=5120 conv=notrunc status=none

# The game's script: the session, the room and the ante question, then the
# keys again and again on the game's clock, far more often than 25 hands
# need; once the standings are up the keys go to its modal dialog, whose OK
# is Enter.
{
  echo "seed 11"
  echo "server start"
  echo "answer ok"
  echo "wait-room 9010 600"
  echo "wait-session running 60"
  echo "room 4"
  echo "wait-room 4 600"
  echo "wait 30"
  echo "screenshot netpoker_standings_table.png"
  echo "expect-region 265 172 110 96 $regions/netpoker_local_ante.png 8"
  echo "key a"
  i=0
  while [ $i -lt 1500 ]; do
    for k in c o esc; do
      echo "wait 10"
      echo "key $k"
    done
    i=$((i + 1))
  done
  echo "wait 10"
  echo "screenshot netpoker_standings.png"
  echo "expect-region 208 90 200 15 $regions/netpoker_standings_hand25.png 8"
  # The table's chips are the local game's own: her saved money is untouched.
  echo "expect-bank Alice 5000"
} > 2_local_game.tvs
"$exe" --headless --script 2_local_game.tvs -startNetGame > second.log 2>&1 || {
  echo "the local game failed:" >&2
  tail -20 second.log >&2
  exit 1
}
