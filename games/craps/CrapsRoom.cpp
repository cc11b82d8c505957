/*
 * Forwards the casino's calls to a Craps controller that the room owns, usually with a neutral
 * answer while no controller exists. The constructor only registers the room; Init creates the
 * controller and then the script, so calls between the two find no table. Control returns to the
 * game by sending the room script to a state through GoTo. Restarting, leaving and starting a
 * tournament are sequenced here, because they combine round state, seats, banks and script in a
 * fixed order.
 */
#include "games/craps/CrapsRoom.h"

#include <cstring>

#include "casino/Game.h"
#include "casino/GamblersBank.h"
#include "casino/characters/BoardCharacter.h"
#include "casino/dialogs/CasinoGameDialog.h"
#include "framework/qorEvent.h"
#include "games/craps/Craps.h"
#include "games/craps/CrapsOnline.h"
#include "games/craps/CrapsResources.h"
#include "games/craps/CrapsScripts.h"
#include "games/craps/rules/StrategyAdvice.h"

namespace {

// Set by the constructor and cleared at the end of the destructor; the room does not belong to
// this pointer.
CrapsRoom* gRoom = nullptr;
constexpr int32_t kPlayersTab = CasinoGameDialog::kPlayersTab;

// Does nothing without a controller or a script, so callers need not check either.
void GoTo(Craps* c, int32_t state) {
  if (CrapsRoomScript* script = c ? c->Script() : nullptr) script->GoTo(state);
}

}  // namespace

CrapsRoom* TheCrapsRoom() { return gRoom; }

qorRoom* BuildCrapsRoom() { return new CrapsRoom(); }

CrapsRoom::CrapsRoom() {
  gRoom = this;
  if (qorGame* game = GetGame()) game->SetTitle("Craps");
  SetPic(craps::kRoomPicture);
}

CrapsRoom::~CrapsRoom() {
  if (qorGame* game = GetGame()) game->SetTitle("");
  // The script goes first, so that no state can run against a controller being destroyed. The
  // global pointer is cleared last, so TheCrapsRoom still answers during that destruction.
  SetScript(nullptr);
  craps_.reset();
  gRoom = nullptr;
}

void CrapsRoom::Init() {
  CasinoRoom::Init();
  // The controller must exist before the script, whose states do nothing without one. A second
  // Init keeps the controller but installs a fresh script.
  if (!craps_) craps_ = std::make_unique<Craps>();
  SetScript(new CrapsRoomScript());
}

int32_t CrapsRoom::HandleEvent(qorEvent* event) {
  const int32_t claimed = CasinoRoom::HandleEvent(event);
  if (claimed || !craps_) return claimed;
  // The pointer is tracked even while the hand is up, but never for events the base room has
  // claimed.
  if (event->type == MOUSE_MOVE) craps_->TrackPointer(event->x, event->y);
  // The hand takes presses and the "r" key wherever they land.
  if (CrapsHand* hand = craps_->GetHand(); hand && hand->IsVisible()) return hand->HandleEvent(event);
  return 0;
}

void CrapsRoom::Step() {
  CasinoRoom::Step();
  if (CrapsNetLink* link = CrapsNet(); link && craps_) link->UpdateDoneIndicators();
}

// Without a controller there is nothing to hold the player back, so leaving is allowed.
int32_t CrapsRoom::CanLeaveNow() { return craps_ ? craps_->CanLeaveNow() : 1; }

void CrapsRoom::ApplyGameOptions() {
  if (craps_) craps_->ApplyOptions(false);
}

Gambler* CrapsRoom::GetCurrentGambler() { return craps_ ? craps_->GetCurrentPlayer() : nullptr; }

Gambler* CrapsRoom::GetGamblerAt(int32_t seat) { return craps_ ? craps_->GetPlayer(seat) : nullptr; }

void CrapsRoom::ResumeTurn() { GoTo(craps_.get(), CRAPS_PLACE_BETS); }

int32_t CrapsRoom::CanChangePlayer(const char* name) {
  Gambler* g = GetGamblerByName(name);
  // A name that belongs to no gambler may change freely; a seated gambler may not while his seat
  // has bets on the table.
  return !g || !craps_->Table().SeatHasBets(g->GetSeat());
}

