/*
 * Runs the game's frame loop and the room changes that happen inside it. Play repeats Step, which
 * works only once the tick has moved on; a room asked for through RequestRoom waits in
 * pendingRoom_ until such a step passes it to SwitchRoom and BuildRoom. Input goes through
 * HandleEvent to the focus feature or the room, while RoomRenderer paints parts of the frame from
 * the room's planes. The constructor publishes the object in g_game, which GetGame returns and the
 * destructor clears.
 */
#include "framework/qorGame.h"

#include <cstdio>

#include "framework/qorEvent.h"
#include "framework/qorFeature.h"
#include "framework/qorPlane.h"
#include "framework/qorRoom.h"
#include "framework/qorScript.h"
#include "framework/qorSound.h"
#include "framework/controls/MBDialog.h"
#include "platform/runtime/Application.h"
#include "platform/system/StartupValues.h"
#include "platform/runtime/Timer.h"
#include "platform/runtime/Window.h"
#include "platform/graphics/PixelBuffer.h"
#include "platform/host/Host.h"
#include "platform/resources/ResourceManager.h"
#include "platform/resources/TSprite.h"
#include "platform/sound/Sounder.h"
#include "platform/system/IniFile.h"

namespace {
qorGame* g_game = nullptr;
qorGame::PollHook g_pollHook = nullptr;

constexpr int32_t kScreenWidth = 640;
constexpr int32_t kScreenHeight = 480;
constexpr uint32_t kOpaqueBlack = 0xFF000000;
/// "Are you sure ..." with Yes and No, a question icon, task-modal.
constexpr uint32_t kQuitQuestionFlags = 0x2024;
}  // namespace

qorGame* GetGame() { return g_game; }

FrameClock& GetFrameClock() {
  static FrameClock clock;
  return clock;
}

void qorGame::SetPollHook(PollHook hook) { g_pollHook = hook; }

qorGame::qorGame() {
  // Comes first so that code called from the rest of the constructor already finds the game
  // through GetGame.
  g_game = this;
  BeginBusy();
  quit_ = 0;
  time_ = ReadClock();
  // Both shared sounds look up the application's default resource manager when
  // they play.
  effectsSound_ = std::make_unique<qorSound>(nullptr);
  forcedSound_ = std::make_unique<qorSound>(nullptr);
  forcedSound_->SetForced(1);
  qorSong::Install();
  if (VApplication* app = GetApplication(); app && app->GetSettings()) {
    IniFile* settings = app->GetSettings();
    runFullSpeed_ = settings->GetInt("RunFullSpeed", 0);
    showFrameRate_ = settings->GetInt("ShowFrameRate", 0);
    showMousePosition_ = settings->GetInt("ShowMousePosition", 0);
    skipPaletteChanges_ = settings->GetInt("SkipPaletteChanges", 0);
  }
  if (Window* window = qorPlane::GetWindow()) window->SetFrameRenderer(&renderer_);
}

qorGame::~qorGame() {
  // The derived part is already gone here, so this is the framework's teardown alone.
  // KeepsSongAcross also resolves to the framework's version, which ends the song.
  qorGame::BuildRoom(-1);
  SetScript(nullptr);
  // The renderer is a member of this object, so the window must not keep a pointer to it; a
  // renderer installed by someone else stays.
  if (Window* window = qorPlane::GetWindow(); window && window->GetFrameRenderer() == &renderer_) {
    window->SetFrameRenderer(nullptr);
  }
  effectsSound_.reset();
  forcedSound_.reset();
  if (g_game == this) g_game = nullptr;
}

// Without an application timer the host's milliseconds are converted to ticks; with neither source
// the result is 0.
int32_t qorGame::ReadClock() {
  VApplication* app = GetApplication();
  if (app && app->GetTimer()) return static_cast<int32_t>(app->GetTimer()->GetTicks());
  host::Host* h = host::Host::Get();
  return h ? static_cast<int32_t>(Timer::TicksAt(h->Milliseconds())) : 0;
}

void qorGame::Play() {
  OnPlayStart();
  while (!quit_) {
    Step();
    // Between ticks the loop sleeps rather than spinning on the clock.
    if (!frameRan_ && !quit_) Timer::SleepUntilNextTick();
  }
}

// The frame step, in this order: the pending room change, the game script, the
// room (or only its modal plane), the session poll, the application's idle
// work (sound and at most one window message, so input arrives after the room
// stepped), the flush of the dirty rectangles, and the throttle.
void qorGame::Step() {
  FrameClock& clock = GetFrameClock();
  host::Host* h = host::Host::Get();
  clock.previousTick = clock.currentTick;
  clock.frameStartMs = h ? h->Milliseconds() : 0;
  clock.currentTick = ReadClock();
  frameRan_ = false;
  // Several elapsed ticks still make one frame: going from 100 to 103 runs the work below once,
  // with time_ at 103.
  if (clock.currentTick == clock.previousTick) return;
  frameRan_ = true;
  time_ = static_cast<int32_t>(clock.currentTick);

  Window* window = qorPlane::GetWindow();
  // Covers a window that appeared after construction or that now holds another renderer.
  if (window && window->GetFrameRenderer() != &renderer_) window->SetFrameRenderer(&renderer_);

  // A requested change happens here, before the script and the room step, so a room that requests
  // its successor is not deleted while its own step is running.
  if (pendingRoom_ != -1) SwitchRoom(pendingRoom_);
  if (script_) script_->Step();
  if (room_) {
    if (qorPlane* modal = room_->GetModalPlane()) modal->Step();
    else room_->Step();
  }
  if (g_pollHook) g_pollHook();
  VApplication* app = GetApplication();
  if (app) app->Idle();
  // Fetched again rather than relying on the pointer taken before the script, the room and the
  // idle work ran.
  window = qorPlane::GetWindow();
  if (window) window->FlushDirty();
  Application::ThrottleFrame(GetFrameClock().frameStartMs);
}

