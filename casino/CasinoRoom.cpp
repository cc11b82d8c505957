#include "casino/CasinoRoom.h"

#include "casino/Game.h"
#include "casino/GameLink.h"
#include "casino/GamblersBank.h"
#include "casino/SeatedCharacter.h"
#include "casino/records/PlayerRecord.h"
#include "casino/Gambler.h"
#include "casino/RoomNumbers.h"
#include "casino/bets/BetAmountControls.h"
#include "casino/dialogs/CreditCardDialog.h"
#include "casino/dialogs/RepayLoanDialog.h"
#include "casino/dialogs/DialogArt.h"
#include "framework/qorGame.h"
#include "framework/qorSound.h"

CasinoRoom* GetCasinoRoom() {
  qorGame* game = GetGame();
  return game ? dynamic_cast<CasinoRoom*>(game->GetRoom()) : nullptr;
}

int32_t IsTournamentRunning() {
  const CasinoRoom* room = GetCasinoRoom();
  return room ? room->IsTournamentRunning() : 0;
}

bool IsMachineRoom(int32_t room) { return room >= kRoomSlots && room <= kRoomDovurOdeRova; }

CasinoRoom::CasinoRoom() {
  for (auto& sound : sounds_) sound = std::make_unique<qorSound>();
}

CasinoRoom::~CasinoRoom() = default;

void CasinoRoom::Init() {
  qorRoom::Init();
  if (!betControls_) betControls_ = std::make_unique<BetAmountControls>();
  betControls_->Build();
}

int32_t CasinoRoom::GetRoomNumber() const {
  const qorGame* game = GetGame();
  return game ? game->GetCurrentRoom() : -1;
}

qorSound* CasinoRoom::GetSound(int32_t which) const {
  return which >= 0 && which < kRoomSounds ? sounds_[which].get() : nullptr;
}

int32_t CasinoRoom::GetMinimumBet() {
  int32_t minimum = 0, maximum = 0;
  gamelink::GetTableLimits(&minimum, &maximum);
  return minimum;
}

int32_t CasinoRoom::GetMaximumBet() {
  int32_t minimum = 0, maximum = 0;
  gamelink::GetTableLimits(&minimum, &maximum);
  return maximum;
}

Money CasinoRoom::GetTableMaximum() { return MakeMoney(GetMaximumBet(), 0); }

int32_t CasinoRoom::IsBetHidden(int32_t seat) {
  if (!IsTournamentRunning() || !CanLeaveNow()) return 0;
  Gambler* gambler = GetGamblerAt(seat);
  if (!gambler) return 0;
  return (!gambler->IsHuman() || gamelink::CountHumans() > 1) ? 1 : 0;
}

void CasinoRoom::SetTournament(bool running, const Money& bankroll) {
  tournamentRunning_ = running ? 1 : 0;
  tournamentBankroll_ = bankroll;
  if (Game* game = GetCasinoGame()) game->SetTournamentInProgress(tournamentRunning_);
}

Gambler* CasinoRoom::FindGamblerOfCharacter(const Character* character) {
  if (!character) return nullptr;
  for (int32_t seat = 0; seat < kMaxSeats; ++seat) {
    Gambler* gambler = GetGamblerAt(seat);
    SeatedCharacter* seated = gambler ? gambler->GetCharacter() : nullptr;
    if (seated && seated->AsCharacter() == character) return gambler;
  }
  // A figure that does not name itself is found through its record's seat.
  Game* game = GetCasinoGame();
  const PlayerRecord* record = game ? game->FindRecordByCharacter(character) : nullptr;
  return record ? GetGamblerAt(record->seat) : nullptr;
}

void CasinoRoom::SetGamblerBank(Character* character, const Money& bank, bool clearSkip) {
  Gambler* gambler = FindGamblerOfCharacter(character);
  if (!gambler || !gambler->GetBank()) return;
  gambler->GetBank()->SetMoney(&bank, false, true);
  if (clearSkip) gambler->SetSkipping(0);
}

void CasinoRoom::ClearGamblerNets(Character* character) {
  if (Gambler* gambler = FindGamblerOfCharacter(character)) {
    gambler->ClearLastNet();
    gambler->ClearSessionNet();
  }
}

void CasinoRoom::ResetGamblerByName(const char* name, const Money& bank) {
  Gambler* gambler = GetGamblerByName(name);
  if (!gambler || !gambler->GetBank()) return;
  gambler->GetBank()->SetMoney(&bank, false, true);
  gambler->SetSkipping(0);
}

void CasinoRoom::UpdateBankDisplay(Gambler* gambler, bool forceDisplay) {
  if (!gambler) return;
  if (IsTournamentRunning() && !forceDisplay) return;
  if (IsMachineRoom(GetRoomNumber()) && betControls_) betControls_->UpdateForGambler(gambler);
}

void CasinoRoom::UpdateBetDisplay(Gambler*) {}

void CasinoRoom::ShowRepayLoanDialog(const char* name) {
  if (!repayLoanDialog_) {
    repayLoanDialog_ = new RepayLoanDialog(0, 1);
    repayLoanDialog_->SetPic(kRepayLoanPicture);
    repayLoanDialog_->Build(name);
    repayLoanDialog_->Center(0, 0);
  }
  repayLoanDialog_->Run();
}

void CasinoRoom::ShowCreditCardDialog(const char* name) {
  if (gameDialogOpen_ || creditCardDialog_) return;
  creditCardDialog_ = new CreditCardDialog(0, name, 1);
  creditCardDialog_->SetPic(kCreditCardPicture);
  creditCardDialog_->Build();
  creditCardDialog_->Center(0, 0);
  creditCardDialog_->Run();
}

void CasinoRoom::AddHallOfFameName(const char* name) { gamelink::AddHallOfFameName(name); }
