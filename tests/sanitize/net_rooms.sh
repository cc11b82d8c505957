#!/bin/sh
# The real program at every online room beside computer players for many
# rounds, headless, with the table server and the bots it starts: built with
# AddressSanitizer and UndefinedBehaviorSanitizer, any report of any of the
# processes (a read outside a block, a leak, undefined behaviour) fails the run.
#   net_rooms.sh PROGRAM DATA_FOLDER WORK_FOLDER ROUNDS [GAME...]
# GAME: blackjack craps roulette holdem draw lowball stud (default all; pai gow
# is played by paigow_online.sh).
# Each game's script is written to WORK_FOLDER/GAME/table.tvs: the player
# plays ROUNDS rounds or hands the way a person does, by keys and clicks,
# waiting for the table to ask; the store's bank is checked at the end.
set -u
exe=$1 data=$2 work=$3 rounds=$4
shift 4
games=${*:-blackjack craps roulette holdem draw lowball stud}
mkdir -p "$work"

table_of() {
  case $1 in
    blackjack) echo 'Blackjack $25 0' ;;
    craps) echo 'Craps $25 1' ;;
    paigow) echo 'Pai Gow $25 3' ;;
    roulette) echo 'Roulette $25 5' ;;
    holdem) echo "Texas Hold'em \$25 4" ;;
    draw) echo '5-Card Draw $25 4' ;;
    lowball) echo '5-Card Draw Lowball $25 4' ;;
    stud) echo '7-Card Stud $25 4' ;;
    *) return 1 ;;
  esac
}

# The rounds of one game, as a person plays them.
rounds_of() {
  game=$1 i=1
  case $game in
    craps) echo "click 578 428" ;;  # the $25 chip
    paigow) echo "wait-session my-bet 3600"; echo "click 577 428" ;;
  esac
  while [ "$i" -le "$rounds" ]; do
    case $game in
      blackjack)
        # The least bet; the hand stands when the time runs out; Continue.
        printf 'wait-session my-bet 3600\nkey space\nwait-session running 600\nwait-session end-of-hand 3600\nkey enter\n' ;;
      craps)
        # A field bet, then Done; the roll follows.
        printf 'wait-session my-bet 3600\nclick 300 215\nkey d\nwait-session running 600\n' ;;
      roulette)
        # One chip on a number, Done, the spin.
        printf 'wait-probe roulette-betting 1 3600\nclick 240 287\nkey d\nwait-probe roulette-spins %d 3600\n' "$i" ;;
      paigow)
        # The chip on the betting place; the table sets her hand the house
        # way when her time runs out.
        printf 'wait-session my-bet 3600\nclick 207 100\nwait-session my-turn 3600\nwait-session running 3600\n' ;;
      *)
        # The ante; at the first turn she folds, the others play it out.
        printf 'wait-session my-bet 3600\nkey space\nwait-session my-turn 3600\nkey f\nwait-session running 600\n' ;;
    esac
    i=$((i + 1))
  done
}

failed=0
for game in $games; do
  spec=$(table_of "$game") || { echo "no such game: $game" >&2; exit 2; }
  room=${spec##* }
  # The time for a decision: short where the table answers for her (her
  # blackjack hands stand when it runs out), ample where she answers at once.
  case $game in
    blackjack) decision=4000 ;;
    *) decision=15000 ;;
  esac
  table=${spec% *}
  dir="$work/$game"
  rm -rf "$dir" && mkdir -p "$dir/home" "$dir/reports"
  printf '[Settings]\nSkipMovie=1\nNetUser=Petra\nNetTable=%s\n' "$table" > "$dir/home/quarro4.ini"
  printf 'player Petra 100\nexpect-bank Petra 100\n' > "$dir/offline.tvs"
  {
    echo "# Petra at the $table table beside three computer players, $rounds rounds."
    echo "server start --pace 100 --decision-ms $decision"
    echo "answer ok"
    echo "wait-room $room 1800"
    echo "server bots 3 $game"
    rounds_of "$game"
    # The next round's request: the last one is settled and on the store.
    # (At craps the last roll's bets are on the store only after the next.)
    case $game in
      roulette) echo "wait-probe roulette-betting 1 3600" ;;
      craps) printf 'wait-session my-bet 3600\nwait-session running 3600\nwait-session my-bet 3600\n' ;;
      *) echo "wait-session my-bet 3600" ;;
    esac
    echo "expect-online-bank"
    echo "server stop"
  } > "$dir/table.tvs"
  (
    cd "$dir" || exit 1
    export TAVLO_HOME="$dir/home" TAVLO_DATA="$data"
    # Leaks are looked for, and every process writes its reports to the folder.
    export ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=1:log_path=$dir/reports/asan"
    export UBSAN_OPTIONS="${UBSAN_OPTIONS:+$UBSAN_OPTIONS:}print_stacktrace=1:log_path=$dir/reports/ubsan"
    "$exe" --headless --script offline.tvs > offline.log 2>&1 || { echo "offline start failed"; cat offline.log; exit 1; }
    "$exe" --headless --script table.tvs -startNetGame > table.log 2>&1 || { echo "the table script failed"; tail -20 table.log; exit 1; }
  ) > "$dir/result.txt" 2>&1
  rc=$?
  reports=$(ls "$dir/reports" 2>/dev/null)
  if [ "$rc" -ne 0 ] || [ -n "$reports" ]; then
    failed=1
    echo "$game: FAILED" >&2
    cat "$dir/result.txt" >&2
    for r in "$dir"/reports/*; do [ -f "$r" ] && { echo "== $r" >&2; head -60 "$r" >&2; }; done
  else
    echo "$game: $rounds rounds, no sanitizer report"
  fi
done
exit $failed
