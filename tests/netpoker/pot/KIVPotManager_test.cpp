// The networked table's pot manager: the house rules' examples of turns,
// raises, uncalled bets, ties and side pots, and thousands of random hands
// with all-ins in which every chip put in comes out again, each level of the
// pot to the best hand among those who reached it.

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <random>
#include <set>
#include <vector>

#include "netpoker/pot/KIVPotManager.h"

namespace {

using namespace netpoker;

KIVHandValue Value(int rank) { return KIVHandValue(poker::kHighCard, KIVHandRank(static_cast<uint8_t>(rank))); }

/// Shows the hands at the current level: value of each position from `values`.
void ShowLevel(KIVPotManager& pm, const std::vector<int>& values, std::vector<int16_t>* order = nullptr) {
  for (int16_t p = pm.NextShowdownSeat(); p >= 0; p = pm.NextShowdownSeat()) {
    if (order) order->push_back(p);
    pm.SetShownHand(p, Value(values[static_cast<size_t>(p)]));
  }
}

TEST(KIVPotManager, TurnsAndTheEndsOfARound) {
  KIVPotManager pm;
  pm.Init(3);
  pm.StartBettingRound(0, 3);
  // Everyone checks: the round ends when the action comes back.
  EXPECT_EQ(pm.Check(), 1);
  EXPECT_EQ(pm.Check(), 2);
  EXPECT_EQ(pm.Check(), kRoundComplete);

  // A bet that nobody calls: the pot goes whole to the bettor, nothing is handed back.
  pm.Init(3);
  pm.StartBettingRound(0, 3);
  EXPECT_EQ(pm.Bet(100), 1);
  EXPECT_EQ(pm.Fold(), 2);
  EXPECT_EQ(pm.Fold(), kUncontested);
  EXPECT_EQ(pm.GetReturnedBet(), 0);
  EXPECT_EQ(pm.GetPot(), 100);
  EXPECT_EQ(pm.FirstUnfoldedSeat(), 0);

  // A raise called all in for less by the last opponent: the raise's uncalled
  // part goes back to the raiser.
  pm.Init(2);
  pm.StartBettingRound(0, 3);
  EXPECT_EQ(pm.Bet(100), 1);
  EXPECT_EQ(pm.Raise(200), 0);
  EXPECT_EQ(pm.CallAllIn(150), kBettingOver);
  EXPECT_EQ(pm.GetReturnedBet(), 50);
  EXPECT_EQ(pm.GetReturnedBetSeat(), 1);
  EXPECT_EQ(pm.GetPot(), 500);
}

TEST(KIVPotManager, RaisesAreCappedExceptHeadsUp) {
  KIVPotManager pm;
  pm.Init(3);
  pm.StartBettingRound(0, 1);
  pm.Bet(10);
  EXPECT_EQ(pm.CanRaise(), 1u);
  pm.Raise(10);  // the one raise allowed
  EXPECT_EQ(pm.CanRaise(), 0u);
  EXPECT_EQ(pm.GetAmountToCall(), 20);

  pm.Init(2);
  pm.StartBettingRound(0, 1);
  pm.Bet(10);
  for (int i = 0; i < 6; ++i) {
    EXPECT_EQ(pm.CanRaise(), 1u) << "heads-up raise " << i;
    pm.Raise(10);
  }
  EXPECT_EQ(pm.CanCheck(), 0u);
  EXPECT_EQ(pm.FacesBet(), 1u);
}

TEST(KIVPotManager, BlindsAreCountedAsNoBetOfTheirOwn) {
  KIVPotManager pm;
  pm.Init(3);
  pm.StartBlinds(25, 1);
  EXPECT_EQ(pm.PostBlind(), 2);
  EXPECT_EQ(pm.PostBlind(), 0);
  EXPECT_EQ(pm.PostBlind(), kRoundComplete);
  EXPECT_EQ(pm.GetPot(), 75);
  pm.StartBettingRound(0, 3);
  EXPECT_EQ(pm.BlindBet(50, 1), 1);
  EXPECT_EQ(pm.GetHandRaises(0), 0);
  // Out-of-range positions answer nothing rather than read past the table.
  EXPECT_EQ(pm.GetHandRaises(7), 0);
  EXPECT_EQ(pm.GetWinnings(-1), 0);
  pm.SetFolded(9);
  EXPECT_EQ(pm.CountUnfolded(), 3);
}

TEST(KIVPotManager, ThreeTiedWinnersShareWithTheOddChipToTheLastRaiser) {
  KIVPotManager pm;
  pm.Init(4);
  pm.StartBlinds(10, 0);
  for (int i = 0; i < 4; ++i) pm.PostBlind();
  pm.StartBettingRound(0, 3);
  EXPECT_EQ(pm.Bet(20), 1);
  EXPECT_EQ(pm.Call(), 2);
  EXPECT_EQ(pm.Call(), 3);
  EXPECT_EQ(pm.Fold(), kRoundComplete);
  ASSERT_EQ(pm.GetPot(), 100);
  ASSERT_EQ(pm.StartShowdown(), 1u);
  std::vector<int16_t> order;
  ShowLevel(pm, {9, 9, 9, 0}, &order);
  EXPECT_EQ(order, (std::vector<int16_t>{0, 1, 2}));  // the bettor shows first
  EXPECT_EQ(pm.FindPotWinner(1), kTiedWinners);
  EXPECT_EQ(pm.GetWinnings(0), 34);
  EXPECT_EQ(pm.GetWinnings(1), 33);
  EXPECT_EQ(pm.GetWinnings(2), 33);
  EXPECT_EQ(pm.NextPaidSeat(), 0);
  EXPECT_EQ(pm.NextPaidSeat(), 1);
  EXPECT_EQ(pm.NextPaidSeat(), 2);
  EXPECT_EQ(pm.NextPaidSeat(), -1);
  EXPECT_EQ(pm.StartShowdown(), 0u);
  EXPECT_EQ(pm.GetUnawarded(), 0);
}

TEST(KIVPotManager, SidePotsLevelByLevel) {
  KIVPotManager pm;
  pm.Init(3);
  pm.StartBettingRound(0, 3);
  EXPECT_EQ(pm.BetAllIn(50), 1);  // A all in for 50
  EXPECT_EQ(pm.Raise(100), 2);    // B in for 150
  EXPECT_EQ(pm.Call(), kRoundComplete);
  ASSERT_EQ(pm.StartShowdown(), 1u);
  std::vector<int16_t> first;
  ShowLevel(pm, {14, 5, 9}, &first);
  EXPECT_EQ(first, (std::vector<int16_t>{1, 2}));  // only B and C contest the upper level
  EXPECT_EQ(pm.FindPotWinner(1), 2);
  EXPECT_EQ(pm.GetWinnings(2), 200);
  ASSERT_EQ(pm.StartShowdown(), 1u);
  std::vector<int16_t> second;
  ShowLevel(pm, {14, 5, 9}, &second);
  EXPECT_EQ(second, (std::vector<int16_t>{0}));  // A alone still has to show
  EXPECT_EQ(pm.FindPotWinner(1), 0);
  EXPECT_EQ(pm.GetWinnings(0), 150);
  EXPECT_EQ(pm.StartShowdown(), 0u);
  EXPECT_EQ(pm.GetPot(), 0);

  KIVPotManager empty;
  empty.Init(2);
  EXPECT_EQ(empty.StartShowdown(), 0u);
}

// --- random hands ---------------------------------------------------------------------

struct RandomHand {
  std::mt19937& random;
  int n;
  std::vector<int> bank, start, value;
  KIVPotManager pm;

