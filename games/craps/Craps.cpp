// The table's controller outside its phases: the seats and their players, the
// set-up of the table, its options, and whose turn it is. The phases of a round
// are in CrapsBetting.cpp, CrapsRolling.cpp, CrapsSettling.cpp and
// CrapsComputers.cpp; the table's pictures in CrapsTableView.cpp.

#include "games/craps/Craps.h"

#include "casino/CasinoRoom.h"
#include "casino/GamblersBank.h"
#include "casino/Game.h"
#include "casino/characters/BoardCharacter.h"
#include "casino/dialogs/TutorialDialog.h"
#include "casino/room/RoomHelpers.h"
#include "framework/qorProp.h"
#include "casino/bets/BetTag.h"
#include "framework/qorSound.h"
#include "framework/qorText.h"
#include "framework/qorView.h"
#include "games/craps/CrapsDialogs.h"
#include "games/craps/CrapsInternal.h"
#include "games/craps/CrapsResources.h"
#include "games/craps/CrapsRoom.h"
#include "games/craps/CrapsScripts.h"
#include "platform/system/Debug.h"

namespace {

// Sets up, re-reads and tears down the craps table, copying what the room and the seated players
// say into the rules' table and round. SetUpTable drives the rest: it creates the seats, loads the
// options, shares the banks, syncs the seats and only then builds the views and dialogs that show
// them. The rules never ask the players directly; they work from what SyncSeats last copied, so a
// change of presence, chosen bet, limits or options counts only after another sync. Seat changes
// go through the round or the table first, and the marker, active gambler and chips are then
// updated to match.
Craps* gCraps = nullptr;

constexpr int32_t kBettingDialogX = 8, kBettingDialogY = 360;

GameBlock* CrapsBlock() {
  Game* game = casinoroom::TheGame();
  return game ? game->GetGameBlock(kRoomCraps, 0) : nullptr;
}

}  // namespace

Craps* TheCraps() { return gCraps; }

namespace crapsroom {

void PlayRoomSound(int32_t sound) {
  CasinoRoom* room = casinoroom::Room();
  qorSound* s = room ? room->GetSound(0) : nullptr;
  if (s) s->Play(sound, -1, nullptr, qorSound::kPanUnchanged);
}

// Whole dollars only; 0 when there is no room, because the amount starts out zeroed.
int32_t TournamentBankroll() {
  CasinoRoom* room = casinoroom::Room();
  Money m{};
  if (room) room->GetTournamentBankroll(&m);
  return m.dollars;
}

}  // namespace crapsroom

using crapsroom::kTournamentTurns;
using crapsroom::TournamentBankroll;

// --- seats -------------------------------------------------------------------------

CrapsPlayer::CrapsPlayer(int32_t seat) : Gambler(seat), wallet_(this) {
  MakeOwnBank();
  auto* character = new BoardCharacter(kSeatX[seat], kSeatY[seat]);
  SetCharacter(character);
  if (!casinoroom::Online()) character->ApplyLook();
  if (!IsHuman()) {
    CasinoRoom* room = casinoroom::Room();
    // Computers start with a chosen bet of the table minimum, or 5 when no room exists to ask.
    SetBetAmount(room ? room->GetMinimumBet() : 5, 0);
  }
}

void CrapsPlayer::Init() {
  if (GamblersBank* bank = GetBank()) bank->Load();
  if (Craps* c = TheCraps()) c->Round().Turn(GetSeat()) = craps::SeatTurn{};
  ShowNetPlaque();
}

// Presence is tested before the kind of player, so an empty seat reads as open whoever it was made
// for. A computer without a figure counts as type 0.
int32_t CrapsPlayer::RulesCharacter() const {
  if (!IsPresent()) return craps::kCharacterOpen;
  if (IsHuman()) return craps::kCharacterHuman;
  SeatedCharacter* c = GetCharacter();
  return c ? c->GetType() : 0;
}

int32_t CrapsPlayer::IsTrailing() { return TheCraps()->Round().IsTrailing(GetSeat(), TournamentBankroll()); }

