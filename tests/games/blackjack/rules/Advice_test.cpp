// The tutorial's advice: betting words by the true count, the actions listed,
// and the recommendation, reason, chart and marked cell of a hand.

#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "games/blackjack/rules/BjAdvice.h"
#include "games/blackjack/rules/BjRules.h"

namespace {

// Pins the wording at counts of 1, 2 and 5 and their negatives: 1 is still neutral, 2 turns the
// deck rich, and 5 adds "very" to both the deck and the bet word.
TEST(AdviceTest, BettingWordsByTrueCount) {
  struct Case {
    int count;
    const char* deck;
    const char* bet;
    const char* paragraph;
  };
  const Case cases[] = {
      {1, "10-neutral", "normal", "A 10-neutral deck warrants"},
      {-1, "10-neutral", "normal", "A 10-neutral deck warrants"},
      {2, "10-rich", "aggressive", "A 10-rich deck is advantageous to the player"},
      {5, "very 10-rich", "very aggressive", "A 10-rich deck"},
      {-2, "10-poor", "conservative", "A 10-poor deck is advantageous to the house"},
      {-5, "very 10-poor", "very conservative", "A 10-poor deck"},
  };
  for (const Case& c : cases) {
    EXPECT_STREQ(bj::DeckRichnessWord(c.count), c.deck) << c.count;
    EXPECT_STREQ(bj::BetStrategyWord(c.count), c.bet) << c.count;
    // The page for each count is written whole into a caller's buffer, so the array must hold the
    // introduction, the paragraph and the summary together.
    char text[bj::kAdviceTextSize];
    bj::BettingAdviceText(c.count, text, sizeof text);
    const std::string page = text;
    // rfind with position 0 can match only at the very start, so this is a starts-with check and
    // not a search of the whole page.
    EXPECT_EQ(page.rfind("It is beneficial to know", 0), 0u) << c.count;
    EXPECT_NE(page.find(c.paragraph), std::string::npos) << c.count;
    // Built from the same words the two lookups above returned, so the page and the single-word
    // functions cannot drift apart.
    const std::string summary = std::string("Current Deck(s): ") + c.deck + "\nBet Strategy: " + c.bet +
                                "\nTrue Count: " + std::to_string(c.count);
    // Compares the tail of the page, so the count must be its last characters; even a newline
    // after it fails. A count of -2 has to print as "True Count: -2".
    EXPECT_EQ(page.substr(page.size() - summary.size()), summary) << c.count;
  }
}

TEST(AdviceTest, ActionChoicesListOnlyWhatIsOpen) {
  char text[bj::kAdviceTextSize];
  bj::ActionChoicesText(false, false, false, text, sizeof text);
  // Copied into a string because the second call below writes over the same buffer.
  std::string page = text;
  EXPECT_NE(page.find("Hit: Select"), std::string::npos);
  EXPECT_NE(page.find("Stand: Select"), std::string::npos);
  EXPECT_EQ(page.find("Double Down:"), std::string::npos) << "three cards: hit and stand only";
  EXPECT_EQ(page.find("Split:"), std::string::npos);
  EXPECT_EQ(page.find("Surrender:"), std::string::npos);
  bj::ActionChoicesText(true, true, true, text, sizeof text);
  page = text;
  EXPECT_NE(page.find("Double Down: Select"), std::string::npos);
  EXPECT_NE(page.find("Split: Select"), std::string::npos);
  EXPECT_NE(page.find("Surrender: Select this action to pay half your original bet and leave the game."),
            std::string::npos);
}

// One hand and all that the advice must say about it. The expected column is not stored, since the
// test derives it from the up-card.
struct PlayCase {
  // Becomes the last part of the generated test name, so it must be unique and hold only letters,
  // digits and underscores.
  const char* name;
  // Holds both totals of the hand, and a hand is soft when they differ: {17, 7, ...} counts the
  // ace as 11 for 17 and as 1 for 7.
  bj::AdviceQuestion q;
  const char* word;
  bj::Chart chart;
  int row;
  int reason;
  const char* status;
  const char* dealerStatus;
};

// The chart follows the recommended action, not the options open: hard 12 against 2 may double or
// surrender, yet its hit is marked on the hit/stand chart. The reason depends on the options: 16
// against a ten gives 38 with surrender open and 40 without. The status depends on softness: two
// sixes and two aces both have a best total of 12, but read Neutral and Strong.
const PlayCase kPlayCases[] = {
    // best, hard, up, action, split, double, surrender
    {"ace_six_vs_5_doubles", {17, 7, 5, bj::kActionDouble, false, true, false}, "Double Down",
     bj::Chart::kSoftDoubling, 1, 42, "Strong", "Very Weak"},
    {"ace_two_vs_6_without_double", {13, 3, 6, bj::kActionHit, false, false, false}, "Hit",
     bj::Chart::kSoftHitStand, 2, 3, "Strong", "Very Weak"},
    {"hard16_vs_ten_surrenders", {16, 16, 10, bj::kActionSurrender, false, false, true}, "Surrender",
     bj::Chart::kSurrender, 1, 38, "Very Weak", "Very Strong"},
    {"hard16_vs_ten_hits", {16, 16, 10, bj::kActionHit, false, false, false}, "Hit", bj::Chart::kHardHitStand, 1,
     40, "Very Weak", "Very Strong"},
    {"sixes_vs_4_split", {12, 12, 4, bj::kActionSplit, true, true, true}, "Split", bj::Chart::kPairs, 5, 17,
     "Neutral", "Weak"},
    {"aces_split", {12, 2, 7, bj::kActionSplit, true, true, true}, "Split", bj::Chart::kPairs, 0, 16, "Strong",
     "Neutral"},
    {"eights_vs_ace", {16, 16, 11, bj::kActionSplit, true, true, true}, "Split", bj::Chart::kPairs, 3, 37,
     "Very Weak", "Very Strong"},
    {"eights_vs_2", {16, 16, 2, bj::kActionSplit, true, true, true}, "Split", bj::Chart::kPairs, 3, 37, "Very Weak",
     "Neutral"},
    {"hard12_vs_2", {12, 12, 2, bj::kActionHit, false, true, true}, "Hit", bj::Chart::kHardHitStand, 2, 20,
     "Neutral", "Neutral"},
    {"twenty_one", {21, 21, 9, bj::kActionStand, false, false, false}, "Stand", bj::Chart::kHardHitStand, 0, 60,
     "Very Strong", "Strong"},
    {"hard11_doubles", {11, 11, 6, bj::kActionDouble, false, true, true}, "Double Down", bj::Chart::kHardDoubling,
     1, 14, "Very Strong", "Very Weak"},
    {"soft18_vs_9_hits", {18, 8, 9, bj::kActionHit, false, false, false}, "Hit", bj::Chart::kSoftHitStand, 1, 50,
     "Strong", "Strong"},
};

// Needs no members; it only ties the parameter type to the tests below.
class PlayAdviceTest : public testing::TestWithParam<PlayCase> {};

TEST_P(PlayAdviceTest, RecommendationReasonAndCell) {
  const PlayCase& c = GetParam();
  bj::PlayAdvice advice;
  bj::MakePlayAdvice(c.q, &advice);
  EXPECT_EQ(advice.chart, c.chart);
  // Up-cards run from 2 to 11, so a 2 falls in column 0, a ten in column 8 and an ace in column 9.
  EXPECT_EQ(advice.cell.column, c.q.upCard - 2) << "the up-card's column, the ace last";
  EXPECT_EQ(advice.cell.row, c.row);
  // ReasonIndex takes softness as a flag, while the question carries it as two differing totals.
  const bool soft = c.q.hard != c.q.best;
  EXPECT_EQ(bj::ReasonIndex(c.q.best, c.q.upCard, soft, c.q.canSplit, c.q.canDouble, c.q.canSurrender), c.reason);
  const std::string text = advice.text;
  // The label before the word and the newline after it make the match exact, so "Strong" cannot
  // pass for "Very Strong".
  EXPECT_NE(text.find(std::string("Recommendation: ") + c.word + "\n"), std::string::npos) << text;
  EXPECT_NE(text.find(std::string("Your status: ") + c.status + "\n"), std::string::npos) << text;
  EXPECT_NE(text.find(std::string("Dealer's status: ") + c.dealerStatus + "\n"), std::string::npos) << text;
  // This also means that the advice for these hands may not contain a literal percent sign.
  EXPECT_EQ(text.find("%"), std::string::npos) << "every field filled";
}

INSTANTIATE_TEST_SUITE_P(Hands, PlayAdviceTest, testing::ValuesIn(kPlayCases),
                         [](const testing::TestParamInfo<PlayCase>& info) { return std::string(info.param.name); });

// The expected total is the up-card plus ten: a ten gives 20 and a 5 gives 15.
TEST(AdviceTest, ReasonTextsFillTheDealersExpectedTotal) {
  char text[bj::kAdviceTextSize];
  bj::ReasonText(text, sizeof text, 16, 10, false, false, false, false);
  EXPECT_NE(std::string(text).find("results in 20."), std::string::npos) << text;
  bj::ReasonText(text, sizeof text, 12, 5, false, false, false, false);
  EXPECT_NE(std::string(text).find("yields a total of 15."), std::string::npos) << text;
  // The buffer still holds the previous reason, so an empty result shows that an out-of-range
  // total clears the text instead of leaving it as it was.
  bj::ReasonText(text, sizeof text, 3, 5, false, false, false, false);
  EXPECT_STREQ(text, "") << "no reason outside 4..21";
  bj::ReasonText(text, sizeof text, 22, 5, false, false, false, false);
  EXPECT_STREQ(text, "");
  // Every total and up-card has a reason, and every reason is used.
  bool used[bj::kReasonCount + 1] = {};
  for (int b = 4; b <= 21; ++b) {
    for (int u = 2; u <= 11; ++u) {
      // Four bits stand for soft, split, double and surrender, which makes 18 * 10 * 16 = 2880
      // questions. Some fit no real hand, such as a soft 4, but must still give a valid reason.
      for (int flags = 0; flags < 16; ++flags) {
        const int r = bj::ReasonIndex(b, u, flags & 1, flags & 2, flags & 4, flags & 8);
        // Fatal checks, because the result indexes the array just below and a value out of range
        // would write outside it. Reasons count from 1, which is why the array has one extra slot.
        ASSERT_GE(r, 1) << b << " " << u;
        ASSERT_LE(r, bj::kReasonCount);
        used[r] = true;
      }
    }
  }
  for (int r = 1; r <= bj::kReasonCount; ++r) EXPECT_TRUE(used[r]) << "R" << r;
  // Reason 60 is also what the table above expects for a total of 21, so the texts are indexed by
  // the reason number itself, with no shift by one.
  EXPECT_STREQ(bj::kReasonTexts[60], "You can't do any better than 21.  Breathe easy and watch the other players sweat.");
}

// Checks the order of the lines and the blank line before the recommendation. The ace is passed as
// 11 but printed as A, and 17 with a hard total of 7 is printed as Soft 17. Only the start of the
// reason is compared, so more text may follow.
TEST(AdviceTest, PageLayout) {
  bj::PlayAdvice advice;
  bj::MakePlayAdvice({17, 7, 11, bj::kActionHit, false, false, false}, &advice);
  const std::string text = advice.text;
  EXPECT_EQ(text.rfind("Your hand: Soft 17\nYour status: Strong\nDealer's up-card: A\nDealer's status: Very "
                       "Strong\n\nRecommendation: Hit\nReason: It is not advisable to stay on a soft 17.",
                       0),
            0u)
      << text;
}

}  // namespace