  int Pick(int a, int b) { return std::uniform_int_distribution<int>(a, b)(random); }
  int32_t Total() const {
    int32_t t = 0;
    for (int b : bank) t += b;
    return t;
  }

  /// One action of the current position, what it puts in taken from its bank.
  int16_t Act() {
    const int16_t p = pm.GetCurrentPosition();
    const int32_t toCall = pm.GetAmountToCall();
    int& b = bank[static_cast<size_t>(p)];
    const int roll = Pick(0, 9);
    int paid = 0;
    int16_t r;
    if (toCall > 0 && roll < 2) {
      r = pm.Fold();
    } else if (toCall > 0 && (roll < 6 || !pm.CanRaise() || b <= toCall)) {
      paid = std::min(b, toCall);
      r = b > toCall ? pm.Call() : pm.CallAllIn(b);
    } else if (toCall == 0 && roll < 5) {
      r = pm.Check();
    } else if (toCall == 0) {
      const int a = Pick(1, 300);
      paid = std::min(a, b);
      r = a >= b ? pm.BetAllIn(b) : pm.Bet(a);
    } else {
      const int a = Pick(1, 300);
      paid = std::min(toCall + a, b);
      r = toCall + a >= b ? pm.RaiseAllIn(b - toCall) : pm.Raise(a);
    }
    b -= paid;
    return r;
  }

  /// The hand from the blinds to the last level; the banks get their winnings.
  void Play() {
    pm.Init(static_cast<int16_t>(n));
    const int blind = Pick(1, 20);
    pm.StartBlinds(blind, 0);
    int16_t r = 0;
    for (int posted = 0; posted < n && r >= 0; ++posted) {
      const int16_t p = pm.GetCurrentPosition();
      int& b = bank[static_cast<size_t>(p)];
      const int paid = std::min(b, blind);
      r = b > blind ? pm.PostBlind() : pm.PostBlindAllIn(b);
      b -= paid;
    }
    for (int round = 0; round < 3 && r == kRoundComplete && pm.CountActive() >= 2; ++round) {
      int16_t first = 0;
      while (pm.IsFolded(first) || pm.IsAllIn(first)) ++first;
      pm.StartBettingRound(first, static_cast<uint16_t>(Pick(0, 4)));
      do r = Act();
      while (r >= 0);
    }
    if (r == kBettingOver) bank[static_cast<size_t>(pm.GetReturnedBetSeat())] += pm.GetReturnedBet();
    if (r == kUncontested) {
      bank[static_cast<size_t>(pm.FirstUnfoldedSeat())] += pm.GetPot();
      return;
    }
    Showdown();
  }

