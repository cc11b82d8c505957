// The craps table talking through the tutorial panel: the betting record with
// the "Betting" and "Strategy" advice on the come-out and with a point on, the
// record cleared once the bets are down, practice mode holding back the first
// "Done" without the recommended bets (the advice rewritten, the Strategy page
// held open and the recommended areas flashing), and a table without tutorial
// mode.

#include <gtest/gtest.h>

#include <string>

#include "casino/dialogs/TutorialDialog.h"
#include "framework/qorEvent.h"
#include "games/craps/CrapsDialogs.h"
#include "games/craps/rules/StrategyAdvice.h"
#include "tests/games/craps/room/CrapsWorld.h"

namespace craps_test {
namespace {

/// Alice alone at the table; the test says whether tutorial and practice mode are on.
class CrapsTutorial : public CrapsWorld {
 protected:
  void Sit(bool tutorialOn, bool practiceOn, bool autoRoll = false) {
    Seat(1, false);
    PlayerRecord* r = game_->GetPlayerRecord(0);
    r->tutorialOn[kRoomCraps] = tutorialOn ? 1 : 0;
    r->practiceOn[kRoomCraps] = practiceOn ? 1 : 0;
    game_->GetGameBlock(kRoomCraps, 0)->SetByte(Craps::kAutoRollByte, autoRoll ? 1 : 0);
    c = Enter();
    ASSERT_NE(c, nullptr);
    ASSERT_NE(GetTutorialDialog(), nullptr) << "the room builds its tutorial panel";
    ASSERT_TRUE(WaitForTurn());
    c->GetCurrentPlayer()->SetBetAmount(5, 0);
  }
  bool WaitForTurn() {
    return RunUntil([&] { return c->Table().IsBettingOpen() && c->GetBettingDialog()->IsShown(); }, 5000) < 5000;
  }
  /// A click on the betting dialog's "Done"; true when it ended the turn.
  bool Done() {
    CrapsDoneDialog* d = c->GetBettingDialog();
    const qorRECT& r = d->GetButton()->GetCelRect();
    const int32_t x = d->GetLeft() + (r.left + r.right) / 2;
    const int32_t y = d->GetTop() + (r.top + r.bottom) / 2;
    harness::SendMouse(*game_, MOUSE_DOWN, x, y, MOD_LEFT_BUTTON);
    Frame();
    harness::SendMouse(*game_, MOUSE_UP, x, y, MOD_LEFT_BUTTON);
    Frame();
    return !c->Table().IsBettingOpen() && !d->IsShown();
  }
  std::string Title(int32_t page) { return GetTutorialDialog()->GetCurrentRecord().pages[page].title; }
  std::string Text(int32_t page) { return GetTutorialDialog()->GetCurrentRecord().pages[page].text; }
  int32_t Lit() {
    int32_t lit = 0;
    for (int32_t a = 0; a < craps::kAreaCount; ++a) lit += c->IsHighlightShown(a) ? 1 : 0;
    return lit;
  }
  Craps* c = nullptr;
};

TEST_F(CrapsTutorial, TheComeOutTurnAdvisesTheLineAndTheRecordClearsWhenBetsAreDown) {
  Sit(true, false);
  EXPECT_TRUE(GetTutorialDialog()->IsShown());
  EXPECT_EQ(tutorial::CurrentKey(), tutorial::kCrapsBet);
  EXPECT_EQ(Title(0), "Betting");
  EXPECT_EQ(Text(0), craps::kAdviceB1);
  EXPECT_EQ(Title(tutorial::kStrategyPage), "Strategy");
  EXPECT_EQ(Text(tutorial::kStrategyPage), craps::kAdviceS1);
  c->ClickArea(craps::kAreaPassLine, true);
  ASSERT_TRUE(Done());
  ASSERT_LT(RunUntil([&] { return c->GetHand()->IsVisible(); }, 3000), 3000);
  EXPECT_EQ(tutorial::CurrentKey(), tutorial::kNone) << "nobody bets while the dice are out";
}

TEST_F(CrapsTutorial, WithAPointOnTheAdviceTurnsToOddsAndComeBets) {
  Sit(true, true, true);
  // Pass line bets until a come-out roll sets a point.
  for (int32_t roll = 0; roll < 40 && c->Table().GetPoint() == 0; ++roll) {
    if (!c->Table().PlayerHasBetOfKind(3, craps::kPassLine)) c->ClickArea(craps::kAreaPassLine, true);
    ASSERT_TRUE(Done());
    ASSERT_TRUE(WaitForTurn());
  }
  ASSERT_NE(c->Table().GetPoint(), 0);
  ASSERT_TRUE(c->Table().PlayerHasBetOfKind(3, craps::kPassLine));
  EXPECT_EQ(tutorial::CurrentKey(), tutorial::kCrapsBet);
  EXPECT_EQ(Text(0), craps::kAdviceB2);
  EXPECT_EQ(Text(tutorial::kStrategyPage), std::string(craps::kAdviceS2) + craps::kAdviceS3)
      << "the turn opens: odds, and a Come bet as none stands";
  // The odds behind the line, but no Come bet: Done shows the advice once,
  // now without the odds.
  c->ClickArea(craps::kAreaPassLineOdds, true);
  ASSERT_TRUE(c->Table().PlayerHasBetOfKind(3, craps::kPassLineOdds)) << (Messages().empty() ? "" : Messages().back());
  EXPECT_FALSE(Done());
  EXPECT_TRUE(tutorial::IsHeld());
  EXPECT_EQ(Text(tutorial::kStrategyPage), craps::kAdviceS3);
  EXPECT_TRUE(c->IsHighlightShown(craps::kAreaCome));
  EXPECT_TRUE(Done());
}

TEST_F(CrapsTutorial, PracticeHoldsBackTheFirstDoneWithoutALineBet) {
  Sit(true, true);
  EXPECT_FALSE(Done()) << "no Pass Line or Don't Pass bet yet";
  EXPECT_TRUE(c->Table().IsBettingOpen());
  EXPECT_TRUE(c->GetBettingDialog()->IsShown());
  EXPECT_TRUE(tutorial::IsHeld()) << "the Strategy page is held open";
  EXPECT_EQ(tutorial::CurrentKey(), tutorial::kCrapsBet);
  EXPECT_EQ(Text(tutorial::kStrategyPage), craps::kAdviceS1);
  // The room's hint flashes the line bets.
  EXPECT_TRUE(c->IsHighlightShown(craps::kAreaPassLine));
  EXPECT_TRUE(c->IsHighlightShown(craps::kAreaDontPassHigh));
  EXPECT_TRUE(c->IsHighlightShown(craps::kAreaDontPassLow));
  EXPECT_EQ(Lit(), 3);
  EXPECT_TRUE(Done()) << "the second Done ends the turn";
  EXPECT_FALSE(c->Table().IsBettingOpen());
  EXPECT_EQ(Lit(), 0);
}

TEST_F(CrapsTutorial, PracticeLetsTheRecommendedBetThroughAtOnce) {
  Sit(true, true);
  c->ClickArea(craps::kAreaPassLine, true);
  EXPECT_TRUE(Done());
  EXPECT_FALSE(tutorial::IsHeld());
}

TEST_F(CrapsTutorial, WithoutTutorialModeThePanelStaysHiddenAndDoneGoesThrough) {
  Sit(false, true);
  EXPECT_FALSE(GetTutorialDialog()->IsShown());
  EXPECT_EQ(tutorial::CurrentKey(), tutorial::kCrapsBet) << "the record is chosen in every mode";
  EXPECT_TRUE(Done()) << "practice means nothing without tutorial mode";
  EXPECT_FALSE(tutorial::IsHeld());
  EXPECT_FALSE(GetTutorialDialog()->IsShown());
}

}  // namespace
}  // namespace craps_test
