/*
 * Passes the casino's room calls and the game-action menu on to the VideoPoker object held in
 * machine_. The constructor sets a file-level pointer to the room and the destructor clears it,
 * which is what TheVPokerRoom() hands out. The round, turn, loan and hint calls do nothing while
 * there is no machine, and menu commands are refused until the machine also has its rules.
 */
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

/// The cabinet of the machine type chosen.
int32_t RoomPicture() {
  const ::Game* settings = casinoroom::TheGame();
  const int32_t type = settings ? settings->videoPokerType : 0;
  // A type outside 0 to 10 takes the first picture, so 11 and -1 both read entry 0.
  return vpres::kCabinetViews[type >= 0 && type < 11 ? type : 0];
}

}  // namespace

VPokerRoom* TheVPokerRoom() { return gRoom; }

qorRoom* BuildVideoPokerRoom() { return new VPokerRoom(); }

VPokerRoom::VPokerRoom() : MachineRoom("Video Poker", RoomPicture()) { gRoom = this; }

VPokerRoom::~VPokerRoom() {
  // The machine goes while the room can still be found.
  SetScript(nullptr);
  machine_.reset();
  gRoom = nullptr;
}

int32_t VPokerRoom::BetOnMachine() const { return machine_->Rules()->CoinsBet(); }

void VPokerRoom::RestartRound() {
  if (machine_) machine_->UpdateMeters();
}

void VPokerRoom::ResumeTurn() {
  if (machine_) machine_->UpdateMeters();
}

void VPokerRoom::OnLoanGranted() {
  if (machine_) machine_->UpdateMeters();
}

void VPokerRoom::ShowHint(int32_t) {
  if (machine_) machine_->ShowHint();
}

bool VPokerRoom::DoGameAction(int32_t command) {
  VideoPoker* m = machine_.get();
  if (!m || !m->Rules()) return false;
  if (command >= kCommandHold1 && command < kCommandHold1 + videopoker::kHandSize) {
    // The hold commands run in card order: kCommandHold1 + 2 becomes position 2, the third card.
    m->ToggleHold(command - kCommandHold1);
    return true;
  }
  switch (command) {
    case kCommandHoldAll: m->HoldAll(); return true;
    case kCommandDiscardAll:
      // DiscardAll itself tests only the phase, so the menu asks here whether holds may change
      // now; the command counts as handled either way.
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