  /// Every level paid; each payment checked against the side pots worked out
  /// from what each position put in.
  void Showdown() {
    std::vector<int32_t> put(static_cast<size_t>(n));
    for (int16_t p = 0; p < n; ++p) put[static_cast<size_t>(p)] = pm.GetBets(p);
    std::vector<int32_t> lowest(static_cast<size_t>(n)), highest(static_cast<size_t>(n));
    ExpectedShares(put, &lowest, &highest);
    std::vector<int32_t> got(static_cast<size_t>(n));
    int levels = 0;
    while (pm.StartShowdown()) {
      ASSERT_LT(++levels, 20) << "the showdown does not end";
      for (int16_t p = pm.NextShowdownSeat(); p >= 0; p = pm.NextShowdownSeat())
        pm.SetShownHand(p, Value(value[static_cast<size_t>(p)]));
      const int16_t w = pm.FindPotWinner(1);
      if (w >= 0) {
        got[static_cast<size_t>(w)] += pm.GetWinnings(w);
      } else {
        ASSERT_EQ(w, kTiedWinners);
        for (int16_t p = pm.NextPaidSeat(); p >= 0; p = pm.NextPaidSeat()) got[static_cast<size_t>(p)] += pm.GetWinnings(p);
      }
    }
    for (int p = 0; p < n; ++p) {
      EXPECT_GE(got[static_cast<size_t>(p)], lowest[static_cast<size_t>(p)]) << "position " << p;
      EXPECT_LE(got[static_cast<size_t>(p)], highest[static_cast<size_t>(p)]) << "position " << p;
      bank[static_cast<size_t>(p)] += got[static_cast<size_t>(p)];
    }
    EXPECT_EQ(pm.GetUnawarded(), 0);
  }

  /// Side pots the plain way: each level of what the unfolded positions put
  /// in, sliced from everybody, to the best value among those who reached it;
  /// a tie shares evenly, the odd chips to one of the tied.
  void ExpectedShares(const std::vector<int32_t>& put, std::vector<int32_t>* lowest, std::vector<int32_t>* highest) {
    std::set<int32_t> levels;
    for (int p = 0; p < n; ++p) {
      if (!pm.IsFolded(static_cast<int16_t>(p)) && put[static_cast<size_t>(p)] > 0) levels.insert(put[static_cast<size_t>(p)]);
    }
    int32_t below = 0;
    for (int32_t level : levels) {
      int32_t slice = 0;
      for (int p = 0; p < n; ++p)
        slice += std::min(put[static_cast<size_t>(p)], level) - std::min(put[static_cast<size_t>(p)], below);
      // The top level also takes what folded positions put in above it.
      if (level == *levels.rbegin()) {
        for (int p = 0; p < n; ++p) slice += std::max(put[static_cast<size_t>(p)] - level, 0);
      }
      int best = -1;
      std::vector<int> holders;
      for (int p = 0; p < n; ++p) {
        if (pm.IsFolded(static_cast<int16_t>(p)) || put[static_cast<size_t>(p)] < level) continue;
        const int v = value[static_cast<size_t>(p)];
        if (v > best) best = v, holders.clear();
        if (v == best) holders.push_back(p);
      }
      const int32_t share = slice / static_cast<int32_t>(holders.size());
      const int32_t rest = slice % static_cast<int32_t>(holders.size());
      for (int h : holders) {
        (*lowest)[static_cast<size_t>(h)] += share;
        (*highest)[static_cast<size_t>(h)] += share + rest;
      }
      below = level;
    }
  }
};

TEST(KIVPotManager, EveryChipOfThousandsOfRandomHandsComesOutAgain) {
  std::mt19937 random(59);
  for (int hand = 0; hand < 20000; ++hand) {
    RandomHand h{random, 0, {}, {}, {}, {}};
    h.n = h.Pick(2, 8);
    for (int p = 0; p < h.n; ++p) {
      // Small banks make all-ins and side pots common.
      h.bank.push_back(h.Pick(0, 3) == 0 ? h.Pick(1, 40) : h.Pick(41, 1200));
      h.value.push_back(h.Pick(2, 7));  // few values, so ties happen too
    }
    h.start = h.bank;
    const int32_t before = h.Total();
    h.Play();
    ASSERT_EQ(h.Total(), before) << "hand " << hand << " of " << h.n << " positions";
    for (int p = 0; p < h.n; ++p) ASSERT_GE(h.bank[static_cast<size_t>(p)], 0) << "hand " << hand;
    if (HasFailure()) break;
  }
}

}  // namespace
