// Thousands of seeded hands at random stakes, played by a script that moves the
// money itself as the table does: the pot always holds exactly what was put in
// and not given back, every level's awards add up to the level, the books end
// empty, and nobody wins more than it could have won against each opponent.

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <vector>

#include "poker/table/PotManager.h"

namespace poker {
namespace {

// One script plays many hands against a single PotManager. The manager does not touch the players'
// stacks, so the script keeps its own ledger: chips leave stack_ through Take before the manager
// hears of them and come back through Refund or Pay. Comparing the two sides move by move is what
// exposes a lost or doubled chip.
class HandScript {
 public:
  HandScript(uint32_t seed) : rng_(seed) {}

  void Play() {
    n_ = static_cast<int16_t>(Pick(2, 8));
    const int32_t unit = Pick(1, 4);
    stack_.assign(n_, 0);
    // About one seat in four starts with at most three units, so that all-ins and side pots come
    // up often; the others may hold up to 60 units.
    for (auto& s : stack_) s = Pick(0, 3) == 0 ? Pick(1, 3 * unit) : Pick(1, 60 * unit);
    taken_.assign(n_, 0);
    refunded_.assign(n_, 0);
    won_.assign(n_, 0);
    hiLo_ = Pick(0, 2) == 0;
    pm_.Init(n_);

    // Starting from kRoundComplete lets a hand without antes enter the loop below; an ante round
    // that ended the betting skips it.
    int16_t answer = kRoundComplete;
    if (Pick(0, 1) == 0) answer = Antes(std::max(1, unit / 2));
    for (int round = 0; round < 4 && answer == kRoundComplete; ++round) {
      answer = BettingRound(round, unit);
    }
    CheckBooks();
    if (answer == kOnePlayerLeft) {
      const int16_t winner = pm_.FirstUnfoldedSeat();
      ASSERT_GE(winner, 0);
      // The last player takes the pot whole. Refund ignores kOnePlayerLeft, so an uncalled bet is
      // still in this amount and comes back as winnings.
      Pay(winner, pm_.GetPot());
    } else {
      Showdown();
    }
    int64_t taken = 0, back = 0;
    for (int16_t p = 0; p < n_; ++p) {
      taken += taken_[p];
      back += won_[p] + refunded_[p];
    }
    EXPECT_EQ(back, taken) << "every chip put in comes back out to exactly one player";
  }

  int hands = 0;
  int sidePots = 0;
  int ties = 0;

 private:
  int32_t Pick(int32_t lo, int32_t hi) { return std::uniform_int_distribution<int32_t>(lo, hi)(rng_); }

  int64_t PutIn() const {
    int64_t total = 0;
    for (int16_t p = 0; p < n_; ++p) total += taken_[p] - refunded_[p];
    return total;
  }

  // PutIn leaves won_ out, so these equalities hold only before the first payout, and a refund
  // must already be in the ledger.
  void CheckBooks() const {
    int64_t bets = 0;
    for (int16_t p = 0; p < n_; ++p) bets += pm_.GetBets(p);
    EXPECT_EQ(pm_.GetPot(), PutIn());
    EXPECT_EQ(bets, pm_.GetPot());
  }

  void Take(int16_t p, int32_t amount) {
    ASSERT_GE(stack_[p], amount);
    stack_[p] -= amount;
    taken_[p] += amount;
  }

  void Pay(int16_t p, int32_t amount) {
    stack_[p] += amount;
    won_[p] += amount;
  }

  // When the manager answers kNoMoreBetting it has already taken the uncalled amount off the pot,
  // so the ledger must follow before CheckBooks runs. A bet of 10 called all in for 4 leaves 8 in
  // the pot and sends 6 back.
  void Refund(int16_t answer) {
    if (answer != kNoMoreBetting) return;
    const int16_t p = pm_.GetReturnedBetSeat();
    const int32_t amount = pm_.GetReturnedBet();
    if (amount == 0) return;
    ASSERT_GE(p, 0);
    stack_[p] += amount;
    refunded_[p] += amount;
  }

