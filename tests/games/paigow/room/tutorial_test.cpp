// The tutorial panel at the pai gow table, read as the person reads it: the
// record the table holds at each turn of a round (the betting pages at her
// bet, the playing pages while she sets her hands, none on a computer's
// turn), the topics the unfolded panel lists, the Strategy page naming her
// hand and the house way's split of it, the Hint button marking the two
// cards the house would put behind, and practice mode catching one split
// against the house way.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "casino/dialogs/TutorialControls.h"
#include "casino/dialogs/TutorialDialog.h"
#include "casino/dialogs/TutorialInfoBox.h"
#include "casino/dialogs/TutorialRecords.h"
#include "framework/qorText.h"
#include "games/paigow/rules/PaigowTips.h"
#include "platform/system/StartupValues.h"
#include "tests/games/paigow/room/PaigowWorld.h"

namespace paigow_test {
namespace {

class PaigowTutorialTest : public PaigowWorld {
 protected:
  /// Alice at the table with the computers, tutorial mode on for pai gow.
  void SeatAlice(bool practice) {
    Persons({{"Alice", 1000}});
    PlayerRecord* r = game_->GetPlayerRecord(0);
    r->charactersOn = 1;
    r->tutorialOn[kRoomPaiGow] = 1;
    r->practiceOn[kRoomPaiGow] = practice ? 1 : 0;
    Startup().dataOnHardDisk = 0;
    QuietTable();
    EnterPaigow();
    MoveTo(400, 240);
    ASSERT_NE(Panel(), nullptr) << "the table builds its tutorial panel";
  }
  /// Seated, her bet placed, and the cards dealt: her turn to set her hands.
  void ToHerHands(bool practice) {
    SeatAlice(practice);
    ASSERT_TRUE(RunToPersonsTurn(kStateBetting));
    PersonBets(10);
    MoveTo(400, 240);
    ASSERT_TRUE(RunToPersonsTurn(kStateSetHand));
  }
  TutorialDialog* Panel() { return GetTutorialDialog(); }
  void MoveTo(int32_t x, int32_t y) {
    host_->PostMessage(host::WM_MOUSEMOVE, 0, host::MakeLParam(x, y));
    Frames(3);
  }
  void Rest(qorFeature* feature) {
    ASSERT_NE(feature, nullptr);
    qorPlane* plane = feature->GetPlane();
    MoveTo(plane->GetLeft() + feature->GetX() + feature->GetWidth() / 2,
           plane->GetTop() + feature->GetY() + feature->GetHeight() / 2);
  }
  /// The pointer on the tab's title strip: the panel unfolds.
  void Unfold() { MoveTo(Panel()->GetLeft() + 40, Panel()->GetTop() + 12); }
  /// The topics the unfolded panel lists, in order.
  std::vector<std::string> Topics() {
    std::vector<std::string> shown;
    for (int32_t i = 0; i < TutorialDialog::kTitles; ++i) {
      TutorialTitle* t = Panel()->GetTopicTitle(i);
      if (t && t->IsVisible()) shown.emplace_back(t->GetText());
    }
    return shown;
  }
  /// The text of the page that opens when the pointer rests on topic `i`.
  std::string PageOf(int32_t i) {
    Unfold();
    Rest(Panel()->GetTopicTitle(i));
    TutorialInfoBox* info = Panel()->GetInfoBox();
    EXPECT_NE(info, nullptr);
    if (!info) return {};
    EXPECT_EQ(info->GetPageShown(), i);
    return info->GetText() ? info->GetText()->GetText() : "";
  }
  PaigowHand& MyHand() { return P()->CurrentPlayer()->GetHand(); }
  void ClickCard(PaigowCard* card) {
    ASSERT_NE(card, nullptr);
    const auto [x, y] = PointOn(card);
    Click(x, y);
  }
  /// The house way's two cards of the person's hand.
  std::pair<PaigowCard*, PaigowCard*> HouseWayCards() {
    CardByte w1 = kNoCard, w2 = kNoCard;
    P()->AI().HouseWay(MyHand().Bytes(), &w1, &w2);
    return {P()->Deck()->FindCard(w1), P()->Deck()->FindCard(w2)};
  }
  /// Two cards of the hand that make a legal two-card hand other than the
  /// house way's (its two-card hand of another value).
  std::pair<PaigowCard*, PaigowCard*> AnotherLegalSplit() {
    PaigowHand& hand = MyHand();
    CardByte w1 = kNoCard, w2 = kNoCard;
    P()->AI().HouseWay(hand.Bytes(), &w1, &w2);
    PaigowHandValue way;
    PaigowAI::TwoCardValue(w1, w2, &way);
    for (int32_t i = hand.Size() - 1; i > 0; --i)
      for (int32_t j = i - 1; j >= 0; --j) {
        const CardByte a = hand.CardAt(i)->Byte(), b = hand.CardAt(j)->Byte();
        PaigowHandValue v;
        PaigowAI::TwoCardValue(a, b, &v);
        const bool same = v.category == way.category && v.kickers[0] == way.kickers[0] && v.kickers[1] == way.kickers[1];
        if (!same && P()->AI().IsLegalSplit(hand.Bytes(), a, b)) return {hand.CardAt(i), hand.CardAt(j)};
      }
    return {nullptr, nullptr};
  }
};

TEST_F(PaigowTutorialTest, TheTableHoldsTheRecordOfEachTurnAndTheTopicsItLists) {
  SeatAlice(false);
  // Every frame of a round and the next bet: the record fits whose turn it is.
  bool bet = false, set = false;
  std::vector<int32_t> keys;
  const int32_t limit = 30000;
  const int32_t frames = RunUntil(
      [&] {
        const int32_t key = tutorial::CurrentKey();
        if (keys.empty() || keys.back() != key) keys.push_back(key);
        PaigowPlayer* now = P()->CurrentPlayer();
        const bool computer = now && (!now->IsHuman() || now->IsHouse());
        if (State() == kStateBetting && computer) { EXPECT_EQ(key, tutorial::kNone) << "a computer bets"; }
        if (State() == kStateSetHand && computer) { EXPECT_EQ(key, tutorial::kNone) << "a computer sets its hand"; }
        if (PersonsTurn(kStateBetting)) {
          EXPECT_EQ(key, tutorial::kPaiGowBet);
          if (bet) return true;
          PersonBets(10);
          bet = true;
        }
        if (PersonsTurn(kStateSetHand) && !set) {
          EXPECT_EQ(key, tutorial::kPaiGowPlay);
          PersonSetsHouseWay();
          set = true;
        }
        return false;
      },
      limit);
  ASSERT_LT(frames, limit);
  EXPECT_TRUE(set);
  // Her bet, her hands, and her next bet, with nobody's record between.
  std::vector<int32_t> hers;
  for (int32_t k : keys)
    if (k != tutorial::kNone) hers.push_back(k);
  EXPECT_EQ(hers, (std::vector<int32_t>{tutorial::kPaiGowBet, tutorial::kPaiGowPlay, tutorial::kPaiGowBet}));

  Unfold();
  ASSERT_TRUE(Panel()->IsExpanded());
  EXPECT_EQ(Topics(), (std::vector<std::string>{"Betting", "Strategy", "Deal Animation", "Adjust Bet", "Banker",
                                                "Players", "Change Game", "Statistics"}));
  EXPECT_FALSE(Panel()->GetHintButton()->IsVisible()) << "no hint while betting";
  EXPECT_TRUE(Panel()->GetPracticeBox()->IsVisible());
  PersonBets(10);
  MoveTo(400, 240);
  ASSERT_TRUE(RunToPersonsTurn(kStateSetHand));
  Unfold();
  EXPECT_EQ(Topics(), (std::vector<std::string>{"Play", "Strategy", "Deal Animation", "Banker", "Players",
                                                "Change Game", "Statistics"}));
  EXPECT_TRUE(Panel()->GetHintButton()->IsVisible()) << "a hint while she sets her hands";
}

TEST_F(PaigowTutorialTest, TheStrategyPageNamesHerHandAndTheHouseWaysSplit) {
  ToHerHands(false);
  const HandTypeText* type = FindHandTypeText(P()->AI().HandType(MyHand().Bytes()));
  ASSERT_NE(type, nullptr);
  const std::string strategy = PageOf(tutorial::kStrategyPage);
  EXPECT_EQ(strategy.rfind(std::string("Your 7-card hand value: ") + type->name + "\n\nRecommendation: ", 0), 0u)
      << strategy;
  EXPECT_NE(strategy.find(type->advice), std::string::npos) << strategy;
  EXPECT_NE(strategy.find(std::string("Reason: ") + type->reason), std::string::npos) << strategy;
  const std::string play = PageOf(0);
  EXPECT_NE(play.find("two-card"), std::string::npos) << play;
}

TEST_F(PaigowTutorialTest, TheHintButtonMarksTheHouseWaysCardsAndLeavesTheChoiceToHer) {
  ToHerHands(false);
  const auto [split1, split2] = AnotherLegalSplit();
  ASSERT_NE(split1, nullptr) << "every seven cards have another legal split";
  ClickCard(split1);
  ASSERT_EQ(MyHand().CountChosen(), 1);
  Unfold();
  TutorialHintButton* hint = Panel()->GetHintButton();
  ASSERT_TRUE(hint->IsVisible());
  qorPlane* plane = hint->GetPlane();
  Click(plane->GetLeft() + hint->GetX() + hint->GetWidth() / 2, plane->GetTop() + hint->GetY() + hint->GetHeight() / 2);
  EXPECT_EQ(MyHand().CountChosen(), 0) << "her half-made choice is undone";
  const auto [way1, way2] = HouseWayCards();
  for (int32_t i = 0; i < MyHand().Size(); ++i) {
    PaigowCard* c = MyHand().CardAt(i);
    EXPECT_EQ(c->HintMarker()->IsVisible() != 0, c == way1 || c == way2) << "card " << i;
  }
  EXPECT_FALSE(MyHand().IsSet());
  EXPECT_EQ(State(), kStateSetHand) << "the hint chooses nothing";
  PaigowHand& hers = MyHand();
  ClickCard(way1);
  ClickCard(way2);
  EXPECT_TRUE(hers.IsSet()) << "the house way's split, clicked, stands";
}

TEST_F(PaigowTutorialTest, PracticeModeCatchesOneSplitAgainstTheHouseWay) {
  ToHerHands(true);
  const auto [split1, split2] = AnotherLegalSplit();
  ASSERT_NE(split1, nullptr);
  ClickCard(split1);
  ClickCard(split2);
  EXPECT_TRUE(Panel()->IsHeld()) << "the panel is held open on the advice";
  EXPECT_FALSE(MyHand().IsSet()) << "the split is not taken yet";
  EXPECT_EQ(State(), kStateSetHand);
  const auto [way1, way2] = HouseWayCards();
  EXPECT_TRUE(way1->HintMarker()->IsVisible());
  EXPECT_TRUE(way2->HintMarker()->IsVisible());
  // She keeps to her own split: the second time it stands.
  PaigowHand& hers = MyHand();
  ClickCard(split1);
  ClickCard(split2);
  EXPECT_TRUE(hers.IsSet());
  EXPECT_TRUE(hers.LowByte(0) == split1->Byte() || hers.LowByte(1) == split1->Byte()) << "her own split";
  ASSERT_LT(RunUntil([&] { return State() == kStateRoundEnd; }, 20000), 20000);
}

}  // namespace
}  // namespace paigow_test
