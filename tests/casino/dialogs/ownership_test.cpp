// The dialogs own what they make: opened and closed many times as a player
// would, every dialog, tab and wizard page leaves the live-object count where
// it stood, and nothing is deleted twice on the way.

#include <functional>

#include <gtest/gtest.h>

#include "casino/dialogs/CasinoControlsTab.h"
#include "casino/dialogs/CasinoPlayersTab.h"
#include "casino/dialogs/CasinoSetupTab.h"
#include "casino/dialogs/CasinoStatsTab.h"
#include "casino/dialogs/WizardDialog.h"
#include "framework/controls/qorTab.h"
#include "platform/system/Object.h"
#include "players/LoginDialog.h"
#include "players/LoginPictureScroll.h"
#include "tests/casino/dialogs/HouseDialogsWorld.h"
#include "tests/support/LiveObjects.h"

namespace dialogs_test {
namespace {

// Runs dialogs through complete rounds of open, use and close, and hands each round to the
// live-object counter along with a callback that runs one frame. Persons and table are set up
// before the round, so their objects belong to the count it starts from. A round is run
// repeatedly, so it must end with its dialog closed and be ready to start again.
class Ownership : public HouseDialogsWorld {
 protected:
  /// `round` leaves the live-object count where it found it, time after time.
  void ExpectNothingLeftBy(const char* what, const std::function<void()>& round) {
    // The namespace must be spelled out: without it, lookup would stop at this member, which takes
    // two arguments.
    liveobjects::ExpectNothingLeftBy(what, round, [this] { Frames(1); });
  }
};

TEST_F(Ownership, EveryTabOfTheOptionsDialogInEveryTableRoom) {
  for (int32_t room : {kRoomBlackjack, kRoomCraps, kRoomRoulette, kRoomCasinoFloor}) {
    SCOPED_TRACE(room);
    Persons({{"Sophie", 500}, {"Max", 800}});
    ASSERT_NE(EnterTable(room), nullptr);
    for (int32_t tab = 0; tab < CasinoGameDialog::kTabCount; ++tab) {
      ExpectNothingLeftBy("opened on one tab, closed by Cancel", [&] {
        CasinoGameDialog* dialog = OpenOptions(tab);
        // A failed ASSERT returns from the lambda only, so it guards the pointer used below but
        // doesn't end the test.
        ASSERT_NE(dialog, nullptr);
        ASSERT_EQ(dialog->GetSelectedTab(), tab);
        ClickOn(dialog->GetButton(GameDlgButton::kCancel));
        ASSERT_EQ(GetCasinoGameDialog(), nullptr);
      });
    }
    // The controls tab comes last in the list below, so when the others are enabled the first
    // click already leaves the opening page.
    ExpectNothingLeftBy("every tab visited by its tab button, closed by OK", [&] {
      CasinoGameDialog* dialog = OpenOptions(CasinoGameDialog::kControlsTab);
      ASSERT_NE(dialog, nullptr);
      qorTab* tabs[] = {dialog->GetPlayersTab(), dialog->GetSetupTab(), dialog->GetStatsTab(),
                        dialog->GetControlsTab()};
      // Each tab is asked just before its own click, so a disabled one is skipped.
      for (qorTab* tab : tabs)
        if (tab->IsEnabled()) ClickOn(tab);
      ClickOn(dialog->GetButton(GameDlgButton::kOk));
      ASSERT_EQ(GetCasinoGameDialog(), nullptr);
    });
  }
}

TEST_F(Ownership, TheWizardWalkedThroughEveryPage) {
  Persons({{"Sophie", 500}});
  ASSERT_NE(EnterTable(kRoomBlackjack), nullptr);
  ExpectNothingLeftBy("every page, then Done", [&] {
    ASSERT_TRUE(ShowWizardForHuman());
    Frames(2);
    WizardDialog* wizard = GetWizardDialog();
    ASSERT_NE(wizard, nullptr);
    // Counting starts at 1 because the check follows the click: with four pages, three Nexts would
    // land on 1, 2 and 3, leaving Done to be pressed on the last.
    for (int32_t page = 1; page < WizardDialog::kPages; ++page) {
      ClickOn(wizard->GetButton(WizButton::kNext));
      ASSERT_EQ(wizard->GetPage(), page);
    }
    ClickOn(wizard->GetButton(WizButton::kDone));
    // Asks for the dialog afresh, since `wizard` must not be used once Done has closed it.
    ASSERT_EQ(GetWizardDialog(), nullptr);
  });
  // Here Next is never pressed, so closing must also work when the later pages weren't visited.
  ExpectNothingLeftBy("the first page, then Done", [&] {
    ASSERT_TRUE(ShowWizardForHuman());
    Frames(2);
    ASSERT_NE(GetWizardDialog(), nullptr);
    ClickOn(GetWizardDialog()->GetButton(WizButton::kDone));
    ASSERT_EQ(GetWizardDialog(), nullptr);
  });
}

TEST_F(Ownership, TheSignInDialogWithItsPictureChooser) {
  Persons({{"Sophie", 500}, {"Max", 800}});
  ASSERT_NE(EnterTable(kRoomCasinoFloor), nullptr);
  ExpectNothingLeftBy("change player, a picture chosen, Cancel", [&] {
    players::LoginDialog* login = players::ShowSignInDialog(players::SignInMode::kChangePlayer, Record(0));
    ASSERT_NE(login, nullptr);
    Frames(2);
    // Without a chooser the round still covers opening and Cancel.
    if (players::LoginPictureScroll* chooser = login->GetChooser()) {
      chooser->SetIndex(3);
      chooser->ShowStandardPicture(5);
    }
    ClickOn(login->GetButton(players::LoginButton::kCancel));
    ASSERT_EQ(players::GetLoginDialog(), nullptr);
  });
}

TEST_F(Ownership, TheMoneyDialogsAndTheHallOfFame) {
  Persons({{"Sophie", 500}});
  room_test::TestTable* t = EnterTable(kRoomBlackjack);
  ASSERT_NE(t, nullptr);
  t->current = 0;
  // `std::function` lets lambdas of different types share one array; they capture `t` by
  // reference, so it must outlive them.
  struct Case {
    const char* what;
    std::function<void()> open;
  } const cases[] = {
      {"out of money", [&] { t->ShowOutOfMoneyDialog(t->gamblers[0].get()); }},
      {"cashier", [&] { t->ShowCashierDialog(); }},
      {"credit", [&] { t->ShowCreditDialog(); }},
  };
  for (const Case& c : cases) {
    // A dialog that Enter failed to close would show up as objects left over.
    ExpectNothingLeftBy(c.what, [&] {
      c.open();
      Frames(2);
      Key("enter");
    });
  }
  // The hall of fame runs its own loop until Escape, so the key goes first.
  ExpectNothingLeftBy("hall of fame", [&] {
    // Posted anew in each round, and asserted: if posting fails, the lambda returns before
    // entering a loop that no key would end.
    ASSERT_TRUE(host::PostKeyCombination("esc", host_->Queue()));
    t->ShowHallOfFame();
  });
}

}  // namespace
}  // namespace dialogs_test