  int16_t Antes(int32_t ante) {
    pm_.StartAnteRound(ante, 0);
    int16_t answer = 0;
    while (answer >= 0) {
      const int16_t p = pm_.GetCurrentPosition();
      if (stack_[p] <= ante) {
        const int32_t all = stack_[p];
        Take(p, all);
        answer = pm_.PostAnteAllIn(all);
      } else {
        Take(p, ante);
        answer = pm_.PostAnte();
      }
      if (answer >= 0) {
        EXPECT_FALSE(pm_.IsAllIn(answer));
      }
      Refund(answer);
      CheckBooks();
    }
    return answer;
  }

  int16_t FirstActive() const {
    for (int16_t p = 0; p < n_; ++p) {
      if (!pm_.HasFolded(p) && !pm_.IsAllIn(p)) return p;
    }
    return -1;
  }

  int16_t BettingRound(int round, int32_t unit) {
    // No round is opened here and Play does not pass this answer to Refund, so an amount returned
    // in an earlier round is not credited twice.
    if (pm_.CountActive() < 2) return kNoMoreBetting;
    pm_.StartBettingRound(FirstActive(), 3);
    const int32_t bet = round < 2 ? unit : 2 * unit;
    int16_t answer = pm_.GetCurrentPosition();
    if (round == 0 && Pick(0, 1) == 0) {
      answer = Blinds(unit);
      Refund(answer);
    }
    // Heads up the manager sets no limit to the raises and the stacks have to end the round; the
    // cap of 200 turns makes an endless round a failure instead of a hang.
    for (int turns = 0; answer >= 0; ++turns) {
      EXPECT_LT(turns, 200) << "a betting round never ends";
      if (turns >= 200) return kNoMoreBetting;
      const int16_t p = pm_.GetCurrentPosition();
      EXPECT_EQ(p, answer);
      EXPECT_FALSE(pm_.HasFolded(p) || pm_.IsAllIn(p)) << "the answer must be able to act";
      answer = Act(p, bet);
      Refund(answer);
      CheckBooks();
    }
    return answer;
  }

  // A blind is posted only by a seat that keeps chips afterwards; otherwise its position is
  // returned and Act plays it as an ordinary turn. With a unit of 4 the small blind is 3 and the
  // big one 3 + 4 = 7.
  int16_t Blinds(int32_t unit) {
    const int16_t small = pm_.GetCurrentPosition();
    if (stack_[small] <= unit) return small;
    Take(small, unit / 2 + 1);
    int16_t answer = pm_.BlindBet(unit / 2 + 1, 1);
    if (answer < 0) return answer;
    const int16_t big = answer;
    const int32_t toCall = pm_.GetAmountToCall();
    if (stack_[big] <= toCall + unit) return big;
    Take(big, toCall + unit);
    return pm_.BlindRaise(unit, 1);
  }

  int16_t Act(int16_t p, int32_t bet) {
    const int32_t toCall = pm_.GetAmountToCall();
    const int32_t have = stack_[p];
    if (pm_.CanCheck()) {
      if (Pick(0, 2) != 0) return pm_.Check();
      if (have <= bet) {
        Take(p, have);
        return pm_.BetAllIn(have);
      }
      Take(p, bet);
      return pm_.Bet(bet);
    }
    EXPECT_EQ(pm_.FacesBet(), 1);
    const int choice = Pick(0, 9);
    if (choice == 0) return pm_.Fold();
    if (choice >= 7 && pm_.CanRaise()) {
      if (have <= toCall) {
        Take(p, have);
        return pm_.CallAllIn(have);
      }
      if (have <= toCall + bet) {
        Take(p, have);
        // The whole stack leaves the ledger, but the manager is told just the part above the call:
        // with 12 chips, 4 to call and a bet of 8, it gets 8.
        return pm_.RaiseAllIn(have - toCall);
      }
      Take(p, toCall + bet);
      return pm_.Raise(bet);
    }
    if (have <= toCall) {
      Take(p, have);
      // When the stack equals the call exactly, 0 is passed about half the time, so both ways of
      // reporting such a call are exercised.
      return pm_.CallAllIn(Pick(0, 1) == 0 && have == toCall ? 0 : have);
    }
    Take(p, toCall);
    return pm_.Call();
  }

