/*
 * Runs the round as a set of nested state scripts. The room script calls one controller step per
 * state; it hands the initial deal to a sub-script, which, like the script for a hit, nests
 * further ones that move the dealer's arm frame by frame. The shared pattern is to choose the next
 * state first and then arrange a wake-up: a timer, a sub-script that wakes its parent on ending,
 * or a dealer call given the script. The scripts share the controller's props, its shoe and the
 * fastDeal flag. With animations off the same states deal the cards directly.
 */
#include "games/blackjack/BjScripts.h"
#include "games/blackjack/BjOnline.h"


#include "casino/CasinoRoom.h"
#include "casino/Game.h"
#include "casino/media/CasinoSounds.h"
#include "casino/room/RoomHelpers.h"
#include "framework/qorProp.h"
#include "framework/qorSound.h"
#include "games/blackjack/Bj.h"
#include "games/blackjack/BlackjackResources.h"
#include "platform/system/Debug.h"
#include "platform/system/Random.h"

namespace {

constexpr int32_t kFrameTicks = 4;
constexpr int32_t kQuietDealTicks = 3;
constexpr int32_t kReadyCutFrame = 7;
constexpr int32_t kNextCutFrame = 4;
constexpr int32_t kPickCutFrame = 3;
constexpr int32_t kSetCutFrame = 7;
constexpr int32_t kFastSpeed = 2;

Bj* B() { return TheBj(); }

/// Ends a sub-script: its parent is woken and drops it (which deletes it), so
/// nothing may touch the script afterwards.
void EndSubScript(qorScript* script) {
  // The parent is looked up and woken while this script still exists; dropping it must be the last
  // step.
  auto* parent = static_cast<qorScript*>(script->GetClient());
  if (!parent) return;
  parent->WakeAfter(0);
  parent->SetSubScript(nullptr);
}

bool Animated() { return B()->AnimationsOn(); }

void StartFastDealIfQuick() {
  Game* game = casinoroom::TheGame();
  if (game && game->GetPlaySpeed() < kFastSpeed) B()->fastDeal = true;
}

/// One frame of the props: both step to cel `frame` while they have cels left;
/// true while either still has.
bool StepProps(int16_t frame) {
  // The two props may differ in length. With last cels 5 and 8, both move up to frame 5, one goes
  // on alone to 8, and the result turns false at frame 8.
  bool more = false;
  for (qorProp* p : {B()->DealerReach(), B()->DealerBase()}) {
    if (!p) continue;
    if (frame <= p->LastCel()) p->SetCel(frame);
    if (frame < p->LastCel()) more = true;
  }
  return more;
}

void SetProps(int32_t reachView, int32_t baseView) {
  qorProp* reach = B()->DealerReach();
  qorProp* base = B()->DealerBase();
  if (base) {
    base->SetView(baseView);
    base->SetCel(0);
    base->Show();
  }
  if (reach) {
    reach->SetView(reachView);
    reach->SetCel(0);
    reach->Show();
  }
}

void HideProps() {
  if (qorProp* p = B()->DealerReach()) p->Hide();
  if (qorProp* p = B()->DealerBase()) p->Hide();
}

bool AtCutCard() {
  const bj::Shoe& shoe = B()->GetTable().GetShoe();
  // Equality holds only until the next card is dealt: with the shuffle point at 200 it is true
  // when card 200 is next, and false at 201.
  return shoe.GetNextIndex() == shoe.ShufflePoint();
}

void ShowCutCard(int32_t view) {
  if (qorView* cut = B()->CutCard()) {
    cut->SetView(view);
    cut->Show();
  }
}

}  // namespace

// --- the room script -----------------------------------------------------------------

void BjRoomScript::SetNextState(int32_t state) { qorScript::SetNextState(state); }

void BjRoomScript::GoTo(int32_t state) {
  SetNextState(state);
  WakeAfter(0);
}

