#include "games/videopoker/VPokerRoom.h"

#include <cstring>

#include "casino/Game.h"
#include "casino/room/RoomHelpers.h"
#include "games/videopoker/VideoPoker.h"
#include "games/videopoker/VideoPokerInternal.h"
#include "games/videopoker/VideoPokerResources.h"

using namespace vpscreen;

namespace {

VPokerRoom* gRoom = nullptr;

}  // namespace

VPokerRoom* TheVPokerRoom() { return gRoom; }

qorRoom* BuildVideoPokerRoom() { return new VPokerRoom(); }

VPokerRoom::VPokerRoom() {
  gRoom = this;
  if (qorGame* game = GetGame()) game->SetTitle("Video Poker");
  const ::Game* settings = casinoroom::TheGame();
  const int32_t type = settings ? settings->videoPokerType : 0;
  SetPic(vpres::kCabinetViews[type >= 0 && type < 11 ? type : 0]);
}

VPokerRoom::~VPokerRoom() {
  if (qorGame* game = GetGame()) game->SetTitle("");
  SetScript(nullptr);
  machine_.reset();
  gRoom = nullptr;
}

void VPokerRoom::Init() {
  OneGamblerRoom::Init();
  if (!machine_) machine_ = std::make_unique<VideoPoker>();
  SetScript(new VPokerRoomScript());
}

Gambler* VPokerRoom::GetCurrentGambler() { return machine_ ? machine_->Player() : nullptr; }

void VPokerRoom::ResetMachineMeters(Gambler*) {
  if (machine_) machine_->ResetMeters();
}

int32_t VPokerRoom::CanChangePlayer(const char*) {
  const videopoker::VPGame* game = machine_ ? machine_->Game() : nullptr;
  return !game || (game->Credits() == 0 && game->CoinsBet() == 0) ? 1 : 0;
}

void VPokerRoom::GetAmountOnTable(int32_t, Money* out) {
  if (machine_ && out) *out = machine_->AmountOnTable();
}

void VPokerRoom::BuyCredits(int32_t n) {
  if (!machine_) return;
  machine_->InsertCredits(n);
}

void VPokerRoom::RestartRound() {
  if (machine_) machine_->UpdateMeters();
}

void VPokerRoom::ResumeTurn() {
  if (machine_) machine_->UpdateMeters();
}

void VPokerRoom::OnLoanGranted() {
  if (machine_) machine_->UpdateMeters();
}

void VPokerRoom::SettleBeforeLeaving() {
  if (machine_) machine_->SettleBeforeLeaving();
}

void VPokerRoom::ShowHint(int32_t) {
  if (machine_) machine_->ShowHint();
}

bool VPokerRoom::DoGameAction(int32_t command) {
  VideoPoker* m = machine_.get();
  if (!m || !m->Game()) return false;
  if (command >= kCommandHold1 && command < kCommandHold1 + videopoker::kHandSize) {
    m->ToggleHold(command - kCommandHold1);
    return true;
  }
  switch (command) {
    case kCommandHoldAll: m->HoldAll(); return true;
    case kCommandDiscardAll:
      if (m->CanToggleHold()) m->DiscardAll();
      return true;
    case kCommandBetOne: m->BetOne(); return true;
    case kCommandBetMax: m->BetMax(); return true;
    case kCommandDeal: m->DealOrDraw(); return true;
    case kCommandCashOut: m->CashOut(); return true;
    default: return false;
  }
}

void VPokerRoom::GetTutorialPosition(int32_t* x, int32_t* y) {
  *x = vpres::kTutorialTabX;
  *y = vpres::kTutorialTabY;
}
