// The analysis of a seven-card holding: its order, the rank table, the suit
// counts, the flags, the set ranks, the runs and the category.

#include <gtest/gtest.h>

#include "games/paigow/rules/PaigowAI.h"
#include "tests/games/paigow/rules/PaigowTest_support.h"

namespace paigow {
namespace {

using test::Cards;
using test::Seven;

// Spells out the analysed cards in the order the analysis stored them, so a whole ordering can be
// compared as one string; the result belongs to the latest Analyse call.
std::string Order(const PaigowAI& ai) { return test::Names(ai.Cards(), kHoldingSize); }

// Cards are inserted one at a time, high rank first, and the joker ranks with the aces. A card
// equal to the one on top goes in front of it, so Ka Kb Kc is stored as Kc Kb Ka. Equals further
// down keep the order they were dealt in, so 7b 7c 7d stays as it is behind an ace.
TEST(Analysis, OrderIsByInsertionNotByHand) {
  struct Case {
    const char* name;
    // The seven cards in the order handed to Analyse, which matters here because equal ranks are
    // told apart only by when they arrive.
    const char* passed;
    const char* order;
  } cases[] = {
      {"an ace dealt before the joker: the joker comes first", "Aa Jk 9b 5c 4d 3a 2b", "Jk Aa 9b 5c 4d 3a 2b"},
      {"the joker dealt before the ace: the ace comes first", "Jk Aa 9b 5c 4d 3a 2b", "Aa Jk 9b 5c 4d 3a 2b"},
      {"a card equal to the top goes in front of its equals", "Ka Kb Kc 9d 5a 3b 2c", "Kc Kb Ka 9d 5a 3b 2c"},
      {"a third card of a lower rank goes behind its two equals", "Aa 7b 7c 7d 5a 3b 2c", "Aa 7b 7c 7d 5a 3b 2c"},
      {"cards passed low to high", "2a 3b 4c 5d 9a Tb Kc", "Kc Tb 9a 5d 4c 3b 2a"},
  };
  PaigowAI ai;
  for (const Case& c : cases) {
    ai.Analyse(Seven(c.passed).data());
    EXPECT_EQ(Order(ai), c.order) << c.name;
  }
}

TEST(Analysis, RankOneAliasesTheAce) {
  PaigowAI ai;
  ai.Analyse(Seven("Ab Jk 9b 5c 4d 3a 2b").data());
  // The ace of suit 1 and the joker are both counted under rank 14, and rank 1 reads the same
  // entry, so each gives 2.
  EXPECT_EQ(ai.RankCount(1), 2);
  EXPECT_EQ(ai.RankCount(14), 2);
  EXPECT_TRUE(ai.HasCard(1, 1));
  EXPECT_TRUE(ai.HasCard(14, -1));  // the joker's suit flag
  // Suits a to d are numbered 0 to 3, so Ab answers to suit 1, and neither it nor the joker
  // answers to suit 0.
  EXPECT_FALSE(ai.HasCard(1, 0));
  // Positions of rank 1 read those of rank 14: the joker at 0, the ace at 1.
  EXPECT_EQ(ai.CardPosition(1, 0), 0);
  EXPECT_EQ(ai.CardPosition(1, 1), 1);
  EXPECT_EQ(ai.CardPosition(14, 1), 1);
  // The second argument counts from 0 among the cards of that rank; with two held, index 2 is past
  // the end and gives -1.
  EXPECT_EQ(ai.CardPosition(14, 2), -1);
  EXPECT_EQ(ai.RankEntry(1).count, 2);
}

TEST(Analysis, SuitCountsAreStoredInTheOrder0132) {
  PaigowAI ai;
  // One card of suit 0, two of suit 1, three of suit 2, none of suit 3 (and the joker).
  ai.Analyse(Seven("2a 3b 4b 5c 6c 7c Jk").data());
  // The joker adds to no suit, so the four counts sum to 6 rather than 7.
  const int16_t* stored = ai.StoredSuitCounts();
  EXPECT_EQ(stored[0], 1);
  EXPECT_EQ(stored[1], 2);
  EXPECT_EQ(stored[2], 0);  // suit 3
  EXPECT_EQ(stored[3], 3);  // suit 2
  const int32_t bySuit[4] = {1, 2, 3, 0};
  // SuitCount takes the real suit number and undoes the swap of the last two slots, so suit 2
  // gives 3 although that count sits in slot 3.
  for (int32_t suit = 0; suit < 4; ++suit) EXPECT_EQ(ai.SuitCount(suit), bySuit[suit]) << suit;
  // A flush of suit 2 is found through the stored order.
  ai.Analyse(Seven("2c 5c 7c 9c Kc 3a 4b").data());
  EXPECT_TRUE(ai.naturalFlush);
  EXPECT_EQ(ai.flushSuit, 2);
  EXPECT_EQ(ai.flushCount, 5);
}

TEST(Analysis, SetRanksAndFlags) {
  struct Case {
    const char* name;
    const char* seven;
    // A rank of 0 means there is no such set. With several sets of one kind the lowest comes
    // first: pairs of K, 9 and 4 give 4, 9, 13. Five aces fit none of these fields, so only the
    // category tells of them.
    int32_t quads, trips, secondTrips, pair, secondPair, thirdPair;
    // The joker counts as an ace when sets are formed, yet naturalAce needs a real ace in the
    // holding.
    bool joker, naturalAce;
    int32_t category;
  } cases[] = {
      {"four aces and the joker: no set rank", "Jk Aa Ab Ac Ad 9b 5c", 0, 0, 0, 0, 0, 0, true, true, kCatFiveAces},
      {"an ace and the joker are a pair of aces", "Jk Aa Kb 9c 7d 5b 3c", 0, 0, 0, 14, 0, 0, true, true, kCatOnePair},
      {"the joker without an ace is no ace", "Jk Kb 9c 7d 5b 3c 2a", 0, 0, 0, 0, 0, 0, true, false, kCatHighCard},
      {"pairRank is the lowest of three pairs", "Ka Kb 9c 9d 4b 4c 2a", 0, 0, 0, 4, 9, 13, false, false, kCatThreePairs},
      {"two threes: trips the lower", "Ka Kb Kc 9d 9b 9c 2a", 0, 9, 13, 0, 0, 0, false, false, kCatTwoTrips},
      {"four and three", "Ka Kb Kc Kd 9b 9c 9a", 13, 9, 0, 0, 0, 0, false, false, kCatQuadsAndTrips},
      {"full house and a pair", "Ka Kb Kc 9d 9b 4c 4a", 0, 13, 0, 4, 9, 0, false, false, kCatFullHouseAndPair},
      {"three aces and the joker are four of a kind", "Jk Aa Ab Ac 9b 5c 2a", 14, 0, 0, 0, 0, 0, true, true, kCatQuads},
  };
  PaigowAI ai;
  for (const Case& c : cases) {
    ai.Analyse(Seven(c.seven).data());
    EXPECT_EQ(ai.quadsRank, c.quads) << c.name;
    EXPECT_EQ(ai.tripsRank, c.trips) << c.name;
    EXPECT_EQ(ai.secondTripsRank, c.secondTrips) << c.name;
    EXPECT_EQ(ai.pairRank, c.pair) << c.name;
    EXPECT_EQ(ai.secondPairRank, c.secondPair) << c.name;
    EXPECT_EQ(ai.thirdPairRank, c.thirdPair) << c.name;
    EXPECT_EQ(ai.hasJoker, c.joker) << c.name;
    EXPECT_EQ(ai.hasNaturalAce, c.naturalAce) << c.name;
    EXPECT_EQ(ai.GetCategory(), c.category) << c.name;
  }
}

struct RunCase {
  const char* name;
  const char* seven;
  // natural holds when five ranks in a row exist without the joker, even if the joker then
  // lengthens the run; joker holds only when the run needs it.
  bool natural, joker;
  // The run covers low to low + length - 1, with the joker's own place included; jokerRank is the
  // rank it fills, or 0 when it fills none. From 3 4 5 6 7 with an ace and the joker, the joker
  // fills 2 and the ace counts as 1, giving low 1 and length 7.
  int32_t low, length, jokerRank;
  // A second run exists when the joker could fill a different gap: 4 5 7 8 T J makes 7 to J with
  // the joker as 9, or 4 to 8 with it as 6. The higher run is the main one.
  int32_t altLow, altLength, altJoker;  // altLength 0: no alternative
};

TEST(Analysis, StraightRuns) {
  const RunCase cases[] = {
      {"joker as the deuce in ace to seven", "Jk Aa 3b 4c 5d 6a 7b", true, false, 1, 7, 2, 0, 0, 0},
      {"joker as the nine below ten to ace", "Jk Aa Kb Qc Jd Ta 2b", true, false, 9, 6, 9, 0, 0, 0},
      {"joker bridges the rank below the run", "Jk 9a 8b 7c 6d 5a 3b", true, false, 3, 7, 4, 0, 0, 0},
      {"joker on top of a run, one more above", "Jk 2a 3b 4c 5d 6a 8b", true, false, 2, 7, 7, 0, 0, 0},
      {"seven to jack and an alternative four to eight", "Jk 4a 5b 7c 8d Ta Jb", false, true, 7, 5, 9, 4, 5, 6},
      {"one joker straight deuce to seven, no alternative", "Jk Ka 7b 6c 5d 3a 2b", false, true, 2, 6, 4, 0, 0, 0},
      {"joker as the ten in nine to king", "Jk Ka Qb Jc 9d 4a 2b", false, true, 9, 5, 10, 0, 0, 0},
      {"natural straight without the joker", "Ka Qb Jc Td 9a 4b 2c", true, false, 9, 5, 0, 0, 0, 0},
  };
  PaigowAI ai;
  for (const RunCase& c : cases) {
    ai.Analyse(Seven(c.seven).data());
    EXPECT_EQ(ai.naturalStraight, c.natural) << c.name;
    EXPECT_EQ(ai.jokerStraight, c.joker) << c.name;
    EXPECT_EQ(ai.straightRun.lowRank, c.low) << c.name;
    EXPECT_EQ(ai.straightRun.length, c.length) << c.name;
    EXPECT_EQ(ai.straightRun.jokerRank, c.jokerRank) << c.name;
    // The ranks are listed upwards without a gap, the joker's rank among them.
    for (int32_t i = 0; i < ai.straightRun.length; ++i) EXPECT_EQ(ai.straightRun.ranks[i], c.low + i) << c.name;
    EXPECT_EQ(ai.alternativeRun.length, c.altLength) << c.name;
    if (c.altLength) {
      EXPECT_EQ(ai.alternativeRun.lowRank, c.altLow) << c.name;
      EXPECT_EQ(ai.alternativeRun.jokerRank, c.altJoker) << c.name;
    }
  }
}

// A flush and a straight in one holding do not make a straight flush: in the first case the joker
// completes both, but the 8 and 9 of the straight are of other suits.
TEST(Analysis, FlushesAndStraightFlushes) {
  struct Case {
    const char* name;
    const char* seven;
    bool naturalFlush, jokerFlush, naturalSF, jokerSF;
    // flushCount leaves the joker out, so a flush completed by it shows 4, and it is 0 when there
    // is no flush. Without a straight flush, sfLow is -1 and sfLength 0.
    int32_t flushCount, sfLow, sfLength, sfJoker;
  } cases[] = {
      {"joker flush and a joker straight, no straight flush", "Jk 2a 3a 5a 7a 8b 9c", false, true, false, false, 4, -1, 0, 0},
      {"natural straight flush extended by the joker", "Jk 5a 6a 7a 8a 9a 2b", true, false, true, false, 5, 5, 6, 10},
      {"joker fills a straight flush", "Jk 5a 6a 8a 9a Kb 2c", false, true, false, true, 4, 5, 5, 7},
      {"natural flush, no straight", "Aa Ja 8a 5a 2a Kb 3c", true, false, false, false, 5, -1, 0, 0},
      {"a suit of four without the joker is no flush", "Aa Ja 8a 5a 2b Kb 3c", false, false, false, false, 0, -1, 0, 0},
  };
  PaigowAI ai;
  for (const auto& c : cases) {
    ai.Analyse(Seven(c.seven).data());
    EXPECT_EQ(ai.naturalFlush, c.naturalFlush) << c.name;
    EXPECT_EQ(ai.jokerFlush, c.jokerFlush) << c.name;
    EXPECT_EQ(ai.naturalStraightFlush, c.naturalSF) << c.name;
    EXPECT_EQ(ai.jokerStraightFlush, c.jokerSF) << c.name;
    EXPECT_EQ(ai.flushCount, c.flushCount) << c.name;
    EXPECT_EQ(ai.straightFlushRun.lowRank, c.sfLow) << c.name;
    EXPECT_EQ(ai.straightFlushRun.length, c.sfLength) << c.name;
    EXPECT_EQ(ai.straightFlushRun.jokerRank, c.sfJoker) << c.name;
  }
}

// The first holding fills the joker, straight and alternative fields; the second has only a pair
// of kings, so a value left from the first would show.
TEST(Analysis, EveryFieldIsResetByTheNextAnalysis) {
  PaigowAI ai;
  ai.Analyse(Seven("Jk 4a 5b 7c 8d Ta Jb").data());
  // Proves the alternative was really filled, as otherwise finding it empty afterwards would show
  // nothing.
  ASSERT_EQ(ai.alternativeRun.length, 5);
  ai.Analyse(Seven("Ka Kb 9c 7d 5b 3c 2a").data());
  EXPECT_EQ(ai.alternativeRun.length, 0);
  EXPECT_EQ(ai.straightRun.lowRank, -1);
  EXPECT_EQ(ai.flushSuit, -1);
  EXPECT_FALSE(ai.hasJoker);
  EXPECT_EQ(ai.pairRank, 13);
  // The second holding has neither ace nor joker, so the count read through rank 1 must also have
  // returned to 0.
  EXPECT_EQ(ai.RankCount(1), 0);
}

}  // namespace
}  // namespace paigow
