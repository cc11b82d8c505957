#!/bin/sh
# The table server beside bots at every game's table, both built with the
# sanitizers: ROUNDS rounds a game at pace 0, then the server is asked to stop
# (SIGTERM) so that its leaks are looked for as it ends. Any report of the
# server or of a bot fails the run; so does money not conserved on the store.
#   server_bots.sh BUILD_FOLDER WORK_FOLDER ROUNDS [GAME...]
set -u
build=$1 work=$2 rounds=$3
shift 3
games=${*:-blackjack craps roulette paigow holdem draw lowball stud ledger}
rm -rf "$work" && mkdir -p "$work/reports"
export ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=1:log_path=$work/reports/asan"
export UBSAN_OPTIONS="${UBSAN_OPTIONS:+$UBSAN_OPTIONS:}print_stacktrace=1:log_path=$work/reports/ubsan"
deadline=$(($(date +%s) + 60))
"$build/tavlo-tabled" --listen 127.0.0.1:0 --db "$work/bank.db" --pace 0 --decision-ms 5000 \
  --frames-per-second 5000 > "$work/server.log" 2>&1 &
server=$!
trap 'kill -9 $server 2>/dev/null' EXIT
port=
while [ -z "$port" ]; do
  port=$(sed -n 's/.*listening on 127.0.0.1:\([0-9]*\).*/\1/p' "$work/server.log")
  if [ -z "$port" ]; then
    kill -0 $server 2>/dev/null || { echo "the server ended:" >&2; cat "$work/server.log" >&2; exit 1; }
    [ "$(date +%s)" -ge "$deadline" ] && { echo "the server named no port" >&2; exit 1; }
    sleep 0.1
  fi
done
failed=0
pids=
for game in $games; do
  "$build/tools/netbot" --server "127.0.0.1:$port" --game "$game" --bots 4 --rounds "$rounds" --timeout 1500 \
    > "$work/$game.log" 2>&1 &
  pids="$pids $!"
done
for pid in $pids; do wait "$pid" || failed=1; done
for game in $games; do
  grep -q "conserved" "$work/$game.log" || { echo "$game: money not shown conserved" >&2; tail -5 "$work/$game.log" >&2; failed=1; }
done
kill -TERM $server
wait $server
status=$?
trap - EXIT
[ "$status" -eq 0 ] || { echo "the server ended with $status" >&2; failed=1; }
for r in "$work"/reports/*; do
  [ -f "$r" ] || continue
  failed=1
  echo "== $r" >&2
  head -60 "$r" >&2
done
[ "$failed" -eq 0 ] && echo "$games: $rounds rounds each, no sanitizer report, money conserved"
exit $failed
