/*
 * Ties the pai gow table to the casino: it makes and frees the Paigow controller and its script,
 * turns clicks and the space bar into table actions, and answers the casino's questions about
 * seats, bets and money from the controller's state. The controller exists only after Init, so
 * methods test for it and fall back to a default or do nothing. A placed bet is handled in
 * OnBetPlaced, which sends the stake to the server when a network client is set and otherwise
 * advances the script.
 */
#include "games/paigow/PaigowRoom.h"

#include <cstring>

#include "casino/GamblersBank.h"
#include "casino/Game.h"
#include "casino/characters/BoardCharacter.h"
#include "casino/dialogs/CasinoGameDialog.h"
#include "casino/room/RoomHelpers.h"
#include "framework/qorEvent.h"
#include "platform/runtime/Application.h"
#include "platform/sound/Sounder.h"
#include "games/paigow/Paigow.h"
#include "games/paigow/PaigowInternal.h"
#include "games/paigow/PaigowOnline.h"
#include "games/paigow/PaigowResources.h"

using namespace paigow;

namespace {

// Set by the constructor and cleared last in the destructor, so the room can still be found while
// the controller is freed.
PaigowRoom* gRoom = nullptr;
constexpr uint8_t kSpace = ' ';
constexpr int32_t kPlayersTab = CasinoGameDialog::kPlayersTab;

}  // namespace

PaigowRoom* ThePaigowRoom() { return gRoom; }

qorRoom* BuildPaigowRoom() { return new PaigowRoom(); }

PaigowRoom::PaigowRoom() {
  gRoom = this;
  if (qorGame* game = GetGame()) game->SetTitle("Pai Gow Poker");
  SetPic(kRoomPicture);
}

PaigowRoom::~PaigowRoom() {
  if (qorGame* game = GetGame()) game->SetTitle("");
  // The script works on the controller, so it is removed first.
  SetScript(nullptr);
  paigow_.reset();
  gRoom = nullptr;
}

void PaigowRoom::Init() {
  CasinoRoom::Init();
  Game* game = casinoroom::TheGame();
  VApplication* app = GetApplication();
  if (game && game->BackgroundAudioEnabled() && app && app->GetSounder()) app->GetSounder()->PlaySong(kSongPaigow);
  if (!paigow_) paigow_ = std::make_unique<Paigow>();
  SetScript(new PaigowRoomScript());
}

int32_t PaigowRoom::HandleEvent(qorEvent* event) {
  const int32_t claimed = CasinoRoom::HandleEvent(event);
  if (claimed || !paigow_) return claimed;
  if (event->type == MOUSE_DOWN && paigow_->IsPhase(kPhaseDealing)) {
    // From the next place on the cards are laid at once; a hand move already under way runs to its
    // end. The click itself stays unclaimed.
    paigow_->fastDeal = true;
    return 0;
  }
  if (event->type == KEY_CHAR && event->key == kSpace) {
    // Space is claimed even when the seat may not bet. CanSeatBetNow below also makes sure there
    // is a current player to read the bet from.
    event->claimed = 1;
    const int32_t seat = paigow_->CurrentSeat();
    if (seat >= 0 && seat < kSeats && CanSeatBetNow(seat)) {
      const Money chosen = paigow_->CurrentPlayer()->GetBet();
      paigow_->BetAreaOf(seat)->PlaceBet(true, &chosen, 0, true);
    }
    return 1;
  }
  return 0;
}

int32_t PaigowRoom::CanLeaveNow() { return paigow_ && !casinoroom::Online() && paigow_->IsBetweenRounds(); }

void PaigowRoom::ResetTable() {
  if (paigow_) paigow_->ResetRound();
}

void PaigowRoom::ApplyGameOptions() {
  if (paigow_) paigow_->ApplyOptions();
}

Gambler* PaigowRoom::GetCurrentGambler() { return paigow_ ? paigow_->CurrentPlayer() : nullptr; }

