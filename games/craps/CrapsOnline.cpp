// The craps table played at the table server: the controller shows what the
// server's messages say (the open areas, every seat's bets, the dice, the
// chips going to the players, the house or the come points) and sends the
// player's clicks to the client; it decides nothing itself.

#include "games/craps/Craps.h"

#include <cstring>

#include "casino/CasinoRoom.h"
#include "casino/GamblersBank.h"
#include "casino/Game.h"
#include "casino/bets/BetAmountControls.h"
#include "casino/characters/BoardCharacter.h"
#include "casino/characters/Plaque.h"
#include "casino/room/RoomHelpers.h"
#include "framework/qorMotion.h"
#include "framework/qorProp.h"
#include "framework/qorText.h"
#include "framework/qorView.h"
#include "games/craps/CrapsDialogs.h"
#include "games/craps/CrapsInternal.h"
#include "games/craps/CrapsOnline.h"
#include "games/craps/CrapsResources.h"
#include "games/craps/CrapsScripts.h"
#include "games/craps/CrapsSounds.h"
#include "games/craps/CrapsTableLayout.h"

namespace {

// The installed client, borrowed and not owned: nothing here deletes it. Null means play without
// the server, so callers ask CrapsNet() each time and test the result.
CrapsNetLink* gLink = nullptr;

constexpr int32_t kTicksPerSecond = 60;
constexpr int32_t kDoneMarkerPriority = 250;
constexpr int32_t kDoneMarkerRise = 16;  // above the plaque
constexpr int32_t kDoneMarkerRight = 58;  // clear of the shooter's mark at the plaque's left
constexpr int32_t kPersonType = 100, kOpenSeatType = 101;

// Null for an empty seat, and also for a character that is not a BoardCharacter; callers must test
// for both with one check.
BoardCharacter* BoardOf(CrapsPlayer* p) { return p ? dynamic_cast<BoardCharacter*>(p->GetCharacter()) : nullptr; }

// Without a game the time stands at 0, so the roll timer sees no ticks pass and does not count.
int32_t GameTicks() {
  Game* game = casinoroom::TheGame();
  return game ? game->GetTime() : 0;
}

}  // namespace

CrapsNetLink* CrapsNet() { return gLink; }
void SetCrapsNet(CrapsNetLink* link) { gLink = link; }

// The table is set up and marked ready before the client reports it open, so that messages sent in
// answer find areas and seats to work on.
void Craps::StartOnlineTable() {
  SetUpTable();
  if (CasinoRoom* room = casinoroom::Room()) {
    if (BetAmountControls* controls = room->GetBetAmountControls()) controls->Enable();
  }
  readyForMessages = true;
  if (CrapsNetLink* link = CrapsNet()) link->TableOpened();
}

// A line and its odds are shown in turn, never together. With passClosed 1 and dontPassClosed 0,
// the pass line hides and its odds show, while don't pass shows and its odds hide. Other kinds of
// area stay visible.
void Craps::ShowAreasForRound(int32_t passClosed, int32_t dontPassClosed) {
  for (int32_t a = 0; a < craps::kAreaCount; ++a) {
    if (!areas_[a]) continue;
    // Shown first, so that an area hidden in the last round comes back without a case of its own.
    areas_[a]->Show();
    bool hide = false;
    switch (craps::kAreaLayouts[a].kind) {
      case craps::kPassLine: hide = passClosed != 0; break;
      case craps::kPassLineOdds: hide = passClosed == 0; break;
      case craps::kDontPass: hide = dontPassClosed != 0; break;
      case craps::kDontPassOdds: hide = dontPassClosed == 0; break;
      default: break;
    }
    if (hide) areas_[a]->Hide();
  }
}

// Opens the betting and starts the countdown from the present tick, so the first second is counted
// in full.
void Craps::OpenOnlineBetting(int32_t seconds) {
  table_.SetBettingOpen(true);
  if (CasinoRoom* room = casinoroom::Room()) {
    if (BetAmountControls* controls = room->GetBetAmountControls()) controls->Enable();
  }
  rollTimerSeconds = seconds;
  rollTimerTick = GameTicks();
  if (bettingDialog_) {
    bettingDialog_->SetTimerText(seconds);
    bettingDialog_->Open();
  }
}

