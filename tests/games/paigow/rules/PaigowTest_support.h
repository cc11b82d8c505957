#pragma once
// Pai gow test helpers: cards written as text ("Ka", "Tb", "Jk" the joker;
// suits a..d are 0..3) and a brute-force five-card evaluator of our own that
// knows nothing of the rules library's analysis.

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "games/paigow/rules/PaigowAI.h"
#include "games/paigow/rules/PaigowCards.h"
#include "platform/system/Random.h"

namespace paigow::test {

/// "Aa Jk 7b" -> the bytes, in the order written.
std::vector<CardByte> Cards(const std::string& text);
/// Seven cards from text, in the order written.
std::array<CardByte, kHoldingSize> Seven(const std::string& text);
/// Seven cards from text in hand order, as the table's hand keeps them.
std::array<CardByte, kHoldingSize> Hand(const std::string& text);
std::string Name(CardByte card);
std::string Names(const CardByte* cards, int32_t n);

/// A poker value as a comparable tuple: category 1..10 (the rules' numbering),
/// then the ranks that decide within it, highest first.
struct BruteValue {
  int32_t category = 0;
  std::array<int32_t, 5> ranks{};
  int32_t high = 0;  // straights: the high rank (5 for the wheel); others: the first deciding rank
  auto operator<=>(const BruteValue&) const = default;
};

/// The best value of five cards, the joker tried as every card that may stand
/// in for it: an ace of any suit, or any card that makes a straight or flush.
/// With `wheelSecond` the five-high straight ranks just below the ace-high.
BruteValue BruteFive(const CardByte* five, bool wheelSecond = false);

/// The brute order of two-card hands: a pair above any non-pair, then ranks.
std::array<int32_t, 3> BruteTwo(CardByte a, CardByte b);

/// Deals random seven-card holdings, in hand order, from a shuffled deck.
class HoldingDealer {
 public:
  explicit HoldingDealer(uint32_t seed);
  void Deal(CardByte* hand);

 private:
  Random random_;
  CardByte deck_[kDeckSize];
};

/// Values five cards through a seven-card holding: the five and the two
/// lowest deck cards not among them, in hand order, those two set aside.
PaigowHandValue ValueOfFive(PaigowAI& ai, const CardByte* five);
/// The rank a value's category is ordered by first (the top card of high card
/// and flush hands).
int32_t HighOf(const PaigowHandValue& v);

}  // namespace paigow::test
