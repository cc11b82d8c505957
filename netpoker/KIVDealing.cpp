// Dealing at the networked table: the shuffle, each card's flight from the
// dealer's place to the receiving hand with its sound, and the muck shuffled
// and dealt on from when the deck runs out in the middle of a hand. The
// reshuffle's pause is a wait of the game's clock: the frames go on, and the
// deals asked for meanwhile follow when it is over.

#include <algorithm>

#include "casino/Game.h"
#include "framework/qorSound.h"
#include "casino/room/RoomHelpers.h"
#include "framework/qorGame.h"
#include "netpoker/KIVPokerClient.h"
#include "netpoker/KIVPokerGame.h"
#include "netpoker/KIVRoomPoker.h"
#include "netpoker/NetPokerArt.h"
#include "poker/table/view/CardView.h"

namespace netpoker {

namespace {

constexpr int32_t kSecondRowRise = 18;

int32_t Now() {
  qorGame* game = GetGame();
  return game ? game->GetTime() : 0;
}

}  // namespace

void PlayTableSound(int32_t sound) {
  Game* game = casinoroom::TheGame();
  CasinoRoom* room = casinoroom::Room();
  qorSound* s = room ? room->GetSound(0) : nullptr;
  if (s && game && game->SoundEffectsEnabled()) s->Play(sound, -1, nullptr, -1);
}

void KIVPokerGame::ShuffleDeck(uint32_t shuffle) {
  if (!deck_) return;
  if (shuffle) deck_->Shuffle();
  dealIndex_ = 0;
  if (!IsOnline()) PlayTableSound(art::kSoundShuffle);
}

void KIVPokerGame::ClearMuck() {
  muck_.clear();
  muckIndex_ = muckEnd_ = 0;
}

void KIVPokerGame::AddToMuck(KIVPokerCard* card) {
  if (card && std::find(muck_.begin(), muck_.end(), card) == muck_.end()) muck_.push_back(card);
}

void KIVPokerGame::StartDeal() {
  UpdateLimits();
  if (family_ != kFamilyDraw) return;
  if (KIVRoomPoker* room = TheKIVRoom()) room->StartDealScript();
}

int32_t KIVPokerGame::ReshufflePauseLeft() const {
  const int32_t left = pauseUntil_ - Now();
  return left > 0 ? left : 0;
}

int32_t KIVPokerGame::DealCards(KIVPokerPlayer* player, int32_t count, uint32_t faceUp, qorScript* caller,
                                uint32_t mark, uint32_t /*spare*/, uint32_t secondHand) {
  if (!player || player->GetPlayerKind() == kEmptySeat || count <= 0) {
    if (caller) caller->WakeAfter(0);
    return 0;
  }
  if (ReshufflePauseLeft() > 0 || !pending_.empty()) {
    PendingDeal& d = pending_.emplace_back();
    d.player = player;
    d.count = count;
    d.faceUp = faceUp;
    d.caller.Set(caller);
    d.mark = mark;
    d.secondHand = secondHand;
    return 0;
  }
  DealNow(player, count, faceUp, caller, mark, secondHand);
  return 0;
}

void KIVPokerGame::DealNow(KIVPokerPlayer* player, int32_t count, uint32_t faceUp, qorScript* caller, uint32_t mark,
                           uint32_t secondHand) {
  if (!deck_) return;
  std::vector<KIVPokerCard*>& list = secondHand ? player->MutableExtraCards() : player->MutableHand();
  for (int32_t i = 0; i < count; ++i) {
    PlayTableSound(art::kSoundCard);
    KIVPokerCard* card = nullptr;
    if (dealIndex_ < deck_->Size()) {
      card = deck_->At(dealIndex_);
    } else if (muckIndex_ < static_cast<int32_t>(muck_.size())) {
      card = muck_[static_cast<size_t>(muckIndex_)];
    }
    if (!card) {
      // Deck and muck both dealt out: nothing left to give, and the waiting
      // script goes on rather than wait for a card that never lands.
      if (caller) caller->WakeAfter(0);
      break;
    }
    list.insert(list.begin(), card);
    KIVPokerCardActor* actor = card->GetActor();
    const KIVPoint hand = player->HandPosition();
    const int32_t n = static_cast<int32_t>(list.size());
    const int32_t x = secondHand ? hand.x + (n + 1) * kCardSpacing : hand.x + (n - 1) * kCardSpacing;
    const int32_t y = secondHand ? hand.y - kSecondRowRise : hand.y;
    if (!actor && i == count - 1 && caller) caller->WakeAfter(0);  // no flight to wait for
    if (actor) {
      actor->SetPosition(deckPos_.x, deckPos_.y);
      if (secondHand || faceUp) actor->ShowFace();
      else actor->ShowBack(static_cast<int32_t>(mark));
      Game* game = casinoroom::TheGame();
      actor->moveSpeed = game ? game->GetPlaySpeed() : 0;
      // The last card of the deal tells the caller when it has landed.
      auto* motion = new poker::CardMotion(i == count - 1 ? caller : nullptr);
      motion->SetTarget(x, y);
      actor->SetMotion(motion);
    }
    if (dealIndex_ < deck_->Size()) {
      if (++dealIndex_ == deck_->Size()) ReshuffleMuck();
    } else if (++muckIndex_ >= muckEnd_) {
      ReshuffleMuck();
    }
  }
}

void KIVPokerGame::ReshuffleMuck() {
  PlayTableSound(art::kSoundShuffle);
  Game* game = casinoroom::TheGame();
  if (game && game->SoundEffectsEnabled()) pauseUntil_ = Now() + kReshufflePauseTicks;
  if (deck_) deck_->ShuffleRange(muck_, muckIndex_);
  muckEnd_ = static_cast<int32_t>(muck_.size());
}

void KIVPokerGame::Step() {
  while (!pending_.empty() && ReshufflePauseLeft() == 0) {
    PendingDeal& d = pending_.front();
    KIVPokerPlayer* player = d.player;
    const int32_t count = d.count;
    const uint32_t faceUp = d.faceUp, mark = d.mark, secondHand = d.secondHand;
    qorScript* caller = d.caller.Get();
    pending_.pop_front();
    DealNow(player, count, faceUp, caller, mark, secondHand);
  }
}

}  // namespace netpoker
