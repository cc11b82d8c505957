#!/usr/bin/env bash
# Builds the libFuzzer targets with clang and the address and undefined-behaviour
# sanitizers (in build-fuzz, incrementally), writes each area's seeds, replays
# every target's corpus and fuzzes the targets side by side, each for a bounded
# time. Fails on any crash. ./tavlo.sh test runs it after the tests.
#   TAVLO_FUZZ_BUILD_DIR  build folder (build-fuzz)
#   TAVLO_FUZZ_SECONDS    fuzzing time per target (20)
set -euo pipefail
cd "$(dirname "$0")/.."

BUILD=${TAVLO_FUZZ_BUILD_DIR:-build-fuzz}
SECONDS_PER_TARGET=${TAVLO_FUZZ_SECONDS:-20}
CC_BIN=$(command -v clang-14 || command -v clang)
CXX_BIN=$(command -v clang++-14 || command -v clang++)
SANITIZE="-fsanitize=fuzzer-no-link,address,undefined -fno-sanitize-recover=undefined -fno-omit-frame-pointer"

cmake -S . -B "$BUILD" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DCMAKE_C_COMPILER="$CC_BIN" -DCMAKE_CXX_COMPILER="$CXX_BIN" \
  -DCMAKE_C_FLAGS="$SANITIZE" -DCMAKE_CXX_FLAGS="$SANITIZE" \
  -DTAVLO_FUZZ=ON -DTAVLO_BUILD_TESTS=OFF -DTAVLO_BUILD_BENCHMARKS=OFF >/dev/null
cmake --build "$BUILD" --target fuzz_targets --parallel "$(nproc)"

export ASAN_OPTIONS=${ASAN_OPTIONS:-detect_leaks=1:abort_on_error=1}
export UBSAN_OPTIONS=${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}

# The seeds first, one area at a time; then every target fuzzes at once, each
# for its bounded time, so the whole run takes about one target's time.
declare -A seeded=()
names=()
pids=()
while read -r area name program seeds; do
  [ -n "$area" ] || continue
  seed_dir="$BUILD/fuzz-seeds/$area"
  if [ "$seeds" != "-" ] && [ -z "${seeded[$area]:-}" ]; then
    rm -rf "$seed_dir"
    mkdir -p "$seed_dir"
    "$seeds" "$seed_dir"
    seeded[$area]=1
  fi
  corpus="$BUILD/fuzz-corpus/$area/$name"
  mkdir -p "$corpus" "$seed_dir/$name"
  echo "== fuzz $area/$name (${SECONDS_PER_TARGET}s)"
  "$program" -max_total_time="$SECONDS_PER_TARGET" -timeout=10 -rss_limit_mb=2048 \
    -max_len=65536 -print_final_stats=1 -artifact_prefix="$BUILD/fuzz-crash-$area-$name-" \
    "$corpus" "$seed_dir/$name" 2>"$BUILD/fuzz-$area-$name.log" &
  names+=("$area/$name")
  pids+=($!)
done < "$BUILD/fuzz/targets.txt"

passed=0
failed=0
for i in "${!pids[@]}"; do
  log="$BUILD/fuzz-${names[$i]/\//-}.log"
  if wait "${pids[$i]}"; then
    passed=$((passed + 1))
    echo "fuzz ${names[$i]}: $(grep -E "stat::number_of_executed_units|Done" "$log" | tail -1 || true)"
  else
    failed=$((failed + 1))
    tail -40 "$log"
    echo "FAILED: fuzz ${names[$i]}" >&2
  fi
done

echo "fuzz: $passed passed, $failed failed"
[ "$failed" -eq 0 ]
