#pragma once
// The strategy advisor: which action basic strategy recommends for a player's
// current sub-hand against the dealer's up-card, under the table's rules and
// the player's means. One chart of strategy codes serves every rule set; the
// rules act through the row the hand is classified into and a few exceptions
// for doubling, splitting and surrender.

#include <cstdint>
#include <cstring>

namespace bj {

/// Entries of the strategy chart: hit; stand; double down, else hit (soft 18:
/// else stand); split; surrender, else hit.
enum StrategyCode : int8_t {
  kHit = 1,
  kStand = 2,
  kDouble = 3,
  kSplit = 4,
  kSurrender = 5,
};

inline constexpr int32_t kStrategyRows = 31;
inline constexpr int32_t kStrategyColumns = 10;  // dealer up-card 2..10, ace

/// Rows of the chart with a meaning of their own.
inline constexpr int32_t kRowStand = 0;
inline constexpr int32_t kRowHardLow = 1;    // hard 4 to 7
inline constexpr int32_t kRowFiveThree = 2;
inline constexpr int32_t kRowSixTwo = 3;
inline constexpr int32_t kRowSoft13 = 13;    // also ace-ace that cannot be split
inline constexpr int32_t kRowSoft18 = 18;
inline constexpr int32_t kRowPairOffset = 19;  // a pair of value v: row 19 + v
inline constexpr int32_t kRowPairAces = 30;

/// The chart: one row per hand class, one column per up-card.
extern const StrategyCode kBasicStrategyTable[kStrategyRows][kStrategyColumns];

class BjAI {
 public:
  static constexpr int32_t kCardBytes = 21;

  BjAI() = default;

  /// Loads the question: the dealer's cards, the player's current sub-hand (card
  /// bytes, 0xFF after the last), the player's whole-hand card count and its
  /// number of sub-hands.
  void LoadHand(const uint8_t* dealerCards, int32_t dealerHandCards, const uint8_t* playerCards,
                int32_t playerHandCards, bool isDealer, int32_t subHands);
  /// LoadHand for a player's sub-hand the caller has already counted and
  /// totalled (the table's hands keep both): its first `playerCount` bytes (at
  /// most kCardBytes) are the cards, `playerHard` their total with every ace
  /// as 1 and `playerAce` whether one is an ace. The advisor then answers as
  /// after LoadHand with the same cards.
  void LoadCountedHand(const uint8_t* dealerCards, int32_t dealerHandCards, const uint8_t* playerCards,
                       int32_t playerCount, int32_t playerHard, bool playerAce, int32_t playerHandCards,
                       bool isDealer, int32_t subHands) {
    CopyQuestion(dealerCards, dealerHandCards, playerCards, playerHandCards, isDealer, subHands);
    playerCount_ = playerCount;
    playerHard_ = playerHard;
    playerAce_ = playerAce;
  }
  void SetRuleOptions(bool resplitAces, int32_t splits, bool doubleAfterSplit, bool surrender) {
    resplitAces_ = resplitAces;
    splits_ = splits;
    doubleAfterSplit_ = doubleAfterSplit;
    surrender_ = surrender;
  }
  void SetPlayerOptions(bool canCover, bool isHuman, bool ruleAllowsDouble) {
    canCover_ = canCover;
    isHuman_ = isHuman;
    ruleAllowsDouble_ = ruleAllowsDouble;
  }

  /// The recommended action: 0 stand, 1 hit, 2 double down, 3 split, 4 surrender.
  /// `latch` is the player's split-aces latch; a computer player told to split
  /// aces sets it and is told to stand for the rest of the deal.
  int32_t Decide(int32_t* latch);

  /// Low nibble 0 (ace) 11; deuce to nine their value; ten to king 10.
  static int32_t CardValue(uint8_t cardByte);
  int32_t SoftTotal() const;
  int32_t HardTotal() const;
  bool IsBlackjack() const;
  /// The dealer's up-card (second card) as a chart column: deuce 0 .. ace 9.
  int32_t UpCardColumn() const;
  /// The chart row of the player's hand (may set the latch, see Decide).
  int32_t GetRow();
  int32_t PlayerCardCount() const { return playerCount_; }

 private:
  /// What both loads copy: the cards, the hands' card counts and sub-hands.
  void CopyQuestion(const uint8_t* dealerCards, int32_t dealerHandCards, const uint8_t* playerCards,
                    int32_t playerHandCards, bool isDealer, int32_t subHands) {
    std::memcpy(dealerCards_, dealerCards, kCardBytes);
    std::memcpy(playerCards_, playerCards, kCardBytes);
    dealerHandCards_ = dealerHandCards;
    handCards_ = playerHandCards;
    isDealer_ = isDealer;
    subHands_ = subHands;
  }

  uint8_t playerCards_[kCardBytes] = {};
  uint8_t dealerCards_[kCardBytes] = {};
  int32_t playerCount_ = 0;
  int32_t playerHard_ = 0;   // the player's cards with aces as 1, made by LoadHand
  bool playerAce_ = false;   // the player's cards hold an ace
  int32_t handCards_ = 0;
  int32_t subHands_ = 0;
  int32_t dealerHandCards_ = 0;
  bool isDealer_ = false;
  bool resplitAces_ = false;
  int32_t splits_ = 0;
  bool doubleAfterSplit_ = false;
  bool surrender_ = false;
  bool canCover_ = false;
  bool isHuman_ = false;
  bool ruleAllowsDouble_ = false;
  int32_t* latch_ = nullptr;
};

}  // namespace bj