void BjRoomScript::EnterState(int32_t state) {
  qorScript::EnterState(state);
  Bj* bj = B();
  if (!bj) return;
  DebugPrint("Setting next state to: %s [%d]\n", "BjRoomScript", state);
  if (BjOnlineTable* online = TheBjOnline()) {
    // Online the server runs the round: the room opens the table, then only
    // takes the person's bet and actions when the table asks for them.
    if (state == kStateOpenTable) {
      bj->OpenTable();
      online->RoomOpened();
    } else if (state == kStateBetting) {
      bj->BeginBetting();
    } else if (state == kStateBeginTurn) {
      bj->ShowActionDialog();
    } else if (state == kStateNextRound) {
      // The end of a hand has been shown: the table may go on.
      online->EndOfHandShown();
    }
    // Returning here keeps the offline steps from dealing or settling on their own.
    return;
  }
  switch (state) {
    case kStateOpenTable: {
      bj->OpenTable();
      // A tournament table waits for its set-up; its first round starts it.
      CasinoRoom* room = casinoroom::Room();
      if (room && room->IsTournamentRunning()) {
        room->ShowTournDialog();
      } else {
        GoTo(kStateGreeting);
      }
      break;
    }
    case kStateGreeting:
      SetNextState(kStateNextTurn);
      bj->GetDealer()->Announce(0, this);
      break;
    case kStateNextTurn:
      // Steps such as this one set no next state here; the controller picks it.
      bj->NextTurn();
      break;
    case kStateBetting:
      bj->BeginBetting();
      break;
    case kStateDeal:
      SetSubScript(new BjDealScript());
      break;
    case kStateAfterDeal:
      bj->AfterDeal();
      break;
    case kStateOfferInsurance:
      bj->OfferInsurance();
      break;
    case kStateResolveInsurance:
      bj->ResolveInsurance();
      break;
    case kStateBeginTurn:
      bj->BeginTurn();
      break;
    case kStateActionAnim:
      bj->DoActionAnim();
      break;
    case kStateApplyAction:
      bj->ApplyAction();
      break;
    case kStateActionResponse:
      bj->DoActionResponseAnim();
      break;
    case kStateAfterAction:
      bj->AfterAction();
      break;
    case kStateRevealDealer:
      bj->RevealDealerHand();
      break;
    case kStatePlayDealer:
      bj->PlayDealer();
      break;
    case kStateSettleSeat:
      bj->SettleSeat();
      break;
    case kStateRemark:
      bj->AfterSettle();
      break;
    case kStateEndOfRound:
      bj->EndOfRound();
      break;
    case kStateNextRound:
      bj->ResetRound();
      break;
    default:
      break;
  }
}

// --- the initial deal ------------------------------------------------------------------

void BjDealScript::EnterState(int32_t state) {
  qorScript::EnterState(state);
  Bj* bj = B();
  switch (state) {
    case 0:
      seat_ = 0;
      while (seat_ < bj::kDealerSeat && !bj->IsInRound(seat_)) ++seat_;
      StartFastDealIfQuick();
      SetNextState(1);
      if (Animated()) {
        SetSubScript(new BjDealerToReadyScript(1, this));
      } else {
        WakeAfter(0);
      }
      break;
    case 1:
      SetNextState(2);
      if (Animated()) {
        SetSubScript(new BjDealToScript(seat_, false, this));
      } else {
        bj->DealCardToSeat(seat_);
        WakeAfter(0);
      }
      break;
    case 2:
      // The dealer comes last in each pass, so its second card ends the deal: with seats 0 and 2
      // playing, the order is 0, 2, 4, 0, 2, 4.
      if (bj->GetTable().DealerHand().ListCount() >= 2) {
        SetNextState(3);
        WakeAfter(0);
        break;
      }
      // The dealer is never skipped, so the search ends even when no other seat plays; after the
      // dealer the count wraps to seat 0.
      do {
        seat_ = static_cast<int16_t>(seat_ >= bj::kDealerSeat ? 0 : seat_ + 1);
      } while (seat_ < bj::kDealerSeat && !bj->IsInRound(seat_));
      SetNextState(1);
      if (Animated()) {
        SetSubScript(new BjDealerToReadyScript(0, this));
      } else {
        WakeAfter(kQuietDealTicks);
      }
      break;
    case 3:
      if (Animated()) {
        bj->GetDealer()->ReturnToRest(this);
      } else {
        WakeAfter(0);
      }
      break;
    case 4: {
      bj->fastDeal = false;
      HideProps();
      bj->SetCurrentSeat(3);
      auto* room = static_cast<BjRoomScript*>(GetClient());
      // The room's next state must be set before EndSubScript, which wakes the room and deletes
      // this script.
      room->SetNextState(kStateNextTurn);
      EndSubScript(this);
      break;
    }
    default:
      break;
  }
}

// --- one hit ---------------------------------------------------------------------------

