/*
 * Converts between table card numbers, cards and evaluator codes. The two number functions are
 * inverses over the natural deck, and the card functions go through CardNumberToCode unless their
 * wild test matches first. A wild code keeps no trace of its card, so it cannot be turned back
 * into a number.
 */
#include "poker/players/CardCodes.h"

namespace poker {

namespace {
// Suit parts by suit index: spades first.
constexpr CardSuit kSuitOfIndex[4] = {kSuitSpades, kSuitClubs, kSuitDiamonds, kSuitHearts};
constexpr int32_t kRankIndexThree = 2;
constexpr int32_t kRankIndexNine = 8;
constexpr int32_t kQueenOfSpades = 11;
}  // namespace

CardCode CardNumberToCode(int32_t number) {
  if (number < 0 || number >= kDeckSize) return CardCode();
  const int32_t rank = number % kRanksPerSuit;
  // Rank index 0 is the ace (code rank 12); n is the code rank n - 1.
  const CardRank code = rank == 0 ? kRankAce : CardRank(static_cast<uint8_t>(rank - 1));
  return CardCode(code, kSuitOfIndex[number / kRanksPerSuit]);
}

int32_t CardCodeToNumber(CardCode code) {
  if (!code.IsNatural()) return -1;
  int32_t suit = 0;
  while (kSuitOfIndex[suit] != code.GetSuit()) ++suit;
  // The ace moves from code rank 12 to table rank 0 and the others go up one: the deuce of clubs,
  // code rank 0, gives 1 * 13 + 1 = 14.
  const int32_t rank = code.GetRank() == kRankAce ? 0 : code.GetRank().index + 1;
  return suit * kRanksPerSuit + rank;
}

CardCode CardToCode(const Card& card) { return CardNumberToCode(card.GetValue()); }

CardCode CardToCodeThreesNinesWild(const Card& card) {
  const int32_t rank = card.GetRankIndex();
  if (card.GetValue() >= 0 && card.GetValue() < kDeckSize && (rank == kRankIndexThree || rank == kRankIndexNine)) {
    return kWildCard;
  }
  return CardToCode(card);
}

CardCode CardToCodeSpadeQueenWild(const Card& card) {
  return card.GetValue() == kQueenOfSpades ? kWildCard : CardToCode(card);
}

}  // namespace poker