void CrapsRoom::ClearAllBets() {
  if (!craps_) return;
  for (int32_t s = 0; s < craps::kSeatCount; ++s) craps_->RemoveBetsOf(s);
}

int32_t CrapsRoom::GetMaxOddsBet() { return craps_ ? craps_->GetMaxOddsBet() : 0; }

void CrapsRoom::HideBetTagsExcept(CasinoBet*) {
  if (craps_) craps_->HideTags();
}

void CrapsRoom::GetAmountOnTable(int32_t seat, Money* out) {
  // For a bad seat or a missing controller the output is left untouched, so the caller has to
  // initialise it.
  if (craps_ && seat >= 0 && seat < craps::kSeatCount) *out = craps_->GetSeatTotal(seat);
}

int32_t CrapsRoom::AreBetTagsShown() { return craps_ ? craps_->Options().showBetAmounts : 1; }

void CrapsRoom::SeatVacated(Gambler* gambler) {
  if (craps_) craps_->SeatVacated(gambler);
}

void CrapsRoom::RestartRound() {
  if (!craps_) return;
  craps::RoundState& round = craps_->Round();
  for (int32_t s = 0; s < craps::kSeatCount; ++s) round.Turn(s).doneBetting = false;
  craps_->ResetRound();
  craps_->SyncSeats();
  // An accepted shooter keeps the dice and the table resumes at the banter with the first human
  // seat current. Otherwise nobody is current and the roller is chosen again.
  if (round.IsShooterAccepted()) {
    craps_->SetCurrentPlayer(round.FirstHumanSeat());
    GoTo(craps_.get(), CRAPS_BANTER);
  } else {
    craps_->SetCurrentPlayer(-1);
    GoTo(craps_.get(), CRAPS_CHOOSE_ROLLER);
  }
}

// Answers 1 only when the gambler can neither cover the minimum nor win anything back from chips
// still on the table. In a tournament the answer is 0.
int32_t CrapsRoom::IsOutOfMoney(Gambler* gambler) {
  if (!craps_ || IsTournamentRunning()) return 0;
  Gambler* p = gambler ? gambler : craps_->GetCurrentPlayer();
  if (!p || p->CanCoverMinimum() || craps_->Table().SeatHasBets(p->GetSeat())) return 0;
  if (p->IsHuman() && p->IsSkipping()) return 0;
  for (int32_t s = 0; s < craps::kSeatCount; ++s) {
    CrapsPlayer* other = craps_->GetPlayer(s);
    if (!other || other == p || other->IsHuman() != p->IsHuman()) continue;
    // Another seat with the same name, also human or also computer-run, counts as the same player,
    // so money riding there keeps him in the game.
    if (std::strcmp(other->GetName(), p->GetName()) == 0 && MoneyToCents(craps_->GetSeatTotal(s)) != 0) return 0;
  }
  return 1;
}

void CrapsRoom::SettleBeforeLeaving() {
  if (!craps_) return;
  // Asked once before the loop, so that taking bets off the table cannot change the answer halfway
  // and treat the seats differently.
  const bool between = CanLeaveNow() != 0;
  for (int32_t s = 0; s < craps::kSeatCount; ++s) {
    CrapsPlayer* p = craps_->GetPlayer(s);
    // Between rolls the bets go back into the player's wallet. In the middle of a roll, or for a
    // seat without a player or bank, they are simply removed.
    if (between && p && p->GetBank()) {
      craps_->ReturnBetsOf(s, p->Wallet());
    } else {
      craps_->RemoveBetsOf(s);
    }
  }
}

void CrapsRoom::HighlightPlayerBets(SeatedCharacter* character) {
  if (craps_) craps_->HighlightPlayerBets(character ? GetGamblerOf(character) : nullptr);
}

