// The tutorial panel at the real tables: pictures of it folded, unfolded and
// with a page open at the blackjack table (and a page at craps, roulette and
// pai gow), and the missing-resource audit of
// every record, topic and page opened at each table that plays.

#include <gtest/gtest.h>

#include <string>

#include "app/RoomTable.h"
#include "casino/dialogs/TutorialControls.h"
#include "casino/dialogs/TutorialDialog.h"
#include "casino/dialogs/TutorialInfoBox.h"
#include "platform/resources/ResourceAudit.h"
#include "tests/casino/dialogs/HouseDialogsWorld.h"

namespace dialogs_test {
namespace {

using namespace tutorial;

class TutorialAtTheTables : public HouseDialogsWorld {
 protected:
  TutorialAtTheTables() {
    Game::SetRoomTable(kRoomTable, kRoomTableSize);
    Persons({{"Sophie", 2500}});
  }
  void Enter(int32_t room) {
    game_->RequestRoom(room);
    Frames(5);
    MoveTo(400, 300);
    Frames(2);
  }
  /// Frames until the table has chosen its record for the person's betting
  /// turn, so that the table itself selects nothing while the test does.
  void WaitForTheTablesRecord() {
    for (int32_t i = 0; i < 3000 && tutorial::CurrentKey() == kNone; ++i) Frame();
  }
  TutorialDialog* Panel() { return GetTutorialDialog(); }
  void Rest(qorFeature* feature) {
    HoverOn(feature);
    Frames(3);
  }
  void Unfold() {
    MoveTo(Panel()->GetLeft() + 40, Panel()->GetTop() + 12);
    Frames(3);
  }
};

TEST_F(TutorialAtTheTables, PicturesAtTheBlackjackTable) {
  Enter(kRoomBlackjack);
  ASSERT_NE(Panel(), nullptr);
  ASSERT_TRUE(Panel()->IsShown());
  SelectTutorial(kBlackjackBet);
  Shot("tutorial_folded");
  Unfold();
  ASSERT_TRUE(Panel()->IsExpanded());
  Shot("tutorial_unfolded");
  Rest(Panel()->GetTopicTitle(0));
  ASSERT_EQ(Panel()->GetInfoBox()->GetPageShown(), 0);
  Shot("tutorial_betting_page");
  Rest(Panel()->GetTopicTitle(4));
  ASSERT_EQ(Panel()->GetInfoBox()->GetPageShown(), 4);
  Shot("tutorial_card_counting_page");
  // A hint while the pointer is on the table: held open on the Strategy page.
  MoveTo(400, 300);
  Frames(3);
  SelectTutorial(kBlackjackPlay);
  SetPageText(0, nullptr, "You may Hit, Stand or Double Down.");
  SetPageText(kStrategyPage, nullptr,
              "Your hand: hard 11. The dealer shows a 6.\n\nRecommendation: Double Down.\n\nEleven is the best "
              "total to double on, and a 6 is the dealer's weakest card.");
  tutorial::ShowHint();
  Frames(10);
  ASSERT_TRUE(Panel()->IsHeld());
  Shot("tutorial_hint_held");
}

TEST_F(TutorialAtTheTables, PicturesAtTheCrapsAndRouletteTables) {
  struct Case {
    int32_t room, key, page;
    const char* name;
  };
  for (const Case& c : {Case{kRoomCraps, kCrapsBet, 5, "tutorial_craps_free_odds"},
                        Case{kRoomRoulette, kRoulette, kStrategyPage, "tutorial_roulette_strategy"},
                        Case{kRoomPaiGow, kPaiGowPlay, 0, "tutorial_paigow_play"}}) {
    Enter(c.room);
    ASSERT_NE(Panel(), nullptr) << c.name;
    SelectTutorial(c.key);
    Unfold();
    Rest(Panel()->GetTopicTitle(c.page));
    ASSERT_EQ(Panel()->GetInfoBox()->GetPageShown(), c.page) << c.name;
    Shot(c.name);
  }
}

class TutorialAudit : public TutorialAtTheTables {
 protected:
  TutorialAudit() {
    resource_audit::Clear();
    resource_audit::Enable(true);
  }
  ~TutorialAudit() override {
    resource_audit::Enable(false);
    resource_audit::Clear();
  }
};

TEST_F(TutorialAudit, EveryRecordTopicAndPageFindsItsArtAtEveryTable) {
  for (int32_t room : {kRoomBlackjack, kRoomCraps, kRoomRoulette, kRoomPaiGow}) {
    SCOPED_TRACE(room);
    Enter(room);
    ASSERT_NE(Panel(), nullptr);
    ASSERT_TRUE(Panel()->IsShown());
    WaitForTheTablesRecord();
    int32_t pagesOpened = 0;
    for (int32_t key = kNone; key < kRecordCount; ++key) {
      SelectTutorial(key);
      Unfold();
      std::vector<qorFeature*> items = {Panel()->GetHintButton(), Panel()->GetPracticeBox()};
      for (int32_t i = 0; i < TutorialDialog::kTitles; ++i) items.push_back(Panel()->GetTopicTitle(i));
      for (qorFeature* item : items) {
        if (!item->IsVisible()) continue;
        Rest(item);
        TutorialInfoBox* info = Panel()->GetInfoBox();
        EXPECT_GE(info->GetPageShown(), 0) << "key " << key;
        // Every page can be read whole where it opens.
        EXPECT_LE(info->GetRight(), qorPlane::kScreenWidth) << "key " << key;
        EXPECT_LE(info->GetBottom(), CasinoRoom::kMenuBarY) << "key " << key << " page " << info->GetPageShown();
        ++pagesOpened;
      }
      MoveTo(400, 300);
      Frames(3);
    }
    EXPECT_GT(pagesOpened, 60);
    SelectTutorial(kCrapsBet);
    tutorial::ShowHint();
    Frames(3);
  }
  EXPECT_EQ(resource_audit::Report(), "");
}

}  // namespace
}  // namespace dialogs_test
