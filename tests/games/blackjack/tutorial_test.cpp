// The blackjack table talking through the tutorial panel, played through real
// clicks with stacked shoes: which record the panel holds at each moment of a
// round, the betting advice for the count, the "Play" and "Strategy" pages of
// the person's turn with the chart and its marked cell, practice mode holding
// back the first move against the advice (and a first "Yes" to insurance) with
// the Strategy page held open, and a table without tutorial mode.

#include <cstdio>
#include <cstring>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "casino/dialogs/TutorialDialog.h"
#include "framework/qorView.h"
#include "games/blackjack/BlackjackResources.h"
#include "games/blackjack/rules/BjAdvice.h"
#include "tests/games/blackjack/BjWorld.h"

namespace {

using bjworld::BjWorld;
using bjworld::C;
using bjworld::Options;

constexpr int32_t kSeat = 1;  // the person's seat

/// What the panel held and whose turn it was, each time the record changed.
struct KeyChange {
  int32_t key;
  int32_t seat;
};

class BjTutorialTest : public BjWorld {
 protected:
  static Options Tutorial(bool practice = false) {
    Options o;
    o.tutorial = true;
    o.practice = practice;
    return o;
  }
  TutorialDialog* Panel() { return GetTutorialDialog(); }
  const tutorial::TutorialPage& Page(int32_t page) { return Panel()->GetCurrentRecord().pages[page]; }
  std::string Text(int32_t page) { return Page(page).text; }
  std::string Title(int32_t page) { return Page(page).title; }

