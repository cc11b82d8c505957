// Every seven-card hand against the published counts, and the table lookups
// against the evaluation steps on every five-card hand and many larger ones.

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <bit>
#include <map>
#include <random>
#include <thread>
#include <vector>

#include "poker/eval/CardCombination.h"
#include "poker/eval/CardSet.h"
#include "poker/eval/HandEvaluator.h"
#include "poker/eval/HandKey.h"
#include "poker/eval/HandTables.h"
#include "tests/poker/eval/EvalTest_support.h"

namespace poker {
namespace {

using test::InParallel;

/// Tallies of the seven-card hands whose lowest card is `first`.
struct SevenCardTally {
  std::array<long, 16> byCategory{};
  long royals = 0;
  std::vector<uint32_t> values;  // the distinct values met
};

void TallySevenCardHands(int first, SevenCardTally& tally) {
  std::vector<uint64_t> seen(1 << 18);  // a bit per packed value
  // Built up one card a level, so each hand costs one Add and one Remove.
  CardSet set;
  set.Add(test::Deck(first));
  auto descend = [&](auto& self, int from, int left) -> void {
    for (int card = from; card <= 52 - left; ++card) {
      const CardCode c = test::Deck(card);
      set.Add(c);
      if (left == 1) {
        const HandValue v = set.EvaluateHand(kHighRules);
        ++tally.byCategory[v.GetCategory().value >> 4];
        tally.royals += v.categoryAndTop == kRoyalFlushByte;
        seen[v.Packed() >> 6] |= uint64_t{1} << (v.Packed() & 63);
      } else {
        self(self, card + 1, left - 1);
      }
      set.Remove(c);  // the last card: nothing moves
    }
  };
  descend(descend, first + 1, 6);
  for (uint32_t w = 0; w < seen.size(); ++w)
    for (uint64_t bits = seen[w]; bits != 0; bits &= bits - 1)
      tally.values.push_back(w << 6 | static_cast<uint32_t>(std::countr_zero(bits)));
}

TEST(HandEnumerationSlowTest, AllSevenCardHighHands) {
  std::vector<SevenCardTally> tallies(46);
  InParallel(46, [&](int first) { TallySevenCardHands(first, tallies[first]); });
  std::map<int, long> byCategory;
  long royals = 0;
  std::vector<uint32_t> values;
  for (const SevenCardTally& t : tallies) {
    for (int c = 0; c < 16; ++c)
      if (t.byCategory[c] != 0) byCategory[c << 4] += t.byCategory[c];
    royals += t.royals;
    values.insert(values.end(), t.values.begin(), t.values.end());
  }
  std::sort(values.begin(), values.end());
  values.erase(std::unique(values.begin(), values.end()), values.end());
  // The published counts of the 133,784,560 seven-card hands by their best five.
  const std::map<int, long> expected = {
      {kStraightFlush.value, 41584},   {kFourOfAKind.value, 224848}, {kFullHouse.value, 3473184},
      {kFlush.value, 4047644},         {kStraight.value, 6180020},   {kThreeOfAKind.value, 6461620},
      {kTwoPair.value, 31433400},      {kPair.value, 58627800},      {kHighCard.value, 23294460}};
  EXPECT_EQ(byCategory, expected);
  EXPECT_EQ(royals, 4324);
  EXPECT_EQ(values.size(), 4824u);
}

// The key road on every seven-card hand, each key built from the one of six
// cards above it and each hand's cards summed afresh, against the evaluation
// steps themselves.
TEST(HandEnumerationSlowTest, KeysAgreeWithTheStepsOnEverySevenCardHand) {
  const NaturalEvaluator evaluator(kHighRules);
  std::atomic<long> disagreements{0}, hands{0};
  InParallel(46, [&](int first) {
    CardCode c[7];
    c[0] = test::Deck(first);
    HandKey k[7];
    k[0] = HandKey().Plus(c[0]);
    long n = 0;
    auto descend = [&](auto& self, int level, int from) -> void {
      for (int card = from; card <= 52 - (7 - level); ++card) {
        c[level] = test::Deck(card);
        k[level] = k[level - 1].Plus(c[level]);
        if (level < 6) {
          self(self, level + 1, card + 1);
          continue;
        }
        ++n;
        const HandValue fast = evaluator.Evaluate(k[6]);
        const HandValue fromCards = evaluator.Evaluate(c, 7);  // summed a pair at a time
        const HandValue steps = detail::EvaluateBySteps(c, 7, kHighRules);
        if ((fast != steps || fromCards != steps) && disagreements.fetch_add(1) < 5)
          ADD_FAILURE() << test::Describe(fast) << " / " << test::Describe(fromCards) << " against "
                        << test::Describe(steps);
      }
    };
    descend(descend, 1, first + 1);
    hands += n;
  });
  EXPECT_EQ(hands.load(), 133784560);
  EXPECT_EQ(disagreements.load(), 0);
}

/// Every rule set whose natural hands are looked up in tables.
std::vector<HandRules> TableRuleSets() {
  std::vector<HandRules> all;
  for (int bits = 0; bits < HandRules::kCombinations; ++bits) {
    const HandRules r = HandRules::FromBits(bits);
    if (!r.StraightsFlushes() && r.FourFlush()) continue;  // the same as without
    if (!r.StraightsFlushes() || !(r.FourFlush() || r.Tiger() || r.Dog())) all.push_back(r);
  }
  return all;
}

std::string RulesText(const HandRules& r) {
  std::string text;
  for (int f = 1; f < HandRules::kCombinations; f <<= 1) text += r.Bits() & f ? '1' : '0';
  return text;
}

TEST(HandEnumerationSlowTest, TablesAgreeWithStepsOnEveryFiveCardHand) {
  const HandRules rules[] = {kHighRules, kAceToFiveLowRules, kLowAceEitherRules,
                             kLowStraightsFlushesCountRules};
  std::atomic<long> disagreements{0};
  InParallel(48 * 4, [&](int job) {
    const HandRules& r = rules[job / 48];
    const NaturalEvaluator natural(r);
    const int a = job % 48;
    CardCode five[5];
    five[0] = test::Deck(a);
    for (int b = a + 1; b < 52; ++b)
      for (int c = b + 1; c < 52; ++c)
        for (int d = c + 1; d < 52; ++d)
          for (int e = d + 1; e < 52; ++e) {
            five[1] = test::Deck(b), five[2] = test::Deck(c), five[3] = test::Deck(d);
            five[4] = test::Deck(e);
            const HandValue fast = EvaluateCards(five, 5, r);
            const HandValue keyed = natural.Evaluate(five, 5);
            const HandValue steps = detail::EvaluateBySteps(five, 5, r);
            if ((fast != steps || keyed != steps) && disagreements.fetch_add(1) < 5)
              ADD_FAILURE() << RulesText(r) << " " << test::Describe(fast) << " / "
                            << test::Describe(keyed) << " against " << test::Describe(steps);
          }
  });
  EXPECT_EQ(disagreements.load(), 0);
}

TEST(HandEnumerationSlowTest, TablesAgreeWithStepsOnRandomHands) {
  const std::vector<HandRules> ruleSets = TableRuleSets();
  std::atomic<long> disagreements{0};
  InParallel(static_cast<int>(ruleSets.size()), [&](int job) {
    const HandRules& r = ruleSets[job];
    std::mt19937 random(static_cast<unsigned>(job));
    std::array<CardCode, 52> deck;
    for (int i = 0; i < 52; ++i) deck[i] = test::Deck(i);
    for (int trial = 0; trial < 6000; ++trial) {
      const int n = 1 + trial % 7;
      // Some deals are pushed towards flushes, which are rare among random cards.
      std::shuffle(deck.begin(), deck.end(), random);
      if (trial % 3 == 0) std::stable_partition(deck.begin(), deck.begin() + 20, [](CardCode c) {
          return c.GetSuit() == kSuitHearts;
        });
      const HandValue fast = EvaluateCards(deck.data(), n, r);
      const HandValue steps = detail::EvaluateBySteps(deck.data(), n, r);
      if (fast != steps && disagreements.fetch_add(1) < 5) {
        CardSet shown;
        for (int i = 0; i < n; ++i) shown.Add(deck[i]);
        ADD_FAILURE() << RulesText(r) << " " << test::Text(shown) << ": " << test::Describe(fast)
                      << " against " << test::Describe(steps);
      }
    }
  });
  EXPECT_EQ(disagreements.load(), 0);
}

// The six- and seven-card tables are built from the five- and six-card ones; for
// every rule set and every rank multiset that must give what the evaluation steps
// give.
TEST(HandEnumerationSlowTest, LargerHandTablesMatchTheSteps) {
  const std::vector<HandRules> ruleSets = TableRuleSets();
  std::atomic<long> disagreements{0};
  InParallel(static_cast<int>(ruleSets.size()), [&](int job) {
    const HandRules& r = ruleSets[job];
    const auto fast = tables::BuildTables(r);
    const auto steps = tables::BuildTables(r, tables::TableBuild::kEveryHandBySteps);
    for (int n = 6; n <= tables::kMaxTableCards; ++n)
      for (uint64_t key : tables::IndexFor(n).Keys()) {
        const uint32_t a = fast->bySize[n].Value(key), b = steps->bySize[n].Value(key);
        if (a != b && disagreements.fetch_add(1) < 5)
          ADD_FAILURE() << RulesText(r) << " " << n << " cards, key " << std::hex << key << ": "
                        << test::Describe(HandValue::FromPacked(a)) << " against "
                        << test::Describe(HandValue::FromPacked(b));
      }
  });
  EXPECT_EQ(disagreements.load(), 0);
}

// A high hand of six or seven cards is evaluated as a whole; it must come to the
// value of its best five cards.
TEST(HandEnumerationSlowTest, WholeHandEqualsBestFive) {
  std::atomic<long> disagreements{0};
  InParallel(8, [&](int job) {
    std::mt19937 random(1000u + static_cast<unsigned>(job));
    std::array<CardCode, 52> deck;
    for (int i = 0; i < 52; ++i) deck[i] = test::Deck(i);
    for (int trial = 0; trial < 40000; ++trial) {
      std::shuffle(deck.begin(), deck.end(), random);
      CardSet set;
      const int n = 6 + trial % 2;
      for (int i = 0; i < n; ++i) set.Add(deck[i]);
      const HandValue whole = set.EvaluateHand(kHighRules);
      const CardSet best = set.BestFiveCards(kHighRules);
      HandValue bestOfAll = kWorstHighValue;
      for (unsigned pick = 0; pick < (1u << n); ++pick) {
        if (std::popcount(pick) != 5) continue;
        CardSet five;
        for (int i = 0; i < n; ++i)
          if (pick >> i & 1) five.Add(deck[i]);
        bestOfAll = std::max(bestOfAll, five.EvaluateHand(kHighRules));
      }
      if ((whole != best.EvaluateHand(kHighRules) || whole != bestOfAll) &&
          disagreements.fetch_add(1) < 5)
        ADD_FAILURE() << test::Text(set) << ": " << test::Describe(whole) << " best five "
                      << test::Text(best) << " " << test::Describe(bestOfAll);
    }
  });
  EXPECT_EQ(disagreements.load(), 0);
}

/// Random deals for the searches below: mostly natural cards, some wild cards and,
/// now and then, a card dealt twice.
class Dealer {
 public:
  explicit Dealer(unsigned seed) : random_(seed) {
    for (int i = 0; i < 52; ++i) deck_.push_back(test::Deck(i));
  }

