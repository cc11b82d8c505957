// A pai gow tournament played to its end: the open seats filled, every seat on
// the bankroll, 25 rounds counted, a tie at the top after the last round played
// off round by round, the winner named and the table left for the floor.

#include <gtest/gtest.h>

#include <algorithm>

#include "casino/dialogs/CasinoGameDialog.h"
#include "casino/tournament/TournamentDialogs.h"
#include "platform/host/WinMessages.h"
#include "tests/games/paigow/room/PaigowWorld.h"

namespace paigow_test {
namespace {

class PaigowTournament : public PaigowWorld {};

TEST_F(PaigowTournament, TwentyFiveRoundsThenATieBreakThenTheFloor) {
  Persons({{"Alice", 5000}});
  QuietTable();
  game_->GetPlayerRecord(0)->charactersOn = 1;
  game_->SetTableStakes(kStakesTournament);
  game_->SetTournamentInProgress(1);
  PaigowRoom* room = EnterPaigow();
  ASSERT_NE(room, nullptr);
  Frames(3);
  TournDialog* dialog = room->GetTournDialog();
  ASSERT_NE(dialog, nullptr) << "the set-up dialog comes before the first bet";
  dialog->GetButton(TournButton::kOk)->Activate();
  Frames(2);
  if (CasinoGameDialog* options = GetCasinoGameDialog()) options->GetButton(GameDlgButton::kOk)->Activate();
  Frames(2);
  ASSERT_TRUE(room->IsTournamentRunning());
  const int32_t rounds = room->GetTournamentRounds();
  EXPECT_EQ(rounds, 25);
  Money bankroll;
  room->GetTournamentBankroll(&bankroll);
  for (int32_t s = 0; s < kSeats; ++s) {
    ASSERT_TRUE(P()->GetPlayer(s)->IsPresent()) << "open seats are filled: " << s;
    EXPECT_EQ(P()->GetPlayer(s)->GetBankDollars(), bankroll.dollars) << s;
  }
  EXPECT_EQ(P()->RoundsPlayed(), 1);
  int32_t maxRound = 0;
  bool tieForced = false, tieBreakPlayed = false;
  const int32_t limit = 400000;
  const int32_t frames = RunUntil(
      [&] {
        if (game_->GetCurrentRoom() == kRoomCasinoFloor) return true;
        Paigow* p = P();
        if (!p) return false;
        maxRound = std::max(maxRound, p->RoundsPlayed());
        if (CasinoGameDialog* options = GetCasinoGameDialog()) options->GetButton(GameDlgButton::kOk)->Activate();
        // Before the last round's set-up is counted, two seats are made equal at
        // the top: the tournament cannot end on a tie.
        if (!tieForced && p->RoundsPlayed() == rounds && State() == kStateRoundEnd) {
          const int32_t top = p->HighestBank() + 100;
          for (int32_t s : {0, 1}) {
            PaigowPlayer* pl = p->GetPlayer(s);
            const Money add = MakeMoney(top - pl->GetBankDollars(), 0);
            pl->GetBank()->AddMoney(&add);
          }
          tieForced = true;
        }
        if (tieForced && p->RoundsPlayed() > rounds) tieBreakPlayed = true;
        if (maxRound >= rounds && host_->Queue().Empty())
          host_->PostMessage(host::WM_LBUTTONUP, 0, host::MakeLParam(300, 200));
        if (PersonsTurn(kStateBetting)) PersonBets(25);
        if (PersonsTurn(kStateSetHand) && !p->CurrentPlayer()->GetHand().IsSet()) PersonSetsHouseWay();
        return false;
      },
      limit);
  ASSERT_LT(frames, limit);
  EXPECT_TRUE(tieForced);
  EXPECT_TRUE(tieBreakPlayed) << "a tie at the top plays another round";
  EXPECT_GT(maxRound, rounds);
  EXPECT_FALSE(game_->IsTournamentInProgress());
}

}  // namespace
}  // namespace paigow_test