// Called on each step of the betting dialog and counts at most one second per call. If 130 ticks
// have passed, the timer still drops by one and the next second starts from now.
void Craps::CountRollTimer() {
  if (!bettingDialog_ || !bettingDialog_->IsShown()) return;
  const int32_t now = GameTicks();
  // The unsigned comparison also covers a clock that has gone back: a difference of -5 becomes a
  // huge number, so a second is counted and the timer does not stall.
  if (static_cast<uint32_t>(now - rollTimerTick) < static_cast<uint32_t>(kTicksPerSecond)) return;
  --rollTimerSeconds;
  rollTimerTick = now;
  bettingDialog_->SetTimerText(rollTimerSeconds);
  // Running out of time presses Done for the player. That closes the betting and hides the dialog,
  // and the check at the top then stops further counting.
  if (rollTimerSeconds <= 0) {
    if (CrapsDonePlaying* done = bettingDialog_->GetButton()) done->Activate();
  }
}

// Sends a request and changes no stake. The sign carries the direction: with 25 chosen, adding
// sends 25 and taking down sends -25.
void Craps::SendClickedBet(int32_t area, bool add) {
  CrapsNetLink* link = CrapsNet();
  if (!link || !table_.IsBettingOpen()) return;
  CrapsPlayer* me = GetPlayer(link->MySeat());
  CasinoRoom* room = casinoroom::Room();
  int32_t chosen = me ? me->GetBetDollars() : 0;
  // With no amount chosen the bet falls back to the minimum, the room's if there is a room and
  // otherwise the table's. It is stored as the player's choice too, so the next click uses the
  // same amount.
  if (chosen <= 0) {
    chosen = room ? room->GetMinimumBet() : table_.Limits().minimum;
    if (me) me->SetBetAmount(chosen, 0);
  }
  link->SendBet(area, add ? chosen : -chosen);
}

// The amount is the seat's whole stake on the area, not a change to it: 10 followed by 15 leaves
// 15, and zero or less clears the bet. The numbers index arrays, so those out of range are
// dropped.
void Craps::ShowSeatBet(int32_t area, int32_t seat, int32_t dollars) {
  if (area < 0 || area >= craps::kAreaCount || seat < 0 || seat >= craps::kSeatCount) return;
  table_.SetSeatBet(area, seat, MakeMoney(dollars > 0 ? dollars : 0, 0));
  RedrawArea(area);
}

// The dice are known before they roll. Point and faces are stored first, and the rolling script
// then only shows a result already fixed.
void Craps::StartOnlineRoll(int32_t die1, int32_t die2, int32_t point) {
  CrapsRoomScript* script = Script();
  table_.SetBettingOpen(false);
  TakeOnlinePoint(point);
  table_.SetDice(die1, die2);
  ++rollsPlayed_;
  if (bettingDialog_) bettingDialog_->Hide();
  // Even without a script the betting is closed and the dice are recorded; only the animation is
  // left out.
  if (!script) return;
  script->SetNextState(CRAPS_VELK_ROLLDONE);
  script->SetSubScript(new RollingDiceScript());
  crapsroom::PlayRoomSound(kSoundDiceRoll);
}

