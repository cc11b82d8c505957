#pragma once
// Stud outcome counting: every combination of the unseen cards still to come is
// added to a hand once, evaluated and counted. The caller's mask and sets are
// never changed; every count starts from 0.

#include <cstdint>

#include "poker/eval/CardMask.h"
#include "poker/eval/CardSet.h"

namespace poker {

/// Seven-card stud: the hand plus up to two cards (to seven), counted by category:
/// [0] five of a kind, [1] straight flush, [2] four of a kind, [3] full house,
/// [4] flush, [5] straight, [6] three of a kind, [7] two pair, [8] pair, [9] other.
void CountSevenStudOutcomes(const CardSet& hand, CardMask unseen, int16_t counts[10]);
/// Five-card stud: the hand plus up to three cards (to five), counted alike.
void CountFiveStudOutcomes(const CardSet& hand, CardMask unseen, int16_t counts[10]);
/// The best high value one more unseen card makes; (High Card, 0) with none.
HandValue BestWithOneMoreCard(const CardSet& hand, CardMask unseen);
/// S with n cards to come (0, 1, 2 or 3; above three two) against the high value of
/// this hand: better, equal, worse.
void CountStudImprovements(const CardSet& hand, CardMask unseen, CardSet s, int16_t n,
                           int32_t& better, int32_t& equal, int32_t& worse);
/// The hand plus up to two cards (to seven) by the top card of its best low:
/// [0] .. [8] five-high .. king-high, [9] no five distinct low cards.
void CountLowOutcomes(const CardSet& hand, CardMask unseen, int16_t counts[10]);
/// CountLowOutcomes with every natural card not in the hand unseen.
void CountLowOutcomesUnseen(const CardSet& hand, int16_t counts[10]);
/// S with n cards to come against this hand's high and low values, as a grid:
/// counts[3 * low + high], each 0 better, 1 equal, 2 worse.
void CountFutureOutcomes(const CardSet& hand, CardMask unseen, CardSet s, int16_t n,
                         int32_t counts[9]);
/// As CountFutureOutcomes with the highest spade (a fully wild card held counting as
/// the queen of spades) instead of the low; better high with an equal spade counts
/// in counts[0].
void CountFutureOutcomesHighSpade(const CardSet& hand, CardMask unseen, CardSet s, int16_t n,
                                  int32_t counts[9]);
/// The same with holding the queen of spades instead of the highest spade.
void CountFutureOutcomesSpadeQueen(const CardSet& hand, CardMask unseen, CardSet s, int16_t n,
                                   int32_t counts[9]);
/// The same with the highest spade of the hole cards `hole` against the highest
/// spade among the added cards alone.
void CountFutureOutcomesHoleSpade(const CardSet& hand, CardMask unseen, CardSet hole, CardSet s,
                                  int16_t n, int32_t counts[9]);

}  // namespace poker