int32_t CrapsPlayer::IsLeading() { return TheCraps()->Round().IsLeading(GetSeat(), TournamentBankroll()); }

int32_t CrapsPlayer::IsInFinalRounds() {
  CasinoRoom* room = casinoroom::Room();
  return TheCraps()->Round().IsInFinalRounds(room && room->IsTournamentRunning(), kTournamentTurns);
}

// --- construction ------------------------------------------------------------------

Craps::Craps() {
  // Set before any seat exists, because CrapsPlayer::Init reaches the round through TheCraps().
  gCraps = this;
  noComputers_ = casinoroom::ComputersOff();
  tutorial::SelectTutorial(tutorial::kNone);
}

// An answered dialog stays owned but hidden, so being shown is what decides, not the pointer
// alone.
CrapsContinueDialog* Craps::GetContinueDialog() const {
  return continueDialog_ && continueDialog_->IsShown() ? continueDialog_.get() : nullptr;
}

CrapsDiceDialog* Craps::GetDiceDialog() const {
  return diceDialog_ && diceDialog_->IsShown() ? diceDialog_.get() : nullptr;
}

// Views, seats and dialogs are released by hand while table_ and round_, destroyed later as
// members, still exist. gCraps is cleared last, so anything that calls TheCraps() during these
// releases still finds the controller.
Craps::~Craps() {
  for (auto& p : players_) p.reset();
  for (auto& area : chips_)
    for (auto& row : area) row.clear();
  for (auto& area : markers_)
    for (auto& m : area) m.reset();
  for (auto& h : highlights_) h.reset();
  for (auto& o : oddsPointers_) o.reset();
  amountTag_.reset();
  buyLayTag_.reset();
  for (auto& a : areas_) a.reset();
  for (int32_t i = 0; i < 2; ++i) {
    diceProps_[i].reset();
    diceFaces_[i].reset();
  }
  bettingDialog_.reset();
  for (auto& m : doneMarkers_) m.reset();
  diceDialog_.reset();
  continueDialog_.reset();
  closeUp_.reset();
  puck_.reset();
  shooterMarker_.reset();
  hand_.reset();
  tableView_.reset();
  sweep_.reset();
  stickman_.reset();
  callText_.reset();
  gCraps = nullptr;
}

// Null also when the room is running a script of another type.
CrapsRoomScript* Craps::Script() const {
  CrapsRoom* room = TheCrapsRoom();
  return room ? dynamic_cast<CrapsRoomScript*>(room->GetScript()) : nullptr;
}

void Craps::SetUpTable() {
  if (CasinoRoom* room = casinoroom::Room()) room->EnableCommand(kRollCommand, false);
  CreatePlayers();
  ApplyOptions(true);
  if (CasinoRoom* room = casinoroom::Room(); room && !casinoroom::Online()) room->ShareBanks();
  // ApplyOptions has already synced once, but before the banks were shared; this pass copies the
  // seats as they stand afterwards.
  SyncSeats();
  CreateTableViews();
  // Seat -1 yields no player, so the room ends up with no active gambler, and the shooter call
  // below hides the marker.
  SetCurrentPlayer(-1);
  SetShooter(-1);
  table_.SetPoint(0);
  // The stickman and the betting dialog are made once and kept, so a repeated set-up reuses them.
  if (!stickman_) {
    stickman_ = std::make_unique<CrapsStickMan>();
    if (qorPlane* plane = casinoroom::TablePlane()) stickman_->SetPlane(plane);
    stickman_->Init();
    stickman_->SetSyncBase(CrapsStickMan::kSyncBase);
    stickman_->Hide();
  }
  // On the first set-up ApplyOptions ran before the stickman existed, so his voice setting has to
  // be passed on here.
  stickman_->SetTalkOn(options_.stickmanVoice);
  rollInProgress = false;
  if (!bettingDialog_) {
    bettingDialog_ = std::make_unique<CrapsDoneDialog>();
    bettingDialog_->SetPic(craps::kBettingDialogPicture);
    bettingDialog_->Build();
    bettingDialog_->MoveTo(kBettingDialogX, kBettingDialogY);
    bettingDialog_->Hide();
  }
  RedrawAllAreas();
}

