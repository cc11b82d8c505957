/*
 * Picks a basic-strategy action for one hand. LoadHand totals the cards, GetRow turns the totals
 * and split state into a table row, UpCardColumn gives the column, and Decide replaces an entry
 * the hand may not use with a hit or stand. LoadHand must run before Decide, and the caller's
 * latch carries the split-aces mark from one call to the next.
 */
#include "games/blackjack/rules/BjAI.h"

#include <array>

#include "games/blackjack/rules/BjCard.h"
#include "games/blackjack/rules/BjRules.h"

namespace bj {

namespace {
constexpr int32_t kBlackjackTotal = 21;
constexpr int32_t kAceValue = 11;
constexpr int32_t kTenValue = 10;
constexpr int32_t kLowestColumnValue = 2;
constexpr int32_t kAceBonus = kAceValue - 1;

/// CardValue by the byte's low nibble.
constexpr std::array<int8_t, 16> MakeCardValues() {
  std::array<int8_t, 16> values{};
  for (int32_t low = 0; low < 16; ++low) {
    // Low nibble 0 is an ace, 1 to 8 give 2 to 9, and 9 upwards all count ten.
    values[low] = static_cast<int8_t>(low == 0 ? kAceValue : (low + 1 < kTenValue ? low + 1 : kTenValue));
  }
  return values;
}
constexpr std::array<int8_t, 16> kCardValues = MakeCardValues();
}  // namespace

void BjAI::LoadHand(const uint8_t* dealerCards, int32_t dealerHandCards, const uint8_t* playerCards,
                    int32_t playerHandCards, bool isDealer, int32_t subHands) {
  CopyQuestion(dealerCards, dealerHandCards, playerCards, playerHandCards, isDealer, subHands);
  playerCount_ = 0;
  playerHard_ = 0;
  playerAce_ = false;
  while (playerCount_ < kCardBytes && playerCards_[playerCount_] != kNoCardByte) {
    const int32_t v = CardValue(playerCards_[playerCount_++]);
    // Aces enter the hard total as 1; SoftTotal adds the other 10 once, however many aces there
    // are.
    playerHard_ += v == kAceValue ? 1 : v;
    playerAce_ = playerAce_ || v == kAceValue;
  }
}

int32_t BjAI::CardValue(uint8_t cardByte) { return kCardValues[cardByte & 0x0F]; }

int32_t BjAI::HardTotal() const { return playerHard_; }

// The first ace counts 11, every other card as in the hard total.
int32_t BjAI::SoftTotal() const { return playerHard_ + (playerAce_ ? kAceBonus : 0); }

bool BjAI::IsBlackjack() const {
  return handCards_ == 2 && playerCount_ >= 2 &&
         CardValue(playerCards_[0]) + CardValue(playerCards_[1]) == kBlackjackTotal;
}

int32_t BjAI::UpCardColumn() const {
  // The up card is the dealer's second byte; a 2 gives column 0 and an ace column 9.
  const int32_t column = CardValue(dealerCards_[1]) - kLowestColumnValue;
  return column < 0 ? 0 : (column >= kStrategyColumns ? kStrategyColumns - 1 : column);
}

int32_t BjAI::GetRow() {
  const int32_t n = playerCount_;
  const int32_t s = SoftTotal();
  const int32_t h = HardTotal();
  const bool latched = latch_ != nullptr && *latch_ != 0;
  // 1. A pair that may still be split.
  if (n == 2 && CardValue(playerCards_[0]) == CardValue(playerCards_[1]) && subHands_ < splits_ + 1) {
    if (CardValue(playerCards_[0]) == kAceValue) {
      if (canCover_ && (resplitAces_ || subHands_ <= 1)) {
        // Marks the split for this player's later hands: once latched, a hand that can't split
        // aces again gets the stand row.
        if (!isHuman_ && latch_ != nullptr) *latch_ = 1;
        return kRowPairAces;
      }
      return latched ? kRowStand : kRowSoft13;
    }
    // A pair of eights totals 16 and lands 8 rows past the offset. Aces must be handled earlier,
    // as their soft 12 would land on the row for sixes.
    if (canCover_) return kRowPairOffset + s / 2;
  }
  if (latched) return kRowStand;                               // 2.
  if (s == kBlackjackTotal || h == kBlackjackTotal) return kRowStand;  // 3.
  // Soft totals serve directly as row numbers; two aces that can't be split make the only soft 12
  // and share the row of soft 13.
  if (s < kBlackjackTotal && s != h) return s == 12 ? kRowSoft13 : s;  // 4. soft hands
  if (s < 8) return kRowHardLow;                              // 5.
  if (n == 2) {                                               // 6.
    const int32_t a = CardValue(playerCards_[0]);
    const int32_t b = CardValue(playerCards_[1]);
    if ((a == 5 && b == 3) || (a == 3 && b == 5)) return kRowFiveThree;
    if ((a == 6 && b == 2) || (a == 2 && b == 6)) return kRowSixTwo;
  }
  if (s < 17) return s - 4;                                   // 7.
  if (s < 22) return kRowStand;                               // 8.
  if (h < 8) return kRowHardLow;                              // 9.
  // Here the soft total is over 21, so the hard one decides: ace, 5 and 9 make 25 or 15, and 15
  // uses row 11.
  return h < 17 ? h - 4 : kRowStand;
}

int32_t BjAI::Decide(int32_t* latch) {
  latch_ = latch;
  if (IsBlackjack()) return kActionStand;
  const int32_t row = GetRow();
  switch (kBasicStrategyTable[row][UpCardColumn()]) {
    case kHit:
      return kActionHit;
    case kStand:
      return kActionStand;
    case kDouble: {
      const bool splitBlocks = subHands_ > 1 && !doubleAfterSplit_;
      if (playerCount_ > 2 || splitBlocks || !canCover_ || !ruleAllowsDouble_) {
        // When doubling is barred, soft 18 is good enough to stand on; other rows take a card.
        return row == kRowSoft18 ? kActionStand : kActionHit;
      }
      return kActionDouble;
    }
    case kSplit:
      return kActionSplit;
    case kSurrender:
      if (playerCount_ > 2 || subHands_ > 1) return kActionHit;
      return surrender_ ? kActionSurrender : kActionHit;
  }
  return kActionHit;
}

}  // namespace bj
