// The deal: seven cards to each of the five places, the first-deal place
// first and round the table; before each place the deck is riffled, and the
// cards go out in pairs (2, 2, 2 and 1) unless the deal is hurried.

#include "casino/CasinoRoom.h"
#include "casino/Game.h"
#include "casino/room/RoomHelpers.h"
#include "framework/qorProp.h"
#include "framework/qorSound.h"
#include "casino/media/CasinoSounds.h"
#include "games/paigow/Paigow.h"
#include "games/paigow/PaigowInternal.h"
#include "games/paigow/PaigowResources.h"

using namespace paigow;

namespace {

constexpr int32_t kFastSpeed = 2;
constexpr int32_t kRiffleTicks = 3;
constexpr int32_t kPairTicks = 6;
constexpr int32_t kAfterPlaceTicks = 20;

}  // namespace

namespace paigowtable {

void PlayRoomSound(int32_t sound) {
  Game* game = casinoroom::TheGame();
  CasinoRoom* room = casinoroom::Room();
  qorSound* s = room ? room->GetSound(0) : nullptr;
  if (s && game && game->SoundEffectsEnabled()) s->Play(sound, -1, nullptr, -1);
}

}  // namespace paigowtable

void PaigowDealScript::EnterState(int32_t state) {
  qorScript::EnterState(state);
  Paigow* p = ThePaigow();
  if (!p) return;
  Game* game = casinoroom::TheGame();
  const bool hurried = p->fastDeal || !paigowtable::Animated();
  switch (state) {
    case 0:
      if (game && game->GetPlaySpeed() < kFastSpeed) p->fastDeal = true;
      seat_ = p->FirstDealSeat();
      WakeAfter(0);
      break;
    case 1:
      // The deck riffles before each place's cards.
      if (qorProp* deck = p->DeckProp()) {
        deck->SetCel(0);
        deck->Show();
      }
      paigowtable::PlayRoomSound(kSoundDeckRiffle);
      WakeAfter(kRiffleTicks);
      break;
    case 2: {
      PaigowPlayer* player = p->GetPlayer(seat_);
      if (qorProp* deck = p->DeckProp()) deck->SetCel(deck->LastCel());
      const bool animate = !hurried && player && (seat_ == kHouse || player->IsPresent());
      if (!animate) {
        p->DealCardsTo(seat_, kHoldingSize);
        SetNextState(4);
        WakeAfter(kAfterPlaceTicks);
      } else {
        p->DealCardsTo(seat_, 2);
        paigowtable::PlayRoomSound(kSoundCardDealt1);
        WakeAfter(kPairTicks);
      }
      break;
    }
    case 3: {
      // One pair more per visit until the seventh card.
      PaigowPlayer* player = p->GetPlayer(seat_);
      const int32_t left = player ? kHoldingSize - player->GetHand().Size() : 0;
      if (left > 0) {
        p->DealCardsTo(seat_, left == 1 ? 1 : 2);
        paigowtable::PlayRoomSound(kSoundCardDealt2);
        SetNextState(3);
        WakeAfter(kPairTicks);
      } else {
        WakeAfter(0);
      }
      break;
    }
    case 4:
      if (seat_ != p->LastSeatToDeal()) {
        seat_ = seat_ >= kHouse ? 0 : seat_ + 1;
        SetNextState(1);
      }
      WakeAfter(0);
      break;
    case 5: {
      p->HideIdleHands();
      if (qorProp* deck = p->DeckProp()) deck->SetCel(0);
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
