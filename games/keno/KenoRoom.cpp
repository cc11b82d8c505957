/*
 * Runs the keno lounge from entry to departure. The room's script builds the board on entering
 * state 0. A drawing then starts in BeginDrawing, plays out on the animator and closes in
 * EndDrawing, while FinishDrawing and the destructor cut it short by completing the game first.
 * The drawing_ flag ties these together: it holds back the idle clock display, decides whether the
 * drawing sound may run and tells the casino that a drawing is on. Money and the time of the next
 * game stay in the Game object, so those steps are skipped when there is none.
 */
#include "games/keno/KenoRoom.h"

#include <cstdio>

#include "casino/Game.h"
#include "casino/media/CasinoSongs.h"
#include "casino/records/PlayerRecord.h"
#include "framework/qorSound.h"
#include "games/keno/KenoBoard.h"
#include "games/keno/KenoInternal.h"
#include "games/keno/KenoResources.h"
#include "games/keno/KenoTicketView.h"
#include "games/keno/rules/KenoTable.h"
#include "platform/resources/ResourceManager.h"
#include "platform/resources/ResourceTypes.h"
#include "platform/runtime/Application.h"
#include "platform/sound/Sounder.h"

using namespace kenores;

namespace {

// Set by the constructor and cleared last in the destructor, so teardown can still reach the room
// through TheKenoRoom().
KenoRoom* gRoom = nullptr;
KenoRoom::FloorEntranceHook gFloorEntrance = nullptr;

// The menu commands the drawing greys: "Players...", "Controls..." and "Statistics...".
constexpr int32_t kOptionsCommands[] = {104, 102, 134};
constexpr const char* kUpdateCaption = "Keno Update";

Game* TheCasino() { return casinoroom::TheGame(); }

}  // namespace

KenoRoom* TheKenoRoom() { return gRoom; }

qorRoom* BuildKenoRoom() { return new KenoRoom(); }

namespace keno {

void RestartKenoClock() {
  Game* game = TheCasino();
  if (!game) return;
  // Counts from the current time, so whatever was left of the old interval is dropped.
  game->kenoNextGameTime = NextGameTime(game->GetTime(), game->GetKenoInterval());
}

}  // namespace keno

void KenoRoom::SetFloorEntranceHook(FloorEntranceHook hook) { gFloorEntrance = hook; }

KenoRoom::KenoRoom() {
  if (qorGame* game = GetGame()) game->SetTitle("Keno");
  gRoom = this;
  // The player leaves the lounge by the casino's entrance.
  if (gFloorEntrance) gFloorEntrance();
  SetPic(kRoomPicture);
}

KenoRoom::~KenoRoom() {
  // A game being drawn counts: it is completed and its winnings paid.
  if (drawing_) {
    // The game has to be completed before EndDrawing, which collects the winnings.
    if (Game* game = TheCasino()) game->NextKenoGame();
    EndDrawing();
  }
  SetOptionsMenus(true);
  SetScript(nullptr);
  // The board goes in the reverse of the order SetUpBoard builds it, and only after the script has
  // been removed.
  animator_.reset();
  if (qorGame* game = GetGame()) game->SetTitle("");
  decoration_.reset();
  gRoom = nullptr;
}

void KenoRoom::Init() {
  CasinoRoom::Init();
  // The ticket view reaches down to the foot of the screen: the menu bar
  // waits behind its tab.
  HideMenuBar();
  Game* game = TheCasino();
  VApplication* app = GetApplication();
  Sounder* sounder = app ? app->GetSounder() : nullptr;
  // A song that is already playing is left to run on.
  if (game && game->BackgroundAudioEnabled() && sounder && !sounder->GetSong()) sounder->PlaySong(kSongCasinoFloor);
  if (game) {
    for (int32_t seat = 0; seat < kSeatCount; ++seat) {
      const PlayerRecord* r = game->GetPlayerRecord(seat);
      if (!r || r->kind != kRecordPerson) continue;
      // The amount is read for the message before the seat's winnings are collected; a seat with
      // nothing pending gets no message.
      if (r->kenoPending != 0) {
        char text[160];
        std::snprintf(text, sizeof text, "%s has won $%u. The amount has been added to your account.", r->name,
                      r->kenoPending);
        ShowMessage(text, kUpdateCaption);
      }
      game->CollectKenoWinnings(seat);
    }
  }
  // The board is built only when this script enters state 0. Until then animator_ is null and
  // BeginDrawing returns false.
  SetScript(new KenoRoomScript());
}

