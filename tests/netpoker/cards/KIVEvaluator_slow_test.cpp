// The table's evaluator on every five-card hand and on a million random
// seven-card hands, high and lowball: it gives the same value as the offline
// table's evaluation steps and as the step-by-step rules, so both order every
// pair of hands alike.

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <random>

#include "netpoker/cards/KIVCards.h"
#include "tests/netpoker/cards/ReferenceEvaluator_support.h"

namespace {

using namespace netpoker;

std::array<KIVCardValue, 52> Deck() {
  std::array<KIVCardValue, 52> deck;
  for (int i = 0; i < 52; ++i)
    deck[static_cast<size_t>(i)] = KIVCardValue(KIVCardRank(static_cast<uint8_t>(i % 13)),
                                                KIVCardSuit(static_cast<uint8_t>((i / 13 + 1) * 0x10)));
  return deck;
}

/// The table's value of the cards under both rule sets against the offline
/// steps and the written rules; the number of disagreements.
int Check(const KIVCardValue* cards, int n) {
  KIVCardSet set;
  for (int i = 0; i < n; ++i) set.Add(cards[i]);
  int wrong = 0;
  for (bool low : {false, true}) {
    const KIVHandValue table = low ? set.EvaluateLowball() : set.EvaluateHigh();
    const KIVHandValue steps = poker::detail::EvaluateBySteps(cards, n, low ? kKIVLowballRules : kKIVHighRules);
    const KIVHandValue rules = netpoker_test::ReferenceEvaluate(cards, n, !low, !low, true, !low);
    if (table != steps || table != rules) {
      if (++wrong <= 3) {
        ADD_FAILURE() << (low ? "lowball" : "high") << " of " << n << " cards: table " << table.Packed() << ", steps "
                      << steps.Packed() << ", rules " << rules.Packed();
      }
    }
  }
  return wrong;
}

TEST(KIVEvaluator, EveryFiveCardHandAsTheOfflineEvaluatorAndTheRules) {
  const auto deck = Deck();
  int64_t hands = 0, wrong = 0;
  std::array<KIVCardValue, 5> h;
  for (int a = 0; a < 52; ++a)
    for (int b = a + 1; b < 52; ++b)
      for (int c = b + 1; c < 52; ++c)
        for (int d = c + 1; d < 52; ++d)
          for (int e = d + 1; e < 52; ++e) {
            h = {deck[a], deck[b], deck[c], deck[d], deck[e]};
            wrong += Check(h.data(), 5);
            ++hands;
          }
  EXPECT_EQ(hands, 2598960);
  EXPECT_EQ(wrong, 0);
}

TEST(KIVEvaluator, AMillionRandomSevenCardHands) {
  auto deck = Deck();
  std::mt19937 random(20260228);
  int64_t wrong = 0;
  for (int hand = 0; hand < 1000000; ++hand) {
    // A partial Fisher-Yates draws seven different cards.
    for (int i = 0; i < 7; ++i) {
      std::uniform_int_distribution<int> pick(i, 51);
      std::swap(deck[static_cast<size_t>(i)], deck[static_cast<size_t>(pick(random))]);
    }
    wrong += Check(deck.data(), 7);
  }
  EXPECT_EQ(wrong, 0);
}

}  // namespace
