// The pai gow table's side of online play: the client it is played through,
// the ready-for-messages pacing and clearing the table for a server's record.

#include "games/paigow/PaigowOnline.h"

#include "casino/room/RoomHelpers.h"
#include "games/paigow/Paigow.h"
#include "games/paigow/PaigowRoom.h"
#include "platform/system/Debug.h"

namespace paigow {
namespace {
PaigowNetLink* gLink = nullptr;
}  // namespace

PaigowNetLink* NetLink() { return gLink; }
void SetNetLink(PaigowNetLink* link) { gLink = link; }

}  // namespace paigow

using namespace paigow;

void Paigow::SetReadyForMessages(bool ready) {
  readyForMessages_ = ready;
  if (NetLink()) DebugPrint("PAIGOW: %s", ready ? "ready for messages" : "NOT ready for messages");
}

void Paigow::ClearTable(int32_t keepBets) {
  if (!keepBets)
    if (PaigowRoom* room = ThePaigowRoom()) room->SettleBeforeLeaving();
  for (auto& p : players_)
    if (p) {
      p->GetHand().Reset();
      p->twoCardResult = p->fiveCardResult = 0;
    }
  if (deck_)
    for (int32_t i = 0; i < deck_->Size(); ++i) deck_->CardAt(i)->ReturnToDeck();
}

void Paigow::AskAgain() { options_.verifyLowHand = options_.continueButton = true; }

void Paigow::OnlineRoundEnd() { SetReadyForMessages(true); }