void KenoRoom::Step() {
  BoardRoom::Step();
  if (animator_ && !drawing_) animator_->UpdateClock();
}

void KenoRoom::ApplyGameOptions() {
  CasinoRoom::ApplyGameOptions();
  ReloadTicketView();
  const Game* game = TheCasino();
  // The option takes effect in the middle of a drawing: switching effects on starts the loop, and
  // every other case stops it.
  if (drawing_ && game && game->SoundEffectsEnabled()) StartDrawingSound();
  else StopDrawingSound();
}

void KenoRoom::SetUpBoard() {
  // Both parts are made once and kept, so a second call only sets them up again.
  if (!decoration_) decoration_ = std::make_unique<keno::KenoDecoration>();
  decoration_->SetUp();
  if (!animator_) animator_ = std::make_unique<keno::KenoAnimator>();
  animator_->Reset();
}

bool KenoRoom::BeginDrawing() {
  if (!animator_) return false;
  drawing_ = true;
  SetOptionsMenus(false);
  animator_->StartDrawing();
  const Game* game = TheCasino();
  if (game && game->SoundEffectsEnabled()) StartDrawingSound();
  if (ResourceManager* rm = keno::Resources()) {
    for (int32_t k = 1; k <= kKenoDrawn; ++k) {
      const int32_t n = keno::DrawnNumber(k);
      // Number 1 is kCallerBase itself and number 80 is kCallerBase + 79. CallNumber uses the same
      // sum, so the waves loaded here are the ones it plays.
      if (n >= 1 && n <= kKenoNumbers) rm->Preload(kResWave, kCallerBase + n - 1);
    }
  }
  return true;
}

// Does not complete the game itself; FinishDrawing and the destructor call NextKenoGame before
// coming here.
void KenoRoom::EndDrawing() {
  StopDrawingSound();
  drawing_ = false;
  SetOptionsMenus(true);
  CollectWinnings();
  keno::RestartKenoClock();
}

void KenoRoom::FinishDrawing() {
  if (!drawing_ || !animator_) return;
  animator_->AbortDrawing();
  keno::RestartKenoClock();
  animator_->Reset();
  if (Game* game = TheCasino()) game->NextKenoGame();
  EndDrawing();
}

void KenoRoom::ReloadTicketView() {
  if (animator_) animator_->ReloadTickets();
}

void KenoRoom::StartDrawingSound() {
  if (qorSound* s = GetSound(0)) {
    // Loops on channel 0 until StopDrawingSound sets the loop back to 0. The caller speaks on
    // channel 1, so the two can sound together.
    s->SetLoop(-1);
    s->Play(kSoundDrawing, -1, nullptr, -1);
  }
}

void KenoRoom::StopDrawingSound() {
  if (qorSound* s = GetSound(0)) {
    s->SetLoop(0);
    s->Stop();
  }
}

void KenoRoom::CallNumber(int32_t number) {
  if (number < 1 || number > kKenoNumbers) return;
  const Game* game = TheCasino();
  if (!game || !game->SoundEffectsEnabled()) return;
  if (qorSound* s = GetSound(1)) s->Play(kCallerBase + number - 1, -1, nullptr, -1);
}

void KenoRoom::PlayEffect(int32_t sound) {
  if (qorSound* s = GetEffectsSound()) s->Play(sound, -1, nullptr, -1);
}

void KenoRoom::SetOptionsMenus(bool enabled) {
  for (int32_t command : kOptionsCommands) EnableCommand(command, enabled);
}

// Pays the seated persons without the message that Init shows.
void KenoRoom::CollectWinnings() {
  Game* game = TheCasino();
  if (!game) return;
  for (int32_t seat = 0; seat < kSeatCount; ++seat) {
    const PlayerRecord* r = game->GetPlayerRecord(seat);
    if (r && r->kind == kRecordPerson) game->CollectKenoWinnings(seat);
  }
}

void KenoRoomScript::EnterState(int32_t state) {
  qorScript::EnterState(state);
  KenoRoom* room = TheKenoRoom();
  if (state == 0 && room) {
    room->SetUpBoard();
    WakeAfter(0);
  }
}