void Craps::CreatePlayers() {
  table_.SetBettingOpen(false);
  for (int32_t seat = craps::kSeatCount - 1; seat >= 0; --seat) {
    // Seats already filled are left alone, bank and all; only the round below is reset on each
    // call.
    if (!players_[seat]) {
      players_[seat] = std::make_unique<CrapsPlayer>(seat);
      players_[seat]->Init();
    }
  }
  round_.ResetForNewTable();
}

void Craps::SyncSeats() {
  CasinoRoom* room = casinoroom::Room();
  for (int32_t seat = 0; seat < craps::kSeatCount; ++seat) {
    CrapsPlayer* p = players_[seat].get();
    craps::TableSeat& s = table_.Seat(seat);
    // A seat without a present player gets no wallet, matching the open character on the next
    // line.
    s.wallet = p && p->IsPresent() ? &p->Wallet() : nullptr;
    s.character = p ? p->RulesCharacter() : craps::kCharacterOpen;
    s.chosenBet = p ? p->GetBet() : Money{};
    // Risk and multiplier are copied for computers only; a person's seat keeps whatever values it
    // held.
    if (p && !p->IsHuman()) {
      s.riskLevel = p->GetRiskLevel();
      s.betMultiplier = p->GetBetMultiplier();
    }
  }
  craps::TableLimits limits;
  if (room) {
    limits.minimum = room->GetMinimumBet();
    limits.maximum = room->GetMaximumBet();
  }
  table_.SetLimits(limits);
  craps::TableOptions o;
  o.freeOddsMultiple = options_.freeOddsMultiple;
  o.takeMaxOdds = options_.takeMaxOdds;
  o.allBetsWorking = options_.allBetsWorking;
  table_.SetOptions(o);
}

void Craps::ApplyOptions(bool force) {
  GameBlock* block = CrapsBlock();
  if (block && casinoroom::Online()) {
    // Online play overwrites the block itself, so the reading below serves both cases: double
    // odds, maximum odds taken, big dice, bet amounts and the Continue button on, the rest off.
    static constexpr uint8_t kOnline[9] = {2, 1, 1, 0, 1, 0, 0, 1, 0};
    for (int32_t i = 0; i < 9; ++i) block->SetByte(i, kOnline[i]);
  }
  if (block) {
    // Only 1, 2, 3, 5 and 10 are accepted. A stored 4 becomes 2, and so does a byte of 255, which
    // reads as -1. Without a block the options keep their present values.
    const int32_t odds = static_cast<int8_t>(block->GetByte(kOddsByte));
    options_.freeOddsMultiple = odds == 1 || odds == 2 || odds == 3 || odds == 5 || odds == 10 ? odds : 2;
    options_.takeMaxOdds = block->GetByte(kTakeMaxByte) != 0;
    options_.showBigDice = block->GetByte(kBigDiceByte) != 0;
    options_.stickmanVoice = block->GetByte(kVoiceByte) != 0;
    options_.showBetAmounts = block->GetByte(kAmountsByte) != 0;
    options_.automaticRoll = block->GetByte(kAutoRollByte) != 0;
    options_.diceSelection = block->GetByte(kDiceSelectionByte) != 0;
    options_.continueButton = block->GetByte(kContinueByte) != 0;
    const bool working = block->GetByte(kWorkingByte) != 0;
    if (force || working != options_.allBetsWorking) options_.allBetsWorking = working;
  }
  casinoroom::FollowComputerSetting(CanLeaveNow(), noComputers_);
  if (stickman_) stickman_->SetTalkOn(options_.stickmanVoice);
  SyncSeats();
}

void Craps::ResetRound() {
  rollInProgress = false;
  table_.SetBettingOpen(false);
  table_.SetPoint(0);
  table_.SetDice(0, 0);
  round_.SetTournamentTurns(0);
  pickedDice = 0;
}

