// The deal: seven cards to each of the five places, the first-deal place
// first and round the table. Before each place the deck is riffled; at a
// seated place (and the house) the dealer then takes the deck, carries the
// seven cards out with his right hand (they land in pairs, 2, 2, 2 and 1) and
// puts the deck back. A hurried deal lays each place's cards at once.

#include "casino/CasinoRoom.h"
#include "casino/Game.h"
#include "casino/room/RoomHelpers.h"
#include "framework/qorCycle.h"
#include "framework/qorProp.h"
#include "framework/qorSound.h"
#include "casino/media/CasinoSounds.h"
#include "games/paigow/Paigow.h"
#include "games/paigow/PaigowInternal.h"
#include "games/paigow/PaigowResources.h"

using namespace paigow;

namespace {

constexpr int32_t kFastSpeed = 2;
constexpr int32_t kPlainPlaceTicks = 3;
constexpr int32_t kAfterPlaceTicks = 20;
constexpr int32_t kFirstFrameTicks = 3;
constexpr int32_t kFrameTicks = 3;
constexpr int32_t kCardFrameTicks = 2;

bool DealAnimated() {
  Paigow* p = ThePaigow();
  return p && paigowtable::Animated() && !p->fastDeal;
}

/// Shows both hand props at cel 0 of their pictures.
void ShowHands(int32_t pictureA, int32_t pictureB) {
  Paigow* p = ThePaigow();
  for (auto [prop, picture] : {std::pair{p->DealPropA(), pictureA}, std::pair{p->DealPropB(), pictureB}}) {
    if (!prop) continue;
    prop->SetView(picture);
    prop->SetCel(0);
    prop->Show();
  }
}

/// A prop whose picture has cels to run through (a picture that failed to
/// load has none, and a cycle on it would never end).
bool HasCels(qorProp* prop) { return prop && prop->LastCel() >= 0; }

/// Both hands run once to their last cel; B's end wakes the caller.
void RunHands(int32_t pictureA, int32_t pictureB, qorScript* caller) {
  Paigow* p = ThePaigow();
  ShowHands(pictureA, pictureB);
  if (HasCels(p->DealPropA())) p->DealPropA()->SetCycle(new qorEndLoop());
  if (HasCels(p->DealPropB())) {
    p->DealPropB()->SetCycle(new qorEndLoop(caller));
  } else if (caller) {
    caller->WakeAfter(0);
  }
}

}  // namespace

namespace paigowtable {

void PlayRoomSound(int32_t sound) {
  Game* game = casinoroom::TheGame();
  CasinoRoom* room = casinoroom::Room();
  qorSound* s = room ? room->GetSound(0) : nullptr;
  if (s && game && game->SoundEffectsEnabled()) s->Play(sound, -1, nullptr, -1);
}

}  // namespace paigowtable

void PaigowDealer::BeginDealAnimation(qorScript* caller) {
  if (DealAnimated()) {
    RunHands(kDealBeginPictureA, kDealBeginPictureB, caller);
  } else if (caller) {
    caller->WakeAfter(0);
  }
}

void PaigowDealer::EndDealAnimation(qorScript* caller) {
  if (DealAnimated()) {
    RunHands(kDealEndPictureA, kDealEndPictureB, caller);
  } else if (caller) {
    caller->WakeAfter(0);
  }
}

