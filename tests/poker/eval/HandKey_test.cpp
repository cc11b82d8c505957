// Hand keys: the rank constants keep every multiset apart, and the key road gives
// what the evaluation steps give, however the key was built.

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <random>
#include <string>
#include <vector>

#include "poker/eval/HandKey.h"
#include "poker/eval/HandTables.h"
#include "tests/poker/eval/EvalTest_support.h"

namespace poker {
namespace {

TEST(HandKeyTest, RankSumsKeepEveryMultisetOfASizeApart) {
  for (int n = 0; n <= 7; ++n) {
    std::vector<uint64_t> ofN;  // the sums of the multisets of exactly n cards
    auto collectExact = [&](auto& self, int rank, int left, uint64_t sum) -> void {
      if (rank == 13) {
        if (left == 0) ofN.push_back(sum);
        return;
      }
      for (int c = 0; c <= std::min(4, left); ++c)
        self(self, rank + 1, left - c, sum + c * uint64_t{kRankKeyConstants[rank]});
    };
    collectExact(collectExact, 0, n, 0);
    std::vector<uint64_t> sorted = ofN;
    std::sort(sorted.begin(), sorted.end());
    EXPECT_EQ(std::adjacent_find(sorted.begin(), sorted.end()), sorted.end()) << n << " cards";
    EXPECT_LT(sorted.back(), kRankSumUnit) << n << " cards";
  }
}

// The one offset table sends the rank part of every key of 0..7 cards to its own
// slot, within the slots the rule sets' tables hold (under 100,000 of them: a rule
// set's 16-bit numbers by slot stay under 200 KB, inside the second-level cache).
TEST(HandKeyTest, RowOffsetsGiveEveryRankMultisetItsOwnSlot) {
  const uint32_t slots = tables::KeySlotCount();
  std::vector<bool> taken(slots, false);
  size_t keys = 0;
  for (int n = 0; n <= 7; ++n)
    for (uint64_t counts : tables::IndexFor(n).Keys()) {
      const uint32_t slot = KeySlot(tables::RankKeyOfCounts(counts, n));
      ASSERT_LT(slot, slots) << n << " cards";
      ASSERT_FALSE(taken[slot]) << n << " cards";
      taken[slot] = true;
      ++keys;
    }
  EXPECT_EQ(keys, 76155u);  // 1 + 13 + 91 + 455 + 1820 + 6175 + 18395 + 49205
  EXPECT_LT(slots, 100000u);
}

TEST(HandKeyTest, KeysCountCardsAndFindTheFlushSuit) {
  HandKey k;
  EXPECT_EQ(k.Count(), 0);
  EXPECT_EQ(k.FlushSuit(), -1);
  for (const char* c : {"2h", "5h", "9h", "Jh"}) k.Add(test::Card(c));
  EXPECT_EQ(k.FlushSuit(), -1);
  const HandKey flush = k.Plus(test::Card("Ah"));
  EXPECT_EQ(flush.Count(), 5);
  EXPECT_EQ(flush.FlushSuit(), 2);  // hearts: clubs 0, diamonds 1, hearts 2, spades 3
  EXPECT_EQ(flush.SuitRanks(2), 0x1000u | 1u << 9 | 1u << 7 | 1u << 3 | 1u);
  const CardSet cards = test::Cards("2h 5h 9h Jh Ah");
  EXPECT_EQ(HandKey::Of(cards.Cards(), 5).key, flush.key);
  EXPECT_EQ(HandKey::Of(cards.Cards(), 5).mask, flush.mask);
}

// Seven cards of a suit keep its counter below the next suit's, and the count
// above the highest rank sums.
TEST(HandKeyTest, SuitCountersAndCountHoldSevenCards) {
  struct Case {
    const char* cards;
    int flushSuit;
  } cases[] = {
      {"As Ks Qs Js Ts 9s 8s", 3}, {"Ac Kc Qc Jc Tc 9c 8c", 0}, {"Ad Kd Qd Jd Td Ah Kh", 1},
      {"2h 3h 4h 5h 6h 2c 3c", 2}, {"Ah Kh Qh Jh As Ks Qs", -1}, {"Ac Ad Ah As Kc Kd Kh", -1}};
  for (const Case& c : cases) {
    const CardSet set = test::Cards(c.cards);
    const HandKey k = HandKey::Of(set.Cards(), 7);
    EXPECT_EQ(k.FlushSuit(), c.flushSuit) << c.cards;
    EXPECT_EQ(k.Count(), 7) << c.cards;
    EXPECT_EQ(HandKey::KeyOfCards(set.Cards(), 7), k.key) << c.cards;
  }
}

// Summing a pair of cards at a time gives the key word of the cards added one by
// one: every ordered pair of natural cards, and random hands of every size.
TEST(HandKeyTest, PairSumsGiveTheKeyOfTheCardsAddedOneByOne) {
  for (int a = 0; a < 52; ++a)
    for (int b = 0; b < 52; ++b) {
      if (a == b) continue;
      const CardCode pair[2] = {test::Deck(a), test::Deck(b)};
      ASSERT_EQ(HandKey::KeyOfCards(pair, 2), HandKey::Of(pair, 2).key) << a << " " << b;
    }
  std::mt19937 random(11);
  std::array<CardCode, 52> deck;
  for (int i = 0; i < 52; ++i) deck[i] = test::Deck(i);
  for (int trial = 0; trial < 4000; ++trial) {
    std::shuffle(deck.begin(), deck.end(), random);
    const int n = trial % 8;
    ASSERT_EQ(HandKey::KeyOfCards(deck.data(), n), HandKey::Of(deck.data(), n).key) << n << " cards";
  }
}

// The sum of the cards' key and mask pairs passes exactly the hands of distinct
// natural cards, and for them it is their key and mask: every code alone, every
// pair and every triple of codes, and hands whose card held twice carries onto a
// bit another card holds (2c 2c 3c), past the ace into the suit's spare bits, or
// three times over.
TEST(HandKeyTest, SummedPairsPassExactlyDistinctNaturalCards) {
  auto distinctNatural = [](const CardCode* cards, int n) {
    for (int i = 0; i < n; ++i) {
      if (!cards[i].IsNatural()) return false;
      for (int j = 0; j < i; ++j)
        if (cards[i] == cards[j]) return false;
    }
    return true;
  };
  auto check = [&](const CardCode* cards, int n) {
    const HandKey sum = HandKey::SumOf(cards, n);
    const bool expected = distinctNatural(cards, n);
    if (sum.SumOfDistinctNatural(n) != expected) return false;
    if (!expected) return true;
    const HandKey of = HandKey::Of(cards, n);
    return sum.key == of.key && sum.mask == of.mask;
  };
  CardCode cards[7];
  for (int a = 0; a < 256; ++a) {
    cards[0] = CardCode::FromByte(static_cast<uint8_t>(a));
    ASSERT_TRUE(check(cards, 1)) << a;
    for (int b = 0; b < 256; ++b) {
      cards[1] = CardCode::FromByte(static_cast<uint8_t>(b));
      ASSERT_TRUE(check(cards, 2)) << a << " " << b;
      for (int c = 0; c < 256; ++c) {
        cards[2] = CardCode::FromByte(static_cast<uint8_t>(c));
        ASSERT_TRUE(check(cards, 3)) << a << " " << b << " " << c;
      }
    }
  }
  struct Case {
    const char* cards;
    bool passes;
  } cases[] = {
      {"2c 2c 3c", false},              // the carry lands on the 3c's bit
      {"2c 2c 3c 4c 6c", false},        // and runs on through 4c to an empty bit
      {"Ac Ac Kd Qh Js", false},        // past the ace into the spare bits
      {"As As Ks Qs Js Ts 9s", false},  // the last suit's spare bits
      {"7h 7h 7h 2c 3d", false},        // three times
      {"2c 3c 4c 2c 3c 4c 5c", false},  // three cards twice
      {"9d 3d Kd 4d 7c Qc W", false},   {"9d 3d Kd 4d 7c B", false},
      {"2c 3c 4c 5c 6c 7c 8c", true},   {"As Ks Qs Js Ts 9s 8s", true},
      {"Ac Ad Ah As Kc Kd", true},      {"2c 2d 2h 2s 3c", true},
  };
  for (const Case& c : cases) {
    const CardSet set = test::Cards(c.cards);
    EXPECT_EQ(HandKey::SumOf(set.Cards(), set.GetCount()).SumOfDistinctNatural(set.GetCount()), c.passes)
        << c.cards;
    EXPECT_TRUE(check(set.Cards(), set.GetCount())) << c.cards;
  }
  const CardCode odd[] = {CardCode(), CardCode::FromByte(0x1D), CardCode::FromByte(0x0C),
                          CardCode::FromByte(0x4F), kWildAceCard, kWildCard};
  const CardSet base = test::Cards("Ah Kd 9c 5s 3h 2d");
  for (int n = 1; n <= 7; ++n)
    for (const CardCode c : odd) {
      for (int i = 0; i < n - 1; ++i) cards[i] = base.Cards()[i];
      cards[n - 1] = c;
      EXPECT_FALSE(HandKey::SumOf(cards, n).SumOfDistinctNatural(n)) << n << " cards, code " << int{c.code};
    }
}

// Every rule set with tables, hands of one to seven natural cards, pushed towards
// flushes now and then: the unchecked road, from cards and from keys built card by
// card, gives the steps' value, and its numbers order as the values do.
TEST(HandKeyTest, NaturalRoadAgreesWithTheSteps) {
  std::mt19937 random(4);
  std::array<CardCode, 52> deck;
  for (int i = 0; i < 52; ++i) deck[i] = test::Deck(i);
  // The rules whose tables HandEvaluatorTest.TablesCanBePreparedAhead builds itself.
  const HandRules keptUnbuilt(1, 0, 1, 0, 0, 1, 0);
  for (int bits = 0; bits < HandRules::kCombinations; ++bits) {
    const HandRules rules = HandRules::FromBits(bits);
    if (rules == keptUnbuilt) continue;
    const NaturalEvaluator evaluator(rules);
    const bool hasTables = !rules.StraightsFlushes() || !(rules.FourFlush() || rules.Tiger() || rules.Dog());
    ASSERT_EQ(evaluator.Usable(), hasTables) << bits;
    if (!hasTables) continue;
    HandValue previous;
    uint16_t previousNumber = 0;
    for (int trial = 0; trial < 1500; ++trial) {
      std::shuffle(deck.begin(), deck.end(), random);
      if (trial % 3 == 0)
        std::stable_partition(deck.begin(), deck.begin() + 20, [](CardCode c) { return c.GetSuit() == kSuitSpades; });
      const int n = 1 + trial % 7;
      HandKey k;
      for (int i = 0; i < n; ++i) k = k.Plus(deck[i]);
      if (!evaluator.Takes(k)) {
        EXPECT_TRUE(!rules.High() && rules.StraightsFlushes() && n > 5) << bits;
        continue;
      }
      const HandValue steps = detail::EvaluateBySteps(deck.data(), n, rules);
      ASSERT_EQ(evaluator.Evaluate(k), steps) << bits << " " << n;
      ASSERT_EQ(evaluator.Evaluate(deck.data(), n), steps) << bits << " " << n;
      const uint16_t number = evaluator.Number(k);
      ASSERT_EQ(number, evaluator.Number(deck.data(), n));
      if (trial > 0) {
        ASSERT_EQ(number < previousNumber, steps < previous) << bits;
      }
      previous = steps;
      previousNumber = number;
    }
  }
}

TEST(HandKeyTest, CheckedRoadRefusesWhatTheKeyCannotTell) {
  // A card twice, a wild card, five of a rank: the steps decide.
  for (const char* text : {"As As Ks Qs Js", "As Ah W Kd Qc", "As As As Ah Ad Ac Kd", "2h 2h 5h 9h Jh Ah 3c"}) {
    const CardSet cards = test::Cards(text);
    EXPECT_EQ(cards.EvaluateHand(kHighRules), detail::EvaluateBySteps(cards.Cards(), cards.GetCount(), kHighRules))
        << text;
  }
}

// With the tables built, the checked road values what its lookups cannot vouch
// for as the steps do: codes that are no card (a rank past the ace in a natural
// suit, "no card", the wild cards) and cards held twice (one that would make five
// of a suit), in any place of hands of every size.
TEST(HandKeyTest, CheckedRoadTellsCodesThatAreNoNaturalCards) {
  const HandRules rules[] = {kHighRules, kAceToFiveLowRules, kLowStraightsFlushesCountRules};
  for (const HandRules& r : rules) PrepareTables(r);
  const CardCode odd[] = {CardCode::FromByte(0x1D), CardCode::FromByte(0x4F), CardCode(), kWildAceCard,
                          kWildCard, test::Card("9d")};  // the last one: the hand's own 9d again
  const CardSet base = test::Cards("9d 3d Kd 4d 7c Qc");  // a 9d twice would make five diamonds
  for (int n = 1; n <= 7; ++n)
    for (int at = 0; at < n; ++at)
      for (const CardCode c : odd) {
        if (c == odd[5] && n == 1) continue;  // nothing to hold twice
        CardCode cards[7];
        for (int i = 0, j = 0; i < n; ++i) cards[i] = i == at ? c : base.Cards()[j++];
        for (const HandRules& r : rules)
          ASSERT_EQ(EvaluateCards(cards, n, r), detail::EvaluateBySteps(cards, n, r))
              << n << " cards, odd one at " << at << ", code " << int{c.code} << ", rules " << r.Bits();
      }
}

// The tables the program starts with, made when it was built, are the ones the
// evaluation steps build now, field by field, and they are the tables in use.
TEST(HandKeyTest, TablesMadeAtBuildTimeAreTheStepsOwn) {
  const auto same = [](const auto& a, const auto& b) { return std::ranges::equal(a, b); };
  for (int b = 0; b < kBuiltRuleSets; ++b) {
    const HandRules rules = kBuiltRules[b];
    SCOPED_TRACE("rules " + std::to_string(rules.Bits()));
    const auto steps = tables::BuildTables(rules);
    const KeyValues made = BuiltValues(b, rules);
    ASSERT_EQ(steps->keyRankValues.size(), tables::KeySlotCount());
    ASSERT_TRUE(std::equal(steps->keyRankValues.begin(), steps->keyRankValues.end(), made.rankValues));
    ASSERT_EQ(made.flushValues != nullptr, !steps->byFlushRanks.empty());
    if (made.flushValues != nullptr) {
      EXPECT_TRUE(std::equal(steps->byFlushRanks.begin(), steps->byFlushRanks.end(), made.flushValues));
    }
    EXPECT_EQ(made.flushBits, steps->keys.flushBits);
    EXPECT_EQ(made.flushCards, steps->keys.flushCards);

    const tables::RuleTables& inUse = tables::TablesFor(rules);
    EXPECT_TRUE(inUse.owned.keyRankValues.empty()) << "made at run time";
    EXPECT_EQ(inUse.keys.rankValues, made.rankValues);
    EXPECT_TRUE(same(inUse.classValues, steps->classValues));
    for (int n = 0; n <= tables::kMaxTableCards; ++n) {
      SCOPED_TRACE(std::to_string(n) + " cards");
      EXPECT_TRUE(same(inUse.classes[n], steps->classes[n]));
      const tables::SizeTable &a = inUse.bySize[n], &s = steps->bySize[n];
      EXPECT_EQ(a.multiplier, s.multiplier);
      EXPECT_EQ(a.bucketShift, s.bucketShift);
      EXPECT_EQ(a.positionShift, s.positionShift);
      EXPECT_EQ(a.slotMask, s.slotMask);
      EXPECT_TRUE(std::equal(a.displacement, a.displacement + tables::IndexFor(n).BucketCount(), s.displacement));
      EXPECT_EQ(a.classes, inUse.classes[n].data());
      EXPECT_EQ(a.classValues, inUse.classValues.data());
    }
    EXPECT_TRUE(same(inUse.byFlushRanks, steps->byFlushRanks));
    EXPECT_EQ(inUse.flushValues != nullptr, steps->flushValues != nullptr);
    EXPECT_EQ(inUse.flushCards, steps->flushCards);
    EXPECT_TRUE(same(inUse.keyRankNumbers, steps->keyRankNumbers));
    EXPECT_TRUE(same(inUse.keyFlushNumbers, steps->keyFlushNumbers));
    EXPECT_TRUE(same(inUse.keyHandValues, steps->keyHandValues));
    EXPECT_EQ(inUse.keys.flushBits, steps->keys.flushBits);
    EXPECT_EQ(inUse.keys.flushCards, steps->keys.flushCards);
    EXPECT_EQ(inUse.keys.valueCount, steps->keys.valueCount);
    EXPECT_EQ(inUse.keys.flushNumbers != nullptr, steps->keys.flushNumbers != nullptr);
  }
}

// The multiset maps of every size take the multiplier their search would find
// first at once, and it is the search's own.
TEST(HandKeyTest, MultisetMapsStartFromTheirSearchsFirstFind) {
  for (int n = 0; n <= tables::kMaxTableCards; ++n) {
    const tables::MultisetIndex& index = tables::IndexFor(n);
    EXPECT_EQ(index.Multiplier(), tables::MultisetIndex::kFoundMultipliers[n]) << n;
    const tables::MultisetIndex searched(index.Keys(), tables::MultisetIndex::SearchSeed(n));
    EXPECT_EQ(searched.Multiplier(), tables::MultisetIndex::kFoundMultipliers[n]) << n;
  }
}

// The maps the program starts with, made when it was built, are the ones the
// search makes now, and each gives every multiset of its size a slot of its own.
TEST(HandKeyTest, BuiltMultisetMapsAreTheSearchsAndCollisionFree) {
  for (int n = 0; n <= tables::kMaxTableCards; ++n) {
    const tables::MultisetIndex& built = tables::IndexFor(n);
    const tables::MultisetIndex searched(n);
    ASSERT_EQ(built.Multiplier(), searched.Multiplier()) << n;
    ASSERT_EQ(built.BucketCount(), searched.BucketCount()) << n;
    ASSERT_EQ(built.SlotCount(), searched.SlotCount()) << n;
    EXPECT_TRUE(std::equal(built.Displacement(), built.Displacement() + built.BucketCount(),
                           searched.Displacement()))
        << n;
    ASSERT_EQ(built.Keys(), searched.Keys()) << n;
    std::vector<bool> taken(built.SlotCount(), false);
    for (uint64_t counts : built.Keys()) {
      const uint32_t slot = built.Slot(counts);
      ASSERT_LT(slot, built.SlotCount()) << n;
      ASSERT_FALSE(taken[slot]) << n << " cards, counts " << std::hex << counts;
      taken[slot] = true;
    }
  }
}

}  // namespace
}  // namespace poker