Gambler* PaigowRoom::GetGamblerAt(int32_t seat) { return paigow_ ? paigow_->GetPlayer(seat) : nullptr; }

void PaigowRoom::ResumeTurn() {
  if (!paigow_) return;
  // Goes one seat back before advancing: a turn at seat 2 leaves the counter at 1.
  paigow_->SetCurrentSeat(paigow_->CurrentSeat() - 1);
  paigowtable::GoTo(kStateAdvance);
}

// Refuses while the named person's seat has a stake, counted in cents so that less than a dollar
// blocks it too. A name that no human seat has gives 1.
int32_t PaigowRoom::CanChangePlayer(const char* name) {
  if (!paigow_ || !name) return 1;
  for (int32_t s = 0; s < kSeats; ++s) {
    PaigowPlayer* p = paigow_->GetPlayer(s);
    if (p && p->IsHuman() && std::strcmp(p->GetName(), name) == 0)
      return MoneyToCents(paigow_->BetAreaOf(s)->Stake()) == 0;
  }
  return 1;
}

void PaigowRoom::ClearAllBets() {
  if (!paigow_) return;
  for (int32_t s = 0; s < kSeats; ++s) paigow_->ClearSeatBets(s);
}

// Doubles the room's minimum when another seat plays from the same bank: a minimum of 5 becomes
// 10. A third seat on that bank does not raise it further, as the first match returns.
int32_t PaigowRoom::GetMinimumBet() {
  const int32_t minimum = CasinoRoom::GetMinimumBet();
  PaigowPlayer* p = paigow_ ? paigow_->CurrentPlayer() : nullptr;
  if (!p || !p->GetBank() || p->IsHouse()) return minimum;
  for (int32_t s = 0; s < kSeats; ++s) {
    PaigowPlayer* other = paigow_->GetPlayer(s);
    if (s != paigow_->CurrentSeat() && other && other->GetBank() == p->GetBank()) return 2 * minimum;
  }
  return minimum;
}

int32_t PaigowRoom::CanSeatBetNow(int32_t seat) {
  if (!paigow_) return 0;
  PaigowPlayer* p = paigow_->CurrentPlayer();
  if (PaigowNetLink* link = NetLink())
    return link->NetPhase() == kNetPhaseBetting && seat == paigow_->CurrentSeat() && seat == link->MySeat() && p;
  if (casinoroom::Online()) return 0;
  PaigowRoomScript* script = paigow_->Script();
  return script && script->GetState() == kStateBetting && seat == paigow_->CurrentSeat() && p && p->IsHuman() &&
         !p->IsHouse();
}

void PaigowRoom::OnBetPlaced() {
  if (PaigowNetLink* link = NetLink()) {
    PaigowPlayer* p = paigow_ ? paigow_->CurrentPlayer() : nullptr;
    // Only the whole dollars are sent, and the script is not advanced: online the server's
    // messages move the table.
    if (p) link->SendBet(paigow_->BetAreaOf(p->GetSeat())->Stake().dollars);
    return;
  }
  PaigowRoomScript* script = paigow_ ? paigow_->Script() : nullptr;
  if (script && script->GetState() == kStateBetting) script->GoTo(kStateAdvance);
}

// Leaves *out as it was when there is no such seat or bet area, so the caller has to set it
// beforehand.
void PaigowRoom::GetAmountOnTable(int32_t seat, Money* out) {
  if (!paigow_ || !out || seat < 0 || seat >= kSeats || !paigow_->BetAreaOf(seat)) return;
  *out = paigow_->BetAreaOf(seat)->Stake();
}

int32_t PaigowRoom::AreBetTagsShown() { return paigow_ ? paigow_->GetOptions().showBetAmounts : 1; }
int32_t PaigowRoom::UsesPerspectiveCards() { return paigow_ ? paigow_->GetOptions().perspectiveCards : 1; }

