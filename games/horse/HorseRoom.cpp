/*
 * Ties the race track to the casino: it owns the controller and the race's sound channels, and
 * answers the casino's questions from the controller's state. The constructor publishes the room
 * through gRoom and makes the sounds; Init then builds the controller and, after it, the script
 * that drives it. The controller's code finds the room again through TheHorseRoom, so the
 * destructor takes script, controller and sounds down before it clears that pointer.
 */
#include "games/horse/HorseRoom.h"

#include <cstring>

#include "casino/Game.h"
#include "casino/bets/BetAmountControls.h"
#include "casino/room/RoomHelpers.h"
#include "framework/qorSound.h"
#include "games/horse/HorseGame.h"
#include "games/horse/HorseInternal.h"
#include "games/horse/HorseResources.h"
#include "platform/resources/ResourceManager.h"
#include "platform/resources/ResourceTypes.h"

using namespace horse;

namespace {
HorseRoom* gRoom = nullptr;
}  // namespace

HorseRoom* TheHorseRoom() { return gRoom; }

qorRoom* BuildHorseRoom() { return new HorseRoom(); }

HorseRoom::HorseRoom() {
  if (qorGame* game = GetGame()) game->SetTitle("Horse Racing");
  gRoom = this;
  SetPic(horseres::kBettingPicture);
  if (ResourceManager* rm = horse::Resources()) {
    // Only the three stretch views of each horse are loaded ahead; the fourth entry, for the
    // photo, is left out.
    for (const auto& views : horseres::kHorseView)
      for (int32_t phase = 0; phase < 3; ++phase) rm->Preload(kResTexture, views[phase]);
  }
  raceLoop_ = std::make_unique<qorSound>();
  for (auto& v : voices_) {
    v = std::make_unique<qorSound>();
    v->SetForced(1);
  }
}

HorseRoom::~HorseRoom() {
  if (qorGame* game = GetGame()) game->SetTitle("");
  // The script goes first, because its states call into the controller released on the next line.
  SetScript(nullptr);
  game_.reset();
  for (auto& v : voices_) {
    if (v) v->Stop();
    v.reset();
  }
  if (raceLoop_) raceLoop_->Stop();
  raceLoop_.reset();
  gRoom = nullptr;
}

void HorseRoom::Init() {
  CasinoRoom::Init();
  // The race screens use the bottom of the picture for their buttons; the
  // menu bar waits behind its tab.
  HideMenuBar();
  // Bets are typed into the bet box: the chip buttons have no use here.
  if (BetAmountControls* chips = GetBetAmountControls()) {
    for (int32_t i = 0; i < BetAmountControls::kChipButtons; ++i)
      if (qorButton* b = chips->GetChipButton(i)) b->Hide();
    for (int32_t d = 0; d < 2; ++d)
      if (qorButton* b = chips->GetCycleButton(d)) b->Hide();
    if (qorButton* b = chips->GetClearButton()) b->Hide();
  }
  // Must exist before the script is set: EnterState does nothing in a state it enters without a
  // controller.
  if (!game_) game_ = std::make_unique<HorseGame>();
  SetScript(new HorseRoomScript());
}

int32_t HorseRoom::CanLeaveNow() {
  // A ticket taken starts the race a few ticks later: from then on the race is on.
  return game_ && game_->State() == kStateBetting && !game_->Ticket().Submitted() ? 1 : 0;
}

// Goes back to the set-up state through the script, so the current race is dropped without being
// settled here.
void HorseRoom::ResetTable() {
  if (game_) game_->NextRace();
}

Gambler* HorseRoom::GetCurrentGambler() { return game_ ? game_->GetPlayer() : nullptr; }

Gambler* HorseRoom::GetGamblerAt(int32_t seat) { return seat == 0 ? GetCurrentGambler() : nullptr; }

// Enters the betting state again, which repeats the money check but skips the set-up state and its
// PrepareRace.
void HorseRoom::ResumeTurn() {
  if (auto* script = dynamic_cast<HorseRoomScript*>(GetScript())) script->GoTo(kStateBetting);
}

int32_t HorseRoom::GetMinimumBet() { return kMinimumBet; }

void HorseRoom::GetAmountOnTable(int32_t, Money* out) {
  if (out) *out = Money{};
}

// A null gambler stands for the current one. Outside the betting state the answer is 0, so a
// player whose last money is riding on a race is not reported. A human who is skipping is not
// reported either.
int32_t HorseRoom::IsOutOfMoney(Gambler* gambler) {
  Gambler* g = gambler ? gambler : GetCurrentGambler();
  if (!game_ || !g || game_->State() != kStateBetting) return 0;
  if (g->CanCoverMinimum()) return 0;
  return g->IsHuman() && g->IsSkipping() ? 0 : 1;
}
