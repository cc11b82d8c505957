#include "framework/qorGame.h"

#include <cstdio>

#include "framework/qorEvent.h"
#include "framework/qorPlane.h"
#include "framework/qorRoom.h"
#include "platform/app/Application.h"
#include "platform/app/StartupValues.h"
#include "platform/app/Timer.h"
#include "platform/app/Window.h"
#include "platform/host/Host.h"

namespace {
qorGame* g_game = nullptr;
}  // namespace

qorGame* GetGame() { return g_game; }

FrameClock& GetFrameClock() {
  static FrameClock clock;
  return clock;
}

qorGame::qorGame() {
  g_game = this;
  BeginBusy();
  time_ = ReadClock();
}

qorGame::~qorGame() {
  qorGame::BuildRoom(-1);
  if (g_game == this) g_game = nullptr;
}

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
    if (!frameRan_ && !quit_) Timer::SleepUntilNextTick();
  }
}

void qorGame::Step() {
  FrameClock& clock = GetFrameClock();
  host::Host* h = host::Host::Get();
  clock.previousTick = clock.currentTick;
  clock.frameStartMs = h ? h->Milliseconds() : 0;
  clock.currentTick = ReadClock();
  frameRan_ = false;
  if (clock.currentTick == clock.previousTick) return;
  frameRan_ = true;
  time_ = static_cast<int32_t>(clock.currentTick);
  if (pendingRoom_ != -1) SwitchRoom(pendingRoom_);
  if (room_) {
    if (qorPlane* modal = room_->GetModalPlane()) modal->Step();
    else room_->Step();
  }
  VApplication* app = GetApplication();
  if (app) app->Idle();
  if (app && app->GetWindow()) app->GetWindow()->FlushDirty();
  Application::ThrottleFrame();
}

void qorGame::RequestRoom(int32_t room) { pendingRoom_ = room; }

void qorGame::SwitchRoom(int32_t room) {
  previousRoom_ = currentRoom_;
  currentRoom_ = room;
  pendingRoom_ = -1;
  BuildRoom(room);
}

void qorGame::BuildRoom(int32_t) {
  VApplication* app = GetApplication();
  Window* window = app ? app->GetWindow() : nullptr;
  if (window) {
    window->ClearFrame();
    window->RedrawAll();
  }
  if (room_) {
    delete room_;
    room_ = nullptr;
  }
  if (app) app->PurgeResources(0);
  if (window) window->ClearDirty();
}

int32_t qorGame::HandleEvent(qorEvent* event) {
  if (focus_ && event->IsKeyEvent()) {
    // The focus feature takes key events; features arrive with the framework's
    // feature classes.
    return event->claimed;
  }
  if (room_) room_->HandleEvent(event);
  return event->claimed;
}

int32_t qorGame::Quit(int32_t force) {
  if (quit_ || force) {
    quit_ = 1;
  } else {
    char text[260];
    std::snprintf(text, sizeof text, "Are you sure you want to quit\n%s?", kProgramTitle);
    host::Host* h = host::Host::Get();
    const int answer = h ? h->MessageBox(text, "Quitting", 0x2024) : host::IDYES;
    if (answer == host::IDYES) {
      if (currentRoom_ == kRoomEndScreen) quit_ = 1;
      else RequestRoom(kRoomEndScreen);
    }
  }
  return (quit_ || pendingRoom_ == kRoomEndScreen) ? 1 : 0;
}

void qorGame::SetTitle(const char* subtitle) {
  VApplication* app = GetApplication();
  if (!app || !app->GetWindow()) return;
  char title[260];
  if (subtitle) std::snprintf(title, sizeof title, "%s - %s", kProgramTitle, subtitle);
  else std::snprintf(title, sizeof title, "%s", kProgramTitle);
  app->GetWindow()->SetTitle(title);
}

void qorGame::BeginBusy() {
  notBusy_ = 0;
  if (VApplication* app = GetApplication()) app->BeginBusy();
}

void qorGame::EndBusy() {
  notBusy_ = 1;
  if (VApplication* app = GetApplication()) app->EndBusy();
}