  /// Sits down, bets $5 and stacks the shoe; the panel exists from the start.
  void StartRound(std::vector<uint8_t> cards, const Options& o) {
    Open(o);
    Enter();
    ASSERT_NE(B(), nullptr);
    ASSERT_NE(Panel(), nullptr) << "the room builds its tutorial panel";
    BetFive();
    Stack(std::move(cards));
  }
  /// Frames until `done`, noting every change of the panel's record; `act`
  /// runs before each frame and may answer the table at once (no frames pass).
  std::vector<KeyChange> Follow(const std::function<bool()>& done, const std::function<void()>& act = {}) {
    std::vector<KeyChange> changes{{tutorial::CurrentKey(), B()->CurrentSeat()}};
    auto note = [&] {
      const int32_t key = tutorial::CurrentKey();
      if (key != changes.back().key) changes.push_back({key, B()->CurrentSeat()});
    };
    EXPECT_TRUE(RunUntil([&] {
      note();
      if (done()) return true;
      if (act) act();
      note();
      return false;
    }));
    return changes;
  }
  /// Stands whenever the person is to act; answers "No" to insurance.
  void StandAndDecline() {
    if (WaitingForAction()) B()->ChooseAction(bj::kActionStand);
    if (BjInsuranceDialog* d = B()->GetInsuranceDialog(); d && d->IsShown()) d->GetNo()->Activate();
  }
  static std::vector<int32_t> Keys(const std::vector<KeyChange>& changes) {
    std::vector<int32_t> keys;
    for (const KeyChange& c : changes) keys.push_back(c.key);
    return keys;
  }
  static std::string Reason(int32_t index, int32_t dealer = 0) {
    char text[bj::kAdviceTextSize];
    std::snprintf(text, sizeof text, bj::kReasonTexts[index], static_cast<short>(dealer));
    return text;
  }
  const bj::Hand& Hand() { return B()->GetTable().GetSeat(kSeat).GetHand(); }
};

TEST_F(BjTutorialTest, TheRecordFollowsTheRoundBetInsuranceTurnAndBack) {
  // Ten and nine against an ace: the bet, the insurance offer, the person's
  // turn, nobody's while the dealer plays, and the next bet.
  Open(Tutorial());
  Enter();
  ASSERT_NE(Panel(), nullptr) << "the room builds its tutorial panel";
  ASSERT_TRUE(RunUntil([&] { return WaitingForBet(); }));
  EXPECT_TRUE(Panel()->IsShown());
  Stack({C(10), C(8, 2), C(9, 1), C(1, 3)});
  bool bet = false;
  const std::vector<KeyChange> changes = Follow(
      [&] { return bet && WaitingForBet(); },
      [&] {
        if (!bet && WaitingForBet()) {
          B()->CurrentPlayer()->SetBetAmount(5, 0);
          bet = B()->PlaceHumanBet();
          if (bet) dynamic_cast<BjRoom*>(game_->GetRoom())->OnBetPlaced();
        }
        StandAndDecline();
      });
  EXPECT_EQ(Keys(changes),
            (std::vector<int32_t>{tutorial::kBlackjackBet, tutorial::kNone, tutorial::kBlackjackInsurance,
                                  tutorial::kNone, tutorial::kBlackjackPlay, tutorial::kNone,
                                  tutorial::kBlackjackBet}));
  ASSERT_EQ(changes.size(), 7u);
  EXPECT_EQ(changes[4].seat, kSeat);
  EXPECT_EQ(changes[5].seat, bj::kDealerSeat) << "the turn record stays until the dealer plays";
}

TEST_F(BjTutorialTest, AComputersTurnClearsTheRecord) {
  Options o = Tutorial();
  o.computers = true;
  Open(o);
  Enter();
  ASSERT_NE(Panel(), nullptr);
  BetFive();
  const std::vector<KeyChange> changes =
      Follow([&] { return B()->IsPhase(bj::kPhaseDealersTurn); }, [&] { StandAndDecline(); });
  // Seats act from 0 up: the computers beside the person play with the record
  // cleared, the person with the turn record.
  std::vector<int32_t> turnSeats;
  for (size_t i = 1; i < changes.size(); ++i) {
    if (changes[i].key == tutorial::kNone && changes[i - 1].key == tutorial::kBlackjackPlay) {
      turnSeats.push_back(changes[i].seat);
    }
  }
  ASSERT_EQ(turnSeats.size(), 1u);
  ASSERT_TRUE(bj::Table::IsSeat(turnSeats[0]));
  ASSERT_LT(turnSeats[0], bj::kPlayerSeats) << "a computer after the person, not the dealer";
  EXPECT_GT(turnSeats[0], kSeat);
  EXPECT_FALSE(B()->GetPlayer(turnSeats[0])->IsHuman());
}

TEST_F(BjTutorialTest, TheBettingPageReadsTheCountAtTheStartOfTheRound) {
  // One deck: small cards all round push the count up for the next bet.
  Options o = Tutorial();
  o.rules.decks = 1;
  StartRound({C(2), C(3, 1), C(4), C(5, 2), C(6, 3), C(2, 1), C(3, 2), C(4, 3), C(10)}, o);
  EXPECT_EQ(Title(tutorial::kStrategyPage), "Strategy");
  EXPECT_NE(Text(tutorial::kStrategyPage).find("Current Deck(s): 10-neutral\nBet Strategy: normal\nTrue Count: 0"),
            std::string::npos)
      << Text(tutorial::kStrategyPage);
  ASSERT_TRUE(RunUntil([&] { return WaitingForAction(); }));
  ClickAction(bj::kActionStand);
  ASSERT_TRUE(RunUntil([&] { return WaitingForBet(); }));
  EXPECT_EQ(tutorial::CurrentKey(), tutorial::kBlackjackBet);
  const int32_t t = B()->GetTable().GetCount().RoundStartCount();
  ASSERT_GE(t, 2) << "the small cards made the shoe 10-rich";
  char summary[128];
  std::snprintf(summary, sizeof summary, "Current Deck(s): %s\nBet Strategy: %s\nTrue Count: %d",
                t >= 5 ? "very 10-rich" : "10-rich", t >= 5 ? "very aggressive" : "aggressive", t);
  const std::string page = Text(tutorial::kStrategyPage);
  EXPECT_NE(page.find("A 10-rich deck is advantageous to the player"), std::string::npos) << page;
  EXPECT_NE(page.find(summary), std::string::npos) << page;
}

struct TurnCase {
  const char* name;
  std::vector<uint8_t> cards;  // person, dealer's hole card, person, dealer's up-card
  const char* hand;            // "Soft 17"
  const char* status;
  const char* upCard;
  const char* dealerStatus;
  const char* recommendation;
  int32_t reason;
  int32_t dealerTotal;  // filled into the reason
  int32_t chart;
  int32_t row;
  bool split;
  int32_t up;
};

void PrintTo(const TurnCase& c, std::ostream* os) { *os << c.name; }

class BjTurnAdvice : public BjTutorialTest, public ::testing::WithParamInterface<TurnCase> {};

TEST_P(BjTurnAdvice, ThePlayAndStrategyPagesDescribeTheHand) {
  const TurnCase& c = GetParam();
  StartRound(c.cards, Tutorial());
  ASSERT_TRUE(RunUntil([&] { return WaitingForAction(); }));
  EXPECT_EQ(tutorial::CurrentKey(), tutorial::kBlackjackPlay);
  EXPECT_TRUE(Panel()->IsShown());
  EXPECT_EQ(Title(0), "Play");
  const std::string play = Text(0);
  EXPECT_EQ(play.rfind("It is now your turn to choose an action.  You may choose one of the following: \n\nHit: ", 0),
            0u)
      << play;
  EXPECT_NE(play.find("Double Down: "), std::string::npos) << "two cards may double";
  EXPECT_EQ(play.find("Split: ") != std::string::npos, c.split) << play;
  EXPECT_NE(play.find("Surrender: "), std::string::npos) << "two cards may surrender";
  char expected[bj::kAdviceTextSize];
  std::snprintf(expected, sizeof expected,
                "Your hand: %s\nYour status: %s\nDealer's up-card: %s\nDealer's status: %s\n\nRecommendation: "
                "%s\nReason: %s",
                c.hand, c.status, c.upCard, c.dealerStatus, c.recommendation, Reason(c.reason, c.dealerTotal).c_str());
  EXPECT_EQ(Title(tutorial::kStrategyPage), "Strategy");
  EXPECT_EQ(Text(tutorial::kStrategyPage), expected);
  const tutorial::TutorialPage& strategy = Page(tutorial::kStrategyPage);
  EXPECT_EQ(strategy.view1, c.chart);
  EXPECT_EQ(strategy.view2, bj::kChartMarkerView);
  EXPECT_EQ(strategy.view2dx, bj::kChartMarkerX + (c.up - 2) * bj::kChartCellWidth);
  EXPECT_EQ(strategy.view2dy, bj::kChartMarkerY + c.row * bj::kChartCellHeight);
  // The Hint opens the same advice, held, with the recommended button framed.
  tutorial::ShowHint();
  Frames(2);
  Shot(std::string("bj_tutorial_") + c.name);
  EXPECT_TRUE(tutorial::IsHeld());
  EXPECT_EQ(Text(tutorial::kStrategyPage), expected);
  const int32_t recommended = B()->RecommendedAction(kSeat);
  for (int32_t a = 0; a < ActionDialog::kButtons; ++a) {
    EXPECT_EQ(B()->GetActionDialog()->GetButton(a)->GetHighlight() &&
                  B()->GetActionDialog()->GetButton(a)->GetHighlight()->IsVisible(),
              a == recommended)
        << "button " << a;
  }
}

INSTANTIATE_TEST_SUITE_P(
    Hands, BjTurnAdvice,
    ::testing::Values(
        TurnCase{"soft17_vs_5_doubles", {C(1), C(9, 1), C(6), C(5, 2)}, "Soft 17", "Strong", "5", "Very Weak",
                 "Double Down", 42, 0, bj::kChartSoftDoubling, 1, false, 5},
        TurnCase{"hard16_vs_ten_surrenders", {C(10), C(7, 1), C(6), C(13, 2)}, "Hard 16", "Very Weak", "10",
                 "Very Strong", "Surrender", 38, 0, bj::kChartSurrender, 1, false, 10},
        TurnCase{"eights_vs_9_split", {C(8), C(7, 1), C(8, 3), C(9, 2)}, "Hard 16", "Very Weak", "9", "Strong",
                 "Split", 37, 0, bj::kChartPairs, 3, true, 9},
        TurnCase{"hard13_vs_7_hits", {C(10), C(9, 1), C(3), C(7, 2)}, "Hard 13", "Very Weak", "7", "Neutral", "Hit",
                 27, 17, bj::kChartHardHitStand, 1, false, 7},
        TurnCase{"hard12_vs_2_hits", {C(10), C(9, 1), C(2), C(2, 2)}, "Hard 12", "Neutral", "2", "Neutral", "Hit",
                 20, 0, bj::kChartHardHitStand, 2, false, 2}),
    [](const ::testing::TestParamInfo<TurnCase>& info) { return std::string(info.param.name); });

TEST_F(BjTutorialTest, AfterAHitThePagesAreWrittenAgainForThreeCards) {
  // 10+3 against a 7, a 2 comes: hard 15 still hits, and only Hit and Stand are open.
  StartRound({C(10), C(9, 1), C(3), C(7, 2), C(2, 3)}, Tutorial());
  ASSERT_TRUE(RunUntil([&] { return WaitingForAction(); }));
  ClickAction(bj::kActionHit);
  ASSERT_TRUE(RunUntil([&] { return Hand().CardCount() == 3 && WaitingForAction(); }));
  EXPECT_EQ(tutorial::CurrentKey(), tutorial::kBlackjackPlay);
  EXPECT_EQ(Text(0),
            "It is now your turn to choose an action.  You may choose one of the following: \n\n"
            "Hit: Select this action to receive another card from the deck.\n"
            "Stand: Select this action to stop any further play on your current hand.\n");
  EXPECT_NE(Text(tutorial::kStrategyPage).find("Your hand: Hard 15\n"), std::string::npos);
  EXPECT_NE(Text(tutorial::kStrategyPage).find("Recommendation: Hit\n"), std::string::npos);
}

TEST_F(BjTutorialTest, PracticeHoldsBackTheFirstWrongMoveWithTheStrategyPageHeld) {
  // 10+3 against a 7: basic strategy hits. Standing opens the Strategy page
  // and marks "Hit"; standing again is carried out.
  StartRound({C(10), C(9, 1), C(3), C(7, 2), C(10, 1)}, Tutorial(true));
  ASSERT_TRUE(RunUntil([&] { return WaitingForAction(); }));
  EXPECT_FALSE(tutorial::IsHeld());
  ClickAction(bj::kActionStand);
  Frames(3);
  Shot("bj_tutorial_practice");
  EXPECT_TRUE(WaitingForAction()) << "the wrong choice is not taken";
  EXPECT_EQ(B()->GetTable().GetSeat(kSeat).GetAction(), bj::kActionNone);
  EXPECT_TRUE(tutorial::IsHeld());
  EXPECT_TRUE(Panel()->IsExpanded());
  EXPECT_EQ(tutorial::CurrentKey(), tutorial::kBlackjackPlay);
  EXPECT_NE(Text(tutorial::kStrategyPage).find("Recommendation: Hit\n"), std::string::npos);
  EXPECT_TRUE(B()->GetActionDialog()->GetButton(bj::kActionHit)->GetHighlight()->IsVisible());
  ClickAction(bj::kActionStand);
  EXPECT_FALSE(tutorial::IsHeld()) << "the click released the panel";
  ASSERT_TRUE(RunUntil([&] { return B()->IsPhase(bj::kPhaseRoundOver); }));
  EXPECT_EQ(Hand().CardCount(), 2) << "the second Stand went through";
}

TEST_F(BjTutorialTest, PracticeTakesTheRecommendedMoveAtOnce) {
  StartRound({C(10), C(9, 1), C(3), C(7, 2), C(4, 1), C(10, 2)}, Tutorial(true));
  ASSERT_TRUE(RunUntil([&] { return WaitingForAction(); }));
  ClickAction(bj::kActionHit);
  EXPECT_FALSE(tutorial::IsHeld());
  ASSERT_TRUE(RunUntil([&] { return Hand().CardCount() == 3; }));
}

TEST_F(BjTutorialTest, PracticeHoldsBackTheFirstYesToInsurance) {
  StartRound({C(10), C(13, 2), C(9, 1), C(1, 3)}, Tutorial(true));
  ASSERT_TRUE(RunUntil([&] { return B()->GetInsuranceDialog() && B()->GetInsuranceDialog()->IsShown(); }));
  EXPECT_EQ(tutorial::CurrentKey(), tutorial::kBlackjackInsurance);
  BjInsuranceDialog* d = B()->GetInsuranceDialog();
  ClickButton(d, d->GetYes());
  EXPECT_EQ(B()->GetInsuranceDialog(), d) << "the first Yes only opens the Strategy page";
  EXPECT_TRUE(tutorial::IsHeld());
  EXPECT_FALSE(B()->GetTable().GetSeat(kSeat).HasInsurance());
  ClickButton(d, d->GetYes());
  EXPECT_TRUE(B()->GetTable().GetSeat(kSeat).HasInsurance() || B()->IsPhase(bj::kPhaseRoundOver));
  ASSERT_TRUE(RunUntil([&] { return B()->IsPhase(bj::kPhaseRoundOver); }));
  EXPECT_EQ(BankCents(kSeat), 100000) << "insured against the natural";
}

TEST_F(BjTutorialTest, WithoutTutorialModeThePanelStaysHiddenAndMovesGoThrough) {
  // Practice mode is set but means nothing while tutorial mode is off.
  Options o;
  Open(o);
  game_->GetPlayerRecord(0)->practiceOn[kRoomBlackjack] = 1;
  Enter();
  ASSERT_NE(Panel(), nullptr);
  BetFive();
  Stack({C(10), C(9, 1), C(3), C(7, 2), C(10, 1)});
  EXPECT_FALSE(Panel()->IsShown());
  EXPECT_EQ(tutorial::CurrentKey(), tutorial::kNone);
  ASSERT_TRUE(RunUntil([&] { return WaitingForAction(); }));
  EXPECT_EQ(tutorial::CurrentKey(), tutorial::kNone);
  ClickAction(bj::kActionStand);
  EXPECT_FALSE(tutorial::IsHeld());
  ASSERT_TRUE(RunUntil([&] { return B()->IsPhase(bj::kPhaseRoundOver); }));
  EXPECT_EQ(Hand().CardCount(), 2);
  EXPECT_FALSE(Panel()->IsShown());
}

}  // namespace
