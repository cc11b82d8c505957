// The spin: the close-up of the wheel while the ball runs (a click or a key ends
// it at once with the same pocket), the croupier's call, the dolly's flight to
// the winning number and the board of the last numbers.

#include "games/roulette/Roulette.h"

#include "casino/CasinoRoom.h"
#include "casino/room/RoomHelpers.h"
#include "framework/qorEvent.h"
#include "framework/qorMotion.h"
#include "framework/qorSound.h"
#include "games/roulette/RouletteInternal.h"
#include "games/roulette/RouletteResources.h"
#include "games/roulette/RouletteSounds.h"
#include "games/roulette/RouletteSpotPoints.h"
#include "platform/system/Random.h"

using namespace roulette;
using namespace roulettetable;

// --- the spin ------------------------------------------------------------------------------------

int32_t RouletteWheelBackground::HandleEvent(qorEvent* event) {
  if (!IsVisible() || event->claimed) return 0;
  if (event->type != MOUSE_DOWN && event->type != KEY_CHAR) return 0;
  event->claimed = 1;
  if (CasinoRoom* room = casinoroom::Room()) {
    if (qorSound* s = room->GetSound(0)) s->Stop();
  }
  if (Roulette* r = TheRoulette()) r->FinishSpin();
  return 1;
}

void Roulette::SpinWheel() {
  qorScript* script = Script();
  CasinoRoom* room = casinoroom::Room();
  table_.StartSpin();
  spinning_ = true;
  if (!Animated()) {
    table_.Spin().RunToEnd();
    FinishSpin();
    return;
  }
  if (room && room->GetMenuBar()) room->GetMenuBar()->DisableButtons();
  int32_t line = static_cast<int32_t>(RandomRange(kNoMoreBetsLines));
  if (line == kNoMoreBetsLine) line = 1;
  if (CroupierSpeaks()) dealer_->Say(kSpeechNoMoreBets, line, nullptr, 0);
  ShowAllChips(false);
  for (auto& p : players_)
    if (BoardCharacter* c = p && p->IsPresent() ? BoardOf(p.get()) : nullptr) c->HideFigure(1);
  animating_ = true;
  wheelBackground_->SetView(kWheelBackgroundPicture);
  wheelBackground_->Show();
  ball_->SetView(kBallPicture);
  wheel_->SetView(kWheelPicture);
  tableView_->Hide();
  historyBoard_->Hide();
  for (auto& v : historyViews_) v->Hide();
  PlayEffect(kSoundBallSpin, 3);
  script->SetSubScript(new SpinWheelScript());
}

bool Roulette::StepSpin() {
  SpinCounters& spin = table_.Spin();
  wheel_->SetCel(spin.Step() % (kSpinSteps));
  wheel_->Show();
  ball_->SetCel(spin.BallPosition());
  ball_->Show();
  const bool done = spin.Advance();
  if (spin.Step() == kSpinDropStep) PlayEffect(kSoundBallDrop);
  return done;
}

void Roulette::FinishSpin() {
  auto* script = static_cast<RouletteRoomScript*>(Script());
  CasinoRoom* room = casinoroom::Room();
  if (!spinning_) return;  // a late click on the close-up
  spinning_ = false;
  table_.Spin().RunToEnd();
  if (animating_) {
    animating_ = false;
    if (room && room->GetMenuBar()) room->GetMenuBar()->EnableButtons();
    for (auto& p : players_)
      if (BoardCharacter* c = p && p->IsPresent() ? BoardOf(p.get()) : nullptr) c->ApplyLook();
    tableView_->Show();
    historyBoard_->Show();
    wheelBackground_->Hide();
    ball_->Hide();
    wheel_->Hide();
    ShowAllChips(true);
  }
  const int32_t pocket = table_.FinishSpin();
  ++spins_;
  if (script) script->SetSubScript(nullptr);
  if (CroupierSpeaks()) {
    const DealerCall call = DealerCallFor(pocket);
    if (call.line >= 0) dealer_->Say(call.group, call.line, nullptr, 0);
    else dealer_->SayRandomLine(call.group, nullptr, 0);
  }
  if (script) script->SetNextState(kStateAdvanceTurn);
  UpdateHistory();
  PlaceMarker();
}

void SpinWheelScript::EnterState(int32_t state) {
  qorScript::EnterState(state);
  Roulette* r = TheRoulette();
  if (!r) return;
  if (r->StepSpin()) {
    r->FinishSpin();  // removes this script
    return;
  }
  SetNextState(state + 1);
  WakeAfter(2 * kSpinStateTicks);
}

// --- the winning number --------------------------------------------------------------------------

void Roulette::PlaceMarker() {
  const int32_t pocket = table_.WinningNumber();
  qorScript* script = Script();
  if (!marker_ || !IsValidSpot(pocket)) {
    if (script) script->WakeAfter(0);
    return;
  }
  const SpotPoint p = kSpotChipPoints[pocket];
  const int32_t tx = p.x - kDollyFootX, ty = p.y - kDollyFootY;
  marker_->SetPosition(static_cast<int32_t>(RandomRange(kMarkerStartXRange)), kMarkerStartY);
  marker_->Show();
  if (!Animated()) {
    marker_->SetPosition(tx, ty);
    if (script) script->WakeAfter(0);
    return;
  }
  auto* flight = new qorOrbitalMotion(script, tx, ty, kMarkerRadius);
  flight->SetSteps(kMarkerSteps);
  flight->SetTurns(kMarkerTurns);
  flight->SetRatio(1.0f);
  marker_->SetMotion(flight);
}

void Roulette::UpdateHistory() {
  const SpinHistory& h = table_.History();
  for (int32_t i = 0; i < SpinHistory::kEntries; ++i) {
    qorView* v = historyViews_[i].get();
    if (!v) continue;
    const int32_t pocket = h.At(i);
    if (pocket < 0) {
      v->Hide();
      continue;
    }
    v->SetCel(pocket);
    v->SetPosition(kHistoryFirstX + kHistoryColumnStep * (i % kHistoryColumns),
                   kHistoryRowOriginY[i / kHistoryColumns]);
    if (!animating_) v->Show();
  }
}
