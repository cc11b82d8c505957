// Betting at the roulette table: the croupier opens the bets, the person puts
// chips on the spots and takes them off (refusals are shown), repeats the last
// round's bets and finishes; "No more bets" closes the table.

#include "games/roulette/Roulette.h"

#include <cstdio>

#include "casino/CasinoRoom.h"
#include "casino/bets/BetArt.h"
#include "casino/room/RoomHelpers.h"
#include "framework/qorCycle.h"
#include "framework/qorEvent.h"
#include "games/roulette/RouletteDialogs.h"
#include "games/roulette/RouletteInternal.h"
#include "games/roulette/RouletteNet.h"
#include "games/roulette/RouletteResources.h"
#include "games/roulette/RouletteSounds.h"

using namespace roulette;
using namespace roulettetable;

// --- the spots -----------------------------------------------------------------------------------

int32_t RouletteBetArea::HandleEvent(qorEvent* event) {
  // A click that is already claimed, or that misses the spot, is left to other views by returning
  // 0.
  if (event->claimed || event->type != MOUSE_DOWN || !IsVisible() || !Contains(event->x, event->y)) return 0;
  Roulette* r = TheRoulette();
  // While betting is closed the click stays unclaimed.
  if (!r || !r->Table().CanBetNow(casinoroom::Online())) return 0;
  // Claimed before the bet is tried: a refused bet still uses up the click, and the result of
  // PlaceHumanBet is not looked at.
  event->claimed = 1;
  const bool add = (event->modifiers & MOD_RIGHT_BUTTON) == 0;
  r->PlaceHumanBet(spot_, add);
  return 1;
}

// --- betting -------------------------------------------------------------------------------------

void Roulette::BeginBetting() {
  qorScript* script = Script();
  // The next state is set before the croupier speaks, because the script is handed to the line as
  // the one to cue. With no voice there is no line to wait for, so the script is woken directly.
  script->SetNextState(kStateAdvanceTurn);
  if (CroupierSpeaks()) {
    dealer_->SayRandomLine(kSpeechBetsOpen, script, 0);
  } else {
    script->WakeAfter(0);
  }
}

// A missing player is passed over and a computer player bets by itself. For a person the dialog
// opens and the script is not woken; DoneBetting sends it on.
void Roulette::PlaceBets() {
  auto* script = static_cast<RouletteRoomScript*>(Script());
  RoulettePlayer* p = CurrentPlayer();
  const int32_t seat = GetCurrentSeat();
  if (!p) {
    script->GoTo(kStateAdvanceTurn);
    return;
  }
  if (!p->IsHuman()) {
    PlaceComputerBets(seat);
    return;
  }
  if (doneDialog_) doneDialog_->Open();
}

bool Roulette::PlaceHumanBet(int32_t spot, bool add) {
  if (RouletteNetLink* net = TheRouletteNet()) {
    // Nothing is placed here: the server's answer puts the chips down.
    RoulettePlayer* me = CurrentPlayer();
    if (!me || !IsValidSpot(spot)) return false;
    // A chosen bet of 0 is raised to the table minimum so that the message carries an amount. With
    // a minimum of 5, adding sends 5 and taking off sends -5. The true returned below means sent,
    // not accepted.
    if (me->GetBetDollars() <= 0) me->SetBetAmount(table_.Limits().minimum, 0);
    net->SendBet(spot, add ? me->GetBetDollars() : -me->GetBetDollars());
    return true;
  }
  const int32_t seat = GetCurrentSeat();
  RoulettePlayer* p = CurrentPlayer();
  if (!p || !p->IsHuman() || !IsValidSpot(spot)) return false;
  // The rules must see the gambler's present bet and streak before they judge the chip, and
  // PushSeat returns the streak even when the bet is refused.
  PullSeat(seat);
  const PlaceOutcome out = table_.PlaceBet(seat, spot, add, Money{}, casinoroom::Online());
  PushSeat(seat);
  if (out.refusal != PlaceRefusal::kNone) {
    // Taking from a spot with nothing to take, or an invalid request, fails without a message.
    if (out.refusal == PlaceRefusal::kNothingToTake || out.refusal == PlaceRefusal::kInvalid) return false;
    char text[96];
    // The refusal text serves as the format string with the table minimum as its one argument, so
    // a text may hold at most one integer placeholder. Anything beyond 95 characters is cut off.
    std::snprintf(text, sizeof text, RefusalText(out.refusal), table_.Limits().minimum);
    CasinoRoom::ShowMessage(text, RefusalCaption(out.refusal));
    return false;
  }
  PlayEffect(kChipSound);
  RedrawSpot(spot);
  if (CasinoRoom* room = casinoroom::Room()) room->UpdateBetDisplay(p);
  return true;
}