void PaigowDealScript::EnterState(int32_t state) {
  qorScript::EnterState(state);
  Paigow* p = ThePaigow();
  if (!p) return;
  Game* game = casinoroom::TheGame();
  switch (state) {
    case 0:
      if (game && game->GetPlaySpeed() < kFastSpeed) p->fastDeal = true;
      seat_ = p->FirstDealSeat();
      if (PaigowDealer* dealer = p->Dealer()) {
        dealer->BeginDealAnimation(this);
      } else {
        WakeAfter(0);
      }
      break;
    case 1:
      // The deck riffles before each place's cards.
      if (!paigowtable::Animated()) {
        WakeAfter(kPlainPlaceTicks);
      } else if (qorProp* deck = p->DeckProp(); HasCels(deck)) {
        deck->SetCel(0);
        deck->Show();
        deck->SetCycle(new qorEndLoop(this));
        paigowtable::PlayRoomSound(kSoundDeckRiffle);
      } else {
        WakeAfter(kPlainPlaceTicks);
      }
      break;
    case 2: {
      SetNextState(3);
      PaigowPlayer* player = p->GetPlayer(seat_);
      PaigowDealer* dealer = p->Dealer();
      const bool seated = seat_ == kHouse || (player && player->IsPresent());
      if (seated && dealer && DealAnimated()) {
        dealer->SetScript(new PaigowDealToScript(seat_, this));
      } else {
        if (qorProp* deck = p->DeckProp()) {
          deck->Hide();
          deck->SetCel(0);
        }
        p->DealCardsTo(seat_, kHoldingSize);
        WakeAfter(kAfterPlaceTicks);
      }
      break;
    }
    case 3:
      if (seat_ == p->LastSeatToDeal()) {
        SetNextState(4);
      } else {
        seat_ = seat_ >= kHouse ? 0 : seat_ + 1;
        SetNextState(1);
      }
      WakeAfter(0);
      break;
    case 4:
      if (PaigowDealer* dealer = p->Dealer()) {
        dealer->EndDealAnimation(this);
      } else {
        WakeAfter(0);
      }
      break;
    case 5: {
      p->HideIdleHands();
      if (qorProp* b = p->DealPropB()) b->Hide();
      if (qorProp* a = p->DealPropA()) a->Hide();
      p->SetCurrentSeat(kSeats - 1);
      auto* parent = static_cast<qorScript*>(GetClient());
      if (!parent) return;
      parent->SetNextState(kStateAdvance);
      parent->WakeAfter(0);
      parent->SetSubScript(nullptr);
      return;
    }
    default:
      break;
  }
}

PaigowDealToScript::PaigowDealToScript(int32_t seat, qorScript* caller) : qorScript(caller), seat_(seat) {
  const int32_t place = seat >= 0 && seat < kPlaces ? seat : kHouse;
  ShowHands(kDealToPictureA[place], kDealToPictureB[place]);
}

void PaigowDealToScript::EnterState(int32_t state) {
  qorScript::EnterState(state);
  Paigow* p = ThePaigow();
  if (!p) return;
  qorProp* a = p->DealPropA();
  qorProp* b = p->DealPropB();
  const int32_t place = seat_ >= 0 && seat_ < kPlaces ? seat_ : kHouse;
  switch (state) {
    case 0:
      frame_ = 0;
      dealt_ = 0;
      lastA_ = a ? a->LastCel() : 0;
      lastB_ = b ? b->LastCel() : 0;
      if (a) {
        a->SetPriority(kDealPriorityA);
        a->SetCel(0);
      }
      if (b) {
        b->SetPriority(kDealPriorityB);
        b->SetCel(0);
      }
      WakeAfter(kFirstFrameTicks);
      break;
    case 1: {
      ++frame_;
      if (a && frame_ <= lastA_) a->SetCel(frame_);
      if (b && frame_ <= lastB_) b->SetCel(frame_);
      int32_t wait = kFrameTicks;
      if (frame_ == kDealTakesDeckFrame) {
        // The dealer has the deck in his hand now.
        if (qorProp* deck = p->DeckProp()) {
          deck->Hide();
          deck->SetCel(0);
        }
      } else if ((seat_ == 2 || seat_ == 3) && frame_ == kDealCrossFrame) {
        if (a) a->SetPriority(kDealPriorityB);
        if (b) b->SetPriority(kDealPriorityA);
      } else if (frame_ >= kDealToCardsFrame[place] && dealt_ < kHoldingSize) {
        p->DealCardsTo(seat_, dealt_ == kHoldingSize - 1 ? 1 : 2);
        paigowtable::PlayRoomSound(kCardDealtSounds[dealt_ / 2 % 3]);
        dealt_ += 2;
        wait = kCardFrameTicks;
      }
      const bool more = frame_ < lastA_ || frame_ < lastB_;
      // Pictures shorter than the move (or missing) still leave the place its seven.
      if (!more && dealt_ < kHoldingSize) p->DealCardsTo(seat_, kHoldingSize);
      SetNextState(more ? 1 : 2);
      WakeAfter(wait);
      break;
    }
    case 2: {
      // Removing the script from the dealer deletes it, which wakes the caller.
      if (PaigowDealer* dealer = p->Dealer()) dealer->SetScript(nullptr);
      return;
    }
    default:
      break;
  }
}
