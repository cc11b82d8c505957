// The settling of a roll: each seat's bets paid and taken, the net plaques, the
// losing chips swept, the winners pushed to their players, the Come bets moved
// to their numbers; then the next roll or shooter, and a tournament's turns.

#include "games/craps/Craps.h"

#include "casino/CasinoRoom.h"
#include "casino/characters/BoardCharacter.h"
#include "casino/room/RoomHelpers.h"
#include "framework/qorMotion.h"
#include "framework/qorProp.h"
#include "framework/qorText.h"
#include "framework/qorView.h"
#include "games/craps/CrapsDialogs.h"
#include "games/craps/CrapsInternal.h"
#include "games/craps/CrapsResources.h"
#include "games/craps/CrapsScripts.h"
#include "games/craps/CrapsTableLayout.h"

namespace {

using crapsroom::kTournamentTurns;

constexpr int32_t kChipMoveStep = 18;
constexpr int32_t kContinueDialogX = 2, kContinueDialogY = 350;

/// While chips are still on their way the script looks again at `state` in a
/// moment (true); false once every chip has arrived.
bool WaitForChips(const Craps& craps, CrapsRoomScript* script, int32_t state) {
  // The caller must return at once on true: its own state is then scheduled again two ticks later,
  // and its remaining work waits for that visit.
  if (!craps.AreChipsMoving()) return false;
  script->SetNextState(state);
  script->WakeAfter(2);
  return true;
}

}  // namespace

// --- payouts -------------------------------------------------------------------------

void Craps::DoCheckBets() {
  CrapsRoomScript* script = Script();
  const int32_t seat = AdvanceCurrentPlayer();
  CrapsPlayer* p = GetPlayer(seat);
  // The state names itself as its successor, so each visit settles one player until
  // AdvanceCurrentPlayer finds no further one.
  script->SetNextState(CRAPS_CHECK_BETS);
  if (!p) {
    bool anyone = false;
    for (int32_t s = 0; s < craps::kSeatCount; ++s) anyone = anyone || table_.Seat(s).IsPresent();
    // With nobody present no seat is settled during this roll, so the areas are resolved here with
    // -1 in place of a seat.
    if (!anyone) {
      for (int32_t a = craps::kAreaCount - 1; a >= 0; --a) table_.ResolveRoll(a, -1);
    }
    ShowWinningHighlights();
    TableTalk(craps::kTalkRollSettled, CRAPS_AFTER_PAYOUT, 30);
    return;
  }
  p->ClearLastNet();
  round_.Turn(seat).checked = true;
  table_.SettleSeat(seat);
  // Read only after SettleSeat, which works out the seat's result for this roll.
  const Money net = table_.Seat(seat).lastNet;
  p->RecordRoundNet(&net);
  // Only whole dollars count here: a net of 50 cents is neither a win nor a loss, and its plaque
  // reads "Net:".
  if (net.dollars > 0) p->CountWin();
  else if (net.dollars < 0) p->CountLoss();
  for (int32_t a = 0; a < craps::kAreaCount; ++a) RedrawArea(a);
  if (CasinoRoom* room = casinoroom::Room()) room->UpdateBankDisplay(p, false);
  // A player with no decided bets gets a short pause and no plaque. One whose wins and losses
  // cancel still gets a plaque showing zero.
  if (net.dollars == 0 && net.cents == 0 && table_.CountWinningAreasOf(seat) == 0 &&
      table_.CountLosingAreasOf(seat) == 0) {
    script->WakeAfter(15);
    return;
  }
  Money shown = net;
  // The label already tells the direction, so the sign is dropped: a net of -25 dollars appears as
  // "Just Lost:" with a positive 25.
  if (MoneyToCents(shown) < 0) shown = MoneySubtract(Money{}, shown);
  char amount[32] = "$";
  AppendMoneyText(amount, &shown, false, true);
  const char* label = net.dollars == 0 ? "Net:" : net.dollars > 0 ? "Just Won:" : "Just Lost:";
  if (seat == round_.GetShooterSeat() && shooterMarker_) shooterMarker_->Hide();
  // The script is not woken in this function; it is handed to the plaque flip, and the next player
  // is settled when it wakes.
  p->FlipNetPlaque(script, label, amount);
}

void Craps::DoAfterPayout() {
  CrapsRoomScript* script = Script();
  script->SetNextState(CRAPS_SWEEP_LOSING_BETS);
  bool human = false;
  for (int32_t s = 0; s < craps::kSeatCount; ++s) human = human || (players_[s] && players_[s]->IsHuman());
  // Without the option, or with no person at the table to press the button, the game moves on by
  // itself; a Speed() of 5 gives a pause of 30 ticks.
  if (!options_.continueButton || !human) {
    script->WakeAfter(Speed() * 6);
    return;
  }
  if (!GetContinueDialog()) {
    continueDialog_ = std::make_unique<CrapsContinueDialog>();
    continueDialog_->SetPic(craps::kReviewDialogPicture);
    continueDialog_->Build();
    continueDialog_->MoveTo(kContinueDialogX, kContinueDialogY);
  }
  // The script stays asleep while the dialog is open, with the sweep already set as its next
  // state.
  continueDialog_->Open();
}