void BjHitScript::EnterState(int32_t state) {
  qorScript::EnterState(state);
  Bj* bj = B();
  BjPlayer* p = bj->CurrentPlayer();
  switch (state) {
    case 0:
      SetNextState(1);
      if (p && p->Rules().GetAction() == bj::kActionDouble) {
        bj->GetDealer()->Announce(6, this);
      } else {
        WakeAfter(0);
      }
      break;
    case 1:
      StartFastDealIfQuick();
      SetNextState(2);
      if (Animated()) {
        SetSubScript(new BjDealerToReadyScript(1, this));
      } else {
        WakeAfter(0);
      }
      break;
    case 2:
      SetNextState(3);
      if (Animated()) {
        SetSubScript(new BjDealToScript(bj->CurrentSeat(), true, this));
      } else {
        // Here the call is given this script to wake; in the animated branch the card is dealt
        // inside BjDealToScript, whose frame timer keeps it going, so it passes null.
        bj->DealHitCard(this);
        // No arm lays the cut card aside in the quiet branch, so it is put there directly.
        if (bj->GetTable().GetShoe().NeedsShuffle()) ShowCutCard(bj::kCutCardAsideView);
      }
      break;
    case 3:
      SetNextState(4);
      if (Animated()) {
        bj->GetDealer()->ReturnToRest(this);
      } else {
        WakeAfter(0);
      }
      break;
    case 4:
      SetNextState(5);
      // Cleared once the card is down, so a click hurries this card only and not later ones.
      bj->fastDeal = false;
      HideProps();
      if (p && p->Rules().GetHand().IsBusted()) {
        bj->RefreshSeat(bj->CurrentSeat());
        bj->GetDealer()->Announce(5, this);
      } else {
        WakeAfter(0);
      }
      break;
    case 5:
      EndSubScript(this);
      break;
    default:
      break;
  }
}

// --- the dealer's arm ------------------------------------------------------------------

BjDealerToReadyScript::BjDealerToReadyScript(int32_t kind, qorScript* caller) : qorScript(caller), kind_(kind) {
  if (kind_ == 1) {
    SetProps(bj::kDealerReadyReachView, bj::kDealerReadyBaseView);
  } else {
    SetProps(bj::kDealerNextReachView, bj::kDealerNextBaseView);
  }
}

void BjDealerToReadyScript::EnterState(int32_t state) {
  qorScript::EnterState(state);
  switch (state) {
    case 0:
      frame_ = 0;
      SetNextState(1);
      WakeAfter(kFrameTicks);
      break;
    case 1: {
      ++frame_;
      const bool more = StepProps(frame_);
      // The cut card appears in mid-movement, at frame 7 or 4 depending on the kind, when it lies
      // before the next card.
      if (frame_ == (kind_ == 1 ? kReadyCutFrame : kNextCutFrame) && AtCutCard()) ShowCutCard(bj::kCutCardInShoeView);
      SetNextState(more ? 1 : 2);
      WakeAfter(kFrameTicks);
      break;
    }
    default:
      EndSubScript(this);
      break;
  }
}

BjDealToScript::BjDealToScript(int32_t seat, bool hit, qorScript* caller)
    : qorScript(caller), seat_(static_cast<int16_t>(seat)), hit_(hit) {
  // Each seat has its own reach view: seat 2 uses the first view plus 2, the dealer plus 4, and a
  // seat out of range the first.
  SetProps(bj::kDealerDealReachView + (seat >= 0 && seat < bj::kSeats ? seat : 0), bj::kDealerDealBaseView);
}

void BjDealToScript::EnterState(int32_t state) {
  qorScript::EnterState(state);
  Bj* bj = B();
  const int16_t release = seat_ >= 3 ? kReleaseFrameNear : kReleaseFrameFar;
  switch (state) {
    case 0:
      frame_ = 0;
      // Kept now because dealing moves the shoe on, after which AtCutCard would no longer hold.
      cut_ = AtCutCard();
      SetNextState(1);
      WakeAfter(kFrameTicks);
      break;
    case 1: {
      ++frame_;
      const bool more = StepProps(frame_);
      // Tested for equality so the card is dealt once, though the arm moves on after letting go.
      if (frame_ == release) {
        if (hit_) {
          bj->DealHitCard(nullptr);
        } else {
          bj->DealCardToSeat(seat_);
        }
      }
      // The frames go on until the release even if the props run out of cels earlier, or are
      // missing, so the card is dealt in either case. Then state 2 moves the cut card, and 4 ends
      // the script.
      SetNextState(more || frame_ < release ? 1 : (cut_ ? 2 : 4));
      WakeAfter(kFrameTicks);
      break;
    }
    case 2:
      frame_ = 0;
      SetProps(bj::kDealerCutReachView, bj::kDealerCutBaseView);
      SetNextState(3);
      WakeAfter(kFrameTicks);
      break;
    case 3: {
      ++frame_;
      const bool more = StepProps(frame_);
      // The arm takes the cut card out of sight at frame 3 and lays it aside at frame 7; between
      // the two it is hidden, as if in the hand.
      if (frame_ == kPickCutFrame) {
        if (qorView* cut = bj->CutCard()) cut->Hide();
      }
      if (frame_ == kSetCutFrame) ShowCutCard(bj::kCutCardAsideView);
      SetNextState(more ? 3 : 4);
      WakeAfter(kFrameTicks);
      break;
    }
    default:
      EndSubScript(this);
      break;
  }
}
