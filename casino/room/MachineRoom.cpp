/*
 * Ties a machine's seat, buttons and bill acceptor to the current room. Each looks the room up at
 * the moment of the call, so none keeps a pointer that could outlive it. Without a room, a button
 * still changes its own state.
 */
#include "casino/room/MachineRoom.h"

#include "casino/CasinoRoom.h"
#include "casino/GamblersBank.h"
#include "casino/characters/BoardCharacter.h"
#include "framework/qorView.h"
#include "platform/resources/ResourceManager.h"
#include "platform/runtime/Application.h"

namespace {
constexpr int32_t kOffScreenX = -100, kOffScreenY = 100;
}  // namespace

MachineGambler::MachineGambler() : Gambler(0) {
  MakeOwnBank();
  SetCharacter(new BoardCharacter(kOffScreenX, kOffScreenY));
}

void MachineGambler::LoadBank() {
  if (GamblersBank* bank = GetBank()) bank->Load();
  if (CasinoRoom* room = casinoroom::Room()) room->UpdateBetDisplay(this);
}

void MachineButton::Enable() {
  qorButton::Enable();
  if (CasinoRoom* room = casinoroom::Room()) room->EnableCommand(command_, true);
}

void MachineButton::Disable() {
  qorButton::Disable();
  if (CasinoRoom* room = casinoroom::Room()) room->EnableCommand(command_, false);
}

void MachineMoneyInsert::Activate() {
  if (CasinoRoom* room = casinoroom::Room()) room->ShowCreditDialog();
}

namespace casinoroom {

// With no game this gives 0, and a nextAmbient_ of 0 then meets PlayAmbientSound's `now <=
// nextAmbient_`, so no sound starts.
int32_t GameTime() {
  qorGame* game = GetGame();
  return game ? game->GetTime() : 0;
}

void PreloadViews(std::initializer_list<int32_t> views) {
  VApplication* app = GetApplication();
  if (ResourceManager* resources = app ? app->GetDefaultResourceManager() : nullptr) {
    for (const int32_t view : views) resources->Preload(qorView::kTexType, view);
  }
}

}  // namespace casinoroom
