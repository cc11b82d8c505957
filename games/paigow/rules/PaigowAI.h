#pragma once
// PaigowAI: the card sense of the pai gow table. It analyses a seven-card
// holding (sorted, ranks, suits, straights and flushes, one of 28 categories),
// values and compares five-card and two-card hands, tests the legality of a
// split, and sets a holding by the house way. One instance serves the house,
// the computer seats, the hint, the practice check, the tutorial and
// settlement; it allocates nothing.
//
// Ranks are 2..14 (the ace and the joker 14); rank 1 is an ace counted low and
// exists only in the rank table and in runs. Positions are 0..6 in analysis
// order (descending rank, the joker among the aces); -1 is no position.

#include <cstdint>

#include "games/paigow/rules/PaigowCards.h"

namespace paigow {

/// The value of a five-card or two-card hand; every byte signed, unset rank
/// bytes -1 (0xFF).
struct PaigowHandValue {
  int8_t category = 0;
  int8_t rank1 = -1;
  int8_t rank2 = -1;
  int8_t kickers[5] = {-1, -1, -1, -1, -1};
};

/// Five-card categories.
enum FiveCardCategory : int8_t {
  kHighCard = 1,
  kOnePair = 2,
  kTwoPair = 3,
  kThreeOfAKind = 4,
  kStraight = 5,
  kFlush = 6,
  kFullHouse = 7,
  kFourOfAKind = 8,
  kStraightFlush = 9,
  kFiveAces = 10,
};

/// Two-card categories.
enum TwoCardCategory : int8_t { kTwoCardHigh = 1, kTwoCardPair = 2 };

/// The 28 seven-card categories, each with its own house-way rule.
enum PaigowHandCategory : int32_t {
  kCatHighCard = 0,
  kCatOnePair = 1,
  kCatTwoPair = 2,
  kCatThreePairs = 3,
  kCatTrips = 4,
  kCatStraight = 5,
  kCatFlush = 6,
  kCatStraightPair = 7,
  kCatFlushPair = 8,
  kCatJokerStraightPair = 9,
  kCatJokerFlushPair = 10,
  kCatJokerStraightFlushPair = 11,
  kCatStraightAndFlush = 12,
  kCatStraightFlushAndPair = 13,
  kCatStraightTwoPair = 14,
  kCatFlushTwoPair = 15,
  kCatStraightFlushTwoPair = 16,
  kCatStraightOrFlushThreePairs = 17,
  kCatStraightOrFlushTrips = 18,
  kCatJokerStraightOrFlushFullHouse = 19,
  kCatFullHouse = 20,
  kCatFullHouseAndPair = 21,
  kCatTwoTrips = 22,
  kCatQuads = 23,
  kCatQuadsAndPair = 24,
  kCatQuadsAndTrips = 25,
  kCatFiveAces = 26,
  kCatQuadsStraightOrFlush = 27,
  kCategoryCount = 28,
};

inline constexpr int32_t kHandTypeCount = 73;

/// A run of consecutive ranks: ranks[i] = lowRank + i for i below length.
struct PaigowRun {
  int32_t ranks[7] = {};
  int32_t length = 0;
  int32_t lowRank = -1;
  int32_t jokerRank = 0;  // the rank the joker stands for in the run; 0 = none

  int32_t Top() const { return lowRank + length - 1; }
  /// Rank i of the run; 0 beyond its length.
  int32_t R(int32_t i) const { return i >= 0 && i < length ? ranks[i] : 0; }
};

/// One rank's entry of the rank table.
struct PaigowRankEntry {
  int32_t count = 0;
  int32_t suitPresent[5] = {};  // suits 0..3 and 4 for the joker
  int32_t positions[5] = {-1, -1, -1, -1, -1};
};

class PaigowAI {
 public:
  // ---- analysis -------------------------------------------------------------
  /// Resets every field, sorts the seven bytes into analysis order and records
  /// ranks, suits, flags, runs and set ranks. Everything else reads the result.
  void Analyse(const CardByte* cards);
  /// The category of the analysed cards.
  int32_t GetCategory();

