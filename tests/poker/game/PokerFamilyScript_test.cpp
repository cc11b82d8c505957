/*
 * Checks the step-by-step running of a scripted hand with a tiny game written for the purpose.
 * Each Step may enter the script's next state, but only once the requested ticks have passed, the
 * view is no longer busy and, where the script polls for it, the human has answered. One test
 * drives the script by hand with a view that imitates card flights, and the others install a
 * script maker for a game family and let the simulator or PlayScriptedHand run it.
 */
#include "poker/game/PokerFamilyScript.h"

#include <gtest/gtest.h>

#include <vector>

#include "poker/game/PokerSimulation.h"

namespace poker {
namespace {

// A one-card game: every seat antes the blind, gets one card face up (waiting
// for each flight), a human answers the play dialog, the highest rank takes
// the pot (ties to the lowest seat).
class HighCardScript : public PokerFamilyScript {
 protected:
  void EnterState(int32_t state) override {
    PokerGame& g = Game();
    switch (state) {
      case 0:
        for (int32_t s = 0; s < kSeatCount; ++s) {
          if (g.IsPresent(s)) g.GetPlayer(s)->SetPlaying(kInHand);
        }
        g.RotateButton();
        g.AssignBettingPositions();
        g.GetDeck().Shuffle();
        pot_ = 0;
        // The search in state 1 advances before it looks, so it must start one below seat 0.
        seat_ = -1;
        WakeAfter(3);
        break;
      case 1:  // one card per state until every seat has one
        // The range test comes first, so IsPresent is never asked about a seat past the last one.
        while (++seat_ < kSeatCount && !g.IsPresent(seat_)) {
        }
        if (seat_ < kSeatCount) {
          MoveToPot(seat_, g.GetBlind());
          pot_ += g.GetBlind();
          g.DealCard(*g.GetPlayer(seat_), true);
          // Without this call the script goes on to the following state. That is how the loop
          // ends: once no seat is left, the call is skipped and state 2 comes next.
          SetNextState(1);
        }
        break;
      case 2:
        if (g.GetPlayer(kHumanSeat)->GetKind() == kHumanPlayer) {
          g.SetCurrentSeat(kHumanSeat);
          // The dialog is opened in a state of its own, so the polling in state 3 does not open it
          // again at each pass. At a table of computers only, it is not opened at all.
          OpenPlayDialog(g.GetEarlyBet(), 0, kCheckCallButton);
        }
        WakeAfter(0);
        break;
      case 3:
        if (g.GetPlayer(kHumanSeat)->GetKind() == kHumanPlayer && PlayAnswer() == kAnswerNone) {
          SetNextState(3);
          WakeAfter(0);
          break;
        }
        answer_ = PlayAnswer();
        WakeAfter(0);
        break;
      case 4: {
        int32_t best = -1, winner = -1;
        for (int32_t s = 0; s < kSeatCount; ++s) {
          if (!g.IsPresent(s) || g.GetPlayer(s)->GetCardCount() == 0) continue;
          const int32_t rank = g.GetPlayer(s)->GetCard(0)->GetSortRank();
          // The strict comparison keeps the first seat found when ranks are equal.
          if (rank > best) best = rank, winner = s;
        }
        MarkShowdown();
        PayFromPot(winner, pot_);
        g.EndHand();
        g.ClearTable(false);
        Finish();
        break;
      }
    }
  }

 public:
  int32_t answer_ = -1;

