/*
 * Brings the visible table up to date with cards the client's state already holds, while server
 * messages are held back. StartCardScript closes the game to messages and hangs a script under the
 * room's; the script then asks DealCardTo for one card at a time and goes on once it has landed. A
 * seat's hand and onTable_ record how far the table has caught up. The final state calls
 * FinishCardScript, which counts all cards as laid, reopens messages, redraws and removes the
 * script.
 */
#include "netpoker/online/PokerCardScripts.h"

#include <algorithm>

#include "casino/Game.h"
#include "casino/characters/BoardCharacter.h"
#include "casino/room/RoomHelpers.h"
#include "framework/qorGame.h"
#include "netpoker/KIVPokerDeck.h"
#include "netpoker/KIVPokerGame.h"
#include "netpoker/KIVPokerPlayer.h"
#include "netpoker/KIVRoomPoker.h"
#include "netpoker/NetPokerArt.h"
#include "netpoker/online/PokerVELK.h"
#include "netpoker/online/PokerWire.h"
#include "poker/table/view/CardView.h"

using namespace netpoker;
using namespace pokerwire;

namespace {

enum : int32_t { kStart = 0, kDealOne = 2, kLanded = 3, kDone = 4 };

bool SoundEffectsOn() {
  const Game* game = casinoroom::TheGame();
  return game && game->SoundEffectsEnabled();
}

int32_t Now() {
  qorGame* game = GetGame();
  return game ? game->GetTime() : 0;
}

/// A card's flight that sets off once the game's clock reaches its start.
class WaitingCardMotion : public poker::CardMotion {
 public:
  WaitingCardMotion(qorScript* cue, int32_t startTick) : poker::CardMotion(cue), start_(startTick) {}
  void Step() override {
    // The base motion is not stepped before the start tick, so the card rests where DealCardTo put
    // it while its sound plays.
    if (Now() < start_) return;
    poker::CardMotion::Step();
  }

 private:
  int32_t start_;
};

}  // namespace

int32_t ShuffleTicks(bool play) {
  if (!play) return 0;
  PlayTableSound(art::kSoundShuffle);
  return SoundEffectsOn() ? kShuffleSoundTicks : 0;
}

// ---- the client's dealing ------------------------------------------------------------------

bool PokerVELK::IsInHand(int32_t seat) const {
  return IsTableSeat(seat) && t_.seats[seat].head.present == kStateInHand;
}
bool PokerVELK::IsHoldem() const { return Family() == kFamilyHoldem; }
bool PokerVELK::IsStud() const { return Family() == kFamilyStud; }
bool PokerVELK::IsLowball() const { return code_ / 10 == 2; }
// Has to agree with the number of cards OnPlay writes into each seat at the deal, or the rounds
// would stop short or ask for empty slots.
int32_t PokerVELK::CardsDealtEach() const { return IsStud() ? 3 : IsHoldem() ? 2 : 5; }

// The double modulo brings a negative seat into range: -1 becomes the last seat, so the search
// starts at seat 0. The loop ends on the starting seat itself, which finds a lone hand; with no
// hand at all the plain neighbour is returned.
int32_t PokerVELK::NextSeatedSeat(int32_t seat) const {
  const int32_t from = ((seat % net::kPokerSeats) + net::kPokerSeats) % net::kPokerSeats;
  for (int32_t step = 1; step <= net::kPokerSeats; ++step) {
    const int32_t s = (from + step) % net::kPokerSeats;
    if (IsInHand(s)) return s;
  }
  return (from + 1) % net::kPokerSeats;
}

// Each path leaves the script something to go on with: a wake-up when there is nothing to fly,
// otherwise the motion that carries it as its cue.
void PokerVELK::DealCardTo(int32_t seat, int32_t index, uint32_t faceUp, qorScript* script) {
  KIVPokerGame* game = TheKIVGame();
  KIVPokerPlayer* p = game ? game->GetPlayer(seat) : nullptr;
  KIVPokerCard* card = p && index >= 0 && index < kSeatCards ? TableCards()[seat][index] : nullptr;
  if (!card) {
    if (script) script->WakeAfter(0);
    return;
  }
  const bool board = IsHoldem() && index >= 2;
  int32_t wait = 0;
  if (!board) {
    PlayTableSound(art::kSoundCard);
    if (SoundEffectsOn()) wait = kCardSoundTicks;
  }
  std::vector<KIVPokerCard*>& hand = p->MutableHand();
  KIVPokerCardActor* actor = card->GetActor();
  // A card already in the hand is not added or flown twice, but the wait for its sound is still
  // kept.
  if (std::find(hand.begin(), hand.end(), card) != hand.end() || !actor) {
    if (script) script->WakeAfter(wait);
    return;
  }
  hand.push_back(card);
  onTable_[seat] = static_cast<int8_t>(std::max<int>(onTable_[seat], index + 1));
  const KIVPokerPlayer* dealer = game->GetPlayer(t_.dealer);
  const BoardCharacter* from = dealer ? dealer->Figure() : nullptr;
  const KIVPoint deck = game->DeckPosition();
  actor->SetPosition(from ? from->GetPlaqueX() : deck.x, from ? from->GetPlaqueY() : deck.y);
  if (faceUp) actor->ShowFace();
  else actor->ShowBack();
  const Game* casino = casinoroom::TheGame();
  actor->moveSpeed = casino ? casino->GetPlaySpeed() : 0;
  const KIVPoint place = p->HandPosition();
  auto* motion = new WaitingCardMotion(script, Now() + wait);
  // Board cards have index 2 and up, so index 2 lands on kBoardX and index 3 one spacing further.
  // A hand card was pushed before this, hence size - 1.
  if (board) motion->SetTarget(kBoardX + kCardSpacing * (index - 2), kBoardY);
  else motion->SetTarget(place.x + kCardSpacing * (static_cast<int32_t>(hand.size()) - 1), place.y);
  actor->SetMotion(motion);
}