void PaigowRoom::RestartRound() {
  if (!paigow_) return;
  // One before seat 0, the same step back that ResumeTurn makes for a single seat.
  paigow_->SetCurrentSeat(-1);
  paigowtable::GoTo(kStateAdvance);
}

int32_t PaigowRoom::IsOutOfMoney(Gambler* gambler) {
  if (!paigow_ || IsTournamentRunning() || !paigow_->IsPhase(kPhaseBetting)) return 0;
  Gambler* p = gambler ? gambler : paigow_->CurrentPlayer();
  if (!p || p->GetSeat() >= kSeats || p->CanCoverMinimum() || (p->IsHuman() && p->IsSkipping())) return 0;
  // A player who cannot cover the minimum is not out while the same name has a stake elsewhere:
  // with 10 lying at seat 0, the same person asked about at seat 2 gets 0.
  for (int32_t s = 0; s < kSeats; ++s) {
    PaigowPlayer* other = paigow_->GetPlayer(s);
    if (!other || other == p || other->IsHuman() != p->IsHuman()) continue;
    if (std::strcmp(other->GetName(), p->GetName()) == 0 && MoneyToCents(paigow_->BetAreaOf(s)->Stake()) != 0)
      return 0;
  }
  return 1;
}

void PaigowRoom::SettleBeforeLeaving() {
  if (!paigow_) return;
  // Stakes go back to the wallets only when leaving is allowed; online or in mid-round the areas
  // are cleared and no money moves.
  const bool between = CanLeaveNow() != 0;
  for (int32_t s = 0; s < kSeats; ++s) {
    PaigowPlayer* p = paigow_->GetPlayer(s);
    PaigowBetArea* area = paigow_->BetAreaOf(s);
    if (!p || !area) continue;
    const Money stake = area->Stake();
    if (between && MoneyToCents(stake) != 0) MoveTableMoney(p->SeatWallet(), Money{}, stake);
    area->ClearAll();
  }
}

void PaigowRoom::ShowHint(int32_t) {
  if (paigow_ && !IsTournamentRunning()) paigow_->ShowHint();
}

void PaigowRoom::RefreshAllChips() {
  if (!paigow_) return;
  for (int32_t s = 0; s < kSeats; ++s) {
    if (PaigowPlayer* p = paigow_->GetPlayer(s)) UpdateBankDisplay(p, false);
    if (PaigowBetArea* area = paigow_->BetAreaOf(s)) area->RedrawChips();
  }
}

bool PaigowRoom::IsHumanBanker() { return paigow_ && paigow_->HumanIsBanker(); }
int32_t PaigowRoom::GetLeaderBank() { return paigow_ ? paigow_->HighestBank() : 0; }
int32_t PaigowRoom::GetRoundsPlayed() { return paigow_ ? paigow_->RoundsPlayed() : 0; }

void PaigowRoom::StartTournament() {
  if (!paigow_) return;
  BoardCharacter* figures[kSeats] = {};
  for (int32_t s = 0; s < kSeats; ++s) {
    PaigowPlayer* p = paigow_->GetPlayer(s);
    figures[s] = p ? dynamic_cast<BoardCharacter*>(p->GetCharacter()) : nullptr;
  }
  PrepareTournamentSeats(figures, kSeats);
  SplitBanks();
  for (int32_t s = 0; s < kSeats; ++s) {
    PaigowPlayer* p = paigow_->GetPlayer(s);
    if (!p || !p->GetBank()) continue;
    p->LoadBank();
    // Takes the base class's minimum, since this class's own could double it for a shared bank.
    p->SetBetAmount(CasinoRoom::GetMinimumBet(), 0);
  }
  paigow_->SetRoundsPlayed(0);
  // When the dialog does not open, the tournament is begun here directly.
  if (!OpenGameDialog(0, kPlayersTab, true)) ResetTournament();
}

void PaigowRoom::ResetTournament() {
  CasinoRoom::ResetTournament();
  if (paigow_) paigow_->BeginTournament();
}
