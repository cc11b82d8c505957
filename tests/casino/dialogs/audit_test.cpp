// The missing-resource audit over every house dialog: each dialog and each
// tab of the game options dialog opened in the rooms that show them, with
// the built data; nothing asked for may be missing.

#include <gtest/gtest.h>

#include "casino/dialogs/HallOfFameDialog.h"
#include "casino/dialogs/MoneyDialogs.h"
#include "platform/resources/ResourceAudit.h"
#include "tests/casino/dialogs/HouseDialogsWorld.h"

namespace dialogs_test {
namespace {

using DialogAudit = Audited<HouseDialogsWorld>;

TEST_F(DialogAudit, EveryDialogAndTabFindsItsArt) {
  for (int32_t room : {kRoomBlackjack, kRoomCraps, kRoomRoulette, kRoomKeno, kRoomSlots, kRoomCasinoFloor}) {
    Persons({{"Sophie", 500}, {"Max", 800}});
    room_test::TestTable* t = EnterTable(room);
    ASSERT_NE(t, nullptr) << room;
    for (int32_t tab = 0; tab < CasinoGameDialog::kTabCount; ++tab) OpenOptions(tab);
    Shot("audit_options_" + std::to_string(room));
    Key("esc");
    ClickOn(GetCasinoGameDialog()->GetButton(GameDlgButton::kCancel));
    t->current = 0;
    t->ShowOutOfMoneyDialog(t->gamblers[0].get());
    Frames(2);
    Key("enter");
    t->ShowCashierDialog();
    Frames(2);
    Key("enter");
    t->ShowCreditDialog();
    Frames(2);
    Key("enter");
    ASSERT_TRUE(host::PostKeyCombination("esc", host_->Queue()));
    t->ShowHallOfFame();
    Frames(2);
  }
  EXPECT_EQ(resource_audit::Report(), "");
}

}  // namespace
}  // namespace dialogs_test