// --- the chips leave the table --------------------------------------------------------

void Craps::ChipTo(qorView* chip, int32_t x, int32_t y) {
  auto* actor = dynamic_cast<qorActor*>(chip);
  // A chip that cannot or should not glide is put in place at once. It then has no motion, so
  // AreChipsMoving does not wait for it.
  if (!actor || !AnimationsOn() || Speed() == 0) {
    chip->SetPosition(x, y);
    return;
  }
  actor->moveSpeed = 1;
  actor->stepSize = kChipMoveStep;
  actor->SetMotion(new qorMoveTo(Script(), x, y));
}

void Craps::MoveChips(int32_t result, bool winners) {
  HideTags();  // the chips leave the spots their tags stand over
  for (int32_t a = 0; a < craps::kAreaCount; ++a) {
    const craps::AreaState& area = table_.Area(a);
    // For winners the result argument is ignored, because returned bets travel back to their
    // players together with the won ones.
    const bool decided = winners ? area.rollResult == craps::kResultWin || area.rollResult == craps::kResultReturn
                                 : area.rollResult == result;
    if (!decided) continue;
    for (int32_t row = 0; row < craps::kSeatCount; ++row) {
      const int32_t bettor = area.rows[row].bettor;
      // A negative bettor marks an empty row.
      if (bettor < 0) continue;
      if (markers_[a][row]) markers_[a][row]->Hide();
      int32_t x = craps::kSweepTargetX, y = craps::kSweepTargetY;
      if (winners) {
        CrapsPlayer* p = GetPlayer(bettor);
        auto* c = p ? dynamic_cast<BoardCharacter*>(p->GetCharacter()) : nullptr;
        qorView* plaque = c ? c->GetPlaque() : nullptr;
        // Without a plaque there is no target, so these chips stay where they are until the areas
        // are redrawn.
        if (!plaque) continue;
        x = plaque->GetX();
        y = plaque->GetY();
      }
      int32_t k = 0;
      // Each chip is shifted by one chip step from the one before, so the stack keeps its shape on
      // arrival.
      for (auto& chip : chips_[a][row]) ChipTo(chip.get(), x, y + craps::kChipStep * k++);
    }
  }
}

bool Craps::AreChipsMoving() const {
  for (const auto& area : chips_)
    for (const auto& row : area)
      for (const auto& chip : row) {
        auto* actor = dynamic_cast<qorActor*>(chip.get());
        // A chip counts as moving as long as it holds a motion object.
        if (actor && actor->GetMotion()) return true;
      }
  return false;
}

void Craps::DoSweepLosingBets() {
  CrapsRoomScript* script = Script();
  script->SetNextState(CRAPS_END_SWEEP_LOSING_BETS);
  if (callText_) callText_->Hide();
  MoveChips(craps::kResultLose, false);
  script->WakeAfter(0);
}

void Craps::DoEndSweepLosingBets() {
  CrapsRoomScript* script = Script();
  if (WaitForChips(*this, script, CRAPS_END_SWEEP_LOSING_BETS)) return;
  script->SetNextState(CRAPS_SWEEP_WINNING_BETS);
  // Without animations or chips to sweep the areas are cleared right here. Otherwise the sweep
  // script clears them and wakes this script when it ends.
  if (!AnimationsOn() || !table_.HasChipsToSweep()) {
    table_.ClearLosingAreas();
    RedrawAllAreas();
    script->WakeAfter(AnimationsOn() ? 0 : 15);
    return;
  }
  script->SetSubScript(new CrapsChipSweepScript());
}

void Craps::DoSweepWinningBets() {
  CrapsRoomScript* script = Script();
  // The sweep script leaves its prop showing on the last cel, so it is taken away here.
  if (sweep_) sweep_->Hide();
  script->SetNextState(CRAPS_END_SWEEP_WINNING_BETS);
  MoveChips(craps::kResultWin, true);
  script->WakeAfter(0);
}

void Craps::DoEndSweepWinningBets() {
  CrapsRoomScript* script = Script();
  if (WaitForChips(*this, script, CRAPS_END_SWEEP_WINNING_BETS)) return;
  script->SetNextState(CRAPS_SWEEP_COME_BETS);
  // The bets leave the table state only after their chips have arrived; clearing and redrawing
  // earlier would cut the movement short.
  table_.ClearDecidedAreas();
  RedrawAllAreas();
  script->WakeAfter(15);
}

