// The built-in tutorial records: their shape (keys in order, the end record,
// titled pages with widths and texts, the empty record), the texts the house
// gives word for word, the pages the games write at run time, and the
// figures the texts quote checked against the games' own rules.

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstring>
#include <set>
#include <string>

#include "casino/dialogs/TutorialRecords.h"
#include "games/craps/rules/BetRules.h"
#include "games/craps/rules/CrapsLayout.h"
#include "games/roulette/rules/RouletteLayout.h"

namespace {

using namespace tutorial;

// An unknown key fails the running test but still yields a usable record: a static, all-empty one
// that outlives the call. Callers can therefore index its pages without a null check, and the test
// goes on to its other keys.
const TutorialRecord& R(int32_t key) {
  const TutorialRecord* r = FindRecord(key);
  EXPECT_NE(r, nullptr) << key;
  static const TutorialRecord kEmpty{};
  return r ? *r : kEmpty;
}

bool Mentions(const char* text, const std::string& phrase) { return std::strstr(text, phrase.c_str()) != nullptr; }

/// The page of the record titled `title`, or null.
const TutorialPage* PageTitled(const TutorialRecord& r, const char* title) {
  // Pages are compared in index order on the whole title, case included, so the first exact match
  // wins.
  for (const TutorialPage& p : r.pages)
    if (std::strcmp(p.title, title) == 0) return &p;
  return nullptr;
}

TEST(TutorialRecords, ThirteenRecordsInKeyOrderThenTheEnd) {
  const TutorialRecord* table = BuiltInRecords();
  for (int32_t key = 0; key < kRecordCount; ++key) {
    EXPECT_EQ(table[key].key, key);
    // Comparing addresses, not contents, proves that the lookup returns the table's own entry at
    // index key, not a copy.
    EXPECT_EQ(FindRecord(key), &table[key]);
  }
  // The end record sits one past the last real key, so the table holds kRecordCount + 1 entries.
  // It only marks the end: looking up its key gives null, like any key out of range.
  EXPECT_EQ(table[kRecordCount].key, kEndKey);
  for (int32_t key : {int32_t{kEndKey}, kRecordCount, 99, -2}) EXPECT_EQ(FindRecord(key), nullptr) << key;
}

TEST(TutorialRecords, EveryTitledPageHasAWindowAndAText) {
  // Key 0 is the deliberately empty record, so it is left out here and checked after the loop.
  for (int32_t key = 1; key < kRecordCount; ++key) {
    const TutorialRecord& r = R(key);
    EXPECT_STREQ(r.header, "Tips") << key;
    EXPECT_NE(r.pages[0].title[0], '\0') << key;
    for (int32_t page = 0; page < kPages; ++page) {
      const TutorialPage& p = r.pages[page];
      SCOPED_TRACE("key " + std::to_string(key) + " page " + std::to_string(page));
      EXPECT_EQ(p.boxHeight, kFitHeight);
      EXPECT_EQ(p.view1, 0);
      EXPECT_EQ(p.view2, 0);
      // Strictly less than the array size, so that the terminating zero fits as well.
      EXPECT_LT(std::strlen(p.title), static_cast<size_t>(kTitleSize));
      EXPECT_LT(std::strlen(p.text), static_cast<size_t>(kTextSize));
      // An untitled page must be blank throughout. The continue matters: its width of 0 would fail
      // the width check below.
      if (p.title[0] == '\0') {
        EXPECT_EQ(p.text[0], '\0');
        EXPECT_EQ(p.boxWidth, 0);
        continue;
      }
      EXPECT_TRUE(p.boxWidth == 200 || p.boxWidth == 400 || p.boxWidth == 475) << p.boxWidth;
      // Only the blackjack player's-turn Strategy page waits for the game's text.
      const bool writtenLater = key == kBlackjackPlay && page == kStrategyPage;
      // The equality works both ways: that one page must be empty, and every other titled page
      // must have text.
      EXPECT_EQ(p.text[0] == '\0', writtenLater) << p.title;
    }
    // The tips are listed one after another from page 2: no gap the panel would skip.
    bool gap = false;
    for (int32_t page = 2; page <= 8; ++page) {
      // Once a blank page is seen, any titled page after it fails. With pages 2 and 3 titled, 4
      // blank and 5 titled, the failure is reported at page 5.
      if (r.pages[page].title[0] == '\0') gap = true;
      else EXPECT_FALSE(gap) << "key " << key << " page " << page;
    }
  }
  const TutorialRecord& none = R(kNone);
  EXPECT_EQ(none.hint, 0);
  EXPECT_STREQ(none.header, "");
  // The OR of the two first characters is 0 only when both strings are empty.
  for (const TutorialPage& p : none.pages) EXPECT_EQ(p.title[0] | p.text[0], 0);
}

TEST(TutorialRecords, TheHouseTextsStandWordForWord) {
  constexpr const char* kPractice =
      "When the Practice Mode box is checked, Tavlo Casino will watch your plays and will bring up the Strategy tip "
      "automatically when you attempt a play that is not recommended.";
  constexpr const char* kHint = "Click Hint to see the play recommended by Tavlo Casino.";
  constexpr const char* kCashOut = "Click Cash Out to retrieve your money from the machine.";
  int32_t practicePages = 0;
  for (int32_t key = 1; key < kRecordCount; ++key) {
    const TutorialRecord& r = R(key);
    if (const TutorialPage* p = PageTitled(r, "Practice Mode")) {
      EXPECT_STREQ(p->text, kPractice) << key;
      // Records without the page are passed over by the if, so the count is what shows that the
      // page is present where it is expected.
      ++practicePages;
    }
    if (const TutorialPage* p = PageTitled(r, "Hint Button")) { EXPECT_STREQ(p->text, kHint) << key; }
    if (const TutorialPage* p = PageTitled(r, "Cashing Out")) { EXPECT_STREQ(p->text, kCashOut) << key; }
  }
  EXPECT_EQ(practicePages, 10) << "every record but roulette's and the slots'";
  EXPECT_STREQ(PageTitled(R(kPokerBet), "Hot Keys")->text,
               "Press C to Call or Check.\nPress O to open.\nPress R to raise.\nPress F to fold.");
  EXPECT_STREQ(PageTitled(R(kPokerDiscard), "Hot Keys")->text, "Press Spacebar to accept your discards.");
  // Video poker lists the practice and hint topics: the hidden pages stay empty.
  for (int32_t key : {int32_t{kVideoPokerBet}, int32_t{kVideoPokerHold}}) {
    EXPECT_STREQ(R(key).pages[5].title, "Practice Mode");
    EXPECT_EQ(R(key).pages[kPracticePage].title[0] | R(key).pages[kHintPage].title[0], 0);
  }
  EXPECT_STREQ(R(kVideoPokerHold).pages[6].title, "Hint Button");
}

TEST(TutorialRecords, PagesTheGamesWriteHoldTheirPlaceholders) {
  struct Case {
    int32_t key, page;
    const char* text;
  };
  const Case kCases[] = {
      {kPokerBet, 0, "Betting text."},      {kPokerBet, 1, "Strategy text."},
      {kPokerDiscard, 0, "Discarding text."}, {kPokerDiscard, 1, "Strategy text."},
      {kPokerBet, 10, "Tutorial Character text."}, {kPokerDiscard, 10, "Tutorial Character text."},
      {kBlackjackPlay, 0, "replaced"},      {kPaiGowPlay, 1, "replaced"},
      {kVideoPokerHold, 1, "replaced"},     {kCrapsBet, 0, "replaced"},
      {kCrapsBet, 1, "replaced"},
  };
  for (const Case& c : kCases) EXPECT_STREQ(R(c.key).pages[c.page].text, c.text) << c.key << "/" << c.page;
  EXPECT_STREQ(R(kPokerBet).pages[10].title, "Tutorial Character");
  // The blackjack betting advice starts from a fresh shoe.
  EXPECT_TRUE(Mentions(R(kBlackjackBet).pages[kStrategyPage].text, "True count: 0"));
}

TEST(TutorialRecords, TheHintFlagsFollowTheSituations) {
  // Decisions the house can advise on offer a hint; betting and the machines do not.
  const std::set<int32_t> withHint = {kBlackjackInsurance, kBlackjackPlay, kPokerBet,     kPokerDiscard,
                                      kPaiGowPlay,         kVideoPokerHold, kCrapsBet};
  // Starts at 0 to take in the empty record. A flag missing from a listed key and a flag set on an
  // unlisted one both fail.
  for (int32_t key = 0; key < kRecordCount; ++key)
    EXPECT_EQ(R(key).hint != 0, withHint.count(key) == 1) << key;
}

std::string Percent(double fraction) {
  char text[16];
  // Rounds to one decimal, the precision the pages quote: 0.01414 becomes "1.4%".
  std::snprintf(text, sizeof text, "%.1f%%", 100.0 * fraction);
  return text;
}

/// Ways of rolling each total with two dice.
int32_t Ways(int32_t total) { return 6 - std::abs(total - 7); }

TEST(TutorialRecords, TheCrapsPagesQuoteTheTablesOwnOdds) {
  // The pass line's expectation from the table's own decisions, roll by roll.
  double pass = 0;
  // Walks the 36 ordered pairs of dice, each worth 1/36, so a total such as 7 is weighted by its
  // six combinations with no separate table.
  for (int32_t d1 = 1; d1 <= 6; ++d1) {
    for (int32_t d2 = 1; d2 <= 6; ++d2) {
      craps::CrapsRoll comeOut{d1, d2, 0, false};
      const int32_t result = craps::DecideRoll(craps::kPassLine, comeOut);
      if (result == craps::kResultWin) pass += 1.0 / 36;
      else if (result == craps::kResultLose) pass -= 1.0 / 36;
      else {
        const int32_t point = comeOut.Total();
        // Once a point is set, only the point or a 7 settles the bet, so other totals drop out.
        // For a point of 4 that is 3 / (3 + 6) = 1/3, and the line below adds (1/3 - 2/3) / 36.
        const double made = static_cast<double>(Ways(point)) / (Ways(point) + Ways(7));
        pass += (made - (1 - made)) / 36;
      }
    }
  }
  const TutorialRecord& r = R(kCrapsBet);
  const char* passText = PageTitled(r, "Pass Bets")->text;
  // The expectation is the player's and negative, so its sign is turned to give the house edge as
  // the page prints it.
  EXPECT_TRUE(Mentions(passText, Percent(-pass))) << Percent(-pass);
  EXPECT_TRUE(Mentions(PageTitled(r, "Come Bets")->text, Percent(-pass)));

  // The free odds pay what the table pays, and that is the true odds.
  const char* oddsText = PageTitled(r, "Free Odds")->text;
  // Three points are enough: 10, 9 and 8 can be rolled in as many ways as 4, 5 and 6, and the
  // phrase below names each pair through 14 - point.
  for (int32_t point : {4, 5, 6}) {
    // Splits the point into two dice that add up to it, 5 into 2 and 3, with that point already
    // set, so this roll makes it.
    craps::CrapsRoll made{point / 2, point - point / 2, point, false};
    const craps::Payout pays = craps::PayoutForRoll(craps::kPassLineOdds, made);
    // True odds are Ways(7) to Ways(point), cross-multiplied to stay in whole numbers. On a 4, a
    // payout of 2 to 1 gives 2 * 3 = 1 * 6.
    EXPECT_EQ(pays.numerator * Ways(point), pays.denominator * Ways(7)) << point;
    char phrase[48];
    std::snprintf(phrase, sizeof phrase, "%d to %d on %d or %d", pays.numerator, pays.denominator, point,
                  14 - point);
    EXPECT_TRUE(Mentions(oddsText, phrase)) << phrase;
  }
  EXPECT_TRUE(Mentions(oddsText, "0.0%"));
}

TEST(TutorialRecords, TheRouletteStrategyQuotesTheWheelsEdges) {
  // Holds the edges as printed text, so bets whose edges differ only by floating-point error
  // collapse into one entry.
  std::set<std::string> edges;
  std::string fiveLine;
  for (int32_t spot = 0; spot < roulette::kSpotCount; ++spot) {
    // The + 1 is the stake, which comes back with a win. A single number paying 35 to 1 on a
    // 38-pocket wheel returns 36/38, an edge of 5.26%.
    const double returned = (roulette::PayoutOf(spot) + 1.0) * roulette::SpotPocketCount(spot) / roulette::kPocketCount;
    char edge[16];
    std::snprintf(edge, sizeof edge, "%.2f%%", 100.0 * (1 - returned));
    edges.insert(edge);
    if (roulette::SpotTypeOf(spot) == roulette::kTypeFiveLine) fiveLine = edge;
  }
  ASSERT_EQ(edges.size(), 2u) << "one edge for every bet, one for the five-number line";
  const char* text = R(kRoulette).pages[kStrategyPage].text;
  for (const std::string& edge : edges) EXPECT_TRUE(Mentions(text, edge)) << edge;
  // The loop above only finds both figures somewhere in the text; this ties the five-number line
  // to its own.
  EXPECT_TRUE(Mentions(text, "five-number line, which gives it " + fiveLine));
}

}  // namespace