// Clears the option in the block and saves it, but only Continue and dice selection change at once
// in options_; another offset shows there at the next ApplyOptions. Online nothing is written, as
// the options are fixed.
void Craps::SaveOptionOff(int32_t offset) {
  Game* game = casinoroom::TheGame();
  GameBlock* block = CrapsBlock();
  if (!block || casinoroom::Online()) return;
  block->SetByte(offset, 0);
  if (offset == kContinueByte) options_.continueButton = false;
  if (offset == kDiceSelectionByte) options_.diceSelection = false;
  if (game) game->SaveSeat(0);
}

// --- turn and seats ------------------------------------------------------------------

void Craps::SetCurrentPlayer(int32_t seat) {
  CrapsPlayer* p = GetPlayer(seat);
  DebugPrint("Setting current player to %s [%d]\n", p ? p->GetName() : "Dealer", seat);
  table_.SetCurrentSeat(seat);
  if (CasinoRoom* room = casinoroom::Room()) room->SetActiveGambler(p, p != nullptr);
}

// Unlike SetCurrentPlayer, the round picks the seat here, and the room marks the player active
// only once the shooter is accepted. Until then no gambler is active, though the seat is still
// returned.
int32_t Craps::AdvanceCurrentPlayer() {
  const int32_t seat = round_.AdvanceCurrentPlayer();
  CrapsPlayer* p = GetPlayer(seat);
  DebugPrint("Setting current player to %s [%d]\n", p ? p->GetName() : "Dealer", seat);
  if (CasinoRoom* room = casinoroom::Room()) {
    if (p && round_.IsShooterAccepted()) room->SetActiveGambler(p, true);
    else room->SetActiveGambler(nullptr, false);
  }
  return seat;
}

void Craps::SetShooter(int32_t seat) {
  CrapsPlayer* p = GetPlayer(seat);
  DebugPrint("Setting Roller to: %s [%d]\n", p ? p->GetName() : "Dealer", seat);
  round_.SetShooter(seat);
  // The round already knows the shooter by now; without a marker only the picture is skipped.
  if (!shooterMarker_) return;
  auto* character = p ? dynamic_cast<BoardCharacter*>(p->GetCharacter()) : nullptr;
  qorView* plaque = character ? character->GetPlaque() : nullptr;
  if (!plaque) {
    shooterMarker_->Hide();
    return;
  }
  // One priority above the plaque, whose position it shares, so that the two are not drawn at the
  // same level.
  shooterMarker_->SetPriority(plaque->GetPriority() + 1);
  shooterMarker_->SetPosition(plaque->GetX(), plaque->GetY());
  shooterMarker_->Show();
}

void Craps::SeatVacated(Gambler* gambler) {
  if (!gambler) return;
  // The seats are copied first, so the round handles the departure with the table's seats up to
  // date.
  SyncSeats();
  round_.SeatVacated(gambler->GetSeat());
}

void Craps::RemoveBetsOf(int32_t seat) {
  table_.RemoveBetsOf(seat);
  for (int32_t a = 0; a < craps::kAreaCount; ++a) RedrawArea(a);
}

// Differs from RemoveBetsOf in handing the rules a wallet to pay the stakes into. Both redraw
// every area, since a seat may have chips on several.
void Craps::ReturnBetsOf(int32_t seat, Wallet& wallet) {
  table_.ReturnBetsOf(seat, wallet);
  for (int32_t a = 0; a < craps::kAreaCount; ++a) RedrawArea(a);
}

Money Craps::GetSeatTotal(int32_t seat) const {
  Money total{};
  table_.GetSeatTotal(seat, &total);
  return total;
}

// The table maximum times the odds multiple: a maximum of 100 at 5 times odds allows 500. It is 0
// without a room.
int32_t Craps::GetMaxOddsBet() const {
  CasinoRoom* room = casinoroom::Room();
  return (room ? room->GetMaximumBet() : 0) * options_.freeOddsMultiple;
}