void Craps::DoSweepComeBets() {
  CrapsRoomScript* script = Script();
  script->SetNextState(CRAPS_END_SWEEP_COME_BETS);
  const int32_t total = table_.GetRollTotal();
  for (int32_t from : {craps::kAreaCome, craps::kAreaDontCome}) {
    const int32_t to = from == craps::kAreaCome ? craps::ComePointArea(total) : craps::DontComePointArea(total);
    // A total without a Come number of its own gives a negative area, and the chips stay put.
    if (to < 0) continue;
    for (int32_t row = 0; row < craps::kSeatCount; ++row) {
      // A seat's row can differ between areas, so the landing spot is looked up with the row it
      // has in the destination.
      const craps::ChipAnchor at = craps::kAreaSpots[to].anchors[craps::BetTable::RowOfSeat(to, row)];
      int32_t k = 0;
      for (auto& chip : chips_[from][row]) ChipTo(chip.get(), at.x, at.y + craps::kChipStep * k++);
    }
  }
  script->WakeAfter(0);
}

void Craps::DoEndSweepComeBets() {
  CrapsRoomScript* script = Script();
  if (WaitForChips(*this, script, CRAPS_END_SWEEP_COME_BETS)) return;
  script->SetNextState(CRAPS_FLIP_PLAQUES);
  // Until now only the pictures have moved. This moves the bets themselves, and the redraw then
  // shows them in their new areas.
  table_.MoveComeBets(nullptr);
  RedrawAllAreas();
  script->WakeAfter(15);
}

// --- the next roll ----------------------------------------------------------------------

void Craps::DoFlipPlaques() {
  CrapsRoomScript* script = Script();
  script->SetNextState(CRAPS_BEFORE_NEXT_ROUND);
  bool first = true;
  for (int32_t s = 0; s < craps::kSeatCount; ++s) {
    round_.Turn(s).doneBetting = false;
    CrapsPlayer* p = players_[s].get();
    if (!p || !p->IsPresent() || !p->GetNetPlaque()) continue;
    // Only the first plaque gets the script, so the table is woken once although several turn back
    // together.
    p->UnflipNetPlaque(first ? script : nullptr);
    first = false;
  }
  // No plaque was turned, so nothing else would wake the script.
  if (first) script->WakeAfter(0);
}

void Craps::DoBeforeNextRound() {
  CrapsRoomScript* script = Script();
  script->SetNextState(CRAPS_BANTER);
  // A new point moved the puck in DoOddsReturned already. ShowPuck compares the total with the
  // standing point, so it has to run before ConcludeRoll.
  if (!newPoint_) ShowPuck(table_.GetRollTotal());
  HideAllHighlights();
  const int32_t decision = round_.ConcludeRoll();
  SetCurrentPlayer(table_.GetCurrentSeat());
  if (decision == craps::kDecisionSevenOut) {
    // The dice go round to the next shooter; the mark waits for him.
    if (shooterMarker_) shooterMarker_->Hide();
    CasinoRoom* room = casinoroom::Room();
    if (room && room->IsTournamentRunning()) {
      EndTournamentTurn();
      // EndTournamentTurn has already directed the script to the end of the tournament; going on
      // would overwrite that state.
      if (tournamentOver_) return;
    }
    ApplyOptions(false);
    // Replaces the banter state set at the top, since a seven-out needs a new shooter first.
    script->SetNextState(CRAPS_CHOOSE_ROLLER);
  }
  newPoint_ = false;
  script->WakeAfter(0);
}

void Craps::StartTournamentTurns() {
  // Turns that are already running are left alone, so a repeated call does not restart them.
  if (round_.GetTournamentTurns() >= 1) return;
  options_.freeOddsMultiple = 2;
  SyncSeats();
  round_.ResetOffers();
  // The same routine that closes a turn is used to start the counting from 0.
  EndTournamentTurn();
  if (CrapsRoomScript* script = Script()) script->GoTo(CRAPS_CHOOSE_ROLLER);
}

void Craps::EndTournamentTurn() {
  CasinoRoom* room = casinoroom::Room();
  const int32_t rounds = room ? room->GetTournamentRounds() : kTournamentTurns;
  // A missing room or a round count of zero or less falls back to kTournamentTurns.
  if (round_.EndTournamentTurn(rounds > 0 ? rounds : kTournamentTurns)) {
    CrapsRoomScript* script = Script();
    if (round_.CountActivePlayers() == 0) {
      CasinoRoom::ShowMessage("No winner.", "Tournament Over", 0);
      // A winner of -1 stands for nobody, used when no active player is left.
      if (room) room->SetTournamentWinner(-1);
    } else if (room) {
      room->SetTournamentWinner(round_.DecideTournamentWinner());
    }
    // DoBeforeNextRound checks this right after the call, to stop before it chooses another state.
    tournamentOver_ = true;
    if (script) TableTalk(craps::kTalkTournamentOver, CRAPS_AFTER_TOURNAMENT, 0);
    return;
  }
  if (room) room->ShowTournStatus(round_.GetTournamentTurns());
}

void Craps::DoAfterTournament() {
  // The winner's dialog, the prize into his own bank and the way back to the
  // casino floor are the room's end of every tournament.
  if (CasinoRoom* room = casinoroom::Room()) room->FinishTournament(room->GetTournamentWinner());
}