  // ---- values, compares, legality ------------------------------------------
  /// Analyses `cards` (7 bytes), then values the five that remain when `low1`
  /// and `low2` are set aside. Kickers follow the order of `cards`.
  void FiveCardValue(const CardByte* cards, CardByte low1, CardByte low2, PaigowHandValue* out);
  static void TwoCardValue(CardByte a, CardByte b, PaigowHandValue* out);
  /// 1 when `a` is at least as good as `b`, else 0.
  static int32_t CompareTwoCard(const PaigowHandValue& a, const PaigowHandValue& b);
  int32_t CompareFiveCard(const PaigowHandValue& a, const PaigowHandValue& b) const;
  /// 1 when setting `low1`, `low2` as the two-card hand of `cards` is allowed.
  int32_t IsLegalSplit(const CardByte* cards, CardByte low1, CardByte low2);
  /// "A - 5 is second-highest Straight": only the five-card compare reads it.
  void SetSecondHighestWheel(int32_t on) { secondHighestWheel_ = on ? 1 : 0; }
  int32_t SecondHighestWheel() const { return secondHighestWheel_; }

  // ---- rank-table queries (rank 1 reads rank 14) ---------------------------
  int32_t RankCount(int32_t rank) const { return table_[Entry(rank)].count; }
  /// The rank is held and a card of `suit` (0..3, -1 the joker) is among it.
  bool HasCard(int32_t rank, int32_t suit) const;
  /// The j-th position (ascending) of the cards of `rank`; -1 when none.
  int32_t CardPosition(int32_t rank, int32_t j) const;

  // ---- shared split operations ---------------------------------------------
  enum class Which { kHighest, kLowest };
  void EmitPair(int32_t p1, int32_t p2, CardByte* out1, CardByte* out2) const;
  bool IsPaired(int32_t rank) const { return RankCount(rank) >= 2; }
  /// The k-th (1-based) card from position 0 whose rank is not paired; the
  /// outputs are left alone when there is none. Returns whether one was found.
  bool NthSingleton(int32_t k, int32_t* rank, int32_t* position) const;
  int32_t PairPosition(Which which, int32_t* p1, int32_t* p2) const;
  void HighestPair(int32_t* p1, int32_t* p2, int32_t* rank) const;
  void StraightSpareCards(int32_t* p1, int32_t* p2) const;
  void StraightSplit(int32_t* p1, int32_t* p2) const;
  void NonFlushCards(int32_t* p1, int32_t* p2) const;
  void FlushCards(int32_t* p1, int32_t* p2) const;
  void FlushSplit(int32_t* p1, int32_t* p2) const;
  bool PairKeepsStraight(int32_t rank, int32_t p1, int32_t p2, int32_t* q1, int32_t* q2) const;
  bool PairKeepsFlush(int32_t rank, int32_t p1, int32_t p2, int32_t* q1, int32_t* q2) const;
  void StraightOrPairSplit(int32_t* p1, int32_t* p2) const;
  void FlushOrPairSplit(int32_t* p1, int32_t* p2) const;

  // ---- the house way --------------------------------------------------------
  /// Sets `cards` (7 bytes, the hand's order) by the house way: the two-card
  /// hand's bytes, the higher rank first.
  void HouseWay(const CardByte* cards, CardByte* out1, CardByte* out2);
  /// The tutorial's hand type 0..72 of the split the house way keeps.
  int32_t HandType(const CardByte* cards);
  /// HouseWay and HandType in one: writes the two bytes, returns the type.
  int32_t SetHand(const CardByte* cards, CardByte* out1, CardByte* out2);
  /// 1 when the split with two-card hand (a1, a2) is at least as good as the
  /// one with (b1, b2), bytes of the analysed holding.
  int32_t IsBetterSplit(CardByte a1, CardByte a2, CardByte b1, CardByte b2);

  // ---- the analysis, for the rules and the tests ---------------------------
  const CardByte* Cards() const { return cards_; }
  CardByte CardAt(int32_t position) const { return cards_[position]; }
  int32_t RankAt(int32_t position) const { return CardRank(cards_[position]); }
  int32_t SuitAt(int32_t position) const { return CardSuit(cards_[position]); }
  bool IsJokerAt(int32_t position) const { return cards_[position] == kJoker; }
  /// Cards of `suit` (0..3), read through the stored order 0, 1, 3, 2.
  int32_t SuitCount(int32_t suit) const { return suitCounts_[kSuitSlot[suit]]; }
  /// The suit counts as stored: suits 0, 1, 3, 2.
  const int16_t* StoredSuitCounts() const { return suitCounts_; }
  const PaigowRankEntry& RankEntry(int32_t index) const { return table_[index]; }