// Takes ownership of the script: without a room script or a game it is deleted, and the cards are
// laid out at once.
void PokerVELK::StartCardScript(qorScript* script) {
  KIVRoomPoker* room = TheKIVRoom();
  qorScript* parent = room ? room->GetScript() : nullptr;
  KIVPokerGame* game = TheKIVGame();
  if (!parent || !game) {
    delete script;
    onTable_.fill(kAllCards);
    return Render();
  }
  game->SetReadyForMessages(0);
  parent->SetSubScript(script);
}

void PokerVELK::FinishCardScript() {
  onTable_.fill(kAllCards);
  if (KIVPokerGame* game = TheKIVGame()) game->SetReadyForMessages(1);
  Render();
  KIVRoomPoker* room = TheKIVRoom();
  // Comes last because it deletes the calling script, whose members must not be touched after this
  // method returns.
  if (qorScript* parent = room ? room->GetScript() : nullptr) parent->SetSubScript(nullptr);
}

// ---- the scripts -------------------------------------------------------------------------------

namespace {

/// Lays out one seat's hand as it grows (sorted at draw, in low order at lowball).
void LayOutSeat(const PokerVELK& client, int32_t seat, bool sort) {
  if (KIVPokerGame* game = TheKIVGame())
    game->ShowHands(static_cast<int16_t>(seat), sort ? 1 : 0, client.IsLowball() ? 1 : 0);
}

/// After a card has landed: the last state when `last`, else the next seat's card.
void GoOn(qorScript& script, int32_t& seat, bool last) {
  if (last) {
    script.SetNextState(kDone);
  } else {
    // Steps through all seats, not just those in the hand, so that the dealer's seat, where the
    // scripts count or stop, is reached even if the dealer holds no cards.
    seat = KIVPokerGame::NextSeat(seat);
    script.SetNextState(kDealOne);
  }
  script.WakeAfter(0);
}

}  // namespace

void DealDrawScriptVELK::EnterState(int32_t state) {
  qorScript::EnterState(state);
  PokerVELK* client = PokerVELK::Current();
  KIVPokerGame* game = TheKIVGame();
  if (!client || !game) return;
  switch (state) {
    case kStart:
      round_ = 0;
      seat_ = client->NextSeatedSeat(client->Dealer());
      // The rounds are counted at the dealer's seat: without one, no flights.
      SetNextState(IsTableSeat(client->Dealer()) ? kDealOne : kDone);
      WakeAfter(shuffleTicks_);
      break;
    case kDealOne:
      SetNextState(kLanded);
      if (client->IsInHand(seat_)) client->DealCardTo(seat_, round_, 0, this);
      else WakeAfter(0);
      break;
    case kLanded:
      LayOutSeat(*client, seat_, !client->IsStud() && !client->IsHoldem());
      // At stud round_ goes from 0 to 3 as the dealer's seat is passed three times, and the third
      // pass leads to kDone.
      if (seat_ == client->Dealer()) ++round_;
      GoOn(*this, seat_, round_ >= client->CardsDealtEach());
      break;
    default:
      client->FinishCardScript();  // deletes this script
      break;
  }
}

void DiscardDrawScriptVELK::EnterState(int32_t state) {
  qorScript::EnterState(state);
  PokerVELK* client = PokerVELK::Current();
  KIVPokerGame* game = TheKIVGame();
  KIVPokerPlayer* p = game ? game->GetPlayer(seat_) : nullptr;
  if (!client || !p) return;
  if (state == kStart) {
    SetNextState(kDealOne);
    WakeAfter(shuffleTicks_);
    return;
  }
  LayOutSeat(*client, seat_, true);
  // A skipped card byte is passed over too, so the draw always ends.
  next_ = std::max(next_, static_cast<int32_t>(p->Hand().size()));
  // With three cards kept, indexes 3 and 4 are dealt and the hand reaches five. If index 3 yields
  // no card the hand stays at three, but next_ moves on to 4 and then 5, which ends the draw.
  if (p->Hand().size() >= 5 || next_ >= 5) {
    client->FinishCardScript();  // deletes this script
    return;
  }
  SetNextState(kDealOne);
  client->DealCardTo(seat_, next_++, 0, this);
}

void AddCardsScriptVELK::EnterState(int32_t state) {
  qorScript::EnterState(state);
  PokerVELK* client = PokerVELK::Current();
  KIVPokerGame* game = TheKIVGame();
  if (!client || !game) return;
  switch (state) {
    case kStart: {
      int32_t wait = 0;
      if (client->IsHoldem()) {
        // The board card's one sound for all the seats it is dealt to.
        PlayTableSound(art::kSoundCard);
        if (SoundEffectsOn()) wait = kCardSoundTicks;
      }
      seat_ = client->NextSeatedSeat(client->Dealer());
      SetNextState(IsTableSeat(client->Dealer()) ? kDealOne : kDone);
      WakeAfter(wait);
      break;
    }
    case kDealOne: {
      SetNextState(kLanded);
      KIVPokerPlayer* p = game->GetPlayer(seat_);
      // The hand's size is the index of its next card: two hole cards at hold'em give index 2, the
      // first board card.
      if (p && client->IsInHand(seat_)) client->DealCardTo(seat_, static_cast<int32_t>(p->Hand().size()), 0, this);
      else WakeAfter(0);
      break;
    }
    case kLanded:
      if (client->IsStud()) LayOutSeat(*client, seat_, false);
      GoOn(*this, seat_, seat_ == client->Dealer());
      break;
    default:
      client->FinishCardScript();  // deletes this script
      break;
  }
}
