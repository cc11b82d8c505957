// The dealer's final totals from an infinite shoe, worked out by driving the
// table's own drawing rule over every sequence of cards, against an independent
// recursion on totals and against the published bust rates.

#include <gtest/gtest.h>

#include <cmath>
#include <map>

#include "RulesTest_support.h"
#include "games/blackjack/rules/BjHand.h"

namespace {

// Probabilities of the final outcome: index 0..4 for 17..21, 5 for a bust.
struct Outcomes {
  double p[6] = {};
};

constexpr double kRankOdds = 1.0 / 13.0;

/// Enumerates the dealer's draws with the rules' own hand and drawing test.
void Enumerate(bj::Hand hand, bool hitsSoft17, double odds, Outcomes* out) {
  if (!bj::DealerDraws(hand, hitsSoft17)) {
    const int total = hand.BestTotal();
    out->p[total > 21 ? 5 : total - 17] += odds;
    return;
  }
  for (int rank = 2; rank <= bj::kAce; ++rank) {
    bj::Hand next = hand;
    next.AddCard(next.ListCount(), bjtest::MakeCard(rank));
    Enumerate(next, hitsSoft17, odds * kRankOdds, out);
  }
}

/// The same from first principles: a hard total and whether an ace is held.
void Recurse(int hard, bool ace, bool hitsSoft17, double odds, Outcomes* out) {
  const int soft = ace && hard + 10 <= 21 ? hard + 10 : hard;
  const bool isSoft = soft != hard;
  const bool draws = soft < 17 || (soft == 17 && isSoft && hitsSoft17);
  if (!draws) {
    out->p[soft > 21 ? 5 : soft - 17] += odds;
    return;
  }
  for (int value = 1; value <= 10; ++value) {
    const double p = value == 10 ? 4 * kRankOdds : kRankOdds;
    Recurse(hard + value, ace || value == 1, hitsSoft17, odds * p, out);
  }
}

TEST(DealerOddsTest, FinalTotalsByUpCard) {
  // Bust rates of a dealer's up-card, naturals included, for a dealer who
  // stands on soft 17 (published tables, infinite deck).
  const std::map<int, double> publishedBustS17 = {{2, 0.3536}, {3, 0.3739}, {4, 0.3945}, {5, 0.4164},
                                                  {6, 0.4232}, {7, 0.2623}, {8, 0.2447}, {9, 0.2284},
                                                  {10, 0.2121}, {bj::kAce, 0.1153}};
  for (bool h17 : {false, true}) {
    for (int up = 2; up <= bj::kAce; ++up) {
      if (up > 10 && up < bj::kAce) continue;
      Outcomes drawn;
      Enumerate(bjtest::MakeHand({up}, bj::kDealerSeat), h17, 1.0, &drawn);
      Outcomes independent;
      const int value = up == bj::kAce ? 1 : (up >= 10 ? 10 : up);
      Recurse(value, value == 1, h17, 1.0, &independent);
      double sum = 0;
      for (int i = 0; i < 6; ++i) {
        EXPECT_NEAR(drawn.p[i], independent.p[i], 1e-12) << "up " << up << " h17 " << h17 << " outcome " << i;
        sum += drawn.p[i];
      }
      EXPECT_NEAR(sum, 1.0, 1e-12);
      if (!h17) {
        EXPECT_NEAR(drawn.p[5], publishedBustS17.at(up), 0.00015) << "bust rate, up-card " << up;
      }
    }
  }
}

TEST(DealerOddsTest, HittingSoft17MovesSeventeensToHigherTotalsAndBusts) {
  for (int up : {6, bj::kAce}) {
    Outcomes s17;
    Outcomes h17;
    Enumerate(bjtest::MakeHand({up}, bj::kDealerSeat), false, 1.0, &s17);
    Enumerate(bjtest::MakeHand({up}, bj::kDealerSeat), true, 1.0, &h17);
    EXPECT_LT(h17.p[0], s17.p[0]) << up;
    EXPECT_GT(h17.p[5], s17.p[5]) << up;
  }
}

}  // namespace
