// A table's felt with stacks of every chip denomination, a mixed stack with
// its amount tag, the chip buttons and the pile beside a seat, drawn headless
// from the data the build made and saved as tests/bet_area.png in the build
// folder. Nothing they ask for may be missing from the data.

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <set>
#include <string>

#include "casino/bets/BetArea.h"
#include "casino/bets/BetArt.h"
#include "casino/bets/BetTag.h"
#include "casino/bets/CasinoBet.h"
#include "casino/dialogs/CreditCardDialog.h"
#include "casino/dialogs/DialogArt.h"
#include "casino/dialogs/RepayLoanDialog.h"
#include "framework/qorEvent.h"
#include "framework/qorGame.h"
#include "framework/qorPlane.h"
#include "platform/graphics/Palette.h"
#include "platform/graphics/PixelBuffer.h"
#include "platform/host/headless/HeadlessHost.h"
#include "platform/resources/ResourceAudit.h"
#include "platform/system/StartupValues.h"
#include "platform/runtime/Timer.h"
#include "platform/runtime/Window.h"
#include "tests/casino/CasinoWorld.h"
#include "tests/tools/DataFolderShots.h"

namespace {

class TableGame : public qorGame {
 public:
  void BuildRoom(int32_t room) override {
    qorGame::BuildRoom(room);
    if (room < 0) return;
    room_ = new casino_test::TestCasinoRoom();
    room_->Init();
  }
};

class BetAreaShowcase : public DataFolderShots {
 protected:
  BetAreaShowcase() : DataFolderShots("tavlo-bets-") {
    delete casino_test::Services();
    casino_test::Services() = new casino_test::FakeServices();
    gamelink::InstallServices(casino_test::Services());
    game_ = std::make_unique<TableGame>();
    game_->RequestRoom(0);
    Frame();
  }
  ~BetAreaShowcase() override {
    game_.reset();
    gamelink::InstallServices(nullptr);
  }
  void Frame() {
    Timer::SleepUntilNextTick();
    game_->Step();
  }
  casino_test::TestCasinoRoom& Table() { return *static_cast<casino_test::TestCasinoRoom*>(game_->GetRoom()); }

  std::unique_ptr<TableGame> game_;
};

TEST_F(BetAreaShowcase, StacksOfEveryDenomination) {
  qorPlane* felt = game_->GetRoom()->GetBottomPlane();
  felt->SetFillColour(0x0d5c2e);
  Gambler& player = *Table().gamblers[0];
  player.SetCharacter(new casino_test::TestCharacter(100, "Sophie", 420, 250));
  const Money bank = MakeMoney(900000000, 0);
  player.GetBank()->SetMoney(&bank, true, true);
  Table().current = 0;

  // Seventeen spots: four areas of a 1 x 4 row and one more, each stack five
  // chips of one denomination, the largest chips on the left.
  BetArea* areas[5];
  for (int32_t a = 0; a < 5; ++a) {
    areas[a] = new BetArea();
    areas[a]->Init();
    areas[a]->CreateBets(1, 4, kBetChipView, 1, 1);
  }
  for (int32_t i = 0; i < kChipDenominationCount; ++i) {
    BetArea* area = areas[i / 4];
    const int32_t column = i % 4;
    const int32_t x = 40 + (i % 9) * 64, y = 120 + (i / 9) * 100;
    area->SetChipPosition(x, y, 0, column);
    area->SetTagPosition(x - 32, y + 6, 0, column);
    area->GetBet(0, column)->SetAmountValue(kChipDenominations[i] * 5 > 0 && kChipDenominations[i] <= 400000000 ? kChipDenominations[i] * 5 : kChipDenominations[i], 0);
  }
  // A mixed stack with its tag showing: $1,386 is $1,000 + 3 x $100 + $50 + $25 + $10 + $1.
  areas[4]->SetChipPosition(560, 320, 0, 1);
  areas[4]->SetTagPosition(528, 326, 0, 1);
  CasinoBet* mixed = areas[4]->GetBet(0, 1);
  mixed->SetAmountValue(1386, 0);
  mixed->ShowTag(&mixed->GetAmount());
  // The pile beside the seat shows the chosen bet.
  const Money chosen = MakeMoney(1260, 0);
  player.SetBet(&chosen);
  player.ShowChipPile(&chosen, false);
  Table().GetBetAmountControls()->Enable();
  for (int32_t n = 0; n < 3; ++n) Frame();

  app_->GetWindow()->InvalidateAll();
  app_->GetWindow()->FlushDirty();
  const std::string shot = std::filesystem::current_path().string() + "/bet_area.png";
  ASSERT_TRUE(host_->SaveScreenshot(shot)) << shot;
  EXPECT_EQ(resource_audit::Report(), "");
  // Every stack drew: the pixels over each spot are not the felt.
  PixelBuffer* frame = qorPlane::GetFrameBuffer();
  ASSERT_NE(frame, nullptr);
  for (int32_t i = 0; i < kChipDenominationCount; ++i) {
    const int32_t x = 40 + (i % 9) * 64, y = 120 + (i / 9) * 100;
    std::set<uint32_t> colours;
    for (int32_t dy = -30; dy < 0; ++dy)
      for (int32_t dx = -12; dx <= 12; ++dx) colours.insert(frame->GetPixel(x + dx, y + dy));
    EXPECT_GT(colours.size(), 12u) << "$" << kChipDenominations[i];
  }
}

TEST_F(BetAreaShowcase, CreditCardAndLoanLetter) {
  qorPlane* felt = game_->GetRoom()->GetBottomPlane();
  felt->SetFillColour(0x0d5c2e);
  casino_test::Services()->cards["Sophie"] = {"4512 0087 3321 9045", 3};
  Table().ShowCreditCardDialog("Sophie");
  CreditCardDialog* card = Table().GetCreditCardDialog();
  ASSERT_NE(card, nullptr);
  for (int32_t n = 0; n < 200 && !card->GetButton()->IsVisible(); ++n) Frame();
  EXPECT_STREQ(card->GetTyped(), "Sophie");
  card->MoveTo(40, 120);
  RepayLoanDialog* loan = new RepayLoanDialog(0, 0);
  loan->SetPic(kRepayLoanPicture);
  loan->Build("Sophie");
  loan->MoveTo(160, 20);
  loan->Show();
  loan->GetButton()->Show();
  loan->GetHeading()->Show();
  loan->GetBody()->Show();
  card->Show();
  Frame();
  app_->GetWindow()->InvalidateAll();
  app_->GetWindow()->FlushDirty();
  const std::string shot = std::filesystem::current_path().string() + "/credit_dialogs.png";
  ASSERT_TRUE(host_->SaveScreenshot(shot)) << shot;
  EXPECT_EQ(resource_audit::Report(), "");
}

}  // namespace
