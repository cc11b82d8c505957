/*
 * Connects the casino room to the roulette table: it owns the Roulette controller and turns the
 * room's events, commands and questions into calls on it. Init makes the controller and then the
 * script that runs the table's states; without a controller the methods do nothing or give a fixed
 * answer. Turns are not played here: methods that restart or resume one set the rules and send the
 * script to kStateAdvanceTurn. Changing bets through Table() draws nothing, so the methods that do
 * it finish with RedrawAllChips.
 */
#include "games/roulette/RouletteRoom.h"

#include <cstring>

#include "casino/Game.h"
#include "casino/dialogs/CasinoGameDialog.h"
#include "casino/room/RoomHelpers.h"
#include "framework/qorEvent.h"
#include "games/roulette/Roulette.h"
#include "games/roulette/RouletteResources.h"

using namespace roulette;

namespace {

// Set by the constructor and cleared by the destructor, so one room must be gone before the next
// is built.
RouletteRoom* gRoom = nullptr;
constexpr uint8_t kSpace = ' ';
constexpr int32_t kPlayersTab = CasinoGameDialog::kPlayersTab;
constexpr int32_t kPlaceLastBetsCommand = 531;

}  // namespace

RouletteRoom* TheRouletteRoom() { return gRoom; }

qorRoom* BuildRouletteRoom() { return new RouletteRoom(); }

RouletteRoom::RouletteRoom() {
  gRoom = this;
  if (qorGame* game = GetGame()) game->SetTitle("Roulette");
  SetPic(kRoomPicture);
}

RouletteRoom::~RouletteRoom() {
  if (qorGame* game = GetGame()) game->SetTitle("");
  // The script goes before the controller, so no state of it can run on a table that is already
  // destroyed.
  SetScript(nullptr);
  roulette_.reset();
  gRoom = nullptr;
}

void RouletteRoom::Init() {
  CasinoRoom::Init();
  // A repeated Init keeps the controller with its bets but starts a fresh script.
  if (!roulette_) roulette_ = std::make_unique<Roulette>();
  SetScript(new RouletteRoomScript());
}

int32_t RouletteRoom::HandleEvent(qorEvent* event) {
  // The base room looks first, and what it claims never reaches the table.
  const int32_t claimed = CasinoRoom::HandleEvent(event);
  if (claimed || !roulette_) return claimed;
  if (event->type == MOUSE_MOVE) {
    roulette_->TrackPointer(event->x, event->y);
    // Pointer moves stay unclaimed, so tracking the tags does not take them from anyone else.
    return 0;
  }
  if (event->type == KEY_CHAR && event->key == kSpace) {
    // Space is claimed even when no bet can be placed, because the result of DoGameAction is not
    // looked at.
    event->claimed = 1;
    DoGameAction(kPlaceLastBetsCommand);
    return 1;
  }
  return 0;
}

// True means the command belongs to this game, not that bets were placed; outside betting it is
// still true.
bool RouletteRoom::DoGameAction(int32_t command) {
  if (!roulette_ || command != kPlaceLastBetsCommand) return false;
  if (roulette_->Table().CanBetNow(false)) roulette_->PlaceLastBets();
  return true;
}

void RouletteRoom::ApplyGameOptions() {
  if (!roulette_) return;
  roulette_->ApplyOptions();
  roulette_->RedrawAllChips();
}

int32_t RouletteRoom::CanLeaveNow() {
  return roulette_ && !casinoroom::Online() && roulette_->IsPhase(kPhaseBetting);
}

Gambler* RouletteRoom::GetCurrentGambler() { return roulette_ ? roulette_->CurrentPlayer() : nullptr; }

Gambler* RouletteRoom::GetGamblerAt(int32_t seat) { return roulette_ ? roulette_->GetPlayer(seat) : nullptr; }

void RouletteRoom::ResumeTurn() {
  if (!roulette_) return;
  roulette_->Table().ResumeTurn();
  if (auto* script = dynamic_cast<RouletteRoomScript*>(GetScript())) script->GoTo(kStateAdvanceTurn);
}

