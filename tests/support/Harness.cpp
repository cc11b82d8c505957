/*
 * Collects the shell parts that other code offers, installs them around an application built for a
 * test, and passes input events to a game. Parts wait in one static store; the application's
 * constructor reads it, and its destructor reads it again to remove them in reverse. Offers must
 * therefore be made before the application is built and stay unchanged while it lives.
 */
#include "tests/support/Harness.h"

#include <filesystem>
#include <memory>
#include <vector>

#include "framework/GameWindowProc.h"
#include "framework/qorEvent.h"
#include "framework/qorGame.h"
#include "framework/qorPlane.h"
#include "framework/qorRoom.h"
#include "framework/qorView.h"
#include "platform/system/StartupValues.h"
#include "platform/runtime/Window.h"
#include "platform/host/headless/HeadlessHost.h"
#include "platform/sound/Sounder.h"

namespace harness {

namespace {
struct OfferedShell {
  Shell casino;
  std::vector<Shell> above;
  Shell whole;
};

// Built on first use, so an offer made by another file's static initialiser works whatever order
// those run in.
OfferedShell& Offered() {
  static OfferedShell offered;
  return offered;
}

/// The parts to install, in order.
std::vector<Shell> ShellParts() {
  const OfferedShell& o = Offered();
  // A non-null install marks a part as offered; a whole shell hides the casino's part and those
  // above it.
  if (o.whole.install) return {o.whole};
  std::vector<Shell> parts;
  if (o.casino.install) parts.push_back(o.casino);
  parts.insert(parts.end(), o.above.begin(), o.above.end());
  return parts;
}
}  // namespace

void OfferShell(const Shell& shell, ShellPart part) {
  switch (part) {
    case ShellPart::kCasino: Offered().casino = shell; break;
    case ShellPart::kAbove: Offered().above.push_back(shell); break;
    case ShellPart::kWholeProgram: Offered().whole = shell; break;
  }
}

HarnessApplication::HarnessApplication(bool sound) {
  // Input reaches the game through the game's window procedure, as in the
  // program; the shell's parts add their hooks to it.
  InstallGameWindowProc();
  for (const Shell& part : ShellParts()) part.install();
  StartServices(sound);
  window_->Create();
}

HarnessApplication::~HarnessApplication() {
  StopServices();
  const std::vector<Shell> parts = ShellParts();
  for (auto part = parts.rbegin(); part != parts.rend(); ++part) {
    if (part->remove) part->remove();
  }
  RemoveGameWindowProc();
}

void HarnessApplication::StartSound() {
  if (!sounder_) sounder_ = std::make_unique<Sounder>(SoundSettings{});
}

void HarnessApplication::StopSound() {
  sounder_.reset();
}

TempProgramFolder::TempProgramFolder(const char* prefix) : folder_(prefix) {
  std::filesystem::create_directories(DataFolder());
  Startup().programFolder = Path() + "/";
  Startup().dataFolder = DataFolder();
  Startup().cdDriveLetter = 0;
  Startup().dataOnHardDisk = 1;
}

void InstallHeadlessHost() {
  GetFrameClock() = FrameClock{};
  host::Host::Install(std::make_unique<host::HeadlessHost>());
}

int32_t SendMouse(qorGame& game, int32_t type, int32_t x, int32_t y, int32_t modifiers) {
  qorRoom* room = game.GetRoom();
  qorPlane* target = room ? room->TargetPlaneAt(x, y) : nullptr;
  if (!target) return 0;
  qorEvent event;
  event.type = type;
  event.modifiers = modifiers;
  // A plane whose left is 100 gets screen x 130 as 30.
  event.x = x - target->GetLeft();
  event.y = y - target->GetTop();
  event.plane = target;
  return game.HandleEvent(&event);
}

void ClickView(qorGame& game, const qorView& view, const std::function<void()>& frame) {
  const qorPlane* plane = view.GetPlane();
  const qorRECT& r = view.GetCelRect();
  // The picture's rectangle is relative to its plane, so the plane's corner is added: left 100 and
  // a picture from 10 to 31 give 100 + 41 / 2 = 120. Nothing here reads the view after the press.
  const int32_t x = (plane ? plane->GetLeft() : 0) + (r.left + r.right) / 2;
  const int32_t y = (plane ? plane->GetTop() : 0) + (r.top + r.bottom) / 2;
  SendMouse(game, MOUSE_DOWN, x, y, MOD_LEFT_BUTTON);
  frame();
  SendMouse(game, MOUSE_UP, x, y, MOD_LEFT_BUTTON);
  frame();
}

int32_t SendKey(qorGame& game, int32_t type, uint8_t key, int32_t modifiers) {
  qorRoom* room = game.GetRoom();
  qorEvent event;
  event.type = type;
  event.key = key;
  event.modifiers = modifiers;
  // A key has no point of its own, so the plane at (0, 0) is taken; without one the key is dropped
  // and 0 returned.
  event.plane = room ? room->TargetPlaneAt(0, 0) : nullptr;
  if (!event.plane) return 0;
  return game.HandleEvent(&event);
}

}  // namespace harness
