/*
 * Opens the sign-in dialog over a plain backdrop unless seat 0 already holds a named person, and
 * greets that person when the dialog has closed. Both steps read the player from seat 0 of the
 * game, so the seat must be filled before OnLoginClosed runs for a greeting to appear.
 */
#include "players/SignInRoom.h"

#include "casino/Game.h"
#include <string>

#include "casino/money/Money.h"
#include "framework/qorPlane.h"
#include "framework/qorText.h"
#include "platform/system/Debug.h"
#include "players/LoginDialog.h"

namespace players {

namespace {
/// The deep felt green behind the dialog (packed as the planes take it, 0xBBGGRR).
constexpr uint32_t kBackdrop = 0x223a0b;
constexpr int32_t kWelcomeFont = 5;
constexpr int32_t kWelcomeY = 220, kWelcomeWidth = 640, kWelcomeHeight = 20;
}  // namespace

void SignInRoom::Init() {
  qorRoom::Init();
  if (qorPlane* base = GetBottomPlane()) {
    base->SetFillColour(kBackdrop);
    base->InvalidateAll();
  }
  Game* game = GetCasinoGame();
  const PlayerRecord* seat0 = game ? game->GetPlayerRecord(0) : nullptr;
  if (seat0 && seat0->kind == kRecordPerson && seat0->name[0]) {
    DebugPrint("Signed in as %.16s\n", seat0->name);
    return;
  }
  ShowSignInDialog(SignInMode::kSignIn);
}

void SignInRoom::OnLoginClosed() {
  Game* game = GetCasinoGame();
  const PlayerRecord* seat0 = game ? game->GetPlayerRecord(0) : nullptr;
  qorPlane* base = GetBottomPlane();
  // Closing the dialog without signing in leaves no person in seat 0, and then nothing is greeted.
  if (!seat0 || seat0->kind != kRecordPerson || !base) return;
  const std::string text = std::string("Welcome, ") + seat0->name + "!   Bank: " + MoneyText(seat0->bank);
  // The text view is made at the first greeting; later ones only replace its words, so a changed
  // name or bank shows in the same place.
  if (!welcome_) {
    welcome_ = new qorText();
    welcome_->SetPlane(base);
    welcome_->InitWithText(kWelcomeFont, text.c_str(), kWelcomeWidth, kWelcomeHeight, 0, kWelcomeY, 10,
                           qorText::kJustifyCentre | qorText::kJustifyMiddle);
  } else {
    welcome_->SetText(text.c_str());
  }
  welcome_->Show();
}

qorRoom* BuildSignInRoom() { return new SignInRoom(); }

}  // namespace players