void qorGame::RequestRoom(int32_t room) { pendingRoom_ = room; }

void qorGame::SwitchRoom(int32_t room) {
  previousRoom_ = currentRoom_;
  currentRoom_ = room;
  // Cleared before BuildRoom, so a request made during the build survives and is carried out in
  // the next frame.
  pendingRoom_ = -1;
  BuildRoom(room);
  // The wait cursor of the switch goes with the first flush that shows the new room.
  SetRoomBuilt(1);
}

void qorGame::BuildRoom(int32_t room) {
  VApplication* app = GetApplication();
  Window* window = qorPlane::GetWindow();
  if (PixelBuffer* frame = window ? window->GetFrameBuffer() : nullptr) {
    frame->FillRect(0, 0, frame->GetWidth() - 1, frame->GetHeight() - 1, kOpaqueBlack, kBlendAlpha);
    ResourceManager* resources = app ? app->GetDefaultResourceManager() : nullptr;
    if (Resource* resource = resources ? resources->Get(8, kLoadingPicture) : nullptr) {
      auto* picture = static_cast<TSprite*>(resource);
      if (picture->GetLoopCount() > 0 && picture->GetCelCount(0) > 0) {
        const int32_t width = picture->GetCelWidth(0, 0), height = picture->GetCelHeight(0, 0);
        // Centres the picture on the screen: one of 200 x 100 gets x = 320 - 100 = 220 and y = 240
        // - 50 = 190.
        const int32_t x = kScreenWidth / 2 - width / 2, y = kScreenHeight / 2 - height / 2;
        picture->DrawCel(0, 0, frame, qorRECT(x, y, x + width, y + height), qorRECT(0, 0, width, height));
      }
      // Balances the Get above, even when the picture has no cel to draw.
      resources->Release(resource);
    }
    window->Blit(qorRECT(0, 0, kScreenWidth, kScreenHeight));
  }
  if (room_) {
    if (Sounder* sounder = app ? app->GetSounder() : nullptr) {
      sounder->EndSound(-1, 1);
      // SwitchRoom has already moved the old room's number to previousRoom_, so this compares the
      // room being torn down with the one to come.
      if (!KeepsSongAcross(previousRoom_, room)) sounder->StopSong();
    }
    // Nothing reached through the game during the teardown sees a room half gone.
    qorRoom* old = room_;
    room_ = nullptr;
    delete old;
    // Features never initialised are in no plane's cast, so they are collected from their own
    // list. That list is program-wide: whatever is still in it goes, whoever made it.
    qorFeature::DeleteUninitialised();
  }
  if (app) app->PurgeResources(0);
  if (window) window->ClearDirty();
}

void qorGame::SetScript(qorScript* script) {
  if (qorReplaceOwned(script_, script) && script_) script_->Attach(this);
}

int32_t qorGame::HandleEvent(qorEvent* event) {
  // The focus feature is not owned; its destructor resets focus_, so the pointer does not outlive
  // it.
  if (focus_ && event->IsKeyEvent()) {
    focus_->HandleEvent(event);
    return event->claimed;
  }
  if (room_) room_->HandleEvent(event);
  return event->claimed;
}

namespace {
int32_t g_quitBlocked = 0;
}  // namespace

void qorGame::SetQuitBlocked(int32_t blocked) { g_quitBlocked = blocked ? 1 : 0; }
int32_t qorGame::IsQuitBlocked() { return g_quitBlocked; }

// A yes normally leads to the end screen first, and only a yes given there sets quit_. Force, or a
// quit already under way, skips the question.
int32_t qorGame::Quit(int32_t force) {
  if (g_quitBlocked) return 0;
  if (quit_ || force) {
    quit_ = 1;
  } else {
    char text[kTitleMax];
    std::snprintf(text, sizeof text, "Are you sure you want to quit\n%s?", kProgramTitle);
    const int answer = ShowMessageBox(nullptr, text, "Quitting", kQuitQuestionFlags);
    if (answer == host::IDYES) {
      if (currentRoom_ == kRoomEndScreen) quit_ = 1;
      else RequestRoom(kRoomEndScreen);
    }
  }
  // A no still returns 1 if the end screen was already pending.
  return (quit_ || pendingRoom_ == kRoomEndScreen) ? 1 : 0;
}

void qorGame::SetTitle(const char* subtitle) {
  Window* window = qorPlane::GetWindow();
  if (!window) return;
  char title[kTitleMax];
  if (subtitle && subtitle[0]) std::snprintf(title, sizeof title, "%s - %s", kProgramTitle, subtitle);
  else std::snprintf(title, sizeof title, "%s", kProgramTitle);
  window->SetTitle(title);
}

void qorGame::BeginBusy() {
  notBusy_ = 0;
  if (VApplication* app = GetApplication()) app->BeginBusy();
}

void qorGame::EndBusy() {
  notBusy_ = 1;
  if (VApplication* app = GetApplication()) app->EndBusy();
}

// Planes are drawn from index 0 up, so later ones cover earlier ones. Each gets the rectangle in
// its own coordinates: for a plane at left 100, top 50, a corner at (120, 60) becomes (20, 10).
// During a teardown room_ is null and nothing is drawn.
void qorGame::RoomRenderer::RenderRect(const qorRECT& rect) {
  qorRoom* room = game_.GetRoom();
  if (!room) return;
  const qorListOf<qorPlane>& planes = room->GetPlanes();
  for (int32_t i = 0; i < planes.Size(); ++i) {
    if (qorPlane* plane = planes.At(i)) plane->Draw(rect.Offset(-plane->GetLeft(), -plane->GetTop()));
  }
}
