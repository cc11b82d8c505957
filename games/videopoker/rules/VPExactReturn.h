#pragma once
// The exact return of playing the hold advice on a machine type: every
// possible deal, and for its advised hold every way the draw can fall,
// counted without sampling.
//
// For a hold H of a dealt hand D the final hands are the five-card hands that
// contain H and none of the discarded cards D \ H. By inclusion-exclusion
// their number per pay row is the sum over the subsets T of D \ H of
// (-1)^|T| times the number of five-card hands containing H u T, and those
// counts are tabled once for every set of up to four cards.

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "games/videopoker/rules/VPMachineTypes.h"

namespace videopoker {

/// Final-hand counts of one deal, per pay row plus the losing hands.
struct DrawCounts {
  int64_t rows[kMaxPayRows + 1] = {};  // index rowCount: no win
  int64_t outcomes = 0;                // all draws of the hold
};

struct ExactReturn {
  int32_t type = 0;
  int32_t coins = 1;
  int64_t deals = 0;
  // Probability of each final row as numerator / denominator (the same
  // denominator for every row); index rowCount is no win.
  unsigned __int128 rowNumerators[kMaxPayRows + 1] = {};
  unsigned __int128 denominator = 1;
  // Credits returned per coin bet as a reduced fraction.
  unsigned __int128 returnNumerator = 0;
  unsigned __int128 returnDenominator = 1;
  double ReturnPercent() const;
  double RowProbability(int32_t row) const;
};

/// Counts of five-card hands by pay row containing a given set of cards, for
/// every set of up to four cards of a machine type's deck.
class SupersetCounts {
 public:
  explicit SupersetCounts(int32_t type, int32_t threads = 1);
  int32_t DeckSize() const { return deckSize_; }
  int32_t RowCount() const { return rowCount_; }
  /// The pay row (rowCount for no win) of five ascending card indices.
  int32_t RowOf(const int32_t* cards) const;
  /// Final-hand counts of a deal (ascending card indices) and a mask of held
  /// indices into it.
  DrawCounts CountDraws(const int32_t* dealt, uint32_t heldMask) const;

 private:
  const uint32_t* CountsOf(const int32_t* cards, int32_t n) const;

  int32_t type_;
  int32_t deckSize_;
  int32_t rowCount_;
  int32_t stride_;
  std::vector<uint8_t> fiveRows_;
  std::vector<uint32_t> counts_[5];  // by set size 0..4
};

/// The exact return, spread over `threads` workers (1 or more).
ExactReturn ComputeExactReturn(int32_t type, int32_t coins, int32_t threads);

/// The advised hold of a dealt hand of ascending card indices, as a mask of
/// indices into it.
uint32_t AdvisedHoldMask(int32_t type, const int32_t* dealt);

/// Calls f(cards) for every set of five ascending card indices of a deck of
/// `deck` cards whose highest card is first + k x step (the workers of a
/// parallel count split the hands by it).
template <class F>
void ForEveryHand(int32_t deck, F&& f, int32_t first = 4, int32_t step = 1) {
  int32_t c[5];
  for (c[4] = first; c[4] < deck; c[4] += step)
    for (c[3] = 3; c[3] < c[4]; ++c[3])
      for (c[2] = 2; c[2] < c[3]; ++c[2])
        for (c[1] = 1; c[1] < c[2]; ++c[1])
          for (c[0] = 0; c[0] < c[1]; ++c[0]) f(static_cast<const int32_t*>(c));
}

/// n choose k for the small numbers of the deck.
int64_t Choose(int32_t n, int32_t k);

/// Decimal text of a 128-bit number.
std::string ToDecimal(unsigned __int128 value);

}  // namespace videopoker
