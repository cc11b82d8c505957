// Settling the spin: each seat's bets against the winning pocket, the lost chips
// sliding off and the net plaque, the croupier's rake, the winners pushed to
// their owners and the review before the next round.

#include "games/roulette/Roulette.h"

#include "casino/Game.h"
#include "casino/bets/BetArt.h"
#include "casino/bets/BetTag.h"
#include "casino/room/RoomHelpers.h"
#include "framework/qorMotion.h"
#include "framework/qorText.h"
#include "games/roulette/RouletteInternal.h"
#include "games/roulette/RouletteResources.h"
#include "games/roulette/RouletteSpotPoints.h"

using namespace roulette;
using namespace roulettetable;

// --- settlement ----------------------------------------------------------------------------------

void Roulette::CheckBets() {
  qorScript* script = Script();
  const int32_t seat = GetCurrentSeat();
  RoulettePlayer* p = CurrentPlayer();
  script->SetNextState(kStateEndSweepBets);
  if (!p) {
    script->WakeAfter(0);
    return;
  }
  PullSeat(seat);
  const Money net = table_.CheckBets(seat);
  PushSeat(seat);
  p->RecordRoundNet(&net);
  houseNet_ -= MoneyToCents(net);
  const bool moving = Animated() && casinoroom::TheGame() && casinoroom::TheGame()->GetPlaySpeed() != 0;
  for (int32_t spot = 0; spot < kSpotCount; ++spot) {
    const SpotBet* bet = table_.Bets().Bet(seat, spot);
    qorActor* chip = chips_[spot][seat].chip.get();
    if (!bet || !chip || !chip->IsVisible()) continue;
    if (bet->result == kResultLose) {
      if (spotTags_[spot]) spotTags_[spot]->Hide();
      const Point to = SweptChipPoint(seat);
      if (moving) {
        chip->SetMotion(new qorMoveTo(script, to.x, to.y));
      } else {
        chip->SetPosition(to.x, to.y);
      }
    } else if (bet->result == kResultWin) {
      RedrawSpot(spot);
      winGlow_[spot]->SetPosition(kSpotChipPoints[spot].x, kSpotChipPoints[spot].y);
      winGlow_[spot]->Show();
    }
  }
  if (MoneyToCents(net) > 0) PlayEffect(kChipSound);
  script->WakeAfter(0);
}

void Roulette::EndSweepBets() {
  qorScript* script = Script();
  script->SetNextState(kStateEndSweepBets);
  if (AnyChipMoving()) return;
  script->SetNextState(kStateAdvanceTurn);
  const int32_t seat = GetCurrentSeat();
  RoulettePlayer* p = CurrentPlayer();
  const NetPlaque plaque = table_.EndCheck(seat);
  if (!p || !plaque.shown) {
    script->WakeAfter(0);
    return;
  }
  p->FlipNetPlaque(script, plaque.line1.c_str(), plaque.line2.c_str());
}

// --- the sweeps ----------------------------------------------------------------------------------

void Roulette::SweepBets() {
  qorScript* script = Script();
  script->SetNextState(kStateAdvanceTurn);
  if (!casinoroom::Online() && table_.Bets().AnyLosingBet() && Animated() && dealer_) {
    dealer_->SetView(kDealerSweepPicture);
    dealer_->SetCel(0);
    dealer_->Show();
    script->SetSubScript(new ChipSweepScript(script));
    return;
  }
  script->WakeAfter(0);
}

void Roulette::RakePasses() {
  table_.SweepLosingBets();
  RedrawAllChips();
}

void ChipSweepScript::EnterState(int32_t state) {
  qorScript::EnterState(state);
  Roulette* r = TheRoulette();
  RouletteDealer* dealer = r ? r->GetDealer() : nullptr;
  auto* parent = static_cast<qorScript*>(GetClient());
  if (!dealer || cel_ >= kDealerSweepCels) {
    if (dealer) dealer->Hide();
    if (parent) {
      parent->WakeAfter(0);
      parent->SetSubScript(nullptr);  // deletes this script
    }
    return;
  }
  dealer->SetCel(cel_);
  if (cel_ == kDealerSweepPassCel) r->RakePasses();
  ++cel_;
  SetNextState(state + 1);
  WakeAfter(kDealerCelTicks);
}

void Roulette::SweepWinningBets() {
  qorScript* script = Script();
  script->SetNextState(kStateEndSweepWinningBets);
  const bool moving = Animated() && casinoroom::TheGame() && casinoroom::TheGame()->GetPlaySpeed() != 0;
  for (int32_t spot = 0; spot < kSpotCount; ++spot) {
    if (!table_.Bets().HasMarker(spot)) continue;
    if (winGlow_[spot]) winGlow_[spot]->Hide();
    if (spotTags_[spot]) spotTags_[spot]->Hide();
    for (int32_t seat = 0; seat < roulette::kSeatCount; ++seat) {
      qorActor* chip = ChipOf(spot, seat);
      BoardCharacter* c = BoardOf(GetPlayer(seat));
      if (!chip || !c) continue;
      if (moving) {
        chip->SetMotion(new qorMoveTo(script, c->GetPlaqueX(), c->GetPlaqueY()));
      } else {
        chip->SetPosition(c->GetPlaqueX(), c->GetPlaqueY());
      }
    }
  }
  table_.SweepWinningBets();
  script->WakeAfter(0);
}

void Roulette::EndSweepWinningBets() {
  qorScript* script = Script();
  script->SetNextState(kStateEndSweepWinningBets);
  if (AnyChipMoving()) return;
  table_.EndSweepWinningBets();
  RedrawAllChips();
  script->SetNextState(kStateAdvanceTurn);
  script->WakeAfter(0);
}

void Roulette::ReviewDone(bool dontAskAgain) {
  if (dontAskAgain && !casinoroom::Online()) SaveContinueOff();
  if (qorScript* script = Script()) script->WakeAfter(0);
}
