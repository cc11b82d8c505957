# Shared steps of the scripts that kill the real program mid-play and start it
# again; sourced with exe, data, work and scripts set.
#   kill_at SCRIPT SHOT WHAT  starts SCRIPT headless and kills the program with
#                             kill -9 once it has saved SHOT (at most four
#                             minutes); WHAT names the moment in the messages.
#   bank                      the bank in the player file (dollars.cents).
#   start_again LOG           starts again on 2_start_again.tvs; fails if it fails.
#   returned_once BEFORE AFTER  money in play was journaled, the bank on disk
#                             is BEFORE, the next start makes it AFTER, and a
#                             third start finds nothing more.
rm -rf "$work" && mkdir -p "$work/home"
cd "$work"
export TAVLO_HOME="$work/home" TAVLO_DATA="$data"

kill_at() {
  "$exe" --headless --script "$scripts/$1" > first.log 2>&1 &
  game=$!
  deadline=$(($(date +%s) + 240))
  while [ ! -s "$2" ]; do
    if ! kill -0 $game 2>/dev/null; then
      echo "the program ended before $3 (first.log):" >&2
      cat first.log >&2
      exit 1
    fi
    if [ "$(date +%s)" -ge "$deadline" ]; then
      kill -9 $game
      echo "$3 never came within four minutes" >&2
      exit 1
    fi
    sleep 0.2
  done
  kill -9 $game
  wait $game 2>/dev/null || true
}

# Money at offset 68 of the player file (dollars, then cents).
bank() { od -An -t d4 -j 68 -N 8 "$work/home/user0.log" | awk '{print $1 "." $2}'; }

start_again() {
  "$exe" --headless --script "$scripts/2_start_again.tvs" > "$1" 2>&1 || {
    echo "the start after the kill failed:" >&2
    cat "$1" >&2
    exit 1
  }
}

returned_once() {
  [ -s "$work/home/aside.jnl" ] || { echo "nothing in play was journaled" >&2; exit 1; }
  before=$(bank)
  [ "$before" = "$1" ] || { echo "the bank on disk at the kill is \$$before, not \$$1" >&2; exit 1; }
  start_again second.log
  after=$(bank)
  [ "$after" = "$2" ] || { echo "the bank after the next start is \$$after, not \$$2" >&2; exit 1; }
  echo "bank \$$before at the kill, \$$after after the next start"
  "$exe" --headless --script "$scripts/2_start_again.tvs" > third.log 2>&1 && {
    echo "the third start told of money returned again" >&2
    exit 1
  }
  [ "$(bank)" = "$after" ] || { echo "the third start changed the bank to \$$(bank)" >&2; exit 1; }
}