// Moves the pictures of one seat's chips on one area: results 1 and 4 to the player's plaque, 2 to
// the house, 3 to a come or don't come number. Stakes in the table are not touched. False means
// there was nowhere to go and nothing moved.
bool Craps::SendChipsOnline(int32_t area, int32_t seat, int32_t result, int32_t total) {
  if (area < 0 || area >= craps::kAreaCount || seat < 0 || seat >= craps::kSeatCount) return false;
  int32_t x = kHouseX, y = kHouseY;
  const int32_t row = craps::BetTable::RowOfSeat(area, seat);
  switch (result) {
    case 1:
    case 4: {
      qorView* plaque = BoardOf(GetPlayer(seat)) ? BoardOf(GetPlayer(seat))->GetPlaque() : nullptr;
      if (!plaque) return false;
      x = plaque->GetX();
      y = plaque->GetY();
      break;
    }
    case 2: break;
    case 3: {
      const bool come = craps::kAreaLayouts[area].kind == craps::kCome;
      // The roll's total names the number, so a come bet with a total of 6 goes to the come area
      // of 6. An area of any other kind is treated as don't come.
      const int32_t to = come ? craps::ComePointArea(total) : craps::DontComePointArea(total);
      if (to < 0) return false;  // no number to go to: the bet stays where it is
      // The seat's row is worked out again for the target area, since it depends on the area as
      // well as the seat.
      const craps::ChipAnchor at = craps::kAreaSpots[to].anchors[craps::BetTable::RowOfSeat(to, seat)];
      x = at.x;
      y = at.y;
      break;
    }
    default: return false;
  }
  // Markers go only once a target is found, so an early false leaves the bet looking as it did.
  if (markers_[area][row]) markers_[area][row]->Hide();
  HideTags();
  Game* game = casinoroom::TheGame();
  const bool moving = game && game->AnimationsEnabled();
  int32_t k = 0;
  for (auto& chip : chips_[area][row]) {
    // On a number the chips stay a stack, each kChipStep further than the one before (0, 1, 2
    // steps). At a plaque or the house they all run to one point.
    const int32_t cy = y + (result == 3 ? craps::kChipStep * k++ : 0);
    auto* actor = dynamic_cast<qorActor*>(chip.get());
    // With animations off, or for a chip that is no actor, the chip is put at its target at once,
    // so both ways end in the same place.
    if (!actor || !moving) {
      chip->SetPosition(x, cy);
      continue;
    }
    actor->moveSpeed = kOnlineChipSpeed;
    actor->SetMotion(new qorMoveTo(Script(), x, cy));
  }
  return true;
}

void Craps::PlayTableSound(int32_t sound) { crapsroom::PlayRoomSound(sound); }

void Craps::ShowDoneMarker(int32_t seat, bool shown) {
  if (seat < 0 || seat >= craps::kSeatCount) return;
  if (!shown) {
    if (doneMarkers_[seat]) doneMarkers_[seat]->Hide();
    return;
  }
  BoardCharacter* figure = BoardOf(GetPlayer(seat));
  qorView* plaque = figure ? figure->GetPlaque() : nullptr;
  if (!plaque) return;
  // The marker is made when a seat first needs it and then kept; hiding does not destroy it.
  if (!doneMarkers_[seat]) casinoroom::MakeTableView(doneMarkers_[seat], craps::kDoneIndicatorView, kDoneMarkerPriority);
  // Placed anew at every showing, from the plaque: a plaque at (200, 300) puts the marker at (258,
  // 284).
  doneMarkers_[seat]->SetPosition(plaque->GetX() + kDoneMarkerRight, plaque->GetY() - kDoneMarkerRise);
  doneMarkers_[seat]->Show();
}

// Turns a seat into a person's: type and name first, then the look, then the money. A negative
// bank counts as 0.
void Craps::SeatPersonOnline(int32_t seat, const char* name, int32_t look, int32_t bank) {
  CrapsPlayer* p = GetPlayer(seat);
  BoardCharacter* figure = BoardOf(p);
  if (!p || !figure) return;
  figure->SetType(kPersonType, 0);
  figure->SetName(name);
  if (Plaque* plaque = figure->GetPlaqueObject()) plaque->SetName(name);
  figure->ApplyLook();
  figure->SetLook(look);
  const Money money = MakeMoney(bank > 0 ? bank : 0, 0);
  if (GamblersBank* b = p->GetBank()) b->SetMoney(&money, true, true);
  // The table's seat borrows the player's own wallet, so the player must outlive this pointer;
  // OpenSeatOnline sets it back to null.
  table_.Seat(seat).wallet = &p->Wallet();
  table_.Seat(seat).character = craps::kCharacterHuman;
}

void Craps::OpenSeatOnline(int32_t seat) {
  CrapsPlayer* p = GetPlayer(seat);
  BoardCharacter* figure = BoardOf(p);
  // Bets and marker are cleared before the check for a figure, so they go even when the seat has
  // none, and while the seat still has its wallet.
  RemoveBetsOf(seat);
  ShowDoneMarker(seat, false);
  if (!p || !figure) return;
  figure->SetType(kOpenSeatType, 0);
  figure->HideFigure(1);
  const Money none{};
  if (GamblersBank* b = p->GetBank()) b->SetMoney(&none, true, true);
  table_.Seat(seat).wallet = nullptr;
  table_.Seat(seat).character = craps::kCharacterOpen;
}