void CrapsRoom::ShowHint(int32_t) {
  if (!craps_) return;
  CrapsPlayer* p = craps_->GetCurrentPlayer();
  if (!p) return;
  const craps::BetTable& t = craps_->Table();
  const int32_t seat = p->GetSeat();
  craps_->HideAllHighlights();
  // Before a point is set only the two line bets are suggested.
  if (t.GetPoint() == 0) {
    craps_->FlashAreasOfKind(craps::kPassLine);
    craps_->FlashAreasOfKind(craps::kDontPass);
    return;
  }
  craps_->FlashAreasOfKind(craps::kCome);
  craps_->FlashAreasOfKind(craps::kDontCome);
  // A negative result means no such bet lacks odds, so nothing flashes for it; the same holds for
  // the Don't Come search below.
  const int32_t come = craps::FirstPointMissingOdds(t, seat, false, true);
  if (come >= 0) craps_->FlashAreasOfKind(come);
  const int32_t dontCome = craps::FirstPointMissingOdds(t, seat, true, true);
  if (dontCome >= 0) craps_->FlashAreasOfKind(dontCome);
  // A player without a line bet is shown the line again; one who has it is shown the odds behind
  // it.
  if (!t.PlayerHasBetOfKind(seat, craps::kPassLine) && !t.PlayerHasBetOfKind(seat, craps::kDontPass)) {
    craps_->FlashAreasOfKind(craps::kPassLine);
    craps_->FlashAreasOfKind(craps::kDontPass);
  } else {
    craps_->FlashHintOfKind(craps::kPassLineOdds);
  }
}

void CrapsRoom::RefreshAllChips() {
  if (!craps_) return;
  for (int32_t s = 0; s < craps::kSeatCount; ++s) {
    if (CrapsPlayer* p = craps_->GetPlayer(s)) UpdateBankDisplay(p, false);
  }
  craps_->RedrawAllAreas();
}

int32_t CrapsRoom::IsBetHidden(int32_t seat) {
  if (!craps_ || !IsTournamentRunning()) return 0;
  int32_t humans = 0;
  for (int32_t s = 0; s < craps::kSeatCount; ++s) {
    CrapsPlayer* p = craps_->GetPlayer(s);
    humans += p && p->IsHuman() ? 1 : 0;
  }
  Gambler* g = GetGamblerAt(seat);
  if (humans == 1 && g && g->IsHuman()) return 0;
  // Only computer players' bets are hidden, only in a tournament, and only until every player has
  // finished betting, so nobody can bet by watching them.
  return g && !g->IsHuman() && !craps_->Round().AllPlayersDoneBetting();
}

void CrapsRoom::StartTournament() {
  if (!craps_) return;
  BoardCharacter* figures[craps::kSeatCount] = {};
  for (int32_t s = 0; s < craps::kSeatCount; ++s) {
    CrapsPlayer* p = craps_->GetPlayer(s);
    // An empty seat stays null in the array, so the position still equals the seat number.
    figures[s] = p ? dynamic_cast<BoardCharacter*>(p->GetCharacter()) : nullptr;
  }
  PrepareTournamentSeats(figures, craps::kSeatCount);
  SplitBanks();
  for (int32_t s = 0; s < craps::kSeatCount; ++s) {
    CrapsPlayer* p = craps_->GetPlayer(s);
    if (!p) continue;
    // The banks are loaded again after SplitBanks, before each player's bet is set to the table
    // minimum.
    if (GamblersBank* bank = p->GetBank()) bank->Load();
    p->SetBetAmount(GetMinimumBet(), 0);
  }
  // Must be 0 here, because StartTournamentTurns returns at once when the count is 1 or more.
  craps_->Round().SetTournamentTurns(0);
  craps_->SyncSeats();
  // The players are confirmed in the options dialog; without one the turns begin.
  if (!OpenGameDialog(kPlayersTab, 1)) ResetTournament();
}

void CrapsRoom::ResetTournament() {
  CasinoRoom::ResetTournament();
  if (craps_) craps_->StartTournamentTurns();
}

bool CrapsRoom::DoGameAction(int32_t command) {
  if (!craps_ || command != Craps::kRollCommand) return false;
  // Roll ignores the command when the hand is hidden or has already thrown; the command still
  // counts as handled.
  if (CrapsHand* hand = craps_->GetHand()) hand->Roll();
  return true;
}
