// The hold'em hand at a table with no room: the deal, the blinds, the human's
// turn through the play dialog's choice with its advice and board hints, the
// showdown and the payout judged by the tests' own evaluation, and the money
// kept together hand after hand.

#include <gtest/gtest.h>

#include <map>

#include "platform/system/Random.h"
#include "poker/holdem/HoldemFamily.h"
#include "poker/holdem/HoldemHand.h"
#include "poker/holdem/HoldemStates.h"
#include "poker/players/HoldemDecisions.h"
#include "tests/poker/holdem/HoldemTest_support.h"
#include "tests/poker/players/HomeGameTest_support.h"

namespace poker::test {
namespace {

constexpr int32_t kGames[] = {kTexasHoldem, kOmahaHoldem, kOmahaHiLo};

// A table of computer players (and the human at seat 5 when asked) with their
// money, the generator installed.
struct Table {
  Random random;
  PokerGame game;
  std::array<Purse, kSeatCount> purses;

  Table(int32_t type, uint32_t seed, int32_t seats, bool human = false, int32_t bank = 1000)
      : game(type, seed) {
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

// A hand stepped by the test, one state a step; waits are skipped. `view`
// sees what the hand shows (the quiet base when none is given).
struct Hand {
  HoldemHand script;
  PokerHandView quiet;
  Hand(PokerGame& game, PokerHandView* view = nullptr) {
    script.SetSkipWaits(true);
    script.Begin(game, view ? *view : quiet);
  }
  /// One state; false once the hand is over.
  bool Step() { return script.Step(); }
  /// Steps until the hand waits for the human's answer (true) or ends (false).
  bool RunUntilHuman() {
    for (int32_t i = 0; i < 20000; ++i) {
      if (!script.Step()) return false;
      if (WaitsForHuman()) return true;
    }
    return false;
  }
  bool WaitsForHuman() { return script.GetState() == holdemstate::kWaitDialog && script.OpenPlayChoice(); }
  /// Steps to the end; the human presses the suggested button, and `onStep`
  /// hears every state entered.
  template <typename OnStep>
  void Finish(OnStep onStep) {
    for (int32_t i = 0; i < 100000; ++i) {
      if (BettingChoice* c = script.OpenPlayChoice()) {
        if (!c->Press(c->GetSuggested())) c->Press(kCheckCallButton);
      }
      if (!script.Step()) return;
      onStep(script.GetState());
    }
    ADD_FAILURE() << "the hand never ended";
  }
  void Finish() {
    Finish([](int32_t) {});
  }
};

TEST(HoldemHand, DealsHoleCardsAndSeatsOnlyThoseWhoCanPay) {
  for (const int32_t type : kGames) {
    Table t(type, 9, 4);
    t.purses[1] = Purse(Money{1, 0});  // exactly one bet unit: dealt in
    t.purses[2] = Purse(Money{0, 0});  // less: sits the hand out
    Hand hand(t.game);
    while (hand.Step() && t.game.GetBoardPlayer().GetCardCount() == 0) {
    }
    const int32_t holeCards = type == kTexasHoldem ? 2 : 4;
    EXPECT_EQ(hand.script.GetHand().playersInHand, 3);
    EXPECT_EQ(t.game.GetPlayer(2)->IsPlaying(), kNotPlaying);
    EXPECT_EQ(t.game.GetPlayer(2)->GetBettingPosition(), -1);
    EXPECT_EQ(t.game.GetPlayer(2)->GetCardCount(), 0);
    for (int32_t s : {0, 1, 3}) EXPECT_EQ(t.game.GetPlayer(s)->GetCardCount(), holeCards) << s;
    // Positions follow the seats from seat 0.
    EXPECT_EQ(t.game.GetPlayer(0)->GetBettingPosition(), 0);
    EXPECT_EQ(t.game.GetPlayer(3)->GetBettingPosition(), 2);
  }
  // Fewer than two who can pay: nothing is dealt and the hand ends at once.
  Table t(kTexasHoldem, 3, 2);
  t.purses[1] = Purse(Money{0, 0});
  const int64_t before = t.game.TotalSeatMoney();
  EXPECT_FALSE(PlayHoldemHand(t.game).played);
  EXPECT_EQ(t.game.GetPlayer(0)->GetCardCount(), 0);
  EXPECT_EQ(t.game.TotalSeatMoney(), before);
}

TEST(HoldemHand, BlindsHeadsUpAndAtAFullerTable) {
  {
    // Two players: the one after the dealer posts the whole early bet; the dealer acts first.
    Table t(kTexasHoldem, 4, 2);
    Hand hand(t.game);
    while (t.game.GetPotManager().GetPot() == 0 && hand.Step()) {
    }
    const int32_t dealer = t.game.GetDealer();
    const int32_t blind = 1 - dealer;
    EXPECT_EQ(t.purses[blind].GetMoney().dollars, 1000 - t.game.GetEarlyBet());
    EXPECT_EQ(t.game.GetPlayer(blind)->GetActionLine1().text.empty(), false);
    hand.Step();
    EXPECT_EQ(t.game.GetCurrentSeat(), dealer);
  }
  {
    // Three or more: a blind of half the early bet, then a blind raise up to it.
    Table t(kTexasHoldem, 4, 5);
    Hand hand(t.game);
    while (t.game.GetPotManager().GetPot() < t.game.GetBlind() + t.game.GetEarlyBet() && hand.Step()) {
    }
    const int32_t first = (t.game.GetDealer() + 1) % 5;
    const int32_t second = (first + 1) % 5;
    EXPECT_EQ(t.purses[first].GetMoney().dollars, 1000 - t.game.GetBlind());
    EXPECT_EQ(t.purses[second].GetMoney().dollars, 1000 - t.game.GetEarlyBet());
    EXPECT_EQ(t.game.GetPotManager().GetRaisesLeft(), 4 - 1);
  }
}

// The human's turn: the choice opens with the advised button, the board hints
// fill the tutorial page, and the answer carries out the action.
TEST(HoldemHand, TheHumanDecidesInThePlayDialog) {
  struct Show : PokerHandView {
    int opened = 0;
    BettingChoice* dialog = nullptr;
    std::string page;
    void OpenPlayDialog(BettingChoice& choice) override {
      ++opened;
      dialog = &choice;
    }
    void ShowAdvice(const std::string& text) override { page = text; }
  };
  for (const int32_t type : kGames) {
    Table t(type, 21, 3, true);
    Show show;
    Hand hand(t.game, &show);
    ASSERT_TRUE(hand.RunUntilHuman());
    EXPECT_EQ(t.game.GetCurrentSeat(), kHumanSeat);
    ASSERT_NE(hand.script.OpenPlayChoice(), nullptr);
    BettingChoice& choice = *hand.script.OpenPlayChoice();
    ASSERT_TRUE(choice.IsOpen());
    EXPECT_EQ(show.opened, 1);
    EXPECT_EQ(show.dialog, &choice);
    const int32_t advice = hand.script.GetHand().humanAdvice;
    const int32_t advised = advice == kFold ? kFoldButton : advice == kCheck || advice == kCall ? kCheckCallButton
                                                                                                : kRaiseOpenButton;
    if (advised != kRaiseOpenButton || choice.IsRaiseEnabled()) {
      EXPECT_EQ(choice.GetSuggested(), advised);
    }
    const HoldemHints expected = MakeHoldemHints(type, t.game.GetBoardPlayer().GetHandSet());
    EXPECT_EQ(show.page, expected.page);
    EXPECT_EQ(hand.script.GetHints().page, expected.page);
    EXPECT_FALSE(show.page.empty());
    EXPECT_TRUE(t.game.GetPlayer(kHumanSeat)->GetHandCaption().shown);
    // No answer yet: the hand keeps waiting.
    EXPECT_TRUE(hand.Step());
    EXPECT_TRUE(hand.WaitsForHuman());
    EXPECT_TRUE(hand.Step());
    EXPECT_TRUE(hand.WaitsForHuman());
    EXPECT_EQ(show.opened, 1) << "the dialog opens once a turn";
    ASSERT_TRUE(choice.Press(kFoldButton));
    hand.Step();
    hand.Step();
    EXPECT_EQ(t.game.GetPlayer(kHumanSeat)->IsPlaying(), kFoldedPlaying);
    EXPECT_FALSE(hand.RunUntilHuman());
    EXPECT_TRUE(hand.script.IsFinished());
  }
  // With no more than the call left, the raise offered is 0.
  Table t(kTexasHoldem, 21, 3, true, 1000);
  Hand hand(t.game);
  ASSERT_TRUE(hand.RunUntilHuman());
  const int32_t toCall = t.game.GetPotManager().GetAmountToCall();
  t.purses[kHumanSeat] = Purse(Money{toCall, 0});
  EXPECT_EQ(hand.script.HoldemBetCap(), 0);
  t.purses[kHumanSeat] = Purse(Money{toCall + 3, 0});
  EXPECT_EQ(hand.script.HoldemBetCap(), 3);
}

TEST(HoldemHand, BoardHintsForTheGames) {
  const struct {
    int32_t type;
    const char* board;
    const char* first;
    const char* second;
  } cases[] = {
      {kTexasHoldem, "", "", ""},
      {kTexasHoldem, "As Kd Qc", "Flush Unlikely", "Straight Possible"},
      {kTexasHoldem, "As Ad Ah Ac Kd", "Four of a Kind on Board", "All Hands Win"},
      {kOmahaHoldem, "", "", "Must Use Exactly 3 Cards From Board"},
      {kOmahaHiLo, "", "", "Blind Open and Raise in First Round"},
      {kOmahaHiLo, "2s 7d Kc", "", "Low Hand Needs One More Card"},
      {kOmahaHiLo, "2s 5d 7c", "", "Low Hand Possible (Best: 7-5-3-2-A)"},
      {kOmahaHiLo, "Ks Qd Jc Th", "", "Low Hand Not Possible"},
  };
  for (const auto& c : cases) {
    const HoldemHints h = MakeHoldemHints(c.type, ParseCards(c.board));
    if (*c.first) {
      EXPECT_EQ(h.first, c.first) << c.board;
    }
    EXPECT_EQ(h.second, c.second) << c.board;
    if (h.first.empty()) {
      EXPECT_EQ(h.page.rfind("The flop has not happened yet.", 0), 0u) << c.board;
    } else {
      EXPECT_NE(h.page.find(h.first + "\n" + h.second), std::string::npos) << c.board;
    }
  }
  EXPECT_NE(MakeHoldemHints(kTexasHoldem, ParseCards("")).page.find("two held cards"), std::string::npos);
  EXPECT_NE(MakeHoldemHints(kOmahaHoldem, ParseCards("")).page.find("two cards from your held cards"),
            std::string::npos);
}

// Computer-only hands, judged by the tests' own evaluation: at every showdown
// without an all-in (one pot level), each seat's payout is its share of the pot
// by the best hands (and the best eight-or-better lows in hi-lo), and the
// closing remark's situation is the one the outcome calls for.
struct Judge : PokerHandView {
  PokerGame* game = nullptr;
  bool atShowdown = false;
  bool singleLevel = false;
  std::array<int32_t, kSeatCount> start{};   // before the deal
  std::array<int32_t, kSeatCount> before{};  // when the first hand is shown
  HoldemHandState hand;                       // as the hand ended
  std::string log;
  void OnAction(int32_t seat, int32_t action, const PotManager& pot) {
    char line[160];
    std::snprintf(line, sizeof line, "seat %d act %d toCall %d money %d pot %d board %d\n", seat, action,
                  pot.GetAmountToCall(), game->GetPlayer(seat)->GetMoney(), pot.GetPot(),
                  game->GetBoardPlayer().GetCardCount());
    log += line;
  }
  bool captured = false;
  // The money of every seat once the betting is over: at the first hand shown,
  // or when an uncalled bet goes back (taken as paid out of the pot).
  void Capture() {
    if (captured) return;
    captured = true;
    singleLevel = true;
    for (int32_t s = 0; s < kSeatCount; ++s) {
      before[s] = game->GetPlayer(s)->GetMoney();
      if (game->GetPlayer(s)->IsPlaying() == kAllInPlaying) singleLevel = false;
    }
  }
  void ShowCards(int32_t, bool) override {
    Capture();
    atShowdown = true;
  }
  void OnChipsToSeat(int32_t seat, int32_t dollars) override {
    if (captured) return;
    Capture();
    before[seat] -= dollars;
  }
};

struct Tally {
  int judged = 0, uncontested = 0, highTies = 0, noLow = 0, scoops = 0, splitHalves = 0, lowTies = 0, counterfeits = 0;
};

// The talk situation the payout left for the closing remark, by who won.
void JudgeTalk(const HoldemHandState& hand, const std::vector<int32_t>& highWinners,
               const std::vector<int32_t>& lowWinners) {
  const auto among = [&](const std::vector<int32_t>& seats) {
    return std::count(seats.begin(), seats.end(), hand.commentSeat) > 0;
  };
  const int32_t t = hand.talkSituation;
  const bool sized = t == kTalkPotTaken || t == kTalkSmallPot || t == kTalkBigPot;
  if (highWinners.size() > 1) {
    EXPECT_EQ(t, lowWinners.empty() ? kTalkTiedPot : kTalkNothing);
    if (lowWinners.empty()) {
      EXPECT_TRUE(among(highWinners));
    }
  } else if (lowWinners.empty()) {
    EXPECT_TRUE(sized) << t;
    EXPECT_EQ(hand.commentSeat, highWinners[0]);
  } else if (lowWinners.size() > 1) {
    EXPECT_EQ(t, kTalkNothing);
  } else if (lowWinners[0] == highWinners[0]) {
    EXPECT_EQ(t, kTalkScoop);
    EXPECT_EQ(hand.commentSeat, highWinners[0]);
  } else {
    EXPECT_EQ(t, kTalkSplitHalves);
    EXPECT_TRUE(among(highWinners) || among(lowWinners));
  }
}

void JudgeShowdown(int32_t type, const Judge& judge, Tally& tally) {
  PokerGame& game = *judge.game;
  const bool omaha = type != kTexasHoldem;
  const std::vector<TestCard> board = CardsOf(game.GetBoardPlayer());
  std::vector<int32_t> in;
  std::array<int32_t, kSeatCount> paid{};
  int32_t pot = 0;
  std::array<std::vector<int>, kSeatCount> high, low;
  for (int32_t s = 0; s < kSeatCount; ++s) {
    const PokerPlayer& p = *game.GetPlayer(s);
    paid[s] = p.GetMoney() - judge.before[s];
    pot += paid[s];
    if (p.IsPlaying() != kInHand) continue;
    in.push_back(s);
    high[s] = BestHigh(omaha, CardsOf(p), board);
    if (type == kOmahaHiLo) {
      low[s] = BestLow(CardsOf(p), board);
      // A low counterfeited: the hole cards hold a wheel card the board pairs.
      if (low[s].empty()) {
        for (const TestCard& c : CardsOf(p)) {
          for (const TestCard& b : board) tally.counterfeits += c.rank == b.rank && (c.rank <= 5 || c.rank == 14);
        }
      }
    }
  }
  std::vector<int> bestHigh, bestLow;
  for (int32_t s : in) bestHigh = std::max(bestHigh, high[s]);
  for (int32_t s : in) {
    if (!low[s].empty() && (bestLow.empty() || low[s] < bestLow)) bestLow = low[s];
  }
  std::vector<int32_t> highWinners, lowWinners;
  for (int32_t s : in) {
    if (high[s] == bestHigh) highWinners.push_back(s);
    if (!bestLow.empty() && low[s] == bestLow) lowWinners.push_back(s);
  }
  const double highShare = (lowWinners.empty() ? pot : pot / 2.0) / highWinners.size();
  const double lowShare = lowWinners.empty() ? 0.0 : pot / 2.0 / lowWinners.size();
  for (int32_t s = 0; s < kSeatCount; ++s) {
    double expected = 0.0;
    if (std::count(highWinners.begin(), highWinners.end(), s)) expected += highShare;
    if (std::count(lowWinners.begin(), lowWinners.end(), s)) expected += lowShare;
    // The odd units of a split go to one of the winners.
    const double oddUnits = static_cast<double>(highWinners.size() + lowWinners.size());
    EXPECT_NEAR(paid[s], expected, oddUnits) << "seat " << s << " of a pot of " << pot;
  }
  JudgeTalk(judge.hand, highWinners, lowWinners);
  ++tally.judged;
  tally.highTies += highWinners.size() > 1;
  if (type == kOmahaHiLo) {
    tally.noLow += lowWinners.empty();
    tally.scoops += highWinners.size() == 1 && lowWinners.size() == 1 && highWinners[0] == lowWinners[0];
    tally.splitHalves += highWinners.size() == 1 && lowWinners.size() == 1 && highWinners[0] != lowWinners[0];
    tally.lowTies += lowWinners.size() > 1;
  }
}

Judge* gJudge = nullptr;
HandOutcome JudgedHand(PokerGame& game) {
  gJudge->game = &game;
  gJudge->atShowdown = false;
  gJudge->captured = false;
  for (int32_t s = 0; s < kSeatCount; ++s) gJudge->start[s] = game.GetPlayer(s)->GetMoney();
  gJudge->log.clear();
  Hand hand(game, gJudge);
  hand.Finish([&](int32_t state) {
    // A computer's action is chosen and not yet carried out: the books as they stand.
    if (state == holdemstate::kComputerRemark) {
      gJudge->OnAction(game.GetCurrentSeat(), hand.script.GetHand().chosenAction, game.GetPotManager());
    }
  });
  gJudge->hand = hand.script.GetHand();
  return {hand.script.GetHand().playersInHand >= 2, hand.script.HadShowdown()};
}

Tally* gTally = nullptr;
int32_t gType = 0;
HandOutcome JudgedAndCheckedHand(PokerGame& game) {
  const HandOutcome out = JudgedHand(game);
  if (gJudge->atShowdown && gJudge->singleLevel) JudgeShowdown(gType, *gJudge, *gTally);
  if (out.played && !gJudge->atShowdown) {
    // Taken without a showdown: the one player left comments on a big, small or plain pot.
    const int32_t t = gJudge->hand.talkSituation;
    EXPECT_TRUE(t == kTalkBigPot || t == kTalkSmallPot || t == kTalkUncontested) << t;
    const int32_t seat = gJudge->hand.commentSeat;
    EXPECT_NE(game.GetPlayer(seat)->IsPlaying(), kFoldedPlaying);
    ++gTally->uncontested;
  }
  return out;
}

// Any showdown, side pots included: each level (up to what each player still
// in put in) goes to the best hands of those who put in that much, the hi-lo
// levels split high and low. Answers how many levels the pot had.
size_t JudgeSidePots(int32_t type, const Judge& judge) {
  PokerGame& game = *judge.game;
  const bool omaha = type != kTexasHoldem;
  const std::vector<TestCard> board = CardsOf(game.GetBoardPlayer());
  std::array<int32_t, kSeatCount> put{}, paid{};
  std::array<std::vector<int>, kSeatCount> high, low;
  std::vector<int32_t> levels;
  std::vector<int32_t> live;
  for (int32_t s = 0; s < kSeatCount; ++s) {
    const PokerPlayer& p = *game.GetPlayer(s);
    put[s] = judge.start[s] - judge.before[s];
    paid[s] = p.GetMoney() - judge.before[s];
    if (p.IsPlaying() != kInHand && p.IsPlaying() != kAllInPlaying) continue;
    live.push_back(s);
    levels.push_back(put[s]);
    high[s] = BestHigh(omaha, CardsOf(p), board);
    if (type == kOmahaHiLo) low[s] = BestLow(CardsOf(p), board);
  }
  std::sort(levels.begin(), levels.end());
  levels.erase(std::unique(levels.begin(), levels.end()), levels.end());
  std::array<double, kSeatCount> expected{};
  int32_t below = 0;
  int64_t shared = 0;
  for (const int32_t level : levels) {
    double amount = 0;
    for (int32_t s = 0; s < kSeatCount; ++s) amount += std::min(put[s], level) - std::min(put[s], below);
    shared += static_cast<int64_t>(amount);
    std::vector<int> bestHigh, bestLow;
    for (int32_t s : live) {
      if (put[s] < level) continue;
      bestHigh = std::max(bestHigh, high[s]);
      if (!low[s].empty() && (bestLow.empty() || low[s] < bestLow)) bestLow = low[s];
    }
    std::vector<int32_t> hw, lw;
    for (int32_t s : live) {
      if (put[s] < level) continue;
      if (high[s] == bestHigh) hw.push_back(s);
      if (!bestLow.empty() && low[s] == bestLow) lw.push_back(s);
    }
    for (int32_t s : hw) expected[s] += (lw.empty() ? amount : amount / 2) / hw.size();
    for (int32_t s : lw) expected[s] += amount / 2 / lw.size();
    below = level;
  }
  // Bets of folded players above every live player's are the top's: nobody
  // else was still in at that height.
  int64_t above = 0;
  for (int32_t s = 0; s < kSeatCount; ++s) above += std::max(put[s] - below, 0);
  if (above > 0) {
    std::vector<int32_t> top;
    for (int32_t s : live) {
      if (put[s] == below) top.push_back(s);
    }
    for (int32_t s : top) expected[s] += static_cast<double>(above) / top.size();
    shared += above;
  }
  int64_t total = 0;
  for (int32_t s = 0; s < kSeatCount; ++s) {
    total += paid[s];
    EXPECT_NEAR(paid[s], expected[s], 2.0 * levels.size() + 1.0) << "seat " << s << ", " << levels.size() << " levels";
  }
  EXPECT_EQ(total, shared) << "the pot paid out is the pot put in";
  if (total != shared) {
    std::printf("%s", judge.log.c_str());
    for (int32_t s = 0; s < kSeatCount; ++s) {
      std::printf("seat %d state %d put %d paid %d expected %.1f\n", s, game.GetPlayer(s)->IsPlaying(), put[s], paid[s], expected[s]);
    }
  }
  return levels.size();
}

TEST(HoldemHand, SidePotsGoToThoseWhoPutTheirLevelIn) {
  for (const int32_t type : kGames) {
    Table t(type, 51, 8);
    Judge judge;
    gJudge = &judge;
    Random banks;
    banks.Seed(77);
    int32_t sidePots = 0, showdowns = 0;
    for (int32_t n = 0; n < 600; ++n) {
      // Short stacks: many hands end with players all in for different amounts.
      for (int32_t s = 0; s < kSeatCount; ++s) {
        t.purses[s] = Purse(Money{5 + static_cast<int32_t>(banks.Range(120)), 0});
      }
      const int64_t before = t.game.TotalSeatMoney();
      JudgedHand(t.game);
      EXPECT_EQ(t.game.TotalSeatMoney(), before);
      if (!judge.atShowdown) continue;
      ++showdowns;
      sidePots += JudgeSidePots(type, judge) > 1;
    }
    EXPECT_GT(showdowns, 300) << PokerGameName(type);
    EXPECT_GT(sidePots, 50) << PokerGameName(type);
  }
  gJudge = nullptr;
}

TEST(HoldemHand, ShowdownsPayTheBestHandsAndSplitTheHalves) {
  for (const int32_t type : kGames) {
    Judge judge;
    Tally tally;
    gJudge = &judge;
    gTally = &tally;
    gType = type;
    const SimulationRun run = RunComputerHands(type, 1500, 17, 10, JudgedAndCheckedHand);
    EXPECT_TRUE(run.conserved);
    EXPECT_GT(tally.judged, 500) << PokerGameName(type);
    EXPECT_GT(tally.uncontested, 100) << PokerGameName(type);
    if (type == kTexasHoldem) {
      EXPECT_GT(tally.highTies, 0) << "no split pot met";
    }
    if (type == kOmahaHiLo) {
      EXPECT_GT(tally.noLow, 0);
      EXPECT_GT(tally.scoops, 0);
      EXPECT_GT(tally.splitHalves, 0);
      EXPECT_GT(tally.lowTies, 0) << "no quartered pot met";
      EXPECT_GT(tally.counterfeits, 0);
    }
  }
  gJudge = nullptr;
  gTally = nullptr;
}

// The remarks spoken after the hand's last action: the closing line. Its speaker
// and situation follow the outcome the payout left (who comments, on what).
struct Listener : PokerHandView {
  std::vector<std::pair<int32_t, int32_t>> spoken;  // seat, situation
  void Speak(int32_t seat, const TalkLine& line) override { spoken.emplace_back(seat, line.situation); }
  /// Plays the hand to its end; each action carried out starts the listening again.
  void Listen(Hand& hand) {
    hand.Finish([this](int32_t state) {
      if (state == holdemstate::kCarryOut) spoken.clear();
    });
  }
};

bool SaysOneOf(int32_t situation, std::initializer_list<TalkRemark> remarks) {
  for (const TalkRemark r : remarks) {
    const TalkEntry& e = TalkTableEntry(r);
    if (situation == e.first || situation == e.second) return true;
  }
  return false;
}

TEST(HoldemHand, TheClosingRemarkFitsTheOutcome) {
  using R = TalkRemark;
  int32_t heard = 0, humanWins = 0;
  for (const int32_t type : kGames) {
    Table t(type, 33, 4, true);
    for (int32_t n = 0; n < 150; ++n) {
      Listener listener;
      Hand hand(t.game, &listener);
      listener.Listen(hand);
      if (listener.spoken.empty()) continue;
      ASSERT_EQ(listener.spoken.size(), 1u);
      const auto [seat, situation] = listener.spoken.back();
      const HoldemHandState& h = hand.script.GetHand();
      ++heard;
      if (h.commentSeat != kHumanSeat) {
        EXPECT_EQ(seat, h.commentSeat);
        switch (h.talkSituation) {
          case kTalkPotTaken: EXPECT_TRUE(SaysOneOf(situation, {R::kWinStrongHand, R::kWinPot})); break;
          case kTalkBigPot: EXPECT_TRUE(SaysOneOf(situation, {R::kWinStrongHand, R::kWinBigPot})); break;
          case kTalkSmallPot: EXPECT_TRUE(SaysOneOf(situation, {R::kWinStrongHand, R::kWinSmallPot})); break;
          case kTalkUncontested: EXPECT_TRUE(SaysOneOf(situation, {R::kWinUncontested})); break;
          case kTalkTiedPot: EXPECT_TRUE(SaysOneOf(situation, {R::kShareHigh})); break;
          case kTalkScoop: EXPECT_TRUE(SaysOneOf(situation, {R::kScoop})); break;
          case kTalkSplitHalves: EXPECT_TRUE(SaysOneOf(situation, {R::kSplitHighLow})); break;
          default: ADD_FAILURE() << "a line for situation " << h.talkSituation;
        }
        continue;
      }
      // The human won: a computer player answers for the table.
      ++humanWins;
      EXPECT_NE(seat, kHumanSeat);
      const std::initializer_list<R> lost = {R::kLostWithStrongHand, R::kLostWithNothing, R::kLostShowdown};
      switch (h.talkSituation) {
        case kTalkPotTaken:
          EXPECT_TRUE(SaysOneOf(situation, {R::kHumanWinsPot, R::kHumanWinsStrongHand}) || SaysOneOf(situation, lost));
          break;
        case kTalkBigPot:
          EXPECT_TRUE(SaysOneOf(situation, {R::kHumanWinsBigPot, R::kHumanWinsStrongHand}) ||
                      SaysOneOf(situation, lost));
          break;
        case kTalkSmallPot:
          EXPECT_TRUE(SaysOneOf(situation, {R::kHumanWinsSmallPot}) || SaysOneOf(situation, lost));
          break;
        case kTalkUncontested: EXPECT_TRUE(SaysOneOf(situation, {R::kHumanWinsUncontested})); break;
        case kTalkScoop: EXPECT_TRUE(SaysOneOf(situation, {R::kHumanScoops})); break;
        default: ADD_FAILURE() << "a line for situation " << h.talkSituation;
      }
    }
  }
  EXPECT_GT(heard, 100);
  EXPECT_GT(humanWins, 10);
}

// The hand as the room runs it: the table's family script, stepped once per game
// step, showing its chips through the room's view and answered by the room's
// play dialog; every chip into the pot comes back out to a seat.
TEST(HoldemHand, PlaysAsTheTablesFamilyScript) {
  struct View : PokerHandView {
    BettingChoice* dialog = nullptr;
    int64_t toPot = 0, toSeat = 0;
    int32_t busy = 0;
    bool IsBusy() const override { return busy > 0; }
    void OpenPlayDialog(BettingChoice& choice) override { dialog = &choice; }
    void OnChipsToPot(int32_t, int32_t dollars) override { toPot += dollars; }
    void OnChipsToSeat(int32_t, int32_t dollars) override { toSeat += dollars; }
  };
  for (const int32_t type : kGames) {
    Table t(type, 45, 4, true);
    int32_t humanTurns = 0;
    for (int32_t n = 0; n < 40; ++n) {
      View view;
      const int64_t before = t.game.TotalSeatMoney();
      std::unique_ptr<PokerFamilyScript> script = MakeHoldemScript();
      script->Begin(t.game, view);
      int32_t steps = 0;
      while (script->Step() && ++steps < 100000) {
        view.busy = steps % 7 == 0 ? 2 : std::max(view.busy - 1, 0);  // a card in flight now and then
        if (view.dialog && view.dialog->IsOpen() && steps % 5 == 0) {
          ++humanTurns;
          view.dialog->Press(kCheckCallButton);
        }
      }
      ASSERT_TRUE(script->IsFinished()) << PokerGameName(type);
      EXPECT_EQ(t.game.TotalSeatMoney(), before);
      EXPECT_EQ(view.toPot, view.toSeat);
    }
    EXPECT_GT(humanTurns, 20) << PokerGameName(type);
  }
}

// A casino tournament of a few hands: while it goes on a leading computer may
// say so; the hand that ends it closes with the winner's line, or with a
// computer's line on losing when the human won.
TEST(HoldemHand, TheTournamentsLastHandClosesWithItsWinner) {
  struct Host : PokerTableHost {
    bool IsTournamentRunning() const override { return true; }
    int32_t GetTournamentRounds() const override { return 4; }
  };
  int32_t humanWon = 0, computerWon = 0;
  for (uint32_t seed = 1; seed <= 12; ++seed) {
    Table t(kTexasHoldem, seed, 4, true);
    Host host;
    t.game.SetHost(&host);
    for (int32_t n = 1; n <= 5; ++n) {
      t.game.SetTournamentHand(n);
      Listener listener;
      Hand hand(t.game, &listener);
      listener.Listen(hand);
      const HoldemHandState& h = hand.script.GetHand();
      if (n <= 4) {
        EXPECT_LT(h.tournamentWinnerSeat, 0) << "hand " << n;
        if (h.talkSituation == kTalkTournamentLead && !listener.spoken.empty()) {
          EXPECT_TRUE(SaysOneOf(listener.spoken.back().second, {TalkRemark::kTournamentLead}));
        }
        continue;
      }
      // The fifth hand passes the tournament's four: it ends with a winner, or a shared lead.
      if (h.tournamentWinnerSeat < 0) break;
      ASSERT_FALSE(listener.spoken.empty());
      const auto [seat, situation] = listener.spoken.back();
      if (h.tournamentWinnerSeat == kHumanSeat) {
        ++humanWon;
        EXPECT_NE(seat, kHumanSeat);
        EXPECT_TRUE(SaysOneOf(situation, {TalkRemark::kTournamentLost}));
      } else {
        ++computerWon;
        EXPECT_EQ(seat, h.tournamentWinnerSeat);
        EXPECT_TRUE(SaysOneOf(situation, {TalkRemark::kTournamentWin}));
      }
    }
    t.game.SetHost(nullptr);
  }
  EXPECT_GT(humanWon + computerWon, 6);
  EXPECT_GT(computerWon, 0);
}

// The person's purse, hearing what the hand holds of its money before each
// change of it.
struct TellingPurse : Purse {
  using Purse::Purse;
  int32_t tellings = 0;
  Money held{};
  Money heardBank{};  // the bank when it was last told, before the change
  bool heldWithChange = true;  // every telling came with the change it goes with
  void HoldAside(AsidePlace place, Money h, Money change) override {
    EXPECT_EQ(place, AsidePlace::kPokerPot);
    ++tellings;
    held = h;
    heardBank = GetMoney();
    pendingChange = change;
  }
  void AddMoney(Money delta) override {
    if (!(delta == pendingChange)) heldWithChange = false;
    pendingChange = Money{};
    Purse::AddMoney(delta);
  }
  Money pendingChange{};
};

// Whatever state a hand is in, the person's bank plus what the hand holds of it
// is the bank before the hand (the bank a crash puts back), the hand holding
// less than nothing once a level paid more than was put in; the banked hand
// holds nothing. In the room the wallet writes what it hears beside the player
// file (a money journal).
TEST(HoldemHand, AtEveryStateTheHandHoldsWhatThePersonPutInLessWhatCameBack) {
  int32_t paidMoreThanPut = 0, states = 0;
  for (const int32_t type : kGames) {
    Table t(type, 61, 5, true, 400);
    TellingPurse human(Money{400, 0});
    t.game.SeatPlayer(kHumanSeat, kHumanPlayer, 100, &human);
    for (int32_t n = 0; n < 60 && human.GetMoney().dollars >= t.game.GetLateBet(); ++n) {
      SCOPED_TRACE(n);
      const Money start = human.GetMoney();
      human.tellings = 0;
      Hand hand(t.game);
      hand.Finish([&](int32_t state) {
        ++states;
        if (state == holdemstate::kHandOver) return;
        EXPECT_EQ(MoneyAdd(human.GetMoney(), human.held), start) << "state " << state;
        if (MoneyToCents(human.held) < 0) ++paidMoreThanPut;
      });
      EXPECT_TRUE(human.heldWithChange) << "told with another change than the one made";
      EXPECT_FALSE(t.game.GetHandMoney(kHumanSeat).HandOpen());
      if (human.tellings > 0) {
        EXPECT_EQ(human.held, Money{}) << "the banked hand holds nothing";
        EXPECT_EQ(human.heardBank, human.GetMoney()) << "banked with nothing still to change";
      }
    }
  }
  EXPECT_GT(paidMoreThanPut, 0) << "no hand paid the person a level before its end";
  EXPECT_GT(states, 1000);
}

TEST(HoldemHand, MoneyStaysTogetherOverAThousandHands) {
  for (const int32_t type : kGames) {
    const SimulationRun run = RunComputerHands(type, 1000, 29, 10, PlayHoldemHand);
    EXPECT_TRUE(run.dealt);
    EXPECT_EQ(run.hands, 1000) << PokerGameName(type);
    EXPECT_TRUE(run.conserved) << PokerGameName(type) << " leaked at hand " << run.firstLeak;
    EXPECT_GT(run.showdowns, 100);
    int64_t net = 0;
    for (int64_t n : run.net) net += n;
    EXPECT_EQ(net, 0);
  }
  // Installed, the simulation deals the hold'em games itself.
  InstallHoldemFamily();
  EXPECT_NE(HeadlessHandOf(kFamilyHoldem), nullptr);
  EXPECT_TRUE(RunComputerHands(kOmahaHiLo, 20, 1).dealt);
}

}  // namespace
}  // namespace poker::test
