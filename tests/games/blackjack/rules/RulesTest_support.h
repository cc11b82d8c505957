#pragma once
// Helpers of the blackjack rules tests: hands made from ranks.

#include <initializer_list>

#include "games/blackjack/rules/BjCard.h"
#include "games/blackjack/rules/BjHand.h"

namespace bjtest {

/// Ranks as the tests write them: 'A' is the ace, 'T' any ten-value card.
constexpr int kA = bj::kAce;
constexpr int kT = 10;

/// A card of a rank (2..14) in suit 0.
bj::Card MakeCard(int rank, int suit = 0);
/// A hand holding the ranks in order, with made-up card ids.
bj::Hand MakeHand(std::initializer_list<int> ranks, int seat = 0);
/// Adds the ranks to a hand's current sub-hand.
void AddRanks(bj::Hand& hand, std::initializer_list<int> ranks);

}  // namespace bjtest
