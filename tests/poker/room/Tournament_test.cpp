// A poker tournament at the table: the set-up dialog before the first hand,
// every seat on the bankroll, the hands counted by the Deal button, the reset
// acting once, and the tournament played to its end, the lead shared after the
// last hand playing on, and the winner named before the table is left for the
// floor.

#include <gtest/gtest.h>

#include <algorithm>

#include "casino/dialogs/CasinoGameDialog.h"
#include "casino/tournament/TournamentDialogs.h"
#include "tests/poker/room/PokerWorld.h"

namespace poker_room_test {
namespace {

class PokerTournament : public PokerWorld {
 protected:
  RoomPoker* StartTournament() {
    Persons({{"Alice", 5000}});
    Record(0)->charactersOn = 1;
    game_->GetGameBlock(kGamePoker, 0)->SetU16(block::kPokerVariation, poker::kFiveDraw);
    game_->SetTableStakes(kStakesTournament);
    game_->SetTournamentInProgress(1);
    game_->RequestRoom(kRoomPoker);
    Frames(3);
    RoomPoker* room = ThePokerRoom();
    if (!room || !room->GetTournDialog()) return nullptr;
    room->GetTournDialog()->GetButton(TournButton::kOk)->Activate();
    Frames(2);
    if (CasinoGameDialog* options = GetCasinoGameDialog()) {
      openedOn_ = options->GetSelectedTab();
      options->GetButton(GameDlgButton::kOk)->Activate();
    }
    RunUntil([] { return Dealing() && Dealing()->IsShown(); }, 600);
    return room;
  }
  /// The options dialog's tab when the tournament's set-up opened it.
  int32_t openedOn_ = -1;
  /// The person answers every dialog the test family opens.
  void AnswerDialogs() {
    if (CasinoGameDialog* options = GetCasinoGameDialog()) options->GetButton(GameDlgButton::kOk)->Activate();
    if (Table() && Table()->PlayDialog()->IsShown()) Table()->PlayDialog()->Press(poker::kCheckCallButton);
    if (Table() && Table()->DiscardDialog()->IsShown()) Table()->DiscardDialog()->OnOK();
  }
};

TEST_F(PokerTournament, TheHandsAreCountedFromOneAndTheResetActsOnce) {
  RoomPoker* room = StartTournament();
  ASSERT_NE(room, nullptr) << "the set-up dialog comes before the first hand";
  ASSERT_TRUE(room->IsTournamentRunning());
  EXPECT_EQ(openedOn_, CasinoGameDialog::kPlayersTab) << "the players are chosen before the first hand";
  Money bankroll;
  room->GetTournamentBankroll(&bankroll);
  for (int32_t s = 0; s < poker::kSeatCount; ++s) {
    ASSERT_TRUE(Table()->Game().IsPresent(s)) << s;
    EXPECT_EQ(Bank(s), bankroll.dollars) << "every seat starts on the bankroll: " << s;
  }
  EXPECT_EQ(Table()->TournamentHand(), 1);
  room->ResetTournament();
  EXPECT_EQ(Table()->TournamentHand(), 1) << "a second reset changes nothing";
  Dealing()->Deal();
  EXPECT_EQ(Table()->TournamentHand(), 2);
  EXPECT_EQ(Table()->Game().GetTournamentHand(), 2);
  // The standings as the players see them.
  int16_t place = 0;
  int32_t gap = -1;
  Table()->Game().GetStanding(poker::kHumanSeat, &place, &gap);
  EXPECT_GE(place, 1);
  EXPECT_LE(place, poker::kSeatCount);
  int32_t best = 0;
  for (int32_t s = 0; s < poker::kSeatCount; ++s)
    if (s != poker::kHumanSeat) best = std::max(best, Bank(s));
  EXPECT_EQ(gap, best - Bank(poker::kHumanSeat));
}

TEST_F(PokerTournament, PlayedToItsEndASharedLeadPlaysOnThenTheWinnerIsNamed) {
  RoomPoker* room = StartTournament();
  ASSERT_NE(room, nullptr);
  const int32_t rounds = room->GetTournamentRounds();
  EXPECT_EQ(rounds, 16);
  bool tieForced = false, playedOn = false;
  int32_t lastHand = 0;
  const int32_t limit = 200000;
  const int32_t frames = RunUntil(
      [&] {
        if (game_->GetCurrentRoom() == kRoomCasinoFloor) return true;
        if (!Table()) return false;
        AnswerDialogs();
        lastHand = std::max(lastHand, Table()->TournamentHand());
        // Once the last hand is paid, two seats share the lead: the tournament goes on.
        if (!tieForced && Table()->TournamentHand() == rounds + 1 && Table()->Script() &&
            Table()->Script()->GetState() == 6) {
          poker::PokerGame& g = Table()->Game();
          int32_t top = 0;
          for (int32_t s = 0; s < poker::kSeatCount; ++s) top = std::max(top, g.GetPlayer(s)->GetMoney());
          for (int32_t s : {0, 1}) g.GetPlayer(s)->AddMoney(top + 50 - g.GetPlayer(s)->GetMoney());
          tieForced = true;
        }
        if (tieForced && Table()->TournamentHand() > rounds + 1) playedOn = true;
        if (Dealing()->IsShown() && !Table()->HandRunning()) Dealing()->Deal();
        // The winner's dialog waits for a click: a few stay queued for it.
        while (playedOn && host_->Queue().Size() < 4)
          host_->PostMessage(host::WM_LBUTTONUP, 0, host::MakeLParam(300, 200));
        return false;
      },
      limit);
  ASSERT_LT(frames, limit);
  EXPECT_TRUE(tieForced);
  EXPECT_TRUE(playedOn) << "a shared lead after the last hand plays another";
  EXPECT_GT(lastHand, rounds + 1);
  EXPECT_FALSE(game_->IsTournamentInProgress());
}

}  // namespace
}  // namespace poker_room_test
