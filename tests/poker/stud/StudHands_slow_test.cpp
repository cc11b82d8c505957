// Computer-only stud hands by the thousand: no card is dealt twice in a hand,
// every action is legal as the books stand, the money adds up after every
// hand, and the personalities fold, call and raise as differently as their
// parameters make them. The frequencies are printed.

#include <gtest/gtest.h>

#include <cstdio>
#include <set>

#include "poker/game/PokerSimulation.h"
#include "poker/stud/StudHand.h"
#include "poker/stud/StudStates.h"

namespace poker::test {
namespace {

struct Counts {
  std::array<int64_t, 3> byKind{};  // fold, check or call, bet or raise
  int64_t Total() const { return byKind[0] + byKind[1] + byKind[2]; }
  double Share(int kind) const { return Total() ? static_cast<double>(byKind[kind]) / Total() : 0.0; }
};

struct Watch : PokerHandView {
  std::set<int32_t> handCards;
  int64_t dealtTwice = 0;
  int64_t cards = 0;
  int64_t illegal = 0;
  std::array<Counts, 11> byPersonality{};
  void OnCardDealt(const PokerPlayer&, const Card& card, bool, int32_t) override {
    ++cards;
    if (!handCards.insert(card.GetValue()).second) ++dealtTwice;
  }
};

Watch* gWatch = nullptr;

HandOutcome WatchedHand(PokerGame& game) {
  Watch& w = *gWatch;
  w.handCards.clear();
  game.SetView(&w);
  StudHand hand;
  hand.SetSkipWaits(true);
  hand.Begin(game, w);
  for (int32_t i = 0; i < 100000; ++i) {
    if (!hand.Step()) {
      game.SetView(nullptr);
      return {hand.GetHand().playersDealt >= 2, hand.HadShowdown()};
    }
    if (hand.GetState() != studstate::kComputerRemark) continue;
    // The action is chosen and not yet carried out: the books as they stand.
    const PotManager& pot = game.GetPotManager();
    const int32_t action = hand.GetHand().action;
    const bool canCheck = pot.CanCheck() != 0;
    const bool legal = action == kCheck || action == kBet ? canCheck
                       : action == kCall                  ? !canCheck
                       : action == kRaise                 ? pot.CanRaise() != 0
                                                          : action == kFold;
    if (!legal) ++w.illegal;
    const int kind = action == kFold ? 0 : action == kCheck || action == kCall ? 1 : 2;
    ++w.byPersonality[game.GetCurrentPlayer()->GetPersonality()].byKind[kind];
  }
  game.SetView(nullptr);
  return {};
}

void PlayHands(int32_t type, int64_t hands) {
  Watch watch;
  gWatch = &watch;
  const SimulationRun run = RunComputerHands(type, hands, 43, 10, WatchedHand);
  EXPECT_EQ(run.hands, hands);
  EXPECT_TRUE(run.conserved) << "leaked at hand " << run.firstLeak;
  EXPECT_EQ(watch.dealtTwice, 0) << PokerGameName(type);
  EXPECT_EQ(watch.illegal, 0) << PokerGameName(type);
  EXPECT_GT(watch.cards, hands * 10);
  std::printf("%s, %lld hands, %lld showdowns: personality  fold  check/call  bet/raise  (actions)\n",
              PokerGameName(type), static_cast<long long>(run.hands), static_cast<long long>(run.showdowns));
  double lowestFold = 1.0, highestFold = 0.0;
  for (int p = 1; p <= 10; ++p) {
    const Counts& c = watch.byPersonality[p];
    ASSERT_GT(c.Total(), 500) << "personality " << p;
    std::printf("  %2d  %5.3f  %5.3f  %5.3f  (%lld)\n", p, c.Share(0), c.Share(1), c.Share(2),
                static_cast<long long>(c.Total()));
    lowestFold = std::min(lowestFold, c.Share(0));
    highestFold = std::max(highestFold, c.Share(0));
  }
  // The personalities differ: not one mix for all.
  EXPECT_GT(highestFold - lowestFold, 0.01) << PokerGameName(type);
}

TEST(StudHands, TenThousandHandsOfSevenCardStudDealNoCardTwice) { PlayHands(kSevenStud, 10000); }

TEST(StudHands, TwoThousandHandsOfHiLoDealNoCardTwice) { PlayHands(kSevenStudHiLo, 2000); }

}  // namespace
}  // namespace poker::test
