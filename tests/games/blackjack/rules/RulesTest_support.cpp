/*
 * Builds test hands from plain ranks: MakeHand fills a new hand through AddRanks, which makes each
 * card with MakeCard and numbers it by ListCount.
 */
#include "RulesTest_support.h"

namespace bjtest {

bj::Card MakeCard(int rank, int suit) {
  bj::Card card;
  card.rank = static_cast<int8_t>(rank);
  card.suit = static_cast<int8_t>(suit);
  return card;
}

void AddRanks(bj::Hand& hand, std::initializer_list<int> ranks) {
  for (int rank : ranks) hand.AddCard(hand.ListCount(), MakeCard(rank));
}

bj::Hand MakeHand(std::initializer_list<int> ranks, int seat) {
  bj::Hand hand(seat);
  AddRanks(hand, ranks);
  return hand;
}

}  // namespace bjtest
