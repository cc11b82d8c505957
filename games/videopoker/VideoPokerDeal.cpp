// The deal and the draw: the rules decide the cards at once, the screen turns
// the new ones face down and up again one by one; holds by card, hold button,
// Hold All, Discard All and the hint.

#include "casino/CasinoRoom.h"
#include "casino/Game.h"
#include "casino/dialogs/TutorialDialog.h"
#include "framework/qorSound.h"
#include "framework/qorText.h"
#include "games/videopoker/VideoPoker.h"
#include "games/videopoker/VideoPokerInternal.h"
#include "games/videopoker/VideoPokerSounds.h"
#include "games/videopoker/rules/VPBestHandAI.h"
#include "games/videopoker/rules/VPMachineTypes.h"

using namespace vpres;
using namespace vpscreen;
using videopoker::Phase;

namespace {

/// The picture of a card: the house's faces, the machine's joker.
int32_t FaceView(const videopoker::Card& card) {
  // The joker has a picture of its own, so it is sorted out before rank and suit are used to find
  // a face.
  if (card.IsJoker()) return kJokerFace;
  return CardFaceView(card.rank, card.suit);
}

bool IsWildDeuce(int32_t type, const videopoker::Card& card) {
  return card.rank == 2 && videopoker::MachineTypeOf(type).deucesWild;
}

}  // namespace

// Keeps faceUp_ in step with the picture. DealNextCard looks for cards by that flag, so turning a
// card down here also puts it in line to be turned up.
void VideoPoker::ShowCard(int32_t position, bool faceUp) {
  VPCardView* view = cards_[position].get();
  faceUp_[position] = faceUp;
  const videopoker::Card card = game_->CardAt(position);
  view->SetView(faceUp ? FaceView(card) : kCardBackView);
  view->SetCel(0);
  view->Show();
  if (faceUp && IsWildDeuce(type_, card)) wildMarkers_[position]->Show();
  else wildMarkers_[position]->Hide();
}

void VideoPoker::ShowHeld(int32_t position) {
  if (game_->GetPhase() == Phase::kHolding && game_->IsHeld(position)) heldTags_[position]->Show();
  else heldTags_[position]->Hide();
}

// The phase alone is not enough: the rules may already be holding while cards are still turning,
// so the machine must be free and the room script idle as well.
bool VideoPoker::CanToggleHold() const {
  if (!game_ || busy_ || game_->GetPhase() != Phase::kHolding) return false;
  CasinoRoom* room = casinoroom::Room();
  auto* script = room ? dynamic_cast<VPokerRoomScript*>(room->GetScript()) : nullptr;
  return script && script->GetState() == VPokerRoomScript::kIdle;
}

void VideoPoker::ToggleHold(int32_t position) {
  if (!CanToggleHold() || !faceUp_[position]) return;
  game_->ToggleHold(position);
  PlaySound(1, kSoundHold);
  ShowHeld(position);
  UpdateMeters();
}

void VideoPoker::HoldAll() {
  if (!CanToggleHold()) return;
  for (int32_t p = 0; p < videopoker::kHandSize; ++p) {
    // Only cards not yet held are toggled, since toggling a held one would let it go. With two
    // cards held, three toggles follow.
    if (!game_->IsHeld(p)) ToggleHold(p);
  }
}

void VideoPoker::DiscardAll() {
  if (!game_ || game_->GetPhase() != Phase::kHolding) return;
  for (int32_t p = 0; p < videopoker::kHandSize; ++p) {
    // Holds are cleared outright and not toggled, so it makes no difference which cards were held.
    // DealOrDraw relies on this when it stops a draw.
    game_->SetHeld(p, false);
    ShowHeld(p);
  }
  UpdateMeters();
}

void VideoPoker::ShowHint() {
  if (!CanToggleHold()) return;
  game_->HoldAdvised();
  // The advice may hold some cards and release others, so every tag is refreshed.
  for (int32_t p = 0; p < videopoker::kHandSize; ++p) ShowHeld(p);
  PlaySound(1, kSoundHold);
  UpdateMeters();
}

