/*
 * Ties the casino's room calls to one slot machine: the room enters itself in gRoom when built,
 * and menu commands, refreshes and the question of the bet go on to machine_.
 */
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

int32_t RoomPicture() {
  const ::Game* settings = casinoroom::TheGame();
  return settings && settings->slotMachineType == 10 ? slotsres::kRoomPictureWide : slotsres::kRoomPicture;
}

}  // namespace

SlotsRoom* TheSlotsRoom() { return gRoom; }

qorRoom* BuildSlotsRoom() { return new SlotsRoom(); }

// The picture is chosen once, here, so the machine type must be set before the room is built;
// without settings it is the ordinary backdrop.
SlotsRoom::SlotsRoom() : MachineRoom("Slot Machines", RoomPicture()) { gRoom = this; }

SlotsRoom::~SlotsRoom() {
  // The machine goes while the room can still be found.
  SetScript(nullptr);
  machine_.reset();
  gRoom = nullptr;
}

int32_t SlotsRoom::BetOnMachine() const { return machine_->Rules()->CoinsBet(); }

void SlotsRoom::RestartRound() {
  if (machine_) machine_->Refresh();
}

void SlotsRoom::OnLoanGranted() {
  if (machine_) machine_->Refresh();
}

bool SlotsRoom::DoGameAction(int32_t command) {
  SlotMachine* m = machine_.get();
  // A command that comes before the machine has its rules gets false, the same answer as an
  // unknown command.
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
