// Thousands of random legal home-game states per decision: every answer is an
// action the seat may take, bets come sized, and every rating stays in range.
// The AddressSanitizer build runs these too (no read outside a table).

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <random>
#include <string>
#include <vector>

#include "tests/poker/players/HomeGameTest_support.h"

namespace poker {
namespace {

using test::HomeGameFixture;

constexpr int kStates = 3000;

struct Sweep {
  std::mt19937 rng;
  explicit Sweep(uint32_t seed) : rng(seed) {}
  int Pick(int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng); }

  // A hand of n players at the round: cards dealt from a shuffled deck, the
  // opponents' statistics, the earlier rounds bet out and the current round
  // partly played; false when the betting left one player.
  bool Build(HomeGameFixture& f, OpponentBlock block, int32_t n, int32_t round, int32_t boardCards) {
    f.Seat(n, static_cast<int16_t>(Pick(1, 10)), static_cast<int16_t>(Pick(0, 3)));
    f.context.tournament = Pick(0, 3) == 0;
    std::vector<int> deck(52);
    for (int c = 0; c < 52; ++c) deck[c] = c;
    std::shuffle(deck.begin(), deck.end(), rng);
    auto text = [&deck](int from, int count) {
      std::string s;
      for (int c = from; c < from + count; ++c) s += std::string(1, "23456789TJQKA"[deck[c] % 13]) + "shdc"[deck[c] / 13] + " ";
      return s;
    };
    for (int32_t s = 0; s < n; ++s) f.Give(f.players[s], text(4 * s, 4));
    f.Give(f.board, text(4 * n, boardCards));
    f.table.splitTurn = static_cast<int16_t>(Pick(1, 4));
    f.table.splitCardSuit = kNaturalSuits[Pick(0, 3)];
    f.table.splitCardHigh = Pick(0, 1);
    for (int32_t s = 0; s < n; ++s)
      for (int32_t o = 0; o < n; ++o) {
        const int deals = Pick(0, 60);
        for (int i = 0; i < deals; ++i) f.players[s].RecordDeal(block, static_cast<int16_t>(o), static_cast<int16_t>(n));
        const int wins = Pick(0, deals);
        for (int i = 0; i < wins; ++i)
          f.players[s].RecordUncontestedWin(block, static_cast<int16_t>(o), static_cast<int16_t>(n));
      }
    for (int32_t r = 0; r <= round; ++r) {
      if (r > 0) f.pot.StartBettingRound(f.pot.FirstUnfoldedSeat(), 3);
      const int steps = r < round ? 100 : Pick(0, 2 * n);
      for (int i = 0; i < steps; ++i) {
        const int16_t pos = f.pot.GetCurrentPosition();
        int16_t answer;
        const int choice = Pick(0, 9);
        if (f.pot.CanCheck()) {
          answer = choice < 6 ? f.pot.Check() : f.pot.Bet(1);
        } else if (choice < 1) {
          f.players[pos].SetPlaying(kFoldedPlaying);
          answer = f.pot.Fold();
        } else if (choice < 3 && f.pot.CanRaise()) {
          answer = f.pot.Raise(1);
        } else {
          answer = f.pot.Call();
        }
        if (answer == kOnePlayerLeft || answer == kNoMoreBetting) return false;
        if (answer == kRoundComplete) {
          if (r == round) return false;
          break;
        }
      }
    }
    f.table.currentSeat = f.pot.GetCurrentPosition();
    // Now and then a later turn of the same round, with a plan and ratings of
    // its own.
    if (Pick(0, 2) == 0) {
      DecisionSeatState& s = f.State();
      s.newHand = static_cast<int16_t>(round);
      s.lastPlayersLeft = static_cast<int16_t>(Pick(2, n));
      s.plan = static_cast<int16_t>(Pick(0, 12));
      s.highRating = Pick(0, 100) / 100.0, s.splitRating = Pick(0, 100) / 100.0;
      s.rowLowRating = Pick(0, 100) / 100.0, s.columnLowRating = Pick(0, 100) / 100.0;
      s.drawPotential = Pick(0, 100) / 100.0, s.handLuck = 0.6 + Pick(0, 80) / 100.0;
      s.handOffset = static_cast<int16_t>(Pick(-60, 60));
      for (double& o : s.opponentLuck) o = 0.25 + Pick(0, 150) / 100.0;
    }
    return true;
  }
};

// The action is one the seat may take; a bet or raise comes with a size mode.
void ExpectLegal(const HomeGameFixture& f, int32_t action, bool canCheck, bool facesBet, bool canRaise) {
  switch (action) {
    case kCheck:
    case kBet: EXPECT_TRUE(canCheck) << action; break;
    case kCall:
    case kFold: EXPECT_TRUE(facesBet) << action; break;
    case kRaise: EXPECT_TRUE(canRaise); break;
    default: ADD_FAILURE() << "action " << action;
  }
  if (action == kBet || action == kRaise) {
    const int16_t mode = f.players[f.table.currentSeat].GetBetSizeMode();
    EXPECT_TRUE(mode >= 1 && mode <= 3) << mode;
  }
}

void ExpectRatingsInRange(const DecisionSeatState& s) {
  for (const double r : {s.highRating, s.splitRating, s.rowLowRating, s.columnLowRating}) {
    EXPECT_TRUE(r >= 0.0 && r <= 1.0) << r;
  }
  EXPECT_TRUE(std::isfinite(s.drawPotential));
  EXPECT_TRUE(std::isfinite(s.winEstimate));
  EXPECT_GE(s.winEstimate, 0.0);
}

// Builds kStates legal states of the game and hands each to decide(fixture,
// round, players dealt, players left), which returns the action; the action is
// checked against what the seat might do.
template <typename Decide>
void RunSweep(uint32_t seed, OpponentBlock block, int32_t lastRound, int32_t boardCards, Decide decide) {
  Sweep sweep(seed);
  int done = 0;
  for (int i = 0; done < kStates && i < 10 * kStates; ++i) {
    HomeGameFixture f(static_cast<uint32_t>(i + 1));
    const int32_t n = sweep.Pick(2, 8), round = sweep.Pick(0, lastRound);
    if (!sweep.Build(f, block, n, round, boardCards)) continue;
    const bool canCheck = f.pot.CanCheck(), faces = f.pot.FacesBet(), canRaise = f.pot.CanRaise();
    ExpectLegal(f, decide(f, round, n, f.pot.CountUnfolded()), canCheck, faces, canRaise);
    ++done;
  }
  EXPECT_EQ(done, kStates);
}

TEST(HomeGameSweep, Cincinnati) {
  RunSweep(1, OpponentBlock::kCincinnati, kCincinnatiLastRound, 4, [](HomeGameFixture& f, int32_t round, int32_t n, int32_t left) {
    const int32_t action = DecideCincinnatiAction(f.table, round, n, left);
    ExpectRatingsInRange(f.State());
    EXPECT_LE(f.State().winEstimate, 100.0);
    EXPECT_EQ(Decisions().Current(DecisionFamily::kHoldem), &f.players[f.table.currentSeat]);
    return action;
  });
}

TEST(HomeGameSweep, CrissCrossAndItsDeclaration) {
  int declared = 0;
  RunSweep(2, OpponentBlock::kCrissCross, kCrissCrossLastRound, 5, [&](HomeGameFixture& f, int32_t round, int32_t n, int32_t left) {
    const int32_t action = DecideCrissCrossAction(f.table, round, n, left);
    ExpectRatingsInRange(f.State());
    if (round == kCrissCrossLastRound || ++declared % 4 == 0) {
      int32_t decl = 0, line = -1;
      DecideCrissCrossDeclaration(f.table, &decl, &line);
      EXPECT_TRUE(decl >= kDeclareHigh && decl <= kDeclareBoth) << decl;
      if (decl == kDeclareBoth) {
        EXPECT_TRUE(line == kRowLine || line == kColumnLine) << line;
      }
      ExpectRatingsInRange(f.State());
    }
    return action;
  });
}

TEST(HomeGameSweep, PassTheTrash) {
  RunSweep(3, OpponentBlock::kTrash, 4, 0, [](HomeGameFixture& f, int32_t street, int32_t n, int32_t left) {
    return DecideTrashAction(f.table, street + 3, n, left);
  });
}

TEST(HomeGameSweep, SeatsAndRoundsOutOfRangeAreRefused) {
  // A seat off the table, an empty seat or no books: nothing to decide on.
  HomeGameFixture f;
  f.Seat(3, 1);
  for (const int32_t seat : {-1, 8, 5}) {
    f.table.currentSeat = seat;
    EXPECT_EQ(DecideCincinnatiAction(f.table, 1, 3, 3), kFold);
    EXPECT_EQ(DecideCrissCrossAction(f.table, 1, 3, 3), kFold);
    EXPECT_EQ(DecideTrashAction(f.table, 3, 3, 3), kFold);
    int32_t decl = 0, line = -1;
    DecideCrissCrossDeclaration(f.table, &decl, &line);
    EXPECT_EQ(decl, kDeclareHigh);
  }
  f.table.seats[5] = &f.players[5];
  f.Give(f.players[0], "As Ks Qs Js");
  f.Give(f.board, "Ts 9s 8s 7s 6s");
  f.table.currentSeat = 0;
  // Rounds past the last are read as the last; a split turn outside 1..4 as the nearest.
  f.table.splitTurn = 9;
  for (const int32_t round : {-3, 9}) {
    const int32_t a = DecideCincinnatiAction(f.table, round, 3, 3);
    EXPECT_TRUE(a == kCheck || a == kBet) << a;
    const int32_t b = DecideCrissCrossAction(f.table, round, 0, -2);
    EXPECT_TRUE(b == kCheck || b == kBet) << b;
    ExpectRatingsInRange(f.State());
  }
  f.table.pot = nullptr;
  EXPECT_EQ(DecideCincinnatiAction(f.table, 1, 3, 3), kFold);
}

}  // namespace
}  // namespace poker
