#pragma once
// The networked table's card model, hand values and card sets. The card byte
// (rank index in the low nibble, suit code in the high nibble, 255 no card),
// the hand value (category and top rank in one byte, four kickers in a 16-bit
// word) and the evaluator's ordering are the same as the offline table's, so
// these names are the offline evaluation library's types under the table's own
// names, with the few operations the networked table adds.

#include <cstdint>

#include "poker/analysis/HighDrawClasses.h"
#include "poker/eval/CardCode.h"
#include "poker/eval/CardCombination.h"
#include "poker/eval/CardSet.h"
#include "poker/eval/HandEvaluator.h"
#include "poker/eval/HandValue.h"

namespace netpoker {

using KIVCardRank = poker::CardRank;
using KIVCardSuit = poker::CardSuit;
using KIVHandRank = poker::HandRank;
using KIVHandCategory = poker::HandCategory;
using KIVHandValue = poker::HandValue;
using KIVCardCombination = poker::CardCombination;
/// A card as a value: the byte alone, without a picture.
using KIVCardValue = poker::CardCode;

// --- the card byte ----------------------------------------------------------------
inline constexpr uint8_t kNoCardValue = poker::CardCode::kNoCard;
inline constexpr uint8_t kRankMask = 0x0F;
inline constexpr uint8_t kSuitMask = 0xF0;

inline constexpr KIVCardRank kKIVDeuce = poker::kRankDeuce;
inline constexpr KIVCardRank kKIVThree = poker::kRankThree;
inline constexpr KIVCardRank kKIVNine = poker::kRankNine;
inline constexpr KIVCardRank kKIVQueen = poker::kRankQueen;
inline constexpr KIVCardRank kKIVAce = poker::kRankAce;
inline constexpr KIVCardRank kKIVWildRank = poker::kRankWild;
inline constexpr KIVCardSuit kKIVFirstSuit = poker::kSuitClubs;    // 0x10
inline constexpr KIVCardSuit kKIVSpades = poker::kSuitSpades;      // 0x40
inline constexpr KIVCardSuit kKIVWildSuit = poker::kSuitWild;      // 0x60
inline constexpr int32_t kKIVRanksPerSuit = 13;
inline constexpr int32_t kKIVSuitCount = 4;
inline constexpr int32_t kKIVSuitStep = 0x10;

/// The card of a byte that the table's deck holds (ranks deuce..ace, suits
/// 0x10..0x40); every byte a server message carries is checked with it.
inline constexpr bool IsDeckCardValue(uint8_t value) {
  return (value & kRankMask) <= kKIVAce.index && value >= kKIVFirstSuit.value && value < 0x50;
}

// --- hand categories and the two evaluations of the table ---------------------------
inline constexpr KIVHandCategory kKIVHighCard = poker::kHighCard;
inline constexpr KIVHandCategory kKIVPair = poker::kPair;
inline constexpr KIVHandCategory kKIVStraightFlush = poker::kStraightFlush;
inline constexpr uint8_t kKIVRoyalFlushByte = poker::kRoyalFlushByte;

/// High hands (draw showdowns, captions, decisions) and ace-to-five lowball.
inline constexpr poker::HandRules kKIVHighRules{1, 1, 1, 1, 0, 0, 0};
inline constexpr poker::HandRules kKIVLowballRules{0, 0, 1, 0, 0, 0, 0};

/// The bag of card values a hand is evaluated from.
class KIVCardSet : public poker::CardSet {
 public:
  using poker::CardSet::CardSet;
  /// The value of the set under the seven rule flags of the table's evaluator.
  KIVHandValue EvaluateHand(int high, int aceHigh, int aceLow, int straightsAndFlushes, int fourFlush, int tiger,
                            int dog) const {
    return poker::EvaluateCards(Cards(), GetCount(), poker::HandRules(high, aceHigh, aceLow, straightsAndFlushes,
                                                                      fourFlush, tiger, dog));
  }
  KIVHandValue EvaluateHigh() const { return poker::EvaluateCards(Cards(), GetCount(), kKIVHighRules); }
  /// The five-card draw classes and discards of the computer players: the
  /// offline draw players' classes, which follow the same rules.
  int16_t DrawPatClass() const { return poker::DrawPatClass(*this); }
  int16_t DrawDrawingClass() const { return poker::DrawDrawingClass(*this); }
  void ChooseHighDiscards(int16_t drawClass, int32_t flags[5], int16_t drawOverride) const {
    poker::ChooseHighDiscards(*this, drawClass, flags, drawOverride);
  }
  KIVHandValue EvaluateLowball() const { return poker::EvaluateCards(Cards(), GetCount(), kKIVLowballRules); }
};

// --- card codes --------------------------------------------------------------------
/// The value copy of a card.
inline constexpr KIVCardValue KIVCardToCode(KIVCardValue card) { return KIVCardValue(card.GetRank(), card.GetSuit()); }
/// Threes and nines become the wild card (rank 14, suit 0x60).
KIVCardValue KIVCardToCodeThreesNinesWild(KIVCardValue card);
/// The queen of spades becomes the wild card.
KIVCardValue KIVCardToCodeSpadeQueenWild(KIVCardValue card);

// --- texts of hand values ---------------------------------------------------------------
/// The letter of a hand rank: 'x' none, '2'..'9', 'T', 'J', 'Q', 'K', 'A' (1 and 14), '?'.
char KIVRankLetter(KIVHandRank rank);
/// The name of a category ("High Card" .. "5 of a Kind"); null for a code that is none.
const char* KIVHandCategoryName(KIVHandCategory category);
/// The caption of a value: a high-card hand as its five rank letters ("A-7-5-3-2";
/// with `aceLast` a leading ace moves to the end, "7-5-3-2-A"), any other by its name.
/// Empty for a value whose category has no name.
void KIVHandValueCaption(KIVHandValue value, bool aceLast, char* out, int32_t size);

}  // namespace netpoker