  bool hasJoker = false, hasNaturalAce = false;
  bool naturalFlush = false, jokerFlush = false, flush = false;
  bool naturalStraight = false, jokerStraight = false, straight = false;
  bool naturalStraightFlush = false, jokerStraightFlush = false, straightFlush = false;
  int32_t quadsRank = 0, tripsRank = 0, secondTripsRank = 0;
  int32_t thirdPairRank = 0, secondPairRank = 0, pairRank = 0;
  int32_t flushSuit = -1, flushCount = 0;
  PaigowRun straightRun, alternativeRun, straightFlushRun;

 private:
  static constexpr int32_t kSuitSlot[4] = {0, 1, 3, 2};
  static int32_t Entry(int32_t rank) { return rank == kAceLowRank ? kAceRank : rank; }

  void Insert(CardByte card);
  /// The five-card value of the analysed holding less `low1` and `low2`, the
  /// kickers in the order of `cards` (the same seven bytes).
  void ValueOfRest(const CardByte* cards, CardByte low1, CardByte low2, PaigowHandValue* out) const;
  void FindNaturalStraight(const int32_t* counts);
  void FindJokerStraight(const int32_t* counts);
  void FindNaturalStraightFlush();
  void FindJokerStraightFlush();
  bool IsFlushCard(int32_t position) const { return !IsJokerAt(position) && SuitAt(position) == flushSuit; }
  bool OutsideLowFive(int32_t rank) const;

  // The per-category rules: the two positions of the two-card hand and the
  // variant (the hand type less the category's base).
  int32_t ApplyRule(int32_t* p1, int32_t* p2);
  int32_t TwoPairDecision(int32_t* p1, int32_t* p2);
  int32_t RuleTrips(int32_t* p1, int32_t* p2);
  int32_t RuleStraightPair(int32_t* p1, int32_t* p2);
  int32_t RuleFlushPair(int32_t* p1, int32_t* p2);
  int32_t RuleJokerStraightPair(int32_t* p1, int32_t* p2);
  int32_t RuleJokerFlushPair(int32_t* p1, int32_t* p2);
  int32_t RuleJokerStraightFlushPair(int32_t* p1, int32_t* p2);
  int32_t RuleStraightAndFlush(int32_t* p1, int32_t* p2);
  int32_t RuleStraightFlushAndPair(int32_t* p1, int32_t* p2);
  int32_t RuleStraightTwoPair(int32_t* p1, int32_t* p2);
  int32_t RuleFlushTwoPair(int32_t* p1, int32_t* p2);
  int32_t RuleStraightFlushTwoPair(int32_t* p1, int32_t* p2);
  int32_t RuleStraightOrFlushTrips(int32_t* p1, int32_t* p2);
  int32_t RuleJokerFullHouse(int32_t* p1, int32_t* p2);
  int32_t RuleFullHouse(int32_t* p1, int32_t* p2);
  int32_t RuleFullHouseAndPair(int32_t* p1, int32_t* p2);
  int32_t RuleQuads(int32_t* p1, int32_t* p2);
  int32_t RuleQuadsAndPair(int32_t* p1, int32_t* p2);
  int32_t RuleQuadsAndTrips(int32_t* p1, int32_t* p2);
  int32_t RuleQuadsStraightOrFlush(int32_t* p1, int32_t* p2);

  CardByte cards_[kHoldingSize] = {};
  PaigowRankEntry table_[15];
  int32_t inserted_ = 0;
  int32_t category_ = -1;
  int32_t secondHighestWheel_ = 0;
  int16_t suitCounts_[4] = {};
};

/// The first hand type of each category (the variant is added to it).
extern const int32_t kHandTypeBase[kCategoryCount];
/// The category a hand type belongs to, and its variant.
int32_t HandTypeCategory(int32_t type);

}  // namespace paigow