// Returns 0 only for a seated person of exactly this name who still has bets on the table; every
// other case may change.
int32_t RouletteRoom::CanChangePlayer(const char* name) {
  if (!roulette_ || !name) return 1;
  for (int32_t s = 0; s < roulette::kSeatCount; ++s) {
    RoulettePlayer* p = roulette_->GetPlayer(s);
    if (p && p->IsHuman() && std::strcmp(p->GetName(), name) == 0)
      return roulette_->Table().Bets().HasBetsOnTable(s) ? 0 : 1;
  }
  return 1;
}

void RouletteRoom::ClearAllBets() {
  if (!roulette_) return;
  for (int32_t s = 0; s < roulette::kSeatCount; ++s) roulette_->Table().RemoveBetsOf(s);
  roulette_->RedrawAllChips();
}

// Adds to the caller's amount instead of replacing it, so out must be initialised: $20 passed in
// with $15 on the table gives $35. On an invalid seat it stays as it was.
void RouletteRoom::GetAmountOnTable(int32_t seat, Money* out) {
  if (!roulette_ || !out || !IsValidSeat(seat)) return;
  *out = MoneyAdd(*out, roulette_->Table().Bets().AmountOnTable(seat));
}

// The bet is ignored and all tags go, since the tags here belong to spots and not to CasinoBet
// objects.
void RouletteRoom::HideBetTagsExcept(CasinoBet*) {
  if (roulette_) roulette_->HideTagsExcept(-1);
}

int32_t RouletteRoom::AreBetTagsShown() { return roulette_ ? roulette_->Options().showBetAmounts : 1; }

void RouletteRoom::RestartRound() {
  if (!roulette_) return;
  roulette_->SetCurrentSeat(-1);
  if (auto* script = dynamic_cast<RouletteRoomScript*>(GetScript())) script->GoTo(kStateAdvanceTurn);
}

int32_t RouletteRoom::IsOutOfMoney(Gambler* gambler) {
  if (!roulette_) return 0;
  // With no gambler the question is about the current seat; if that is -1 the answer is 0.
  const int32_t seat = gambler ? gambler->GetSeat() : roulette_->GetCurrentSeat();
  if (!IsValidSeat(seat)) return 0;
  // Every seat is pulled, not just the one asked about, before the rules answer.
  for (int32_t s = 0; s < roulette::kSeatCount; ++s) roulette_->PullSeat(s);
  return roulette_->Table().IsOutOfMoney(seat) ? 1 : 0;
}

void RouletteRoom::SettleBeforeLeaving() {
  if (!roulette_) return;
  // Read once before the loop, so taking down one seat's bets cannot change how the next seat is
  // treated.
  const bool between = CanLeaveNow() != 0;
  for (int32_t s = 0; s < roulette::kSeatCount; ++s) roulette_->Table().TakeDownBetsOf(s, between);
  roulette_->RedrawAllChips();
}

void RouletteRoom::HighlightPlayerBets(SeatedCharacter* character) {
  if (!roulette_) return;
  // No character means null, which makes ShowBetsOf show everybody's chips again.
  roulette_->ShowBetsOf(character ? GetGamblerOf(character) : nullptr);
}

void RouletteRoom::RefreshAllChips() {
  if (!roulette_) return;
  for (int32_t s = 0; s < roulette::kSeatCount; ++s)
    if (RoulettePlayer* p = roulette_->GetPlayer(s)) UpdateBankDisplay(p, false);
  roulette_->RedrawAllChips();
}

void RouletteRoom::StartTournament() {
  if (!roulette_) return;
  roulette_->StartTournament();
  OpenGameDialog(0, kPlayersTab, true);
  // The first round starts now; a players' dialog that closes later finds it
  // under way and changes nothing of the count.
  ResetTournament();
}

void RouletteRoom::ResetTournament() {
  // The base resets its own count before the table starts the first round.
  CasinoRoom::ResetTournament();
  if (roulette_) roulette_->StartFirstTournamentRound();
}