 private:
  int32_t pot_ = 0;
  int32_t seat_ = -1;
};

std::unique_ptr<PokerFamilyScript> MakeHighCard() { return std::make_unique<HighCardScript>(); }

// A view that keeps each card in flight for a few steps and records the rest.
class FlightView : public PokerHandView {
 public:
  bool IsBusy() const override { return flying > 0; }
  void OnCardDealt(const PokerPlayer& p, const Card&, bool, int32_t) override {
    // The view never counts this down itself; the test's step function does, one per step.
    flying = 5;
    dealtTo.push_back(p.GetSeat());
  }
  void OnChipsToPot(int32_t, int32_t dollars) override { intoPot += dollars; }
  void OnChipsToSeat(int32_t, int32_t dollars) override { outOfPot += dollars; }
  // Keeping the pointer without pressing anything leaves the script waiting, as it would for a
  // real player.
  void OpenPlayDialog(BettingChoice& choice) override { opened = &choice; }
  int flying = 0;
  std::vector<int32_t> dealtTo;
  int32_t intoPot = 0, outOfPot = 0;
  BettingChoice* opened = nullptr;
};

struct Table {
  explicit Table(int32_t seated) : game(kFiveDraw, 3) {
    game.SetLimits(10);
    for (int32_t s = 0; s < seated; ++s) {
      purses[s] = Purse(Money{100, 0});
      game.SeatPlayer(s, s == kHumanSeat ? kHumanPlayer : kComputerPlayer, s, &purses[s]);
    }
    game.SetView(&view);
  }
  PokerGame game;
  FlightView view;
  std::array<Purse, kSeatCount> purses;
};

TEST(PokerFamilyScriptTest, StatesWaitForTheirTicksTheFlightsAndTheHumansAnswer) {
  Table t(kSeatCount);
  HighCardScript script;
  script.Begin(t.game, t.view);
  int steps = 0;
  auto step = [&] {
    // The flight is shortened before the script steps. A card dealt with 5 to go is at 4 after the
    // next step and lands on the fifth, so the next card leaves five steps later at the earliest.
    if (t.view.flying > 0) --t.view.flying;
    ++steps;
    return script.Step();
  };
  ASSERT_TRUE(step());
  EXPECT_EQ(script.GetState(), 0);
  // WakeAfter(3): the third step after enters state 1.
  EXPECT_TRUE(step());
  EXPECT_TRUE(step());
  EXPECT_EQ(script.GetState(), 0);
  EXPECT_TRUE(step());
  EXPECT_EQ(script.GetState(), 1);
  // Each card waits for its flight before the next one leaves.
  while (t.view.dealtTo.size() < 2) ASSERT_TRUE(step());
  const int stepsAtSecondCard = steps;
  while (t.view.dealtTo.size() < 3) ASSERT_TRUE(step());
  EXPECT_GE(steps - stepsAtSecondCard, 5);
  // The human's dialog stays open, the script polling it, until a button is pressed.
  while (!t.view.opened) ASSERT_TRUE(step());
  ASSERT_NE(script.OpenPlayChoice(), nullptr);
  // Twenty further steps show that the script returns to state 3 however long the answer takes.
  for (int i = 0; i < 20; ++i) ASSERT_TRUE(step());
  EXPECT_EQ(script.GetState(), 3);
  // Pressing no button is refused and leaves the dialog open, so the fold that follows is still
  // accepted.
  EXPECT_FALSE(script.OpenPlayChoice()->Press(kNoButton));
  EXPECT_TRUE(script.OpenPlayChoice()->Press(kFoldButton));
  EXPECT_EQ(script.OpenPlayChoice(), nullptr);
  while (step()) {
  }
  EXPECT_EQ(script.answer_, kFoldButton);
  EXPECT_TRUE(script.IsFinished());
  EXPECT_TRUE(script.HadShowdown());
  EXPECT_FALSE(script.Step());
  EXPECT_EQ(t.view.intoPot, 8 * t.game.GetBlind());
  EXPECT_EQ(t.view.outOfPot, t.view.intoPot);
  // Eight purses of 100 dollars: the antes went into the pot and came back out in full.
  EXPECT_EQ(t.game.TotalSeatMoney(), 800);
  EXPECT_EQ(t.view.dealtTo.size(), 8u);
}

TEST(PokerFamilyScriptTest, TheSimulatorPlaysARegisteredFamilyAndForgetsItAfterwards) {
  EXPECT_EQ(FamilyScriptOf(7), nullptr);
  EXPECT_EQ(ReplaceFamilyScript(-1, &MakeHighCard), nullptr);
  // The maker that was registered before is returned and has to be put back at the end, because
  // the registry outlives this test.
  const FamilyScriptMaker before = ReplaceFamilyScript(kFamilyDraw, &MakeHighCard);
  EXPECT_EQ(FamilyScriptOf(kFamilyDraw), &MakeHighCard);
  EXPECT_NE(HeadlessHandOf(kFamilyDraw), nullptr);
  const SimulationRun run = RunComputerHands(kFiveDraw, 1000, 11);
  EXPECT_TRUE(run.dealt);
  EXPECT_EQ(run.hands, 1000);
  // The one-card game marks a showdown in each hand, so both counts must agree.
  EXPECT_EQ(run.showdowns, 1000);
  EXPECT_TRUE(run.conserved);
  int64_t total = 0;
  for (int64_t n : run.net) total += n;
  EXPECT_EQ(total, 0);
  EXPECT_EQ(ReplaceFamilyScript(kFamilyDraw, before), &MakeHighCard);
  EXPECT_EQ(FamilyScriptOf(kFamilyDraw), before);
}

// A script that never ends is not counted as a hand.
class EndlessScript : public PokerFamilyScript {
 protected:
  // The script returns to state 0 each time and never calls Finish, so the caller has to give up
  // by itself.
  void EnterState(int32_t) override { SetNextState(0); }
};
std::unique_ptr<PokerFamilyScript> MakeEndless() { return std::make_unique<EndlessScript>(); }

TEST(PokerFamilyScriptTest, AHandThatNeverEndsIsNotPlayed) {
  const FamilyScriptMaker before = ReplaceFamilyScript(kFamilyStud, &MakeEndless);
  PokerGame game(kSevenStud, 1);
  const HandOutcome outcome = PlayScriptedHand(game);
  EXPECT_FALSE(outcome.played);
  ReplaceFamilyScript(kFamilyStud, before);
  EXPECT_FALSE(PlayScriptedHand(game).played);
}

}  // namespace
}  // namespace poker
