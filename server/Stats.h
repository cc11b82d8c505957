#pragma once
// What the table server refused and why, counted for the tests, the benchmark
// and the operator.

#include <atomic>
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
  std::atomic<int64_t> flooded{0};     // over the frame or chat rate
  std::atomic<int64_t> notRelayed{0};  // a player's message its rules do not let through
  std::atomic<int64_t> roundsSettled{0};
  std::atomic<int64_t> roundsVoid{0};
  std::atomic<int64_t> ejected{0};
  std::atomic<int64_t> connections{0};

  int64_t Refused() const {
    return oversized + wrongSize + unknownType + outOfTurn + flooded + notRelayed;
  }
};

}  // namespace tabled
