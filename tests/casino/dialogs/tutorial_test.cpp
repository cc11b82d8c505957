// The tutorial panel driven through the window procedure at a casino table:
// the tab unfolds under the pointer, resting on a topic opens its page beside
// it, moving away folds it; a hint holds the panel open on the Strategy page
// until the player moves into it, clicks or types; the close box and the
// practice box change player 0's flags and save them; the "Hint" command
// follows the record and the tournament; copies into the record are bounded;
// what the panel owns goes with it, whichever goes first.

#include <gtest/gtest.h>

#include <cstring>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>
#include <vector>

#include "casino/dialogs/TutorialArt.h"
#include "casino/dialogs/TutorialControls.h"
#include "casino/dialogs/TutorialDialog.h"
#include "casino/dialogs/TutorialInfoBox.h"
#include "casino/menus/CasinoMenu.h"
#include "casino/records/PlayerRecord.h"
#include "framework/qorView.h"
#include "tests/casino/dialogs/HouseDialogsWorld.h"
#include "tests/support/LiveObjects.h"

namespace dialogs_test {
namespace {

using namespace tutorial;

/// A table that counts the hints asked of it.
class HintTable : public room_test::TestTable {
 public:
  void ShowHint(int32_t argument) override {
    ++hints;
    lastHintArgument = argument;
  }
  int32_t hints = 0;
  int32_t lastHintArgument = -1;
};

qorRoom* BuildHintTable() { return new HintTable(); }
const RoomTableEntry kHintRooms[] = {
    {kRoomBlackjack, "Blackjack", BuildHintTable}, {kRoomCraps, "Craps", BuildHintTable},
    {kRoomKeno, "Keno", BuildHintTable},           {kRoomPoker, "Poker", BuildHintTable},
    {kRoomRoulette, "Roulette", BuildHintTable},   {kRoomSlots, "Slots", BuildHintTable},
    {kRoomVideoPoker, "Video Poker", BuildHintTable}, {kRoomHorseRacing, "Horse Racing", BuildHintTable},
    {kRoomDoroVezad, "Doro Vezad", BuildHintTable}, {kRoomCasinoFloor, "Casino", BuildHintTable},
};

/// Where the player file keeps player 0's flags, one byte per game room 0..7.
constexpr size_t kTutorialByte = 130, kPracticeByte = 138;

/// Far from the panel, on the felt.
constexpr int32_t kAwayX = 400, kAwayY = 300;

class TutorialTest : public HouseDialogsWorld {
 protected:
  TutorialTest() {
    Game::SetRoomTable(kHintRooms, std::size(kHintRooms));
    Persons({{"Sophie", 500}});
  }
  HintTable* Enter(int32_t room) {
    game_->RequestRoom(room);
    Frame();
    MoveTo(kAwayX, kAwayY);
    return dynamic_cast<HintTable*>(game_->GetRoom());
  }
  TutorialDialog* Panel() { return GetTutorialDialog(); }
  TutorialInfoBox* Info() { return Panel()->GetInfoBox(); }
  TutorialTitle* Title(int32_t i) { return Panel()->GetTopicTitle(i); }
  /// The pointer on the middle of a feature of the panel, and a few ticks.
  void Rest(qorFeature* feature) {
    ASSERT_NE(feature, nullptr);
    HoverOn(feature);
    Frames(3);
  }
  void Away() {
    MoveTo(kAwayX, kAwayY);
    Frames(3);
  }
  /// The pointer on the tab's title strip, which unfolds the panel.
  void Unfold() {
    MoveTo(Panel()->GetLeft() + 40, Panel()->GetTop() + 12);
    Frames(3);
  }
  /// The pop-up menu of the room's bar that holds the command.
  qorPopUpMenu* MenuWith(int32_t command) {
    for (int32_t i = 0; i < BasePlane()->GetCast().Size(); ++i) {
      auto* bar = dynamic_cast<CasinoMenu*>(BasePlane()->GetCast().At(i));
      if (!bar) continue;
      for (int32_t slot = 0; slot < 5; ++slot) {
        qorPopUpMenu* menu = bar->GetMenu(slot);
        if (menu && menu->FindItemByValue(command)) return menu;
      }
    }
    return nullptr;
  }
  /// Byte `offset` of Sophie's saved player file.
  int32_t SavedByte(size_t offset) {
    char path[260] = "";
    game_->FindPlayerFile("Sophie", path);
    std::ifstream in(game_->FilePath(path), std::ios::binary);
    std::vector<char> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    return offset < bytes.size() ? static_cast<uint8_t>(bytes[offset]) : -1;
  }
  qorRoom* BasePlaneRoom() { return game_->GetRoom(); }
  qorPlane* BasePlane() { return game_->GetRoom()->GetBottomPlane(); }
};

TEST_F(TutorialTest, HoverUnfoldsRestingOpensThePageBesideItsTitleAndMovingAwayFolds) {
  Enter(kRoomBlackjack);
  ASSERT_NE(Panel(), nullptr) << "the table has a panel in tutorial mode";
  EXPECT_TRUE(Panel()->IsShown());
  SelectTutorial(kBlackjackBet);
  EXPECT_EQ(Panel()->GetPicCel(), 0) << "folded until the pointer comes";
  EXPECT_FALSE(Title(0)->IsVisible());

  Unfold();
  EXPECT_TRUE(Panel()->IsExpanded());
  EXPECT_EQ(Panel()->GetPicCel(), 7) << "six tips, pages 2..7";
  EXPECT_EQ(Panel()->GetHeight(), PanelCelHeight(7));
  EXPECT_STREQ(Panel()->GetHeader()->GetText(), "Tips");
  for (int32_t i = 0; i <= 7; ++i) EXPECT_TRUE(Title(i)->IsVisible()) << i;
  EXPECT_FALSE(Title(8)->IsVisible());
  EXPECT_FALSE(Panel()->GetHintButton()->IsVisible()) << "betting offers no hint";
  EXPECT_TRUE(Panel()->GetPracticeBox()->IsVisible());
  EXPECT_FALSE(Info()->IsShown());

  Rest(Title(4));
  EXPECT_EQ(Info()->GetPageShown(), 4);
  ASSERT_TRUE(Info()->IsShown());
  EXPECT_EQ(Info()->GetLeft(), Panel()->GetLeft() + Title(4)->GetX() + Title(4)->GetWidth());
  EXPECT_EQ(Info()->GetTop(), Panel()->GetTop() + Title(4)->GetY() - 4);
  EXPECT_EQ(Info()->GetWidth(), 475);
  EXPECT_EQ(Info()->GetHeight(), Info()->GetText()->GetTextHeight() + 20) << "fitted to the text";
  EXPECT_STREQ(Info()->GetText()->GetText(), FindRecord(kBlackjackBet)->pages[4].text);
  EXPECT_TRUE(Title(4)->IsHighlighted());
  EXPECT_EQ(Title(4)->GetFont(), TutorialTitle::kTipHighlightFont);
  EXPECT_EQ(Title(4)->GetMarker()->GetView(), kMarkerHighlightedPicture);
  EXPECT_FALSE(Title(3)->IsHighlighted());
  EXPECT_EQ(Title(3)->GetMarker()->GetView(), kMarkerPicture);

  // Onto a main topic: its page replaces the tip's, in the larger fonts.
  Rest(Title(0));
  EXPECT_EQ(Info()->GetPageShown(), 0);
  EXPECT_EQ(Info()->GetWidth(), 400);
  EXPECT_EQ(Title(0)->GetFont(), TutorialTitle::kMainHighlightFont);
  EXPECT_EQ(Title(4)->GetFont(), TutorialTitle::kTipFont);

  // Into the open page: it stays, and so does the panel.
  MoveTo(Info()->GetLeft() + 200, Info()->GetTop() + 10);
  Frames(3);
  EXPECT_EQ(Info()->GetPageShown(), 0);
  EXPECT_TRUE(Panel()->IsExpanded());

  Away();
  EXPECT_FALSE(Info()->IsShown());
  EXPECT_EQ(Info()->GetPageShown(), -1);
  EXPECT_FALSE(Panel()->IsExpanded());
  EXPECT_EQ(Panel()->GetPicCel(), 0);
  EXPECT_FALSE(Title(0)->IsVisible());
  EXPECT_FALSE(Title(0)->GetMarker()->IsVisible());
}

TEST_F(TutorialTest, TheHintButtonAndThePracticeBoxOpenTheirPagesBesideThem) {
  HintTable* table = Enter(kRoomBlackjack);
  SelectTutorial(kBlackjackPlay);
  Unfold();
  TutorialHintButton* hint = Panel()->GetHintButton();
  ASSERT_TRUE(hint->IsVisible()) << "the player's turn offers a hint";
  Rest(hint);
  EXPECT_EQ(Info()->GetPageShown(), kHintPage);
  EXPECT_EQ(Info()->GetLeft(), Panel()->GetLeft() + Title(0)->GetX() + Title(0)->GetWidth());
  EXPECT_EQ(Info()->GetTop(), Panel()->GetTop() + hint->GetY() - 4);
  EXPECT_STREQ(Info()->GetText()->GetText(), "Click Hint to see the play recommended by Tavlo Casino.");
  ClickOn(hint);
  EXPECT_EQ(table->hints, 1);
  EXPECT_EQ(table->lastHintArgument, 0);

  Rest(Panel()->GetPracticeBox());
  EXPECT_EQ(Info()->GetPageShown(), kPracticePage);
  EXPECT_EQ(Info()->GetTop(), Panel()->GetTop() + Panel()->GetPracticeBox()->GetY() - 4);

  // Page 1 has a title but no text until the game writes it: it never
  // highlights, and resting on it opens an empty window of its width.
  Rest(Title(1));
  EXPECT_EQ(Info()->GetPageShown(), 1);
  EXPECT_EQ(Info()->GetWidth(), 400);
  EXPECT_FALSE(Title(1)->IsHighlighted());
  EXPECT_FALSE(Title(1)->GetMarker()->IsVisible());
}

TEST_F(TutorialTest, AHintHoldsThePanelOpenOnTheStrategyPageUntilThePlayerActs) {
  struct Case {
    const char* release;
  };
  for (const Case& c : {Case{"key"}, Case{"press"}, Case{"panel"}, Case{"page"}}) {
    SCOPED_TRACE(c.release);
    HintTable* table = Enter(kRoomBlackjack);
    SelectTutorial(kBlackjackPlay);
    SetPageText(kStrategyPage, nullptr, "Stand: the dealer's six busts often.");
    const int32_t hintsBefore = table->hints;
    tutorial::ShowHint();
    EXPECT_EQ(table->hints, hintsBefore + 1) << "the room's hint ran";
    EXPECT_TRUE(IsHeld());
    Frames(30);
    EXPECT_TRUE(Panel()->IsHeld()) << "the pointer is away, and nothing was pressed";
    EXPECT_TRUE(Panel()->IsExpanded());
    EXPECT_EQ(Info()->GetPageShown(), kStrategyPage);
    EXPECT_EQ(Info()->GetTop(), Panel()->GetTop() + Title(kStrategyPage)->GetY() - 4);
    EXPECT_TRUE(Title(kStrategyPage)->IsHighlighted());

    const std::string release = c.release;
    if (release == "key") {
      Type("x");
    } else if (release == "press") {
      Click(kAwayX, kAwayY);
    } else if (release == "panel") {
      MoveTo(Panel()->GetLeft() + 40, Panel()->GetTop() + 12);
    } else {
      MoveTo(Info()->GetLeft() + 100, Info()->GetTop() + 8);
    }
    Frames(3);
    EXPECT_FALSE(Panel()->IsHeld());
    if (release == "key" || release == "press") {
      EXPECT_FALSE(Panel()->IsExpanded()) << "then the pointer, away, folds it";
      EXPECT_FALSE(Info()->IsShown());
    } else if (release == "panel") {
      EXPECT_TRUE(Panel()->IsExpanded());
    } else {
      EXPECT_EQ(Info()->GetPageShown(), kStrategyPage) << "the pointer rests on the page";
    }
    Away();
  }
}

TEST_F(TutorialTest, NoHintIsShownOutsideTutorialMode) {
  HintTable* table = Enter(kRoomBlackjack);
  Record(0)->tutorialOn[kRoomBlackjack] = 0;
  SelectTutorial(kBlackjackPlay);
  tutorial::ShowHint();
  EXPECT_EQ(table->hints, 0);
  EXPECT_FALSE(IsHeld());
}

TEST_F(TutorialTest, APressInTheTitleStripClosesThePageAndRestingOnTheTitleOpensItAgain) {
  Enter(kRoomCraps);
  SelectTutorial(kCrapsBet);
  Unfold();
  EXPECT_EQ(Panel()->GetPicCel(), 8) << "seven tips";
  Rest(Title(5));
  ASSERT_EQ(Info()->GetPageShown(), 5);
  const int32_t left = Panel()->GetLeft(), top = Panel()->GetTop();
  Click(left + 40, top + 12);
  EXPECT_FALSE(Info()->IsShown());
  EXPECT_TRUE(Panel()->IsExpanded()) << "the pointer is still in the panel";
  EXPECT_EQ(Panel()->GetLeft(), left) << "a click is no drag";
  Rest(Title(5));
  EXPECT_EQ(Info()->GetPageShown(), 5);
  EXPECT_TRUE(Title(5)->IsHighlighted());
}

TEST_F(TutorialTest, RecordZeroLeavesTheBareTab) {
  Enter(kRoomBlackjack);
  SelectTutorial(kBlackjackBet);
  SelectTutorial(kNone);
  EXPECT_EQ(CurrentKey(), kNone);
  Unfold();
  EXPECT_EQ(Panel()->GetPicCel(), 0);
  EXPECT_EQ(Panel()->GetHeight(), PanelCelHeight(0));
  for (int32_t i = 0; i < TutorialDialog::kTitles; ++i) EXPECT_FALSE(Title(i)->IsVisible()) << i;
  EXPECT_FALSE(Panel()->GetHintButton()->IsVisible());
  EXPECT_FALSE(Panel()->GetPracticeBox()->IsVisible());
  EXPECT_FALSE(Panel()->GetHeader()->IsVisible());
  EXPECT_TRUE(Panel()->GetCloseBox()->IsVisible());
  EXPECT_FALSE(Info()->IsShown());
}

TEST_F(TutorialTest, ThePracticeBoxShowsOnlyAtTheTablesThatWatchPlays) {
  struct Case {
    int32_t room;
    bool shown;
  };
  for (const Case& c : {Case{kRoomBlackjack, true}, Case{kRoomCraps, true}, Case{kRoomVideoPoker, true},
                        Case{kRoomRoulette, false}, Case{kRoomSlots, false}, Case{kRoomPoker, false}}) {
    Enter(c.room);
    SelectTutorial(kBlackjackBet);
    Unfold();
    EXPECT_EQ(Panel()->GetPracticeBox()->IsVisible() != 0, c.shown) << "room " << c.room;
    EXPECT_TRUE(Title(0)->IsVisible()) << "room " << c.room;
  }
}

TEST_F(TutorialTest, ThePracticeBoxWritesThePracticeFlagOfThisGameAndSaves) {
  for (int32_t room : {kRoomBlackjack, kRoomCraps}) {
    SCOPED_TRACE(room);
    Enter(room);
    SelectTutorial(kBlackjackBet);
    Unfold();
    TutorialPracticeModeCheckBox* box = Panel()->GetPracticeBox();
    EXPECT_FALSE(box->IsChecked());
    ClickOn(box);
    EXPECT_TRUE(box->IsChecked());
    EXPECT_EQ(Record(0)->practiceOn[room], 1);
    EXPECT_EQ(SavedByte(kPracticeByte + room), 1) << "saved with seat 0";
    EXPECT_EQ(game_->IsTutorialOptionOn(), 1);
    ClickOn(box);
    EXPECT_FALSE(box->IsChecked());
    EXPECT_EQ(SavedByte(kPracticeByte + room), 0);
    ClickOn(box);
  }
  EXPECT_EQ(SavedByte(kPracticeByte + kRoomBlackjack), 1) << "each game keeps its own";
  EXPECT_EQ(SavedByte(kPracticeByte + kRoomCraps), 1);
  EXPECT_EQ(SavedByte(kPracticeByte + kRoomRoulette), 0);
  // A panel built later shows the flag.
  Enter(kRoomBlackjack);
  EXPECT_TRUE(Panel()->GetPracticeBox()->IsChecked());
}

TEST_F(TutorialTest, TheCloseBoxTurnsTutorialModeOffForThisGameOnly) {
  Enter(kRoomBlackjack);
  ASSERT_NE(MenuWith(roomcommand::kTutorialMode), nullptr);
  EXPECT_TRUE(MenuWith(roomcommand::kTutorialMode)->IsItemChecked(roomcommand::kTutorialMode));
  ClickOn(Panel()->GetCloseBox());
  EXPECT_FALSE(Panel()->IsShown());
  EXPECT_FALSE(Info()->IsShown());
  EXPECT_EQ(Record(0)->tutorialOn[kRoomBlackjack], 0);
  EXPECT_EQ(SavedByte(kTutorialByte + kRoomBlackjack), 0);
  EXPECT_EQ(SavedByte(kTutorialByte + kRoomCraps), 1);
  EXPECT_FALSE(MenuWith(roomcommand::kTutorialMode)->IsItemChecked(roomcommand::kTutorialMode));
  EXPECT_EQ(Panel()->GetCloseBox()->GetState(), qorButton::kNormal);

  Enter(kRoomCraps);
  ASSERT_NE(Panel(), nullptr);
  EXPECT_TRUE(Panel()->IsShown()) << "craps keeps its tutorial";
  EXPECT_TRUE(MenuWith(roomcommand::kTutorialMode)->IsItemChecked(roomcommand::kTutorialMode));
  Enter(kRoomBlackjack);
  EXPECT_FALSE(Panel()->IsShown());
}

TEST_F(TutorialTest, OnlyTablesAndMachinesOfflineHaveAPanel) {
  struct Case {
    int32_t room;
    bool panel;
  };
  for (const Case& c : {Case{kRoomBlackjack, true}, Case{kRoomSlots, true}, Case{kRoomKeno, false},
                        Case{kRoomHorseRacing, false}, Case{kRoomCasinoFloor, false}}) {
    Enter(c.room);
    EXPECT_EQ(Panel() != nullptr, c.panel) << "room " << c.room;
  }
  // The machines without flags: a panel, hidden, and nothing read past the eight flags.
  Enter(kRoomDoroVezad);
  ASSERT_NE(Panel(), nullptr);
  EXPECT_FALSE(Panel()->IsShown());
  EXPECT_FALSE(Panel()->GetPracticeBox()->IsChecked());
}

TEST_F(TutorialTest, TheHintCommandFollowsTheRecordAndTheTournament) {
  Enter(kRoomBlackjack);
  qorPopUpMenu* help = MenuWith(roomcommand::kHint);
  ASSERT_NE(help, nullptr);
  struct Case {
    int32_t key;
    bool enabled;
  };
  for (const Case& c : {Case{kBlackjackPlay, true}, Case{kBlackjackBet, false}, Case{kBlackjackInsurance, true},
                        Case{kNone, false}, Case{kRoulette, false}, Case{kCrapsBet, true}}) {
    SelectTutorial(c.key);
    EXPECT_EQ(help->IsItemEnabled(roomcommand::kHint) != 0, c.enabled) << "key " << c.key;
  }
  // An unknown key keeps the record, but the command follows it again.
  SelectTutorial(kBlackjackPlay);
  help->DisableItem(roomcommand::kHint);
  SelectTutorial(99);
  EXPECT_EQ(CurrentKey(), kBlackjackPlay);
  EXPECT_TRUE(help->IsItemEnabled(roomcommand::kHint));

  auto* room = dynamic_cast<CasinoRoom*>(game_->GetRoom());
  room->SetTournament(true, MakeMoney(1000, 0));
  SelectTutorial(kBlackjackPlay);
  EXPECT_FALSE(help->IsItemEnabled(roomcommand::kHint)) << "no hints in a tournament";
  room->SetTournament(false, MakeMoney(0, 0));
}

TEST_F(TutorialTest, AnUnknownKeyKeepsTheRecordAndThePanelAsTheyAre) {
  Enter(kRoomBlackjack);
  SelectTutorial(kBlackjackBet);
  Unfold();
  Rest(Title(2));
  for (int32_t key : {int32_t{kEndKey}, kRecordCount, 1000, -7}) {
    SelectTutorial(key);
    EXPECT_EQ(CurrentKey(), kBlackjackBet) << key;
    EXPECT_TRUE(Panel()->IsExpanded()) << key;
    EXPECT_EQ(Info()->GetPageShown(), 2) << key;
  }
  // A known key folds the panel and closes the page.
  SelectTutorial(kBlackjackPlay);
  EXPECT_FALSE(Panel()->IsExpanded());
  EXPECT_EQ(Info()->GetPageShown(), -1);
}

TEST_F(TutorialTest, CopiesIntoTheRecordAreBoundedAndPagesOutsideTheRecordRefused) {
  Enter(kRoomBlackjack);
  SelectTutorial(kBlackjackPlay);
  const std::string longTitle(200, 'T'), longText(5000, 'x');
  SetPageText(0, longTitle.c_str(), longText.c_str());
  const TutorialPage& page = Panel()->GetCurrentRecord().pages[0];
  EXPECT_EQ(std::strlen(page.title), static_cast<size_t>(kTitleSize - 1));
  EXPECT_EQ(std::strlen(page.text), static_cast<size_t>(kTextSize - 1));
  // Null strings leave their field alone.
  SetPageText(0, "Play", nullptr);
  EXPECT_STREQ(page.title, "Play");
  EXPECT_EQ(std::strlen(page.text), static_cast<size_t>(kTextSize - 1));
  const TutorialRecord before = Panel()->GetCurrentRecord();
  for (int16_t bad : {int16_t{-1}, int16_t{kPages}, int16_t{300}}) {
    SetPageText(bad, "Bad", "bad");
    SetPageViews(bad, 1, 2, 3, 4);
  }
  EXPECT_EQ(std::memcmp(&before, &Panel()->GetCurrentRecord(), sizeof before), 0);
  // The built-in table is never written.
  EXPECT_STREQ(FindRecord(kBlackjackPlay)->pages[0].title, "Play");
  EXPECT_STREQ(FindRecord(kBlackjackPlay)->pages[0].text, "replaced");
}

TEST_F(TutorialTest, APageWithPicturesGrowsToHoldThem) {
  Enter(kRoomBlackjack);
  SelectTutorial(kBlackjackPlay);
  SetPageText(kStrategyPage, nullptr, "Hard 16 against a 10: hit.");
  SetPageViews(kStrategyPage, kMarkerPicture, kMarkerHighlightedPicture, 30, 2);
  Unfold();
  Rest(Title(kStrategyPage));
  ASSERT_EQ(Info()->GetPageShown(), kStrategyPage);
  const int32_t textHeight = Info()->GetText()->GetTextHeight();
  qorView* first = Info()->GetPicture(0);
  qorView* second = Info()->GetPicture(1);
  EXPECT_TRUE(first->IsVisible());
  EXPECT_EQ(first->GetX(), 10);
  EXPECT_EQ(first->GetY(), textHeight + 20);
  EXPECT_EQ(second->GetX(), 40);
  EXPECT_EQ(second->GetY(), textHeight + 22);
  EXPECT_EQ(Info()->GetHeight(), textHeight + 30 + first->GetCelRect().Height());
  // The bevel: six rectangles inset by half steps.
  for (int32_t i = 0; i < TutorialInfoBox::kFrames; ++i) {
    EXPECT_EQ(Info()->GetFrame(i)->GetX(), (i + 2) / 2) << i;
    EXPECT_EQ(Info()->GetFrame(i)->GetWidth(), Info()->GetWidth() - (i + 1)) << i;
  }
}

TEST_F(TutorialTest, ThePanelDragsByItsTitleAndItsPagesStayOnTheScreen) {
  Enter(kRoomBlackjack);
  SelectTutorial(kBlackjackBet);
  Unfold();
  // A drag by the title bar, the way the window procedure sends it.
  host_->PostMessage(host::WM_LBUTTONDOWN, 1, host::MakeLParam(40, 12));
  for (int32_t x = 80; x <= 480; x += 40) host_->PostMessage(host::WM_MOUSEMOVE, 1, host::MakeLParam(x, 12 + x / 4));
  host_->PostMessage(host::WM_LBUTTONUP, 0, host::MakeLParam(480, 132));
  Pump();
  Frames(2);
  EXPECT_EQ(Panel()->GetLeft(), 440);
  EXPECT_EQ(Panel()->GetTop(), 120);
  Unfold();
  ASSERT_TRUE(Panel()->IsExpanded());
  for (int32_t page : {0, 4, 7}) {
    SCOPED_TRACE(page);
    Rest(Title(page));
    ASSERT_EQ(Info()->GetPageShown(), page);
    EXPECT_LE(Info()->GetRight(), 640) << page;
    EXPECT_GE(Info()->GetLeft(), 0) << page;
    EXPECT_LE(Info()->GetBottom(), 480) << page;
    // Mirrored, over the panel's left edge by as much as it reaches over the
    // right one; a page too wide for that stays at the screen's right edge.
    if (Info()->GetWidth() <= Panel()->GetLeft() + 15) EXPECT_EQ(Info()->GetRight(), Panel()->GetLeft() + 15) << page;
    else EXPECT_EQ(Info()->GetRight(), 640) << page;
    EXPECT_TRUE(Panel()->IsExpanded()) << "the pointer still rests on the title";
  }
}

}  // namespace
}  // namespace dialogs_test