void VideoPoker::ShowAdvice() {
  if (!game_ || game_->GetPhase() != Phase::kHolding) return;
  char text[1024];
  std::snprintf(text, sizeof text, "%s", videopoker::AdviceText(type_, game_->Advisor().AdviceIndex()));
  tutorial::SetPageText(tutorial::kStrategyPage, "Strategy", text);
}

// Only checks and starts the move: it marks the machine busy and leaves the cards to
// DealOrDrawCards, which the room script calls in state kDealCards.
void VideoPoker::DealOrDraw() {
  if (!game_ || busy_) return;
  if (game_->GetPhase() == Phase::kBetting) {
    if (!game_->CanDeal()) return;
  } else if (game_->GetPhase() == Phase::kHolding) {
    const ::Game* settings = casinoroom::TheGame();
    const bool practice = settings && settings->IsTutorialOptionOn();
    if (practice && !player_->adviceShown && !game_->HoldsMatchAdvice()) {
      // Practice mode stops a draw off the advice once a hand and shows it.
      player_->adviceShown = true;
      // The player's holds are wiped before the hint appears. As adviceShown is now set, the next
      // press draws with whatever is held then, even against the advice.
      DiscardAll();
      tutorial::ShowHint();
      return;
    }
  } else {
    return;
  }
  // Set before UpdateMeters so that the buttons go out at once and a second press cannot start
  // another deal.
  busy_ = true;
  UpdateMeters();
  GoTo(VPokerRoomScript::kDealCards);
}

// The phase is read before the rules move on: betting means a new hand, anything else a draw.
// Either way the cards to reveal end face down with faceUp_ false, ready for DealNextCard.
void VideoPoker::DealOrDrawCards() {
  busy_ = true;
  if (game_->GetPhase() == Phase::kBetting) {
    if (CasinoRoom* room = casinoroom::Room()) room->EnableCommand(kCommandPlayers, false);
    winSound_->Stop();
    bigWinSound_->Stop();
    player_->adviceShown = false;
    resultText_->Hide();
    lastResult_ = {};
    game_->Deal();
    for (int32_t p = 0; p < videopoker::kHandSize; ++p) {
      ShowCard(p, false);
      heldTags_[p]->Hide();
    }
  } else {
    bool held[videopoker::kHandSize];
    // The holds are copied before Draw, so choosing the cards to turn down does not depend on what
    // the rules keep of them afterwards.
    for (int32_t p = 0; p < videopoker::kHandSize; ++p) held[p] = game_->IsHeld(p);
    rowLight_->Hide();
    // The rules draw and pay now; the credits meter shows the win when the
    // last card is up.
    lastResult_ = game_->Draw();
    // ShownCredits subtracts this until the win is shown; a win marked as cashed out is not held
    // back from the meter.
    pendingWin_ = lastResult_.cashedOut ? 0 : lastResult_.win;
    for (int32_t p = 0; p < videopoker::kHandSize; ++p) {
      heldTags_[p]->Hide();
      if (!held[p]) ShowCard(p, false);
    }
    drawn_ = true;
  }
  UpdateMeters();
}

// Takes the leftmost face-down card. After a draw that held positions 0, 2 and 4, the calls turn
// up 1, then 3, then return false; with all five held the first call returns false.
bool VideoPoker::DealNextCard() {
  for (int32_t p = 0; p < videopoker::kHandSize; ++p) {
    if (faceUp_[p]) continue;
    PlaySound(dealSoundFirst_ ? 0 : 1, kSoundDeal);
    dealSoundFirst_ = !dealSoundFirst_;
    ShowCard(p, true);
    return true;
  }
  return false;
}

void VideoPoker::FinishDeal() {
  // Cleared first, because UpdateMeters enables the hold and draw buttons only while the machine
  // is not busy.
  busy_ = false;
  if (drawn_) {
    drawn_ = false;
    SettleHand();
    return;
  }
  LightPayTable();
  UpdateMeters();
  GoTo(VPokerRoomScript::kIdle);
}
