#!/bin/sh
# Instructions one iteration of a benchmark of bench_poker_eval executes, counted
# by callgrind (exact however loaded the machine is): the difference of two runs
# of fixed lengths, so that setting up the benchmark counts for nothing.
#   bench/poker/eval/count_instructions.sh build/bench/bench_poker_eval BM_SevenCardNatural [N]
set -e
program=$1
name=$2
n=${3:-200000}
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT
for k in 1 2; do
  POKER_BENCH_ITERATIONS=$((n * k)) valgrind --tool=callgrind --callgrind-out-file="$out/$k" \
    "$program" --benchmark_filter="^$name(/|\$)" >/dev/null 2>&1
done
total() { callgrind_annotate "$out/$1" | awk '/PROGRAM TOTALS/ { gsub(",", "", $1); print $1 }'; }
echo "$name $(total 1) $(total 2) $n" | awk '{ printf "%s: %.1f instructions an iteration\n", $1, ($3 - $2) / $4 }'