  CardSet Deal(int count) {
    std::vector<CardCode> deck = deck_;
    const int kind = static_cast<int>(random_() % 4);
    if (kind == 1) deck.insert(deck.end(), {kWildCard, kWildCard, kWildAceCard});
    std::shuffle(deck.begin(), deck.end(), random_);
    CardSet cards;
    for (int i = 0; i < count; ++i) cards.Add(deck[i]);
    if (kind == 2) cards.Add(cards.GetCard(0));
    return cards;
  }

  unsigned Next() { return static_cast<unsigned>(random_()); }

 private:
  std::mt19937 random_;
  std::vector<CardCode> deck_;
};

/// The first strictly best five-card subset of `cards`, searched plainly with the
/// evaluation steps.
CardSet PlainBestFive(const CardSet& cards, const HandRules& rules) {
  HandValue best = rules.High() ? kWorstHighValue : kWorstLowValue;
  CardSet bestCards;
  CardCombination subsets(cards.GetCount(), 5);
  while (subsets.Next()) {
    CardSet five;
    for (int i = 0; i < 5; ++i) five.Add(cards.GetCard(subsets.Get(i)));
    const HandValue v = detail::EvaluateBySteps(five.Cards(), 5, rules);
    if (rules.High() ? v > best : v < best) {
      best = v;
      bestCards = five;
    }
  }
  return bestCards;
}

const HandRules kSearchRules[] = {kHighRules, kAceToFiveLowRules, kLowAceEitherRules,
                                  kLowStraightsFlushesCountRules, HandRules(1, 1, 1, 1, 0, 1, 1)};

TEST(HandEnumerationSlowTest, BestFiveAgreesWithAPlainSearch) {
  Dealer dealer(91);
  for (const HandRules& rules : kSearchRules) {
    for (int trial = 0; trial < 3000; ++trial) {
      const CardSet cards = dealer.Deal(6 + trial % 3);
      const CardSet expected = PlainBestFive(cards, rules);
      ASSERT_EQ(cards.BestFiveCards(rules), expected) << RulesText(rules) << " " << test::Text(cards);
      if (!rules.High()) {  // a low hand of more cards is its lowest five
        ASSERT_EQ(cards.EvaluateHand(rules), detail::EvaluateBySteps(expected.Cards(), 5, rules))
            << RulesText(rules) << " " << test::Text(cards);
      }
    }
  }
}

// Omaha against a plain search written here: every two hole cards with every three
// board cards, in order, the first strictly best kept.
TEST(HandEnumerationSlowTest, OmahaAgreesWithAPlainSearch) {
  Dealer dealer(77);
  for (const HandRules& rules : kSearchRules) {
    for (int trial = 0; trial < 8000; ++trial) {
      // Now and then more cards than any game deals, which take another road.
      const bool large = trial % 100 == 0;
      const int holeCount = large ? 9 : 4 + trial % 2, boardCount = large ? 10 : 3 + trial % 3;
      const CardSet hole = dealer.Deal(holeCount);
      CardSet board = dealer.Deal(boardCount) - hole;  // the hole's cards are not on the board
      if (dealer.Next() % 8 == 0) board.Add(hole.GetCard(0));  // ... except now and then
      HandValue best = rules.High() ? kWorstHighValue : kWorstLowValue;
      CardSet bestCards;
      for (int a = 0; a < hole.GetCount(); ++a)
        for (int b = a + 1; b < hole.GetCount(); ++b) {
          auto consider = [&](const CardSet& five) {
            const HandValue v = detail::EvaluateBySteps(five.Cards(), five.GetCount(), rules);
            if (!(rules.High() ? v > best : v < best)) return;
            best = v;
            bestCards = five;
          };
          const CardSet pair = {hole.GetCard(a), hole.GetCard(b)};
          if (board.GetCount() <= 3) {
            consider(board + pair);  // the pair, then the whole board
            continue;
          }
          CardCombination triples(board.GetCount(), 3);
          while (triples.Next())
            consider(CardSet{board.GetCard(triples.Get(0)), board.GetCard(triples.Get(1)),
                             board.GetCard(triples.Get(2))} +
                     pair);
        }
      ASSERT_EQ(hole.BestOmahaCards(board, rules), bestCards)
          << RulesText(rules) << " " << test::Text(hole) << " / " << test::Text(board);
      ASSERT_EQ(hole.EvaluateOmahaHand(board, rules), best)
          << RulesText(rules) << " " << test::Text(hole) << " / " << test::Text(board);
    }
  }
}

}  // namespace
}  // namespace poker
