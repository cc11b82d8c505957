#!/bin/sh
# Kills the real program while a machine's reels turn, then starts it again:
# the credits and the coins bet ($2,500 out of a $5,000 bank) are back in the
# bank on disk ($5,000; when the spin had already stopped, its 97 credits left
# and what it paid, in $25 credits) and the player is told.
#   kill_mid_spin.sh PROGRAM DATA_FOLDER WORK_FOLDER SCRIPT_FOLDER
set -eu
exe=$1 data=$2 work=$3 scripts=$4
. "$(dirname "$0")/kill_and_restart.sh"
kill_at 1_spin_then_killed.tvs killed_mid_spin.png "the spin"
before=$(bank)
if [ "$before" != "2500.0" ]; then
  echo "the bank on disk at the kill is \$$before, not the \$2,500 the machine left" >&2
  exit 1
fi
start_again second.log
after=$(bank)
dollars=${after%.*}
if [ "${after#*.}" != 0 ] || [ "$dollars" -lt 4925 ] || [ $(((dollars - 2500) % 25)) -ne 0 ]; then
  echo "the bank after the next start is \$$after, not \$5,000 (or \$4,925 and the spin's pay)" >&2
  exit 1
fi
echo "bank \$$before at the kill, \$$after after the next start"
# Nothing is returned twice: a third start leaves the bank as it is.
"$exe" --headless --script "$scripts/2_start_again.tvs" > third.log 2>&1 && {
  echo "the third start told of money returned again" >&2
  exit 1
}
[ "$(bank)" = "$after" ] || { echo "the third start changed the bank to \$$(bank)" >&2; exit 1; }