void Roulette::DoneBetting() {
  if (RouletteNetLink* net = TheRouletteNet()) {
    // Online the table closes locally at once, without waiting for the server. The bets are
    // remembered only if the client has a seat, that is, a seat number of 0 or more.
    table_.SetBettingOpen(false);
    if (doneDialog_) doneDialog_->Close();
    if (net->MySeat() >= 0) table_.RememberBets(net->MySeat());
    net->SendDoneBetting();
    return;
  }
  RoulettePlayer* p = CurrentPlayer();
  // The phase test keeps a late press of the button from moving the script after the betting phase
  // has ended.
  if (!p || !p->IsHuman() || !IsPhase(kPhaseBetting)) return;
  table_.RememberBets(GetCurrentSeat());
  p->ClearBankChips();
  if (doneDialog_) doneDialog_->Close();
  if (auto* script = static_cast<RouletteRoomScript*>(Script())) script->GoTo(kStateAdvanceTurn);
}

void Roulette::PlaceLastBets() {
  if (RouletteNetLink* net = TheRouletteNet()) {
    const RouletteSeat* me = table_.Seat(net->MySeat());
    if (!me) return;
    // Sends one message for each spot with a remembered stake. No chip is put down here; that
    // follows from the server's answers.
    for (int32_t s = 0; s < kSpotCount; ++s)
      if (me->lastAmounts[s] != 0) net->SendBet(s, me->lastAmounts[s]);
    return;
  }
  RoulettePlayer* p = CurrentPlayer();
  const int32_t seat = GetCurrentSeat();
  if (!p || !p->IsHuman()) return;
  PullSeat(seat);
  PlaceRefusal refusals[kSpotCount] = {};
  const int32_t placed = table_.PlaceLastBets(seat, refusals);
  PushSeat(seat);
  // Only the first refusal of these three kinds, in spot order, is shown: if five spots are
  // refused, the person gets one message, not five.
  for (PlaceRefusal r : refusals) {
    if (r == PlaceRefusal::kMaxBet || r == PlaceRefusal::kBankExceeded || r == PlaceRefusal::kMinBet) {
      char text[96];
      std::snprintf(text, sizeof text, RefusalText(r), table_.Limits().minimum);
      CasinoRoom::ShowMessage(text, RefusalCaption(r));
      break;
    }
  }
  // The bets may go down in part, so one placed chip is enough for the sound.
  if (placed > 0) PlayEffect(kChipSound);
  RedrawAllChips();
}

// Each path must cue the script exactly once, or the round would stall or step twice.
void Roulette::NoMoreBets() {
  qorScript* script = Script();
  script->SetNextState(kStateAdvanceTurn);
  if (!dealer_) {
    script->WakeAfter(0);
    return;
  }
  if (!casinoroom::Online() && Animated()) {
    dealer_->SetView(kDealerNoMoreBetsPicture);
    dealer_->SetCel(0);
    dealer_->cycleSpeed = kDealerCelTicks;
    // The line gets no script to cue here, because the end of the arm gesture does that through
    // qorEndLoop; the next state therefore waits for the gesture, not for the voice. In the path
    // without animation the line itself cues the script.
    if (CroupierSpeaks()) dealer_->Say(kSpeechNoMoreBets, kNoMoreBetsLine, nullptr, 0);
    dealer_->SetCycle(new qorEndLoop(script));
    dealer_->Show();
    return;
  }
  if (CroupierSpeaks()) {
    dealer_->Say(kSpeechNoMoreBets, kNoMoreBetsLine, script, 0);
  } else {
    script->WakeAfter(0);
  }
}
