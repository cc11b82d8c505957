# Two programs at one networked table through a table server of the test's
# own (127.0.0.1, a port it chooses): Alice sits down, Bob joins, each shows the
# chat window; Bob's canned phrase, Alice's typed line and the table's notices
# reach the other's window and balloons (chat/*.tvs check the screen).
#   sh chat_two_players.sh EXE TABLED DATA WORK SCRIPTS
exe=$1 tabled=$2 data=$3 work=$4 scripts=$5
rm -rf "$work" && mkdir -p "$work/alice/home" "$work/bob/home"
export TAVLO_DATA="$data"
cp "$scripts/alice.ini" "$work/alice/home/quarro4.ini"
cp "$scripts/bob.ini" "$work/bob/home/quarro4.ini"
deadline=$(($(date +%s) + 240))

"$tabled" --listen 127.0.0.1:0 --db "$work/bank.db" --decision-ms 2000 > "$work/server.log" 2>&1 &
server=$!
trap 'kill -9 $server 2>/dev/null; [ -n "$alice" ] && kill -9 $alice 2>/dev/null; [ -n "$bob" ] && kill -9 $bob 2>/dev/null' EXIT
port=
while [ -z "$port" ]; do
  port=$(sed -n 's/.*listening on 127.0.0.1:\([0-9]*\).*/\1/p' "$work/server.log")
  if [ -z "$port" ] && [ "$(date +%s)" -ge "$deadline" ]; then echo "the table server named no port" >&2; exit 1; fi
  [ -z "$port" ] && sleep 0.1
done

run() {  # WHO SCRIPT [ARGS...]: one headless program in WHO's folder
  who=$1 script=$2
  shift 2
  (cd "$work/$who" && TAVLO_HOME="$work/$who/home" "$exe" --headless --script "$scripts/$script" "$@")
}
run alice 0_alice.tvs > "$work/alice/first.log" 2>&1 || { cat "$work/alice/first.log" >&2; exit 1; }
run bob 0_bob.tvs > "$work/bob/first.log" 2>&1 || { cat "$work/bob/first.log" >&2; exit 1; }

run alice 1_alice.tvs -startNetGame --server "127.0.0.1:$port" > "$work/alice/table.log" 2>&1 &
alice=$!
# Bob comes once Alice sits at the table with her window open.
while [ ! -s "$work/alice/alice_seated.png" ]; do
  if ! kill -0 $alice 2>/dev/null; then echo "Alice's program ended before she sat down:" >&2; cat "$work/alice/table.log" >&2; exit 1; fi
  if [ "$(date +%s)" -ge "$deadline" ]; then echo "Alice never sat down" >&2; exit 1; fi
  sleep 0.1
done
run bob 2_bob.tvs -startNetGame --server "127.0.0.1:$port" > "$work/bob/table.log" 2>&1 &
bob=$!

failed=0
wait $alice || { echo "Alice's script failed:" >&2; cat "$work/alice/table.log" >&2; failed=1; }
alice=
wait $bob || { echo "Bob's script failed:" >&2; cat "$work/bob/table.log" >&2; failed=1; }
bob=
exit $failed