  void Showdown() {
    std::vector<HandValue> high(n_), low(n_);
    for (int16_t p = 0; p < n_; ++p) {
      // Few distinct values, so that ties are common.
      high[p] = HandValue(kPair, HandRank(static_cast<uint8_t>(Pick(2, 5))));
      low[p] = Pick(0, 2) == 0 ? kWorstLowValue
                               : HandValue(kHighCard, HandRank(static_cast<uint8_t>(Pick(5, 9))));
    }
    // What each could win at most: its contribution against every other's.
    std::vector<int64_t> most(n_, 0);
    // Taken before the first level is paid, while the bets are still complete. With 50, 50 and 20
    // in, the third seat can win at most 20 + 20 + 20 = 60.
    for (int16_t p = 0; p < n_; ++p) {
      for (int16_t q = 0; q < n_; ++q) most[p] += std::min(pm_.GetBets(p), pm_.GetBets(q));
    }
    ++hands;
    int levels = 0;
    while (pm_.StartShowdown()) {
      ++levels;
      // The level comes off the pot while it is being decided, so the size is read first and the
      // difference is what the awards must add up to.
      const int32_t before = pm_.GetPot();
      int shownNow = 0;
      for (int16_t p = pm_.NextShowdownSeat(); p >= 0; p = pm_.NextShowdownSeat()) {
        EXPECT_FALSE(pm_.HasFolded(p));
        EXPECT_EQ(pm_.GetBets(p), pm_.GetLevelBets());
        pm_.SetShownHands(p, high[p], low[p], 0);
        ASSERT_LT(++shownNow, 10);
      }
      int64_t paid = 0;
      if (hiLo_) {
        pm_.SplitPot(HandValue(kHighCard, HandRank(8)));
        for (int16_t p = 0; p < n_; ++p) {
          const int32_t w = pm_.GetHalfWinnings(p, kHighSide) + pm_.GetHalfWinnings(p, kLowSide);
          if (w) {
            EXPECT_FALSE(pm_.HasFolded(p));
          }
          Pay(p, w);
          paid += w;
        }
      } else {
        const int16_t winner = pm_.FindPotWinner(kHighSide);
        if (winner >= 0) {
          Pay(winner, pm_.GetWinnings(winner));
          paid += pm_.GetWinnings(winner);
        } else {
          EXPECT_EQ(winner, kTie);
          ++ties;
          for (int16_t p = pm_.NextPaidSeat(); p >= 0; p = pm_.NextPaidSeat()) {
            Pay(p, pm_.GetWinnings(p));
            paid += pm_.GetWinnings(p);
          }
        }
      }
      EXPECT_EQ(paid, before - pm_.GetPot()) << "a level's awards add up to the level";
      ASSERT_LT(levels, 20);
    }
    if (levels > 1) ++sidePots;
    EXPECT_EQ(pm_.GetPot(), 0);
    EXPECT_FALSE(pm_.IsInitialised());
    for (int16_t p = 0; p < n_; ++p) EXPECT_LE(won_[p], most[p]) << "position " << p;
  }

  std::mt19937 rng_;
  PotManager pm_;
  int16_t n_ = 0;
  bool hiLo_ = false;
  std::vector<int32_t> stack_, taken_, refunded_, won_;
};

TEST(PotManagerRandom, ChipsAreNeverCreatedOrLost) {
  // The fixed seed repeats the same hands on a given standard library. The generator and the
  // manager carry over from hand to hand, so the loop stops at the first failure, whose number the
  // trace gives.
  HandScript script(20261219);
  for (int hand = 0; hand < 5000; ++hand) {
    SCOPED_TRACE(hand);
    script.Play();
    if (::testing::Test::HasFailure()) break;
  }
  EXPECT_GT(script.sidePots, 500) << "the hands must reach side pots";
  EXPECT_GT(script.ties, 100) << "and ties";
}

}  // namespace
}  // namespace poker
