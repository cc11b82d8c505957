#include "games/slots/SlotsRoom.h"

#include <cstring>

#include "casino/Game.h"
#include "casino/room/RoomHelpers.h"
#include "games/slots/SlotMachine.h"
#include "games/slots/SlotsInternal.h"
#include "games/slots/SlotsResources.h"

using namespace slotsscreen;

namespace {

SlotsRoom* gRoom = nullptr;

}  // namespace

SlotsRoom* TheSlotsRoom() { return gRoom; }

qorRoom* BuildSlotsRoom() { return new SlotsRoom(); }

SlotsRoom::SlotsRoom() {
  gRoom = this;
  if (qorGame* game = GetGame()) game->SetTitle("Slot Machines");
  const ::Game* settings = casinoroom::TheGame();
  SetPic(settings && settings->slotMachineType == 10 ? slotsres::kRoomPictureWide : slotsres::kRoomPicture);
}

SlotsRoom::~SlotsRoom() {
  if (qorGame* game = GetGame()) game->SetTitle("");
  SetScript(nullptr);
  machine_.reset();
  gRoom = nullptr;
}

void SlotsRoom::Init() {
  OneGamblerRoom::Init();
  if (!machine_) machine_ = std::make_unique<SlotMachine>();
  SetScript(new SlotsRoomScript());
}

Gambler* SlotsRoom::GetCurrentGambler() { return machine_ ? machine_->Player() : nullptr; }

void SlotsRoom::ResetMachineMeters(Gambler*) {
  if (machine_) machine_->ResetMeters();
}

int32_t SlotsRoom::CanChangePlayer(const char*) {
  const slots::SlotsMachine* rules = machine_ ? machine_->Rules() : nullptr;
  return !rules || (rules->Credits() == 0 && rules->CoinsBet() == 0) ? 1 : 0;
}

void SlotsRoom::GetAmountOnTable(int32_t, Money* out) {
  if (machine_ && out) *out = machine_->AmountOnTable();
}

void SlotsRoom::BuyCredits(int32_t n) {
  if (machine_) machine_->BuyCredits(n);
}

void SlotsRoom::RestartRound() {
  if (machine_) machine_->Refresh();
}

void SlotsRoom::OnLoanGranted() {
  if (machine_) machine_->Refresh();
}

void SlotsRoom::SettleBeforeLeaving() {
  if (machine_) machine_->SettleBeforeLeaving();
}

bool SlotsRoom::DoGameAction(int32_t command) {
  SlotMachine* m = machine_.get();
  if (!m || !m->Rules()) return false;
  switch (command) {
    case kCommandCashOut: m->CashOut(); return true;
    case kCommandSpin: m->Spin(); return true;
    case kCommandPlayMax: m->PlayMax(); return true;
    case kCommandBetOne: m->BetOne(); return true;
    case kCommandBetMax: m->BetMax(); return true;
    default: return false;
  }
}