// The panel owns its controls and its info window: pages opened and closed by
// the pointer, the panel gone with its room (a page open or not), and the
// window gone before the panel, leave the live-object count where it stood.
namespace dialogs_test {
namespace {

class TutorialOwnership : public TutorialTest {
 protected:
  void ExpectNothingLeftBy(const char* what, const std::function<void()>& round) {
    liveobjects::ExpectNothingLeftBy(what, round, [this] { Frames(1); });
  }
  /// The blackjack play's topics, its Strategy page with two pictures.
  void EnterAtThePlay() {
    Enter(kRoomBlackjack);
    ASSERT_NE(Panel(), nullptr);
    SelectTutorial(kBlackjackPlay);
    SetPageText(kStrategyPage, nullptr, "Hard 16 against a 10: hit.");
    SetPageViews(kStrategyPage, kMarkerPicture, kMarkerHighlightedPicture, 30, 2);
  }
  /// The pointer rests on every topic, the Hint button and the practice box in
  /// turn, each opening its page.
  void RestOnEveryItem() {
    Unfold();
    for (int32_t i = 0; i < TutorialDialog::kTitles; ++i) {
      if (!Title(i)->IsVisible()) continue;
      Rest(Title(i));
      ASSERT_EQ(Info()->GetPageShown(), i);
    }
    Rest(Panel()->GetHintButton());
    ASSERT_EQ(Info()->GetPageShown(), kHintPage);
    Rest(Panel()->GetPracticeBox());
    ASSERT_EQ(Info()->GetPageShown(), kPracticePage);
  }
  /// Keno, which has no panel.
  void LeaveForKeno() {
    Enter(kRoomKeno);
    ASSERT_EQ(Panel(), nullptr);
  }
};

TEST_F(TutorialOwnership, EveryPageOpenedByThePointerAndClosedByMovingAway) {
  EnterAtThePlay();
  ExpectNothingLeftBy("rest on each item, then away", [&] {
    RestOnEveryItem();
    Away();
    ASSERT_FALSE(Info()->IsShown());
    ASSERT_FALSE(Panel()->IsExpanded());
  });
}

TEST_F(TutorialOwnership, ThePanelGoesWithItsRoom) {
  const std::vector<liveobjects::Visit> visits = {
      {"folded", [] {}},
      {"a page open", [&] { RestOnEveryItem(); }},
      {"held open on the Strategy page",
       [&] {
         ShowHint();
         ASSERT_TRUE(Panel()->IsHeld());
       }},
  };
  liveobjects::ExpectVisitsLeaveNothing(visits, [&] { EnterAtThePlay(); }, [&] { LeaveForKeno(); },
                                        [this] { Frames(1); });
}

TEST_F(TutorialOwnership, TheInfoWindowGoingFirstIsLetGo) {
  ExpectNothingLeftBy("the window deleted under an open page", [&] {
    EnterAtThePlay();
    Unfold();
    Rest(Title(kStrategyPage));
    ASSERT_TRUE(Info()->IsShown());
    // As the room deletes its planes when it goes before the panel.
    delete Info();
    ASSERT_EQ(Info(), nullptr);
    Away();
    Unfold();
    Rest(Title(0));
    EXPECT_TRUE(Panel()->IsExpanded()) << "the panel goes on without its window";
    LeaveForKeno();
  });
}

}  // namespace
}  // namespace dialogs_test
