// The reshuffle of the discard pile's unplayed part, measured: over many seeded
// reshuffles every order of a small part comes up about equally often, every
// card of a larger part lands at each of its places about equally often, and
// the part already dealt again stays where it is.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <vector>

#include "poker/game/PokerGame.h"

namespace poker {
namespace {

/// The chi-square value beyond which a sample this uneven comes up by chance
/// less than once in a million (Wilson and Hilferty's approximation).
double ChiSquareLimit(int degrees) {
  const double k = degrees, z = 4.75;
  const double t = 1.0 - 2.0 / (9.0 * k) + z * std::sqrt(2.0 / (9.0 * k));
  return k * t * t * t;
}

double ChiSquare(const std::vector<int64_t>& counts, double expected) {
  double sum = 0;
  for (int64_t c : counts) sum += (c - expected) * (c - expected) / expected;
  return sum;
}

/// A table whose pile holds `dealt` cards already dealt again and `unplayed`
/// cards still to come, reshuffled once per call of Reshuffle.
class PileFixture {
 public:
  PileFixture(int32_t dealt, int32_t unplayed, uint32_t seed) : game_(kFiveDraw, seed), dealt_(dealt) {
    game_.SeatPlayer(0, kComputerPlayer, 0, &purse_);
    game_.SeatPlayer(1, kComputerPlayer, 1, &purse_);
    // The deck used up, so that cards come from the pile.
    for (int32_t i = 0; i < kDeckSize; ++i) game_.DealCard(*game_.GetPlayer(0), false);
    for (int32_t i = 0; i < dealt + unplayed; ++i) cards_.push_back(game_.GetDeck().At(i));
  }
  /// The pile's unplayed part after one reshuffle, as card numbers.
  std::vector<int32_t> Reshuffle() {
    game_.ClearDiscards();
    game_.GetPlayer(1)->ClearCards();
    // The dealt part is reshuffled and dealt again first; then the rest joins.
    for (int32_t i = 0; i < dealt_; ++i) game_.Discard(cards_[i]);
    game_.ReshuffleDiscards();
    for (int32_t i = 0; i < dealt_; ++i) game_.DealCard(*game_.GetPlayer(1), false);
    for (size_t i = dealt_; i < cards_.size(); ++i) game_.Discard(cards_[i]);
    const std::vector<const Card*> before(game_.GetDiscards().begin(), game_.GetDiscards().begin() + dealt_);
    game_.ReshuffleDiscards();
    EXPECT_TRUE(std::equal(before.begin(), before.end(), game_.GetDiscards().begin())) << "the dealt part moved";
    std::vector<int32_t> order;
    for (size_t i = dealt_; i < game_.GetDiscards().size(); ++i) order.push_back(game_.GetDiscards()[i]->GetValue());
    return order;
  }
  const PokerGame& Game() const { return game_; }

 private:
  Purse purse_{Money{100, 0}};
  PokerGame game_;
  int32_t dealt_;
  std::vector<const Card*> cards_;
};

struct OrderCase {
  const char* name;
  int32_t dealt;
  int32_t unplayed;
};

// A part of two cards used to come back in one fixed order, and the orders of
// three or four cards unevenly: the last card was never drawn as a partner.
constexpr OrderCase kOrderCases[] = {
    {"two cards", 0, 2},
    {"three cards", 0, 3},
    {"four cards", 0, 4},
    {"three cards after five dealt again", 5, 3},
};

TEST(DiscardReshuffle, EveryOrderOfASmallUnplayedPartIsEquallyLikely) {
  for (const OrderCase& c : kOrderCases) {
    SCOPED_TRACE(c.name);
    PileFixture pile(c.dealt, c.unplayed, 11);
    int32_t orders = 1;
    for (int32_t k = 2; k <= c.unplayed; ++k) orders *= k;
    const int64_t perOrder = 20000;
    std::map<std::vector<int32_t>, int64_t> seen;
    for (int64_t t = 0; t < perOrder * orders; ++t) ++seen[pile.Reshuffle()];
    EXPECT_EQ(static_cast<int32_t>(seen.size()), orders) << "some order never comes up";
    std::vector<int64_t> counts;
    for (const auto& [order, n] : seen) counts.push_back(n);
    EXPECT_LT(ChiSquare(counts, static_cast<double>(perOrder)), ChiSquareLimit(orders - 1));
  }
}

TEST(DiscardReshuffle, EveryCardOfALargerPartLandsEverywhereEqually) {
  constexpr int32_t kPart = 12;
  constexpr int64_t kPerPlace = 4000;
  PileFixture pile(7, kPart, 23);
  // counts[card][place]: how often the part's card came to stand at that place.
  std::vector<std::vector<int64_t>> counts(kPart, std::vector<int64_t>(kPart, 0));
  for (int64_t t = 0; t < kPerPlace * kPart; ++t) {
    const std::vector<int32_t> order = pile.Reshuffle();
    ASSERT_EQ(static_cast<int32_t>(order.size()), kPart);
    for (int32_t place = 0; place < kPart; ++place) ++counts[order[place] - 7][place];
  }
  for (int32_t card = 0; card < kPart; ++card) {
    EXPECT_LT(ChiSquare(counts[card], static_cast<double>(kPerPlace)), ChiSquareLimit(kPart - 1)) << "card " << card;
  }
}

TEST(DiscardReshuffle, ASingleUnplayedCardStaysAndTheLimitIsThePilesSize) {
  PileFixture pile(4, 1, 5);
  for (int t = 0; t < 20; ++t) {
    EXPECT_EQ(pile.Reshuffle(), std::vector<int32_t>{4});
    EXPECT_EQ(pile.Game().GetReuseLimit(), 5);
    EXPECT_EQ(pile.Game().GetReusePosition(), 4);
  }
}

}  // namespace
}  // namespace poker
