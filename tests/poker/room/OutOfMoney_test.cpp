// A person without money at the poker table, played through the casino's
// out-of-money dialog by clicks: each choice of the offer made at a Deal, and
// whether the offer comes back at the next Deal.

#include <gtest/gtest.h>

#include <sstream>

#include "casino/dialogs/HouseDialogs.h"
#include "casino/dialogs/MoneyDialogs.h"
#include "framework/controls/qorCheckBox.h"
#include "platform/host/headless/HeadlessHost.h"
#include "tests/poker/room/PokerWorld.h"

namespace poker_room_test {
namespace {

class PokerOutOfMoneyTest : public PokerWorld {
 protected:
  ~PokerOutOfMoneyTest() override { host_->Script() = host::ScriptDriver(); }
  static OutOfMoneyDialog* Offer() { return GetHouseDialogs().GetOutOfMoneyDialog(); }
  void ClickDeal() { ClickOn(Dealing(), Dealing()->GetDealButton()); }
  /// The choice clicked, then OK; the "Reset Player" question answered `answer`.
  void Choose(int32_t choice, const char* answer) {
    host_->Script() = host::ScriptDriver();
    std::string error;
    ASSERT_TRUE(host_->Script().Load(std::string("answer ") + answer + "\n", "answers.tvs", error)) << error;
    host_->Script().Run(host_->Milliseconds(), host_->Queue(), *host_);
    ClickOn(Offer(), Offer()->GetRadio(choice));
    ClickOn(Offer(), Offer()->GetOkButton());
  }
  /// The hand played out, the person folding whenever asked.
  bool PlayToNextDeal() {
    const int32_t limit = 3000;
    return RunUntil(
               [this] {
                 if (Table()->PlayDialog()->IsShown()) Table()->PlayDialog()->Press(poker::kFoldButton);
                 return !Table()->HandRunning() && Dealing()->IsShown();
               },
               limit) < limit;
  }
  bool DealtIn() { return Table()->Game().GetPlayer(poker::kHumanSeat)->IsPlaying() != poker::kNotPlaying; }
};

struct OfferCase {
  const char* name;
  int32_t choice;
  const char* resetAnswer;
  int32_t bankAfter;  // -1: the loan's amount, whatever the credit level gives
  bool offeredAgain;
};

// The offer is made at every Deal while the person cannot cover the bet unit,
// until a choice gives him money (a loan, a reset he confirms) or asks to be
// skipped; a reset he refuses changes nothing.
constexpr OfferCase kOfferCases[] = {
    {"skip me when it's my turn", OutOfMoneyDialog::kSkip, "no", 0, false},
    {"a loan", OutOfMoneyDialog::kLoan, "no", -1, false},
    {"a reset, confirmed", OutOfMoneyDialog::kReset, "yes", 5000, false},
    {"a reset, refused", OutOfMoneyDialog::kReset, "no", 0, true},
};

TEST_F(PokerOutOfMoneyTest, EachChoiceOfTheOfferAndWhetherItIsMadeAgain) {
  for (const OfferCase& c : kOfferCases) {
    SCOPED_TRACE(c.name);
    RoomPoker* room = SeatAlice(0);
    ASSERT_NE(room, nullptr);
    ClickDeal();
    ASSERT_NE(Offer(), nullptr) << "a person without money is offered the dialog at the Deal";
    ASSERT_NE(Offer()->GetRadio(c.choice), nullptr);
    Choose(c.choice, c.resetAnswer);
    EXPECT_EQ(Offer(), nullptr);
    EXPECT_TRUE(Table()->HandRunning()) << "the hand goes on after the choice";
    if (c.bankAfter >= 0) {
      EXPECT_EQ(Bank(poker::kHumanSeat), c.bankAfter);
    } else {
      EXPECT_GT(Bank(poker::kHumanSeat), 0);
    }
    EXPECT_EQ(Bank(poker::kHumanSeat), Record(0)->bank.dollars) << "the table plays from the saved bank";
    Frames(2);
    EXPECT_EQ(DealtIn(), Bank(poker::kHumanSeat) > 0) << "dealt in exactly when he has money";
    ASSERT_TRUE(PlayToNextDeal());
    ClickDeal();
    EXPECT_EQ(Offer() != nullptr, c.offeredAgain);
    if (Offer()) Choose(OutOfMoneyDialog::kSkip, "no");
    ASSERT_TRUE(PlayToNextDeal());
    game_->RequestRoom(kRoomCasinoFloor);
    Frames(3);
  }
}

TEST_F(PokerOutOfMoneyTest, AfterSkippingTheOfferComesBackOnlyWhenHeSitsDownAgain) {
  RoomPoker* room = SeatAlice(0);
  ASSERT_NE(room, nullptr);
  ClickDeal();
  ASSERT_NE(Offer(), nullptr);
  Choose(OutOfMoneyDialog::kSkip, "no");
  for (int hand = 0; hand < 3; ++hand) {
    ASSERT_TRUE(PlayToNextDeal());
    ClickDeal();
    EXPECT_EQ(Offer(), nullptr) << "hand " << hand;
    EXPECT_TRUE(Table()->HandRunning());
  }
  ASSERT_TRUE(PlayToNextDeal());
  game_->RequestRoom(kRoomCasinoFloor);
  Frames(3);
  ASSERT_NE(SeatAlice(0), nullptr);
  ClickDeal();
  EXPECT_NE(Offer(), nullptr) << "seated anew, he is asked again";
  Choose(OutOfMoneyDialog::kSkip, "no");
}

}  // namespace
}  // namespace poker_room_test
