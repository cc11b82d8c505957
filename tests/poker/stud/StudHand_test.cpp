// The stud hand at a table with no room: the deal (who plays, the eighth player
// sitting out, the antes, two down cards), the streets card by card, the
// bring-in by the lowest card showing, the human's turn through the play
// choice with its suggestion, a hand decided by the antes dealt out without
// betting, the showdown judged by the tests' own evaluation, the open-pair
// remark, and the money kept together hand after hand.

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <vector>

#include "platform/system/Random.h"
#include "poker/game/PokerSimulation.h"
#include "poker/stud/StudFamily.h"
#include "poker/stud/StudHand.h"
#include "poker/stud/StudStates.h"
#include "tests/poker/holdem/HoldemTest_support.h"

namespace poker::test {
namespace {

constexpr int32_t kGames[] = {kSevenStud, kSevenStudHiLo};

// A table of computer players (and the human at seat 5 when asked) with their
// money, the generator installed.
struct Table {
  Random random;
  PokerGame game;
  std::array<Purse, kSeatCount> purses;

  Table(int32_t type, uint32_t seed, int32_t seats, bool human = false, int32_t bank = 1000) : game(type, seed) {
    random.Seed(seed);
    SetApplicationRandom(&random);
    game.SetLimits(10);
    for (int32_t s = 0; s < kSeatCount; ++s) {
      purses[s] = Purse(Money{bank, 0});
      const bool present = s < seats || (human && s == kHumanSeat);
      const int32_t kind = !present ? kEmptySeat : human && s == kHumanSeat ? kHumanPlayer : kComputerPlayer;
      game.SeatPlayer(s, kind, kind == kHumanPlayer ? 100 : s, present ? &purses[s] : nullptr);
    }
  }
  ~Table() { SetApplicationRandom(nullptr); }
  Table(const Table&) = delete;
  Table& operator=(const Table&) = delete;
};

// What the hand showed: each card dealt (number, seat, face up), the remarks.
struct RecordingView : PokerHandView {
  struct Dealt {
    int32_t number, seat;
    bool faceUp;
  };
  std::vector<Dealt> dealt;
  std::vector<std::pair<int32_t, int32_t>> spoken;  // seat, situation
  void OnCardDealt(const PokerPlayer& player, const Card& card, bool faceUp, int32_t) override {
    dealt.push_back({card.GetValue(), player.GetSeat(), faceUp});
  }
  void Speak(int32_t seat, const TalkLine& line) override { spoken.emplace_back(seat, line.situation); }
};

// A hand stepped by the test; waits are skipped.
struct Hand {
  StudHand script;
  RecordingView view;
  explicit Hand(PokerGame& game) {
    game.SetView(&view);
    script.SetSkipWaits(true);
    script.Begin(game, view);
  }
  /// Steps until the state is entered (true) or the hand ends (false).
  bool RunTo(int32_t state) {
    for (int32_t i = 0; i < 100000; ++i) {
      if (!script.Step()) return false;
      if (script.GetState() == state) return true;
    }
    return false;
  }
  /// Steps to the end; the human (if any) presses the suggested button.
  bool Finish() {
    for (int32_t i = 0; i < 100000; ++i) {
      if (BettingChoice* c = script.OpenPlayChoice()) {
        if (!c->Press(c->GetSuggested())) c->Press(kCheckCallButton);
      }
      if (!script.Step()) return true;
    }
    return false;
  }
};

bool SaysOneOf(int32_t situation, std::initializer_list<TalkRemark> remarks) {
  for (TalkRemark r : remarks) {
    const TalkEntry& e = TalkTableEntry(r);
    if (situation == e.first || situation == e.second) return true;
  }
  return false;
}

TEST(StudHand, DealsTwoDownCardsToThoseWhoCanPayAndTakesTheAntes) {
  for (const int32_t type : kGames) {
    SCOPED_TRACE(PokerGameName(type));
    Table t(type, 9, 5);
    t.purses[1] = Purse(Money{1, 0});  // one bet unit: dealt in, all in on the ante
    t.purses[2] = Purse(Money{0, 0});  // less: sits out
    const int64_t before = t.game.TotalSeatMoney();
    Hand h(t.game);
    ASSERT_TRUE(h.RunTo(studstate::kHandStart));
    EXPECT_EQ(h.script.GetHand().playersDealt, 4);
    EXPECT_EQ(t.game.GetPlayer(2)->IsPlaying(), kNotPlaying);
    EXPECT_EQ(t.game.GetPlayer(2)->GetCardCount(), 0);
    EXPECT_EQ(t.game.GetPlayer(1)->IsPlaying(), kAllInPlaying);
    for (int32_t s : {0, 1, 3, 4}) EXPECT_EQ(t.game.GetPlayer(s)->GetCardCount(), 2) << s;
    for (const auto& d : h.view.dealt) EXPECT_FALSE(d.faceUp);
    // The antes are in the pot and out of the seats.
    EXPECT_EQ(t.game.GetPotManager().GetPot(), 3 * t.game.GetAnte() + 1);
    EXPECT_EQ(t.game.TotalSeatMoney(), before - t.game.GetPotManager().GetPot());
  }
}

TEST(StudHand, AnEighthPlayerSitsOutToTheDealersRightNeverTheHuman) {
  int humanToTheRight = 0;
  for (uint32_t seed = 1; seed <= 40; ++seed) {
    SCOPED_TRACE(seed);
    Table t(kSevenStud, seed, 8, true);
    Hand h(t.game);
    ASSERT_TRUE(h.RunTo(studstate::kDealShuffle));
    EXPECT_EQ(h.script.GetHand().playersDealt, 7);
    const int32_t dealer = t.game.GetDealer();
    int32_t expected = (dealer + 7) % 8;
    if (expected == kHumanSeat) {
      ++humanToTheRight;
      expected = (dealer + 6) % 8;
    }
    for (int32_t s = 0; s < kSeatCount; ++s) {
      EXPECT_EQ(t.game.GetPlayer(s)->IsPlaying() == kNotPlaying, s == expected) << "seat " << s;
    }
    EXPECT_EQ(t.game.GetPlayer(kHumanSeat)->IsPlaying(), kInHand);
    // Positions follow the seats of the hand.
    int32_t position = 0;
    for (int32_t s = 0; s < kSeatCount; ++s) {
      if (s != expected) { EXPECT_EQ(t.game.GetPlayer(s)->GetBettingPosition(), position++); }
    }
    EXPECT_EQ(t.game.GetPlayer(expected)->GetBettingPosition(), -1);
    ASSERT_TRUE(h.Finish());
  }
  EXPECT_GT(humanToTheRight, 0);
}

// At a table of eight computers the seat that sits out is the first to the
// dealer's right whatever its number, seat 5 included, and its plate says so
// through the whole hand; a computer at seat 5 gets its seventh card face down.
TEST(StudHand, AtATableOfComputersSeatFiveIsAComputerLikeAnyOther) {
  std::set<int32_t> satOut;
  int32_t fiveDealtIn = 0;
  for (uint32_t seed = 1; seed <= 40; ++seed) {
    SCOPED_TRACE(seed);
    Table t(kSevenStud, seed, 8);
    Hand h(t.game);
    ASSERT_TRUE(h.RunTo(studstate::kDealShuffle));
    const int32_t out = (t.game.GetDealer() + 7) % 8;
    satOut.insert(out);
    for (int32_t s = 0; s < kSeatCount; ++s) {
      EXPECT_EQ(t.game.GetPlayer(s)->IsPlaying() == kNotPlaying, s == out) << "seat " << s;
    }
    const PokerPlayer& idle = *t.game.GetPlayer(out);
    ASSERT_TRUE(h.Finish());
    EXPECT_TRUE(idle.GetActionLine1().shown) << "the plate still speaks at the end of the hand";
    EXPECT_EQ(idle.GetActionLine1().text, "Sitting Out");
    for (int32_t s = 0; s < kSeatCount; ++s) {
      if (s != out) { EXPECT_NE(t.game.GetPlayer(s)->GetActionLine1().text, "Sitting Out") << "seat " << s; }
    }
    int32_t fiveCards = 0;
    for (const auto& d : h.view.dealt) {
      if (d.seat != kHumanSeat) continue;
      if (++fiveCards == 7) {
        EXPECT_FALSE(d.faceUp) << "a computer's seventh card goes face down";
        ++fiveDealtIn;
      }
    }
  }
  EXPECT_TRUE(satOut.count(kHumanSeat)) << "seat 5 sits out when it is the first to the dealer's right";
  EXPECT_GT(fiveDealtIn, 0);
}

TEST(StudHand, TheLowestCardShowingBringsInAndTheFirstAfterTheDealerTakesATie) {
  for (uint32_t seed = 1; seed <= 60; ++seed) {
    SCOPED_TRACE(seed);
    Table t(kSevenStud, seed, 6);
    Hand h(t.game);
    ASSERT_TRUE(h.RunTo(studstate::kBringInRound));
    ASSERT_TRUE(h.RunTo(studstate::kFollowAnswer));
    const int32_t opener = h.script.GetHand().openerSeat;
    ASSERT_GE(opener, 0);
    const auto rank = [&](int32_t s) {  // the up card's rank, the ace high
      const int r = t.game.GetPlayer(s)->GetCards().front()->GetRankIndex();
      return r == 0 ? 14 : r + 1;
    };
    const int32_t dealer = t.game.GetDealer();
    const auto distance = [&](int32_t s) { return (s - dealer + kSeatCount - 1) % kSeatCount; };
    for (int32_t s = 0; s < 6; ++s) {
      if (s == opener) continue;
      EXPECT_TRUE(rank(s) > rank(opener) || (rank(s) == rank(opener) && distance(s) > distance(opener))) << s;
    }
    // The bring-in is posted over the ante.
    EXPECT_EQ(t.game.GetPotManager().GetBets(static_cast<int16_t>(t.game.GetPlayer(opener)->GetBettingPosition())),
              t.game.GetAnte() + t.game.GetBlind());
    ASSERT_TRUE(h.Finish());
  }
}

TEST(StudHand, StreetsGoToEverySeatStillInTheSeventhFaceDownButTheHumans) {
  for (uint32_t seed = 1; seed <= 30; ++seed) {
    SCOPED_TRACE(seed);
    Table t(kSevenStud, seed, 4, true);
    Hand h(t.game);
    ASSERT_TRUE(h.Finish());
    if (!h.script.HadShowdown()) continue;  // everybody else folded before seventh street
    std::map<int32_t, std::vector<bool>> faces;
    for (const auto& d : h.view.dealt) faces[d.seat].push_back(d.faceUp);
    for (const auto& [seat, up] : faces) {
      const PokerPlayer& p = *t.game.GetPlayer(seat);
      const std::vector<bool> want{false, false, true, true, true, true, seat == kHumanSeat};
      // A folded seat got the cards up to the street it folded on, and no more.
      const size_t count = p.IsPlaying() == kFoldedPlaying ? up.size() : 7;
      ASSERT_EQ(up.size(), count) << "seat " << seat;
      EXPECT_EQ(up, std::vector<bool>(want.begin(), want.begin() + static_cast<long>(count))) << "seat " << seat;
      EXPECT_EQ(static_cast<size_t>(p.GetCardCount()), count) << "seat " << seat;
    }
  }
}

TEST(StudHand, TheHumanDecidesThroughThePlayChoiceWithASuggestion) {
  int turns = 0;
  for (uint32_t seed = 1; seed <= 20; ++seed) {
    SCOPED_TRACE(seed);
    Table t(kSevenStudHiLo, seed, 3, true);
    Hand h(t.game);
    for (int32_t i = 0; i < 100000 && !h.script.IsFinished(); ++i) {
      if (BettingChoice* c = h.script.OpenPlayChoice()) {
        ++turns;
        EXPECT_NE(c->GetSuggested(), kNoButton);
        EXPECT_EQ(t.game.GetCurrentSeat(), kHumanSeat);
        // The dialog stays open until pressed: the hand waits.
        for (int k = 0; k < 5; ++k) h.script.Step();
        EXPECT_EQ(h.script.OpenPlayChoice(), c);
        c->Press(kCheckCallButton);
      }
      h.script.Step();
    }
    EXPECT_TRUE(h.script.IsFinished());
  }
  EXPECT_GT(turns, 20);
}

TEST(StudHand, AnteThatLeavesOnePlayerAbleToBetDealsTheStreetsWithoutBetting) {
  for (const int32_t type : kGames) {
    SCOPED_TRACE(PokerGameName(type));
    Table t(type, 5, 2);
    t.purses[0] = Purse(Money{1, 0});
    Hand h(t.game);
    ASSERT_TRUE(h.Finish());
    EXPECT_TRUE(h.script.HadShowdown());
    EXPECT_EQ(h.script.GetHand().handDecided, 1);
    EXPECT_EQ(t.game.GetPlayer(0)->GetCardCount(), 7);
    EXPECT_EQ(t.game.GetPlayer(1)->GetCardCount(), 7);
    EXPECT_EQ(t.game.TotalSeatMoney(), 1001);
  }
}

TEST(StudHand, TheBestHandAtTheShowdownTakesThePot) {
  int judged = 0;
  for (uint32_t seed = 1; seed <= 300; ++seed) {
    Table t(kSevenStud, seed, 5);
    std::array<int32_t, kSeatCount> before{};
    for (int32_t s = 0; s < kSeatCount; ++s) before[s] = t.game.GetPlayer(s)->GetMoney();
    Hand h(t.game);
    ASSERT_TRUE(h.Finish());
    if (!h.script.HadShowdown()) continue;
    bool allIn = false;
    std::vector<int> best;
    std::map<int32_t, std::vector<int>> rating;
    for (int32_t s = 0; s < 5; ++s) {
      const PokerPlayer& p = *t.game.GetPlayer(s);
      allIn = allIn || p.IsPlaying() == kAllInPlaying;
      if (p.IsPlaying() != kInHand) continue;
      rating[s] = BestHigh(false, CardsOf(p), {});
      best = std::max(best, rating[s]);
    }
    if (allIn) continue;  // side pots: the pot manager's tests
    ++judged;
    int winners = 0;
    for (const auto& [s, r] : rating) winners += r == best ? 1 : 0;
    for (int32_t s = 0; s < 5; ++s) {
      const int32_t net = t.game.GetPlayer(s)->GetMoney() - before[s];
      const bool isBest = rating.count(s) && rating[s] == best;
      SCOPED_TRACE(testing::Message() << "seed " << seed << " seat " << s);
      if (!isBest) { EXPECT_LE(net, 0); }
      if (isBest && winners == 1) { EXPECT_GT(net, 0); }
    }
  }
  EXPECT_GT(judged, 50);
}

TEST(StudHand, TheOpenPairRemarkComesAtMostOncePerHandOnFourthStreetInSevenCardStud) {
  int remarks = 0;
  for (const int32_t type : kGames) {
    for (uint32_t seed = 1; seed <= 200; ++seed) {
      Table t(type, seed, 7);
      Hand h(t.game);
      ASSERT_TRUE(h.Finish());
      int n = 0;
      for (const auto& [seat, situation] : h.view.spoken) n += SaysOneOf(situation, {TalkRemark::kOpenPair}) ? 1 : 0;
      EXPECT_LE(n, 1) << seed;
      if (type == kSevenStudHiLo) { EXPECT_EQ(n, 0) << seed; }
      remarks += n;
    }
  }
  EXPECT_GT(remarks, 5);
}

TEST(StudHand, MoneyStaysTogetherOverAThousandHandsOfEachGame) {
  InstallStudFamily();
  ASSERT_NE(HeadlessHandOf(kFamilyStud), nullptr);
  for (const int32_t type : kGames) {
    const SimulationRun run = RunComputerHands(type, 1000, 29);
    EXPECT_TRUE(run.dealt);
    EXPECT_EQ(run.hands, 1000) << PokerGameName(type);
    EXPECT_TRUE(run.conserved) << PokerGameName(type) << " leaked at hand " << run.firstLeak;
    EXPECT_GT(run.showdowns, 100);
    int64_t net = 0;
    for (int64_t n : run.net) net += n;
    EXPECT_EQ(net, 0);
  }
}

TEST(StudHand, FewerThanTwoWhoCanPayEndsTheHandWithNothingDealt) {
  Table t(kSevenStud, 3, 2);
  t.purses[1] = Purse(Money{0, 0});
  const int64_t before = t.game.TotalSeatMoney();
  Hand h(t.game);
  ASSERT_TRUE(h.Finish());
  EXPECT_TRUE(h.view.dealt.empty());
  EXPECT_EQ(t.game.TotalSeatMoney(), before);
}

}  // namespace
}  // namespace poker::test
