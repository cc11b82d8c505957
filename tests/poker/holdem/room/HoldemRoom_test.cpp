// The hold'em games at the real poker room, played as a person plays them: the
// deal prompt's button, the play dialog's Check or Call at every turn, the cards
// where the person sees them, and the banks kept and saved hand after hand.

#include <gtest/gtest.h>

#include "poker/table/view/CardView.h"
#include "tests/poker/room/PokerWorld.h"

namespace poker_room_test {
namespace {

class HoldemRoomTest : public PokerWorld {
 protected:
  // Plays one hand to its end, calling or checking whenever the person is asked.
  // Answers the person's turns, or -1 when the hand did not end.
  int32_t PlayHandCalling() {
    ClickOn(Dealing(), Dealing()->GetDealButton());
    int32_t turns = 0;
    for (int32_t guard = 0; guard < 40; ++guard) {
      const int32_t waited = RunUntil(
          [] { return Table()->PlayDialog()->IsShown() || (!Table()->HandRunning() && Dealing()->IsShown()); },
          6000);
      if (waited >= 6000) return -1;
      if (!Table()->PlayDialog()->IsShown()) return turns;
      if (turns == 0) CheckCardsOnTheTable();
      ++turns;
      PokerPlayDialog* d = Table()->PlayDialog();
      ClickOn(d, d->GetButton(poker::kCheckCallButton));
    }
    return -1;
  }
  // The person's hole cards face up, another player's face down.
  void CheckCardsOnTheTable() {
    poker::PokerGame& game = Table()->Game();
    const int32_t hole = game.GetGameType() == poker::kTexasHoldem ? 2 : 4;
    ASSERT_EQ(game.GetPlayer(poker::kHumanSeat)->GetCardCount(), hole);
    for (const poker::Card* c : game.GetPlayer(poker::kHumanSeat)->GetCards()) {
      EXPECT_EQ(Table()->Cards().Find(*c)->GetCel(), c->GetValue());
    }
    for (int32_t s : {0, 1, 2, 3}) {
      const poker::PokerPlayer* p = game.GetPlayer(s);
      if (p->IsPlaying() != poker::kInHand) continue;
      for (const poker::Card* c : p->GetCards()) EXPECT_EQ(Table()->Cards().Find(*c)->GetCel(), poker::kCardBackCel);
    }
    EXPECT_FALSE(Table()->PlayDialog()->IsShown() && game.GetPotManager().GetPot() == 0);
  }

  void PlayFourHands(int32_t variant) {
    RoomPoker* room = SeatAlice(1000, variant);
    ASSERT_NE(room, nullptr);
    poker::PokerGame& game = Table()->Game();
    ASSERT_EQ(game.GetGameType(), variant);
    int32_t turns = 0;
    for (int32_t hand = 0; hand < 4; ++hand) {
      const int64_t before = TableMoney();
      const int32_t t = PlayHandCalling();
      ASSERT_GE(t, 0) << "hand " << hand << " did not end";
      turns += t;
      EXPECT_EQ(TableMoney(), before);
      EXPECT_EQ(Record(0)->bank.dollars, Bank(poker::kHumanSeat)) << "the bank is saved";
      const poker::PokerPlayer& me = *game.GetPlayer(poker::kHumanSeat);
      if (game.GetBoardPlayer().GetCardCount() == 5 && me.IsPlaying() == poker::kInHand) {
        EXPECT_TRUE(me.GetHandCaption().shown) << "the person's hand is named at the showdown";
      }
      EXPECT_EQ(room->CanLeaveNow(), 1);
    }
    EXPECT_GT(turns, 0);
  }
};

TEST_F(HoldemRoomTest, TexasHoldemIsPlayedAtTheTable) { PlayFourHands(poker::kTexasHoldem); }
TEST_F(HoldemRoomTest, OmahaIsPlayedAtTheTable) { PlayFourHands(poker::kOmahaHoldem); }
TEST_F(HoldemRoomTest, OmahaHiLoIsPlayedAtTheTable) { PlayFourHands(poker::kOmahaHiLo); }

}  // namespace
}  // namespace poker_room_test
