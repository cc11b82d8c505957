// The draw games at the real poker room, played as a person plays them: the
// deal prompt's button, Check or Call in the play dialog at every turn, two
// cards clicked in the discard dialog and OK, the replacements arriving, the
// showdown's captions and the banks kept and saved hand after hand.

#include <gtest/gtest.h>

#include "poker/draw/DrawScript.h"
#include "poker/table/view/CardView.h"
#include "tests/poker/room/PokerWorld.h"

namespace poker_room_test {
namespace {

class DrawRoomTest : public PokerWorld {
 protected:
  DrawRoomTest() { previous_ = poker::ReplaceFamilyScript(poker::kFamilyDraw, &poker::MakeDrawScript); }
  ~DrawRoomTest() override { poker::ReplaceFamilyScript(poker::kFamilyDraw, previous_); }

  struct HandSeen {
    bool ended = false;
    int32_t turns = 0;
    int32_t discardDialogs = 0;
    bool drewTwo = false;
  };

  // Plays one hand to its end: calls or checks at every turn, discards the
  // cards of buttons 1 and 2 (hand positions 4 and 3) in the draw.
  HandSeen PlayHand() {
    HandSeen seen;
    ClickOn(Dealing(), Dealing()->GetDealButton());
    for (int32_t guard = 0; guard < 60; ++guard) {
      const int32_t waited = RunUntil(
          [] {
            return Table()->PlayDialog()->IsShown() || Table()->DiscardDialog()->IsShown() ||
                   (!Table()->HandRunning() && Dealing()->IsShown());
          },
          9000);
      if (waited >= 9000) return seen;
      if (Table()->DiscardDialog()->IsShown()) {
        ++seen.discardDialogs;
        poker::PokerGame& game = Table()->Game();
        const poker::PokerPlayer& me = *game.GetPlayer(poker::kHumanSeat);
        const poker::Card* kept = me.GetCard(0);
        PokerDiscardDialog* d = Table()->DiscardDialog();
        ClickOn(d, d->GetCardButton(1));
        ClickOn(d, d->GetCardButton(2));
        EXPECT_EQ(d->GetLabel(1)->GetText(), std::string("Discard"));
        EXPECT_EQ(d->GetLabel(3)->GetText(), std::string("Hold"));
        ClickOn(d, d->GetOkButton());
        // The two replacements fly in face down; then the person's hand is
        // laid out again, five cards face up.
        const auto faceUp = [&] {
          if (me.GetCardsDrawn() != 2 || me.GetCardCount() != 5 || Table()->IsBusy()) return false;
          for (const poker::Card* c : me.GetCards()) {
            if (Table()->Cards().Find(*c)->GetCel() != c->GetValue()) return false;
          }
          return true;
        };
        RunUntil(faceUp, 3000);
        seen.drewTwo = me.GetCardsDrawn() == 2 && me.GetCardCount() == 5;
        bool keptCard = false;
        for (const poker::Card* c : me.GetCards()) {
          keptCard = keptCard || c == kept;
          EXPECT_EQ(Table()->Cards().Find(*c)->GetCel(), c->GetValue()) << "the person's cards are face up";
        }
        EXPECT_TRUE(keptCard) << "a held card stays in the hand";
        continue;
      }
      if (!Table()->PlayDialog()->IsShown()) {
        seen.ended = true;
        return seen;
      }
      ++seen.turns;
      PokerPlayDialog* d = Table()->PlayDialog();
      ClickOn(d, d->GetButton(poker::kCheckCallButton));
    }
    return seen;
  }

  void PlayHands(int32_t variant) {
    RoomPoker* room = SeatAlice(1000, variant);
    ASSERT_NE(room, nullptr);
    poker::PokerGame& game = Table()->Game();
    ASSERT_EQ(game.GetGameType(), variant);
    int32_t draws = 0, showdowns = 0;
    for (int32_t hand = 0; hand < 4; ++hand) {
      const int64_t before = TableMoney();
      const HandSeen seen = PlayHand();
      ASSERT_TRUE(seen.ended) << "hand " << hand << " did not end";
      EXPECT_EQ(TableMoney(), before);
      EXPECT_EQ(Record(0)->bank.dollars, Bank(poker::kHumanSeat)) << "the bank is saved";
      const poker::PokerPlayer& me = *game.GetPlayer(poker::kHumanSeat);
      if (seen.discardDialogs) {
        EXPECT_EQ(seen.discardDialogs, 1);
        EXPECT_TRUE(seen.drewTwo);
        ++draws;
      }
      if (me.IsPlaying() == poker::kInHand && seen.discardDialogs) {
        ++showdowns;
        EXPECT_TRUE(me.GetHandCaption().shown) << "the person's hand is named at the showdown";
      }
      EXPECT_EQ(room->CanLeaveNow(), 1);
    }
    EXPECT_GT(draws, 0);
    EXPECT_GT(showdowns, 0);
  }

 private:
  poker::FamilyScriptMaker previous_ = nullptr;
};

TEST_F(DrawRoomTest, FiveCardDrawIsPlayedAtTheTable) { PlayHands(poker::kFiveDraw); }
TEST_F(DrawRoomTest, LowballIsPlayedAtTheTable) { PlayHands(poker::kFiveDrawLowball); }

}  // namespace
}  // namespace poker_room_test
