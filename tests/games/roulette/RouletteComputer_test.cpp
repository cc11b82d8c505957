/*
 * Checks how computer players size and choose their bets and which remark is picked about the
 * game. The fixture gives each test its own table, on which Seat puts characters with a bank and a
 * risk level. Bets are drawn at random, so the tests sample many draws and check ranges, sets of
 * possible values or each character's habits. Bet making also sets flags on the seat's special
 * bets, and the talk functions read these along with banks, streaks and the last net result.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "games/roulette/rules/RouletteComputer.h"
#include "games/roulette/rules/RouletteTalk.h"
#include "platform/system/Debug.h"
#include "tests/games/roulette/RouletteRound_support.h"

namespace roulette {
namespace {

Money Dollars(int32_t d) { return MakeMoney(d, 0); }

struct ComputerFixture : ::testing::Test {
  // Seats a character and hands back the table's own seat, so a test can change it further through
  // the reference.
  RouletteSeat& Seat(int32_t seat, int32_t type, int32_t bank, int32_t risk = 2) {
    RouletteSeat& s = *table.Seat(seat);
    s.SeatCharacter(type, type == kCharacterHuman ? "Pat" : "Computer");
    s.SetBank(Dollars(bank));
    s.riskLevel = risk;
    return s;
  }
  /// The spots the seat has stakes on, with their dollars.
  std::vector<std::pair<int32_t, int32_t>> StakesOf(int32_t seat) const {
    std::vector<std::pair<int32_t, int32_t>> out;
    for (int32_t s = 0; s < kSpotCount; ++s) {
      const int32_t d = table.Bets().SeatTotal(seat, s).dollars;
      if (d > 0) out.push_back({s, d});
    }
    return out;
  }
  RouletteTable table;
  test::SeededRandom random{2024};
};

// With a minimum of 5 and risk 2 the stake on a number is 5 + 10/k in whole dollars, from 6 for k
// = 10 to 15 for k = 1. A street takes three times and a square four times such a stake, which
// gives 18 to 45 and 24 to 60, in multiples of 3 and 4.
TEST_F(ComputerFixture, StakesGrowWithRiskInsideTheLimits) {
  table.SetLimits({5, 1000});
  Seat(0, kJasper, 10000, 2);
  std::set<int32_t> singles;
  for (int32_t i = 0; i < 2000; ++i) {
    const int32_t single = ComputerBetAmount(table, 0, 17);
    EXPECT_TRUE(single >= 6 && single <= 15) << single;
    singles.insert(single);
    EXPECT_GE(ComputerBetAmount(table, 0, kSpotRed), 5);
    const int32_t street = ComputerBetAmount(table, 0, kSpotFirstStreet);
    EXPECT_TRUE(street >= 18 && street <= 45 && street % 3 == 0) << street;
    const int32_t square = ComputerBetAmount(table, 0, kSpotFirstSquare);
    EXPECT_TRUE(square >= 24 && square <= 60 && square % 4 == 0) << square;
  }
  // Needs all five values to turn up, so the loop has to be long enough; 15 comes from k = 1
  // alone.
  EXPECT_EQ(singles, (std::set<int32_t>{6, 7, 8, 10, 15}));  // 5 + 10/k for k = 1..10
  // The bank caps the stake; below the minimum there is none.
  table.Seat(0)->SetBank(Dollars(7));
  // A square would cost at least 24 here, so this shows the cap of the bank at work.
  for (int32_t i = 0; i < 200; ++i) EXPECT_LE(ComputerBetAmount(table, 0, kSpotFirstSquare), 7);
  // Four dollars is below the minimum of 5, so the answer is no bet at all. A seat number that
  // doesn't exist also gets 0.
  table.Seat(0)->SetBank(Dollars(4));
  EXPECT_EQ(ComputerBetAmount(table, 0, 17), 0);
  EXPECT_EQ(ComputerBetAmount(table, 9, 17), 0);
}

TEST_F(ComputerFixture, ANoLimitTableMultipliesBeforeTheBankCaps) {
  table.SetLimits({100, kMoneyCap});
  // The multiplier under test depends on the table counting as one without a limit, which the
  // maximum at the money cap brings about.
  ASSERT_TRUE(table.IsNoLimitTable());
  Seat(0, kLeo, 1000000, 2);
  int32_t largest = 0;
  for (int32_t i = 0; i < 3000; ++i) {
    const int32_t a = ComputerBetAmount(table, 0, 17);
    EXPECT_TRUE(a >= 100 && a <= 3000) << a;  // (100 + 200/k) x 1..10
    largest = std::max(largest, a);
  }
  // A stake without the multiplier ends at 300, so more than 1500 takes a factor above five.
  EXPECT_GT(largest, 300 * 5);
  // Had the bank capped the stake before the multiplication, 450 could have been multiplied past
  // what the seat owns.
  table.Seat(0)->SetBank(Dollars(450));
  for (int32_t i = 0; i < 300; ++i) EXPECT_LE(ComputerBetAmount(table, 0, 17), 450);
}

// The multiplier applies to a seat that is behind in the final rounds. With a minimum of 10 and
// risk 1 the plain stake is 11 to 20, and three times that is 33 to 60, well within the bank of
// 200.
TEST_F(ComputerFixture, TrailingInTheFinalRoundsBetsItsMultiplier) {
  table.SetLimits({10, 1000});
  TournamentInfo& t = table.Tournament();
  t.running = true;
  t.rounds = 10;
  t.roundCounter = 10;
  t.bankroll = 1000;
  RouletteSeat& trailer = Seat(0, kBart, 200, 1);
  trailer.betMultiplier = 3.0f;
  Seat(1, kAnna, 2000, 1);
  // Both conditions are checked first, so that a change in how trailing or final rounds are
  // decided shows up here and not as a puzzling stake.
  ASSERT_TRUE(table.IsTrailing(0) && table.IsInFinalRounds(0));
  bool over = false;
  for (int32_t i = 0; i < 500; ++i) {
    const int32_t a = ComputerBetAmount(table, 0, 17);  // (10 + 10/k) x 3, capped at 200
    EXPECT_TRUE(a >= 33 && a <= 60) << a;
    over = over || a > 20;
  }
  EXPECT_TRUE(over);
}

TEST_F(ComputerFixture, EachCharacterKeepsItsHabit) {
  table.SetLimits({5, 1000});
  for (int32_t turn = 0; turn < 400; ++turn) {
    for (int32_t type = 0; type < kComputerCharacters; ++type) {
      // A new table for each character and turn keeps earlier stakes from showing up among the
      // spots collected below.
      RouletteTable t;
      t.SetLimits({5, 1000});
      RouletteSeat& s = *t.Seat(1);
      s.SeatCharacter(type, "Computer");
      // The bank is large enough not to cut any stake short, so a missing spot means a broken
      // habit and not a lack of money.
      s.SetBank(Dollars(100000));
      s.riskLevel = 1;
      const int32_t event = MakeComputerBets(t, 1);
      std::vector<int32_t> spots;
      std::vector<int32_t> numbers;
      for (int32_t spot = 0; spot < kSpotCount; ++spot) {
        // Spots are collected in rising order and once each, so the size of numbers is the count
        // of different numbers bet on, and spots[0] is the lowest spot.
        if (t.Bets().SeatTotal(1, spot).dollars > 0) {
          spots.push_back(spot);
          if (spot >= 1 && spot <= 36) numbers.push_back(spot);
        }
      }
      ASSERT_FALSE(spots.empty()) << "type " << type;
      // This event stands for a turn with one even-money bet in place of the character's habit. It
      // must leave one stake and one flag, and the habit checks are then skipped.
      if (event == kTalkAfterEvenMoneyBet) {
        ASSERT_EQ(spots.size(), 1u);
        EXPECT_TRUE(spots[0] >= kSpotEven && spots[0] <= kSpotOdd);
        int32_t flags = 0;
        for (const SpecialBet& b : s.special) flags += b.made;
        EXPECT_EQ(flags, 1);
        continue;
      }
      auto has = [&](int32_t spot) { return std::find(spots.begin(), spots.end(), spot) != spots.end(); };
      auto flagged = [&](int32_t i) { return s.special[i].made; };
      switch (type) {
        case kBart:
          EXPECT_EQ(spots.size(), 1u);
          EXPECT_TRUE(has(kSpotEven) || has(kSpotRed) || has(kSpotFirstDozen));
          break;
        case kElayne:
          EXPECT_TRUE(has(kSpotZero) && has(kSpotDoubleZero) && flagged(kSpecialNumbers));
          for (int32_t spot : spots) {
            EXPECT_TRUE(spot == 0 || spot == 37 || (spot >= kSpotFirstStreet && spot < kSpotFirstStreet + 11));
          }
          break;
        case kEthel:
          EXPECT_TRUE(has(kSpotEven) && flagged(kSpecialEven) && flagged(kSpecialNumbers));
          EXPECT_EQ(numbers.size(), 4u);  // four different numbers
          for (int32_t n : numbers) EXPECT_TRUE(n == 2 || n == 4 || n == 12 || n == 14 || n == 22 || n == 24 || n == 32 || n == 36) << n;
          break;
        case kLeo:
          EXPECT_TRUE(has(kSpotOdd) && flagged(kSpecialOdd));
          for (int32_t n : numbers) EXPECT_EQ(n % 2, 1);
          break;
        case kJasper:
          EXPECT_TRUE(has(kSpotEven) && has(6) && has(16) && has(26) && has(36));
          EXPECT_EQ(spots.size(), 5u);
          break;
        case kRebecca:
          EXPECT_TRUE(has(kSpotEven));
          for (int32_t n : numbers) EXPECT_EQ(n % 2, 0);
          break;
        case kRick:
          // Exactly one of the two halves must be bet, and each number has to lie in that same
          // half.
          EXPECT_TRUE(has(kSpotHigh) != has(kSpotLow));
          for (int32_t n : numbers) EXPECT_TRUE(has(kSpotHigh) ? n >= 19 : n <= 18) << n;
          break;
        case kAnna:
          EXPECT_TRUE(has(kSpotRed) && flagged(kSpecialRed));
          EXPECT_EQ(spots.size(), 2u);
          // Red is one of the two spots and has a higher number than the squares, so the first
          // spot has to be the square.
          EXPECT_TRUE(spots[0] >= kSpotFirstSquare && spots[0] < kSpotFiveLine - 1);
          break;
        case kKathryn: {
          int32_t dozen = -1;
          for (int32_t d = 0; d < 3; ++d) dozen = has(kSpotFirstDozen + d) ? d : dozen;
          ASSERT_GE(dozen, 0);
          EXPECT_EQ(numbers.size(), 4u);
          // Subtracting one first puts 12 in dozen 0 and 13 in dozen 1.
          for (int32_t n : numbers) EXPECT_EQ((n - 1) / 12, dozen) << n;
          break;
        }
        case kCarlos:
          EXPECT_TRUE(has(kSpotBlack) && has(kSpotZero) && has(kSpotDoubleZero) && flagged(kSpecialBlack));
          break;
      }
    }
  }
}

TEST_F(ComputerFixture, ComputerBetsTakeTheirStakesFromTheBankAndAreTraced) {
  // The sink is a lambda without captures, so it can reach just a static vector. Being static, the
  // vector outlives the test and is cleared before use.
  static std::vector<std::string> traces;
  traces.clear();
  SetDebugSink([](const char* text) { traces.push_back(text); });
  table.SetLimits({5, 1000});
  RouletteSeat& s = Seat(2, kJasper, 40, 1);
  s.name = "Jasper";
  const int32_t placed = PlaceComputerBet(table, 2, 16, 12);
  // The sink is taken out before the assertions, since a failed ASSERT returns at once and would
  // leave it installed for later tests.
  SetDebugSink(nullptr);
  EXPECT_EQ(placed, 12);
  EXPECT_EQ(table.Bets().SeatTotal(2, 16).dollars, 12);
  EXPECT_EQ(s.BankMoney().dollars, 28);
  EXPECT_EQ(s.stats.chosenBet.dollars, 12);
  ASSERT_FALSE(traces.empty());
  EXPECT_EQ(traces.back(), "Jasper: bets $12.00 on Number [16]\n");
  // A wish at or above the bank is replaced by the computed stake; a stake the
  // bank cannot cover is silently refused.
  s.SetBank(Dollars(8));
  // The wish of 30 is above the bank of 8, so the stake is computed anew. It is drawn at random,
  // hence the bounds instead of an exact figure.
  PlaceComputerBet(table, 2, 26, 30);
  EXPECT_LE(table.Bets().SeatTotal(2, 26).dollars, 8);
  EXPECT_GE(s.BankMoney().dollars, 0);
}

// The human has money but cannot be the speaker, and the one computer has an empty bank, so each
// of these events must stay silent.
TEST_F(ComputerFixture, TalkStaysSilentWithoutAComputerWithMoney) {
  Seat(3, kCharacterHuman, 1000);
  Seat(1, kEthel, 0);
  for (int32_t event : {kTalkAfterBets, kTalkAfterEvenMoneyBet, kTalkBeforeSweep, kTalkTournamentOver}) {
    EXPECT_FALSE(ChooseTalk(table, event).speaks) << event;
  }
}

TEST_F(ComputerFixture, TalkAboutTheRoundsBigResults) {
  table.SetLimits({5, 1000});
  // Importance follows the size of the result in minimum bets of 5: a win of 60 is over ten of
  // them and gives 1.0, one of 30 is over five and gives 0.75. In each case the generic situation
  // is the specific one plus 23.
  struct Case {
    const char* name;
    int32_t humanNet, computerNet;
    int32_t situation, generic;
    float importance;
    bool computerSpeaks;
  } const cases[] = {
      {"human wins more than ten minimums", 60, 0, 316, 339, 1.0f, false},
      {"human wins more than five minimums", 30, 0, 316, 339, 0.75f, false},
      {"computer wins big", 0, 80, 315, 338, 1.0f, true},
      {"human loses big", -30, 0, 318, 341, 0.75f, false},
      {"computer loses big", 0, -30, 317, 340, 0.75f, true},
  };
  for (const Case& c : cases) {
    RouletteTable t;
    t.SetLimits({5, 1000});
    RouletteSeat& human = *t.Seat(3);
    human.SeatCharacter(kCharacterHuman, "Pat");
    human.SetBank(Dollars(5000));
    human.stats.lastNet = Dollars(c.humanNet);
    RouletteSeat& computer = *t.Seat(0);
    computer.SeatCharacter(kRick, "Rick");
    computer.SetBank(Dollars(5000));
    computer.stats.lastNet = Dollars(c.computerNet);
    const TalkChoice choice = ChooseTalk(t, kTalkBeforeSweep);
    EXPECT_TRUE(choice.speaks) << c.name;
    EXPECT_EQ(choice.situation, c.situation) << c.name;
    EXPECT_EQ(choice.genericSituation, c.generic) << c.name;
    EXPECT_FLOAT_EQ(choice.importance, c.importance) << c.name;
    EXPECT_EQ(choice.speaker, 0) << c.name;  // the only computer
  }
}

TEST_F(ComputerFixture, TalkAboutTheHumansStreakAndBank) {
  table.SetLimits({5, 1000});
  RouletteSeat& human = Seat(3, kCharacterHuman, 200);
  Seat(1, kEthel, 1000);
  human.winStreak = 4;
  // The low bank of 200 would also deserve a remark here, so this shows that a streak of four goes
  // first. At three the streak no longer counts and the bank is mentioned.
  TalkChoice choice = ChooseTalk(table, kTalkBeforeSweep);
  EXPECT_EQ(choice.situation, 320);
  human.winStreak = 3;
  choice = ChooseTalk(table, kTalkBeforeSweep);
  EXPECT_EQ(choice.situation, 319);  // $200 is under a quarter of $1,000
  // A quarter of 1,000 is 250, so at 300 the bank is no longer low and nothing is left to say.
  human.SetBank(Dollars(300));
  EXPECT_FALSE(ChooseTalk(table, kTalkBeforeSweep).speaks);
}

TEST_F(ComputerFixture, AfterBettingTheBettorTalksAboutItsBets) {
  table.SetLimits({5, 1000});
  Seat(3, kCharacterHuman, 5000);
  RouletteSeat& anna = Seat(1, kAnna, 5000);
  table.SetCurrentSeat(1);
  anna.special[kSpecialRed].made = true;
  const TalkChoice choice = ChooseTalk(table, kTalkAfterEvenMoneyBet);
  EXPECT_EQ(choice.speaker, 1);
  EXPECT_EQ(choice.situation, 313);
  // Low on money comes first after a betting turn.
  anna.SetBank(Dollars(100));
  const TalkChoice low = ChooseTalk(table, kTalkAfterBets);
  EXPECT_EQ(low.situation, 335);
  EXPECT_EQ(low.genericSituation, 340);
  EXPECT_FLOAT_EQ(low.importance, 0.5f);
  // With both seats down to 100 the situation becomes 336 in place of 335, so the human's low bank
  // goes ahead of the bettor's own.
  table.Seat(3)->SetBank(Dollars(100));
  EXPECT_EQ(ChooseTalk(table, kTalkAfterBets).situation, 336);
}

// The line is drawn among the special bets that were made: -1 with none, otherwise 314 for black
// or 310 for numbers. Picking a human likewise gives -1 until one is seated.
TEST_F(ComputerFixture, SpecialBetLinesAndTheRandomHuman) {
  RouletteSeat& s = Seat(0, kCarlos, 100);
  EXPECT_EQ(PickSpecialBetLine(table, 0), -1);
  s.special[kSpecialBlack].made = true;
  s.special[kSpecialNumbers].made = true;
  std::set<int32_t> lines;
  for (int32_t i = 0; i < 200; ++i) lines.insert(PickSpecialBetLine(table, 0));
  EXPECT_EQ(lines, (std::set<int32_t>{314, 310}));
  EXPECT_EQ(RandomHumanPlayer(table), -1);
  Seat(2, kCharacterHuman, 100);
  for (int32_t i = 0; i < 20; ++i) EXPECT_EQ(RandomHumanPlayer(table), 2);
}

// A human winner and a computer winner lead to different situations, 326 and 325, and a winning
// computer speaks for itself.
TEST_F(ComputerFixture, TheTournamentWinnerIsTalkedAbout) {
  Seat(3, kCharacterHuman, 100);
  Seat(1, kLeo, 100);
  table.Tournament().winner = 3;
  EXPECT_EQ(ChooseTalk(table, kTalkTournamentOver).situation, 326);
  table.Tournament().winner = 1;
  const TalkChoice c = ChooseTalk(table, kTalkTournamentOver);
  EXPECT_EQ(c.situation, 325);
  EXPECT_EQ(c.speaker, 1);
  table.Tournament().winner = 7;  // a seat number from outside: ignored
  EXPECT_FALSE(ChooseTalk(table, kTalkTournamentOver).speaks);
}

}  // namespace
}  // namespace roulette
