#pragma once
// What the table server refused and why, counted for the tests, the benchmark
// and the operator.

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <string>

namespace tabled {

struct Stats {
  std::atomic<int64_t> framesIn{0};
  std::atomic<int64_t> framesOut{0};
  std::atomic<int64_t> oversized{0};   // a header naming more than a frame may hold
  std::atomic<int64_t> wrongSize{0};   // a payload not of its type's exact size
  std::atomic<int64_t> unknownType{0};
  std::atomic<int64_t> outOfTurn{0};   // a play against the table's phase, turn, limits or bank
  std::atomic<int64_t> late{0};        // refused from a seat the table had answered for: its program was slow
  std::atomic<int64_t> flooded{0};     // over the frame or chat rate
  std::atomic<int64_t> notRelayed{0};  // a player's message its rules do not let through
  std::atomic<int64_t> roundsSettled{0};
  std::atomic<int64_t> roundsVoid{0};
  std::atomic<int64_t> ejected{0};
  std::atomic<int64_t> connections{0};

  int64_t Refused() const {
    return oversized + wrongSize + unknownType + outOfTurn + late + flooded + notRelayed;
  }

  // Decision to echo: from a player's play read off its connection to the
  // table's answer to it leaving for that player, counted in buckets an
  // eighth of an octave of microseconds wide (1 us to about a minute).
  static constexpr int kEchoStepsPerOctave = 8;
  static constexpr int kEchoBuckets = kEchoStepsPerOctave * 26;
  std::atomic<int64_t> echoes[kEchoBuckets] = {};

  void RecordEcho(std::chrono::steady_clock::duration took) {
    const double micros = std::max(1.0, std::chrono::duration<double, std::micro>(took).count());
    const int bucket = static_cast<int>(std::log2(micros) * kEchoStepsPerOctave);
    ++echoes[std::clamp(bucket, 0, kEchoBuckets - 1)];
  }
  int64_t EchoCount() const {
    int64_t n = 0;
    for (const auto& b : echoes) n += b;
    return n;
  }
  /// The echo time `fraction` of the echoes took at most, in microseconds
  /// (the upper edge of its bucket); 0 before any.
  int64_t EchoMicrosAt(double fraction) const {
    const int64_t total = EchoCount();
    if (total == 0) return 0;
    const auto wanted = static_cast<int64_t>(std::ceil(fraction * double(total)));
    int64_t seen = 0;
    int bucket = 0;
    for (; bucket < kEchoBuckets - 1; ++bucket)
      if ((seen += echoes[bucket]) >= wanted) break;
    return static_cast<int64_t>(std::exp2(double(bucket + 1) / kEchoStepsPerOctave));
  }
};

}  // namespace tabled
