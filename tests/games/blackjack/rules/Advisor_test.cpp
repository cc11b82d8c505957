// The strategy advisor against a published basic-strategy chart and the
// worked examples of its rules.

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "RulesTest_support.h"
#include "games/blackjack/rules/BjAI.h"
#include "games/blackjack/rules/BjCard.h"
#include "games/blackjack/rules/BjRules.h"

using bjtest::kA;
using bjtest::kT;

namespace {

// The published basic strategy for 4 to 8 decks, dealer stands on soft 17,
// double on any two cards, double after split, late surrender, transcribed
// from the chart as printed. Columns: dealer 2, 3, 4, 5, 6, 7, 8, 9, 10, A.
// H hit, S stand, Dh double else hit, Ds double else stand, P split,
// Rh surrender else hit.
struct ChartRow {
  // Used only in failure messages; rows are found by their position, so their order in the tables
  // matters.
  const char* hand;
  const char* codes[10];
};
// A total sits at index total - 5, so 16 is row 11. No row for 4 is needed, because a two-card 4
// is a pair of deuces.
const ChartRow kHardRows[] = {
    {"5", {"H", "H", "H", "H", "H", "H", "H", "H", "H", "H"}},
    {"6", {"H", "H", "H", "H", "H", "H", "H", "H", "H", "H"}},
    {"7", {"H", "H", "H", "H", "H", "H", "H", "H", "H", "H"}},
    {"8", {"H", "H", "H", "H", "H", "H", "H", "H", "H", "H"}},
    {"9", {"H", "Dh", "Dh", "Dh", "Dh", "H", "H", "H", "H", "H"}},
    {"10", {"Dh", "Dh", "Dh", "Dh", "Dh", "Dh", "Dh", "Dh", "H", "H"}},
    {"11", {"Dh", "Dh", "Dh", "Dh", "Dh", "Dh", "Dh", "Dh", "Dh", "H"}},
    {"12", {"H", "H", "S", "S", "S", "H", "H", "H", "H", "H"}},
    {"13", {"S", "S", "S", "S", "S", "H", "H", "H", "H", "H"}},
    {"14", {"S", "S", "S", "S", "S", "H", "H", "H", "H", "H"}},
    {"15", {"S", "S", "S", "S", "S", "H", "H", "H", "Rh", "H"}},
    {"16", {"S", "S", "S", "S", "S", "H", "H", "Rh", "Rh", "Rh"}},
    {"17", {"S", "S", "S", "S", "S", "S", "S", "S", "S", "S"}},
    {"18", {"S", "S", "S", "S", "S", "S", "S", "S", "S", "S"}},
    {"19", {"S", "S", "S", "S", "S", "S", "S", "S", "S", "S"}},
    {"20", {"S", "S", "S", "S", "S", "S", "S", "S", "S", "S"}},
    {"21", {"S", "S", "S", "S", "S", "S", "S", "S", "S", "S"}},
};
// Soft hands by the card beside the ace: A-2 .. A-9.
const ChartRow kSoftRows[] = {
    {"A2", {"H", "H", "H", "Dh", "Dh", "H", "H", "H", "H", "H"}},
    {"A3", {"H", "H", "H", "Dh", "Dh", "H", "H", "H", "H", "H"}},
    {"A4", {"H", "H", "Dh", "Dh", "Dh", "H", "H", "H", "H", "H"}},
    {"A5", {"H", "H", "Dh", "Dh", "Dh", "H", "H", "H", "H", "H"}},
    {"A6", {"H", "Dh", "Dh", "Dh", "Dh", "H", "H", "H", "H", "H"}},
    {"A7", {"S", "Ds", "Ds", "Ds", "Ds", "S", "S", "H", "H", "H"}},
    {"A8", {"S", "S", "S", "S", "S", "S", "S", "S", "S", "S"}},
    {"A9", {"S", "S", "S", "S", "S", "S", "S", "S", "S", "S"}},
};
// Pairs 2-2 .. T-T, then A-A.
const ChartRow kPairRows[] = {
    {"22", {"P", "P", "P", "P", "P", "P", "H", "H", "H", "H"}},
    {"33", {"P", "P", "P", "P", "P", "P", "H", "H", "H", "H"}},
    {"44", {"H", "H", "H", "P", "P", "H", "H", "H", "H", "H"}},
    {"55", {"Dh", "Dh", "Dh", "Dh", "Dh", "Dh", "Dh", "Dh", "H", "H"}},
    {"66", {"P", "P", "P", "P", "P", "H", "H", "H", "H", "H"}},
    {"77", {"P", "P", "P", "P", "P", "P", "H", "H", "H", "H"}},
    {"88", {"P", "P", "P", "P", "P", "P", "P", "P", "P", "P"}},
    {"99", {"P", "P", "P", "P", "P", "S", "P", "P", "S", "S"}},
    {"TT", {"S", "S", "S", "S", "S", "S", "S", "S", "S", "S"}},
    {"AA", {"P", "P", "P", "P", "P", "P", "P", "P", "P", "P"}},
};

/// The action a chart code asks for when doubling and surrender are (not) open.
int Expected(const std::string& code, bool doubleOpen, bool surrenderOpen) {
  // Turns a chart code into one action. The codes differ in their fallback: with doubling closed,
  // Dh becomes a hit but Ds a stand, which is why soft 18 against 4 stands when it cannot double.
  if (code == "H") return bj::kActionHit;
  if (code == "S") return bj::kActionStand;
  if (code == "P") return bj::kActionSplit;
  if (code == "Dh") return doubleOpen ? bj::kActionDouble : bj::kActionHit;
  if (code == "Ds") return doubleOpen ? bj::kActionDouble : bj::kActionStand;
  if (code == "Rh") return surrenderOpen ? bj::kActionSurrender : bj::kActionHit;
  // A mistyped code in a table is reported by name instead of being taken for an action.
  ADD_FAILURE() << "unknown code " << code;
  return -1;
}

// Cards reach the advisor as single bytes, so each test card goes through the same HandByte
// conversion. The suit matters only for telling cards apart.
uint8_t Byte(int rank, int suit = 0) { return bj::HandByte(bjtest::MakeCard(rank, suit)); }

// The defaults match the rules of the published chart, so a test sets only what departs from them.
// Cases are also written as {{cards}, upCard}, which relies on these two fields staying first.
struct Question {
  std::vector<int> player;
  int upCard;  // rank
  // How many hands the player holds after splitting; 1 means no split yet.
  int subHands = 1;
  // Counts the cards of all sub-hands together. For 8,8 held after one split, with a single 8 in
  // the other hand, it is 3.
  int handCards = -1;  // whole hand; -1: the sub-hand's count
  bool resplitAces = false;
  int splits = bj::kSplitThreeTimes;
  bool doubleAfterSplit = true;
  bool surrender = true;
  // Whether the money covers a second bet. Without it a pair cannot be split: 8,8 against 6 is
  // played as hard 16 and stands.
  bool canCover = true;
  // Only a computer player sets and obeys the latch for split aces.
  bool isHuman = true;
  bool ruleAllowsDouble = true;
};

// Builds the card bytes, loads them, sets both groups of options and only then asks for the
// decision. A caller that passes a latch can carry its state from one question to the next.
int Ask(const Question& q, int* latch = nullptr) {
  uint8_t player[bj::BjAI::kCardBytes];
  uint8_t dealer[bj::BjAI::kCardBytes];
  // Zero bytes would not do as filler, since 0x00 is itself an ace. LoadHand is told the size of
  // the whole hand but not of the sub-hand, so the unused slots must be marked as holding no card.
  std::memset(player, bj::kNoCardByte, sizeof player);
  std::memset(dealer, bj::kNoCardByte, sizeof dealer);
  // The suits cycle, so the two cards of a pair are never the same card.
  for (size_t i = 0; i < q.player.size(); ++i) player[i] = Byte(q.player[i], static_cast<int>(i % 4));
  // The up-card is the dealer's second byte. The first is the same 9 in each question, so the
  // answers vary only with the up-card.
  dealer[0] = Byte(9);
  dealer[1] = Byte(q.upCard);
  bj::BjAI ai;
  const int handCards = q.handCards >= 0 ? q.handCards : static_cast<int>(q.player.size());
  ai.LoadHand(dealer, 2, player, handCards, false, q.subHands);
  ai.SetRuleOptions(q.resplitAces, q.splits, q.doubleAfterSplit, q.surrender);
  ai.SetPlayerOptions(q.canCover, q.isHuman, q.ruleAllowsDouble);
  // A fresh latch for callers that pass none, so nothing carries over between unrelated questions.
  int ownLatch = 0;
  return ai.Decide(latch != nullptr ? latch : &ownLatch);
}

// Ranks in the order of the chart's columns, so one index serves both this array and the codes of
// a row.
const int kUpCards[10] = {2, 3, 4, 5, 6, 7, 8, 9, kT, kA};

// Asks about each two-card hand once, with the second card never below the first, and takes the
// expected row from the pair, soft or hard table in that order.
TEST(AdvisorChartTest, TwoCardHandsMatchThePublishedChart) {
  int checked = 0;
  for (int first = 2; first <= kA; ++first) {
    for (int second = first; second <= kA; ++second) {
      const int v1 = bj::PointValue(first);
      const int v2 = bj::PointValue(second);
      if (first >= 10 && first < kA && second != kA && second != first) continue;  // tens alike
      // Skipping these also keeps the soft lookup in range: an ace with a ten would ask for index
      // 8, and the last row, A9, is index 7.
      if (v1 + v2 == 21) continue;  // a natural: no chart
      const ChartRow* row = nullptr;
      // Pairs must be tested before soft hands, because two aces would otherwise look for soft row
      // 9, which does not exist. Eights give 8 - 2 = 6, and aces, worth 11, take the last row.
      if (v1 == v2) {
        row = &kPairRows[v1 == 11 ? 9 : v1 - 2];
      } else if (v1 == 11 || v2 == 11) {
        // The row goes by the card beside the ace, so A,7 gives 7 - 2 = 5, the A7 row.
        const int other = v1 == 11 ? v2 : v1;
        row = &kSoftRows[other - 2];
      } else {
        // Ten and 6 give 16 - 5 = 11. The lowest hand left here is 2,3, which is row 0.
        row = &kHardRows[v1 + v2 - 5];
      }
      for (int column = 0; column < 10; ++column) {
        Question q;
        q.player = {first, second};
        q.upCard = kUpCards[column];
        EXPECT_EQ(Ask(q), Expected(row->codes[column], true, true))
            << row->hand << " (" << first << "," << second << ") against " << q.upCard;
        ++checked;
      }
    }
  }
  // With these filters 81 hands remain, or 810 questions. The bound catches a change to the
  // filters that would skip most of them and still pass.
  EXPECT_GT(checked, 500);
}

TEST(AdvisorChartTest, ThreeCardHandsFollowTheTotalsWithoutDoubleOrSurrender) {
  // Every three-card hand that has not busted: the hard or soft row of its
  // total, doubling and surrender closed (they need two cards).
  for (int a = 2; a <= kA; ++a) {
    for (int b = a; b <= kA; ++b) {
      for (int c = b; c <= kA; ++c) {
        const int values[3] = {bj::PointValue(a), bj::PointValue(b), bj::PointValue(c)};
        int hard = 0;
        int aces = 0;
        for (int v : values) {
          // Each ace counts as 1 here, so this is the lowest total the hand can have and above 21
          // it has busted.
          hard += v == 11 ? 1 : v;
          aces += v == 11 ? 1 : 0;
        }
        if (hard > 21) continue;
        // At most one ace can count as 11, since two would make 22; that is why 10 is added once
        // however many aces there are.
        const bool soft = aces > 0 && hard + 10 <= 21;
        const int total = soft ? hard + 10 : hard;
        const ChartRow* row = nullptr;
        if (soft && total <= 20 && total >= 13) {
          // Soft rows are shared by total: A,2,3 is soft 16, so index 3, the A5 row.
          row = &kSoftRows[total - 13];
        } else if (soft && total == 12) {
          row = &kSoftRows[0];  // three aces are a soft 13; soft 12 cannot be three cards
        } else {
          // A soft 21 such as A,5,5 also comes here and takes the row for 21, which stands against
          // every up-card.
          row = &kHardRows[(total < 5 ? 5 : total) - 5];
        }
        for (int column = 0; column < 10; ++column) {
          Question q;
          q.player = {a, b, c};
          q.upCard = kUpCards[column];
          // The question leaves doubling and surrender allowed, so the advisor itself must rule
          // them out from the three cards. A,3,4 against 4 therefore stands where A,7 would
          // double.
          EXPECT_EQ(Ask(q), Expected(row->codes[column], false, false))
              << a << "," << b << "," << c << " against " << q.upCard;
        }
      }
    }
  }
}

TEST(AdvisorChartTest, AtlanticCityHandsWithoutSurrender) {
  // Six decks, no surrender: the chart with surrender closed; after the one
  // split a pair plays by its total.
  for (int column = 0; column < 10; ++column) {
    Question q;
    q.player = {kT, 6};
    q.upCard = kUpCards[column];
    q.surrender = false;
    q.splits = bj::kSplitOnce;
    // Row 11 is hard 16. Its surrender codes against 9, ten and ace turn into hits.
    EXPECT_EQ(Ask(q), Expected(kHardRows[11].codes[column], true, false)) << "16 against " << q.upCard;
    Question split;
    split.player = {8, 8};
    // Two eights in this sub-hand and one card in the other. With two sub-hands and one split
    // allowed, no split is left and the pair counts as 16.
    split.handCards = 3;
    split.subHands = 2;
    split.upCard = kUpCards[column];
    split.surrender = false;
    split.splits = bj::kSplitOnce;
    EXPECT_EQ(Ask(split), Expected(kHardRows[11].codes[column], false, false))
        << "8,8 in a split hand against " << split.upCard;
  }
}

// Most cases change one thing from a neighbour, so a failure points to the rule behind it.
TEST(AdvisorTest, WorkedExamples) {
  struct Case {
    const char* name;
    Question q;
    int action;
  };
  Question natural;
  natural.player = {kA, 13};
  natural.upCard = 6;
  Question sixteenTen;
  sixteenTen.player = {kT, 6};
  sixteenTen.upCard = kT;
  Question sixteenThree = sixteenTen;
  // Still 16 against a ten, but a third card closes surrender and the answer becomes a hit.
  sixteenThree.player = {kT, 3, 3};
  Question sixteenNoSurrender = sixteenTen;
  sixteenNoSurrender.surrender = false;
  Question soft18 = {{kA, 7}, 4};
  Question soft18ElevenOnly = soft18;
  // Against a 4 the code for soft 18 is Ds, so closing the double gives a stand and not a hit.
  soft18ElevenOnly.ruleAllowsDouble = false;
  Question elevenAce = {{5, 6}, kA};
  Question eightsNever = {{8, 8}, kT};
  // With splitting barred the eights are a two-card 16, and surrender is still open, so that is
  // the answer against a ten.
  eightsNever.splits = bj::kSplitNever;
  Question eightsSplitOnce = {{8, 8}, kT};
  eightsSplitOnce.splits = bj::kSplitOnce;
  eightsSplitOnce.subHands = 2;
  eightsSplitOnce.handCards = 3;
  eightsSplitOnce.surrender = false;
  Question fivesNine = {{5, 5}, 9};
  Question fivesTen = {{5, 5}, kT};
  Question fiveThree = {{5, 3}, 6};
  Question fourFour = {{4, 4}, 6};
  // An 11 against 6 would normally double. It is in a split hand here and doubling after a split
  // is off, so it falls back to a hit.
  Question doubleAfterSplitOff = {{6, 5}, 6};
  doubleAfterSplitOff.subHands = 2;
  doubleAfterSplitOff.handCards = 3;
  doubleAfterSplitOff.doubleAfterSplit = false;
  Question cannotCover = {{8, 8}, 6};
  cannotCover.canCover = false;
  // No card is loaded and the hand count is 0; the advisor must still answer, with a hit.
  Question empty = {{}, 6};
  const Case cases[] = {
      {"natural_stands", natural, bj::kActionStand},
      {"hard16_vs_ten_surrenders", sixteenTen, bj::kActionSurrender},
      {"three_card_16_hits", sixteenThree, bj::kActionHit},
      {"16_without_surrender_hits", sixteenNoSurrender, bj::kActionHit},
      {"soft18_vs_4_doubles", soft18, bj::kActionDouble},
      {"soft18_without_double_stands", soft18ElevenOnly, bj::kActionStand},
      {"hard11_vs_ace_hits", elevenAce, bj::kActionHit},
      {"eights_never_split_is_hard16", eightsNever, bj::kActionSurrender},
      {"eights_after_one_split_is_hard16", eightsSplitOnce, bj::kActionHit},
      {"fives_vs_9_double", fivesNine, bj::kActionDouble},
      {"fives_vs_ten_hit", fivesTen, bj::kActionHit},
      {"five_three_vs_6_hits", fiveThree, bj::kActionHit},
      {"four_four_vs_6_splits", fourFour, bj::kActionSplit},
      {"split_hand_without_das_hits", doubleAfterSplitOff, bj::kActionHit},
      {"pair_not_covered_plays_its_total", cannotCover, bj::kActionStand},
      {"no_cards_hit", empty, bj::kActionHit},
  };
  for (const Case& c : cases) EXPECT_EQ(Ask(c.q), c.action) << c.name;
}

// Looks at the row itself, because two different rows can lead to the same action and hide a wrong
// lookup.
TEST(AdvisorTest, RowsOfPairsAndAces) {
  bj::BjAI ai;
  uint8_t dealer[bj::BjAI::kCardBytes];
  uint8_t player[bj::BjAI::kCardBytes];
  std::memset(dealer, bj::kNoCardByte, sizeof dealer);
  std::memset(player, bj::kNoCardByte, sizeof player);
  dealer[0] = Byte(9);
  dealer[1] = Byte(6);
  player[0] = Byte(kA);
  player[1] = Byte(kA, 1);
  // Splitting three times without resplitting aces: the first split is row 30,
  // a new pair of aces in a split hand row 13.
  ai.LoadHand(dealer, 2, player, 2, false, 1);
  // Set once for the whole test; the later steps only load new hands and keep these options.
  ai.SetRuleOptions(false, bj::kSplitThreeTimes, true, true);
  ai.SetPlayerOptions(true, true, true);
  EXPECT_EQ(ai.GetRow(), bj::kRowPairAces);
  // The same two aces, now in the second of two hands with resplitting off. They count as soft 12,
  // which has no row of its own and uses the lowest soft row.
  ai.LoadHand(dealer, 2, player, 3, false, 2);
  EXPECT_EQ(ai.GetRow(), bj::kRowSoft13);
  // Tens: 19 + 20 / 2 = 29; deuces 21.
  player[0] = Byte(kT);
  // A ten and a rank 12 card count as a pair: the row goes by point value, not by rank.
  player[1] = Byte(12);
  ai.LoadHand(dealer, 2, player, 2, false, 1);
  EXPECT_EQ(ai.GetRow(), 29);
  player[0] = Byte(2);
  player[1] = Byte(2, 1);
  ai.LoadHand(dealer, 2, player, 2, false, 1);
  // Same formula with a total of 4: 19 + 4 / 2 = 21.
  EXPECT_EQ(ai.GetRow(), 21);
  // The up-card is a 6, so its column is 6 - 2 = 4.
  EXPECT_EQ(ai.UpCardColumn(), 4);
  // The value comes from the byte alone, and an ace is reported as 11, not 1.
  EXPECT_EQ(bj::BjAI::CardValue(0x00), 11);
  EXPECT_EQ(bj::BjAI::CardValue(0x18), 9);
  EXPECT_EQ(bj::BjAI::CardValue(0x2C), 10);
}

// One latch is passed through all the computer player's questions: the first split sets it, and
// the later answers depend on finding it set.
TEST(AdvisorTest, AComputerPlayerThatSplitAcesStandsOnEachAce) {
  int latch = 0;
  Question aces = {{kA, kA}, 6};
  aces.isHuman = false;
  EXPECT_EQ(Ask(aces, &latch), bj::kActionSplit);
  EXPECT_EQ(latch, 1);
  // Each split ace with its card: stand whatever the total.
  for (int second : {2, 5, 6, kT}) {
    Question ace = {{kA, second}, 6};
    ace.isHuman = false;
    ace.subHands = 2;
    // Two hands of two cards each, counted together.
    ace.handCards = 4;
    EXPECT_EQ(Ask(ace, &latch), bj::kActionStand) << "ace and " << second;
  }
  // Unless the second card is another ace that may still be split.
  Question again = {{kA, kA}, 6};
  again.isHuman = false;
  again.subHands = 2;
  again.handCards = 4;
  // The latch is still set from the first split, but a new pair of aces that may be split again
  // takes precedence over standing.
  again.resplitAces = true;
  EXPECT_EQ(Ask(again, &latch), bj::kActionSplit);
  // A human's latch is never set.
  int humanLatch = 0;
  Question human = {{kA, kA}, 6};
  // The human gets the same advice to split; only the latch behaves differently.
  EXPECT_EQ(Ask(human, &humanLatch), bj::kActionSplit);
  EXPECT_EQ(humanLatch, 0);
}

// Runs two advisors side by side, one adding up the cards itself and one given the totals kept by
// the table's hand. Busted hands are not skipped, so the totals must agree above 21 too.
TEST(AdvisorTest, AHandLoadedWithItsOwnTotalsIsAnsweredAsOneCountedHere) {
  // The table hands the advisor its hand's card count and totals; every hand
  // of two or three cards, against every up-card, with and without a split
  // before and the money to double, gets the answer of the advisor's own count.
  int checked = 0;
  for (int a = 2; a <= kA; ++a) {
    for (int b = 2; b <= kA; ++b) {
      for (int c = 1; c <= kA; ++c) {  // 1: no third card
        const std::vector<int> ranks = c == 1 ? std::vector<int>{a, b} : std::vector<int>{a, b, c};
        bj::Hand hand;
        // Cards are added one at a time in the same order as the bytes below, so both forms
        // describe the same hand.
        for (int rank : ranks) bjtest::AddRanks(hand, {rank});
        uint8_t player[bj::BjAI::kCardBytes];
        uint8_t dealer[bj::BjAI::kCardBytes];
        std::memset(player, bj::kNoCardByte, sizeof player);
        std::memset(dealer, bj::kNoCardByte, sizeof dealer);
        for (size_t i = 0; i < ranks.size(); ++i) player[i] = Byte(ranks[i], static_cast<int>(i % 4));
        const int count = static_cast<int>(ranks.size());
        for (int up : kUpCards) {
          dealer[0] = Byte(9);
          dealer[1] = Byte(up);
          for (int subHands : {1, 2}) {
            for (bool canCover : {false, true}) {
              // New advisors for each combination, so no answer depends on an earlier hand.
              bj::BjAI plain, counted;
              plain.LoadHand(dealer, 2, player, count, false, subHands);
              // Softness is passed as a flag, taken from whether the hand's two totals differ. The
              // count appears twice: once for the cards of this hand and once for the whole hand.
              counted.LoadCountedHand(dealer, 2, player, count, hand.HardTotal(),
                                      hand.SoftTotal() != hand.HardTotal(), count, false, subHands);
              for (bj::BjAI* ai : {&plain, &counted}) {
                ai->SetRuleOptions(false, bj::kSplitThreeTimes, true, true);
                ai->SetPlayerOptions(canCover, true, true);
              }
              // Separate latches, so one advisor's answer cannot influence the other's.
              int plainLatch = 0, countedLatch = 0;
              // The totals are compared before the decision, so a failure shows whether the
              // counting or the choice went wrong.
              ASSERT_EQ(counted.HardTotal(), plain.HardTotal()) << a << " " << b << " " << c;
              ASSERT_EQ(counted.SoftTotal(), plain.SoftTotal()) << a << " " << b << " " << c;
              ASSERT_EQ(counted.Decide(&countedLatch), plain.Decide(&plainLatch))
                  << a << " " << b << " " << c << " against " << up;
              ++checked;
            }
          }
        }
      }
    }
  }
  // 94640 in all: 13 first cards, 13 second, 14 third including none, 10 up-cards, and 4 mixes of
  // sub-hands and money. An exact count shows that no loop was cut short.
  EXPECT_EQ(checked, 13 * 13 * 14 * 10 * 4);
}

}  // namespace
