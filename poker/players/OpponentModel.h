#pragma once
// What a player has seen every seat do, game family by game family, counted
// separately for each number of players dealt in (2..8): hands dealt, still in at
// the flop (the three flop games), pots taken without a showdown, showdowns, and
// in Texas hold'em the starting groups shown. An event also counts for the
// neighbouring player counts; the 16-bit counters never reach 12288, and 80
// showdowns of a cell halve every counter of it, so recent play weighs more.

#include <array>
#include <cstdint>

namespace poker {

/// The model's blocks, in their stored order.
enum class OpponentBlock : int16_t {
  kTexas,
  kOmaha,
  kOmahaHiLo,
  kSevenStud,
  kFiveStud,
  kSevenStudVariant,
  kDraw,
  kLowball,
  kCincinnati,
  kCrissCross,
  kTrash,
};
inline constexpr int16_t kOpponentBlockCount = 11;
inline constexpr int16_t kObservedSeats = 8;
inline constexpr int16_t kPlayerCounts = 7;  // 2..8 players, at index players - 2
inline constexpr int16_t kStartingGroups = 6;

class OpponentModel {
 public:
  static constexpr uint16_t kCounterLimit = 12287;
  static constexpr uint8_t kShowdownHalving = 80;

  struct Counts {
    std::array<std::array<uint16_t, kPlayerCounts>, kObservedSeats> deals{};
    std::array<std::array<uint16_t, kPlayerCounts>, kObservedSeats> flops{};
    std::array<std::array<uint16_t, kPlayerCounts>, kObservedSeats> uncontested{};
    std::array<std::array<uint8_t, kPlayerCounts>, kObservedSeats> showdowns{};
  };

  /// Every counter of the block for that seat, players 2..8, becomes 0.
  void Reset(OpponentBlock block, int16_t seat);
  void RecordDeal(OpponentBlock block, int16_t seat, int16_t players);
  /// Only the Texas, Omaha and Omaha hi-lo blocks count flops.
  void RecordFlop(OpponentBlock block, int16_t seat, int16_t players);
  void RecordUncontestedWin(OpponentBlock block, int16_t seat, int16_t players);
  /// `group` 1..6 is counted in Texas hold'em only.
  void RecordShowdown(OpponentBlock block, int16_t seat, int16_t players, int16_t group = 0);

  uint16_t Deals(OpponentBlock block, int16_t seat, int16_t players) const;
  uint16_t Flops(OpponentBlock block, int16_t seat, int16_t players) const;
  uint16_t Uncontested(OpponentBlock block, int16_t seat, int16_t players) const;
  uint8_t Showdowns(OpponentBlock block, int16_t seat, int16_t players) const;
  uint8_t TexasGroups(int16_t seat, int16_t group, int16_t players) const;

  /// The smoothed rate of pots `seat` took without a showdown among `players`:
  /// the prior (priorPercent / 100 / players) counts as `priorWeight` hands
  /// (halved in a casino tournament).
  double UncontestedRate(OpponentBlock block, int16_t seat, int16_t players, int16_t priorPercent,
                         int16_t priorWeight, bool tournament) const;

 private:
  // A seat or player count out of range is ignored: nothing outside the
  // counters is ever touched.
  static bool Valid(int16_t seat, int16_t players) {
    return seat >= 0 && seat < kObservedSeats && players >= 2 && players <= 8;
  }
  template <typename Field>
  void Count(OpponentBlock block, int16_t seat, int16_t players, Field field);
  void CountShowdown(OpponentBlock block, int16_t seat, int16_t k, int16_t group);

  std::array<Counts, kOpponentBlockCount> blocks_{};
  // Texas: showdowns by starting group 1..6.
  std::array<std::array<std::array<uint8_t, kPlayerCounts>, kStartingGroups>, kObservedSeats> groups_{};
};

}  // namespace poker
