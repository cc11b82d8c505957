// The stud games at the real poker room, played as a person plays them: the
// deal prompt's button, the play dialog's Check or Call at every turn, the cards
// where the person sees them (the person's own face up, the others' down cards
// face down and their up cards face up), and the banks kept and saved hand after
// hand.

#include <gtest/gtest.h>

#include <array>

#include "poker/table/view/CardView.h"
#include "tests/poker/room/PokerWorld.h"

namespace poker_room_test {
namespace {

class StudRoomTest : public PokerWorld {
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
      CheckCardsOnTheTable();
      ++turns;
      PokerPlayDialog* d = Table()->PlayDialog();
      ClickOn(d, d->GetButton(poker::kCheckCallButton));
    }
    return -1;
  }
  // The person's cards face up; another player's two down cards (and a seventh)
  // face down, the cards between face up.
  void CheckCardsOnTheTable() {
    poker::PokerGame& game = Table()->Game();
    for (const poker::Card* c : game.GetPlayer(poker::kHumanSeat)->GetCards()) {
      EXPECT_EQ(Table()->Cards().Find(*c)->GetCel(), c->GetValue());
    }
    for (int32_t s = 0; s < poker::kSeatCount; ++s) {
      const poker::PokerPlayer* p = game.GetPlayer(s);
      if (s == poker::kHumanSeat || p->IsPlaying() != poker::kInHand) continue;
      const auto& cards = p->GetCards();  // the latest dealt first
      const int32_t n = static_cast<int32_t>(cards.size());
      for (int32_t i = 0; i < n; ++i) {
        const int32_t dealt = n - 1 - i;  // 0 = the first card dealt
        const bool down = dealt < 2 || dealt == 6;
        const int32_t cel = Table()->Cards().Find(*cards[i])->GetCel();
        EXPECT_EQ(cel, down ? poker::kCardBackCel : cards[i]->GetValue()) << "seat " << s << " card " << dealt;
      }
    }
    EXPECT_GT(game.GetPotManager().GetPot(), 0);
  }

  void PlayFourHands(int32_t variant) {
    RoomPoker* room = SeatAlice(1000, variant);
    ASSERT_NE(room, nullptr);
    poker::PokerGame& game = Table()->Game();
    ASSERT_EQ(game.GetGameType(), variant);
    int32_t turns = 0;
    std::array<int32_t, poker::kSeatCount> start{};
    std::array<BoardCharacter*, poker::kSeatCount> sitter{};
    for (int32_t s = 0; s < poker::kSeatCount; ++s) start[s] = Bank(s), sitter[s] = Table()->Seat(s)->Figure();
    for (int32_t hand = 0; hand < 4; ++hand) {
      const int64_t before = TableMoney();
      std::array<int32_t, poker::kSeatCount> banks{};
      for (int32_t s = 0; s < poker::kSeatCount; ++s) banks[s] = Bank(s);
      const int32_t t = PlayHandCalling();
      ASSERT_GE(t, 0) << "hand " << hand << " did not end";
      turns += t;
      EXPECT_EQ(TableMoney(), before);
      // Every seat's statistics hold the hand's net and the session's.
      for (int32_t s = 0; s < poker::kSeatCount; ++s) {
        PokerSeat* seat = Table()->Seat(s);
        if (!seat->IsPresent() || seat->Figure() != sitter[s]) continue;
        Money last{}, session{};
        seat->GetLastNet(&last);
        seat->GetSessionNet(&session);
        EXPECT_EQ(last.dollars, Bank(s) - banks[s]) << "seat " << s << " hand " << hand;
        EXPECT_EQ(session.dollars, Bank(s) - start[s]) << "seat " << s << " hand " << hand;
      }
      EXPECT_EQ(Record(0)->bank.dollars, Bank(poker::kHumanSeat)) << "the bank is saved";
      const poker::PokerPlayer& me = *game.GetPlayer(poker::kHumanSeat);
      if (me.GetCardCount() == 7 && me.IsPlaying() == poker::kInHand) {
        EXPECT_TRUE(me.GetHandCaption().shown) << "the person's hand is named at the showdown";
      }
      EXPECT_EQ(room->CanLeaveNow(), 1);
    }
    EXPECT_GT(turns, 0);
  }
};

TEST_F(StudRoomTest, SevenCardStudIsPlayedAtTheTable) { PlayFourHands(poker::kSevenStud); }
TEST_F(StudRoomTest, SevenCardStudHiLoIsPlayedAtTheTable) { PlayFourHands(poker::kSevenStudHiLo); }

}  // namespace
}  // namespace poker_room_test
