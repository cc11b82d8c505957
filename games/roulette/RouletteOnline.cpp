// The roulette table at an online table: the server decides every bet and
// every spin, and its client moves the table through these operations. Nothing
// here moves money: the banks come from the server's records.

#include <cstdio>

#include "casino/CasinoRoom.h"
#include "casino/bets/BetAmountControls.h"
#include "casino/bets/BetTag.h"
#include "casino/room/RoomHelpers.h"
#include "framework/qorMotion.h"
#include "games/roulette/Roulette.h"
#include "games/roulette/RouletteDialogs.h"
#include "games/roulette/RouletteInternal.h"
#include "games/roulette/RouletteNet.h"
#include "games/roulette/RouletteSounds.h"
#include "platform/system/Debug.h"

using namespace roulette;
using namespace roulettetable;

namespace {

// Held but not owned: nothing here deletes it, so the installer must set null before its link is
// destroyed.
RouletteNetLink* gNet = nullptr;

/// A lost chip goes to the house, beside the wheel.
constexpr Point kHousePoint = {85, 35};
constexpr int32_t kSettledChipSpeed = 5;
constexpr uint32_t kSpinTimerStepMs = 1000;

}  // namespace

RouletteNetLink* TheRouletteNet() { return gNet; }
void SetRouletteNet(RouletteNetLink* link) { gNet = link; }

void RoulettePlayer::ShowBadges(bool colour, bool done) {
  if (colourChip_) colour ? colourChip_->Show() : colourChip_->Hide();
  if (doneIndicator_) done ? doneIndicator_->Show() : doneIndicator_->Hide();
}

// Online this is the player at my own seat, whoever's turn it is; offline it follows the turn
// order of the rules.
RoulettePlayer* Roulette::CurrentPlayer() const {
  if (RouletteNetLink* net = TheRouletteNet()) return GetPlayer(net->MySeat());
  return GetPlayer(table_.GetCurrentSeat());
}

void Roulette::SetReadyForMessages(bool ready) {
  ready_ = ready;
  if (TheRouletteNet()) DebugPrint(ready ? "ROULETTE: ready for messages\n" : "ROULETTE: NOT ready for messages\n");
}

void Roulette::StartOnline() {
  CasinoRoom* room = casinoroom::Room();
  if (room && room->GetBetAmountControls()) room->GetBetAmountControls()->Enable();
  // Ready is set before StartTable, so whatever answers its first message finds the table ready.
  SetReadyForMessages(true);
  if (RouletteNetLink* net = TheRouletteNet()) net->StartTable();
}

// The amount is the seat's whole stake on the spot, not a change to it: 5 and then 10 leaves $10.
// A negative amount is stored as 0, and an invalid seat or spot is ignored.
void Roulette::SetOnlineBet(int32_t seat, int32_t spot, int32_t dollars) {
  if (!IsValidSeat(seat) || !IsValidSpot(spot)) return;
  table_.Bets().SetStake(seat, spot, MakeMoney(dollars > 0 ? dollars : 0, 0));
  RedrawSpot(spot);
}

void Roulette::ClearOnlineBets() {
  table_.Bets().ClearTable();
  for (auto& glow : winGlow_)
    if (glow) glow->Hide();
  RedrawAllChips();
}

void Roulette::RemoveOnlineBetsOf(int32_t seat) {
  if (!IsValidSeat(seat)) return;
  for (int32_t spot = 0; spot < kSpotCount; ++spot) table_.Bets().SetStake(seat, spot, Money{});
  RedrawAllChips();
}

void Roulette::OpenOnlineBetting(int32_t seconds) {
  table_.SetBettingOpen(true);
  CasinoRoom* room = casinoroom::Room();
  if (room && room->GetBetAmountControls()) room->GetBetAmountControls()->Enable();
  // The tick is taken together with the seconds, so the first second runs its full 1000 ms from
  // here.
  spinTimerTick_ = casinoroom::NowMs();
  spinSeconds_ = seconds;
  if (doneDialog_) doneDialog_->OpenOnline(seconds);
}

bool Roulette::TickSpinTimer(uint32_t nowMs) {
  // Unsigned subtraction stays right when the clock wraps: from tick 4294967000 to 800 it gives
  // 1096, and a second is due. One call takes off one second at most, even after a longer gap.
  if (nowMs - spinTimerTick_ < kSpinTimerStepMs) return false;
  --spinSeconds_;
  spinTimerTick_ = nowMs;
  return true;
}

void Roulette::OnlineSpin(int32_t pocket) {
  // The cast holds because RouletteRoom::Init installs a RouletteRoomScript as the room's script.
  auto* script = static_cast<RouletteRoomScript*>(Script());
  if (script) script->SetNextState(kStateNetLightDone);
  table_.SetWinningNumber(pocket);
  PlaceMarker();
  PlayEffect(kSoundSpinResult);
}

// Replaces the whole history. The numbers must come oldest first, as the last one pushed counts as
// the newest; a count of 0 just empties the board.
void Roulette::SetOnlineHistory(const uint8_t* oldestFirst, int32_t count) {
  SpinHistory& h = table_.History();
  h.Clear();
  for (int32_t i = 0; i < count; ++i) h.Push(oldestFirst[i]);
  UpdateHistory();
}

void Roulette::PushOnlineHistory(int32_t pocket) {
  table_.History().Push(pocket);
  UpdateHistory();
}

void Roulette::SendChipHome(int32_t spot, int32_t seat, bool won) {
  qorActor* chip = ChipOf(spot, seat);
  if (!chip) return;
  // The seat offsets keep the lost chips of one spot apart here too: seat 0 goes to (85 - 13, 35 -
  // 10) = (72, 25).
  Point to = {kHousePoint.x + kSeatChipOffsets[seat].x, kHousePoint.y + kSeatChipOffsets[seat].y};
  if (won) {
    // A won chip flies to its owner's plaque; a seat without a board character keeps the house
    // point.
    if (BoardCharacter* c = BoardOf(GetPlayer(seat))) to = {c->GetPlaqueX(), c->GetPlaqueY()};
  }
  if (spotTags_[spot]) spotTags_[spot]->Hide();
  // Without animation the chip is put at its goal at once and gets no new motion to wait for.
  if (!Animated()) {
    chip->SetPosition(to.x, to.y);
    return;
  }
  // Replaces the speed of 1 that EnsureChip gives a new chip.
  chip->moveSpeed = kSettledChipSpeed;
  chip->SetMotion(new qorMoveTo(Script(), to.x, to.y));
}

void Roulette::ShowSeatBadges(int32_t seat, bool colour, bool done) {
  if (RoulettePlayer* p = GetPlayer(seat)) p->ShowBadges(colour, done);
}
