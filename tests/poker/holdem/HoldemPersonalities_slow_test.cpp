// Ten thousand computer-only hands of each hold'em game: every action is legal
// as the books stand (no check or bet facing a bet, no call with nothing to
// call, no raise past the cap), and the personalities fold, call and raise as
// differently as their parameters make them. The frequencies are printed.

#include <gtest/gtest.h>

#include <cstdio>

#include "poker/holdem/HoldemFamily.h"
#include "poker/holdem/HoldemHand.h"
#include "poker/holdem/HoldemStates.h"
#include "poker/players/PokerDecision.h"

namespace poker::test {
namespace {

struct Counts {
  std::array<int64_t, 3> byKind{};  // fold, check or call, bet or raise
  int64_t Total() const { return byKind[0] + byKind[1] + byKind[2]; }
  double Share(int kind) const { return Total() ? static_cast<double>(byKind[kind]) / Total() : 0.0; }
};

struct Watcher : PokerHandView {
  PokerGame* game = nullptr;
  std::array<Counts, 11> byPersonality{};
  int64_t illegal = 0;
  void OnAction(int32_t seat, int32_t action, const PotManager& pot) {
    const bool canCheck = pot.CanCheck() != 0;
    const bool legal = (action == kCheck || action == kBet) ? canCheck
                       : action == kCall                    ? !canCheck
                       : action == kRaise                   ? pot.CanRaise() != 0
                                                            : action == kFold;
    if (!legal) ++illegal;
    const int kind = action == kFold ? 0 : action == kCheck || action == kCall ? 1 : 2;
    ++byPersonality[game->GetPlayer(seat)->GetPersonality()].byKind[kind];
  }
};

Watcher* gWatcher = nullptr;
HandOutcome WatchedHand(PokerGame& game) {
  gWatcher->game = &game;
  HoldemHand hand;
  hand.SetSkipWaits(true);
  hand.Begin(game, *gWatcher);
  for (int32_t i = 0; i < 100000; ++i) {
    if (!hand.Step()) return {hand.GetHand().playersInHand >= 2, hand.HadShowdown()};
    // The action is chosen and not yet carried out: the books as they stand.
    if (hand.GetState() == holdemstate::kComputerRemark) {
      gWatcher->OnAction(game.GetCurrentSeat(), hand.GetHand().chosenAction, game.GetPotManager());
    }
  }
  return {};
}

void PlayTenThousandHands(int32_t type) {
  {
    Watcher watcher;
    gWatcher = &watcher;
    const SimulationRun run = RunComputerHands(type, 10000, 41, 10, WatchedHand);
    EXPECT_EQ(run.hands, 10000);
    EXPECT_TRUE(run.conserved);
    EXPECT_EQ(watcher.illegal, 0) << PokerGameName(type);
    std::printf("%s: personality  fold  check/call  bet/raise  (actions)\n", PokerGameName(type));
    double lowestFold = 1.0, highestFold = 0.0, lowestRaise = 1.0, highestRaise = 0.0;
    for (int p = 1; p <= 10; ++p) {
      const Counts& c = watcher.byPersonality[p];
      ASSERT_GT(c.Total(), 1000) << "personality " << p;
      std::printf("  %2d  %5.1f%%  %5.1f%%  %5.1f%%  (%lld)\n", p, 100 * c.Share(0), 100 * c.Share(1),
                  100 * c.Share(2), static_cast<long long>(c.Total()));
      lowestFold = std::min(lowestFold, c.Share(0));
      highestFold = std::max(highestFold, c.Share(0));
      lowestRaise = std::min(lowestRaise, c.Share(2));
      highestRaise = std::max(highestRaise, c.Share(2));
    }
    // The personalities are not one player: their folds and raises spread apart.
    EXPECT_GT(highestFold - lowestFold, 0.05) << PokerGameName(type);
    EXPECT_GT(highestRaise - lowestRaise, 0.03) << PokerGameName(type);
    if (type == kTexasHoldem) {
      // Personality 6 plays the fewest starting hands, personality 3 nearly all.
      EXPECT_GT(watcher.byPersonality[6].Share(0), watcher.byPersonality[3].Share(0));
    }
  }
  gWatcher = nullptr;
}

TEST(HoldemPersonalities, TenThousandHandsOfTexasHoldem) { PlayTenThousandHands(kTexasHoldem); }
TEST(HoldemPersonalities, TenThousandHandsOfOmaha) { PlayTenThousandHands(kOmahaHoldem); }
TEST(HoldemPersonalities, TenThousandHandsOfOmahaHiLo) { PlayTenThousandHands(kOmahaHiLo); }

}  // namespace
}  // namespace poker::test
