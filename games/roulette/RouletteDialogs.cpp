#include "games/roulette/RouletteDialogs.h"

#include "casino/room/RoomHelpers.h"
#include "framework/controls/ControlResources.h"
#include "framework/qorPlane.h"
#include "games/roulette/Roulette.h"

namespace {

constexpr int32_t kTitleFont = 32;
constexpr int32_t kDragBar = 20;
constexpr int32_t kCheckFont = 37;
constexpr int32_t kCheckDisabledFont = 48;
constexpr int32_t kButtonX = 38;
constexpr int32_t kButtonY = 37;
constexpr int32_t kCheckX = 15;
constexpr int32_t kCheckY = 69;
constexpr uint8_t kEnter = 13;

}  // namespace

// --- Finished Betting ----------------------------------------------------------------

void RoulDonePlaying::Activate() {
  SetState(0);
  if (Roulette* r = TheRoulette()) r->DoneBetting();
}

void RoulDoneDialog::Build() {
  SetTitle("Finished Betting", kTitleFont);
  SetDragHeight(kDragBar);
  if (!button_) {
    button_ = owned_.Make<RoulDonePlaying>();
    AddButton(button_, kButtonView, kButtonX, kButtonY, 1, "Spin", kButtonFont, kButtonHighlightFont, kButtonFont);
    button_->SetCels(4, 5, 6, 7);
    button_->SetHotkey(static_cast<char>(kEnter));
  }
}

void RoulDoneDialog::Open() {
  Roulette* r = TheRoulette();
  const char* label = r ? r->Table().BettingButtonLabel(r->GetCurrentSeat()) : "Spin";
  if (button_) {
    button_->SetLabel(label);
    button_->SetPosition(kButtonX, kButtonY);
    button_->Show();
  }
  Show();
}

void RoulDoneDialog::Close() {
  if (button_) button_->SetState(0);
  Hide();
}

// --- Finished Reviewing ----------------------------------------------------------------

void RoulContinueButton::Activate() {
  SetState(0);
  qorPlane* plane = GetPlane();
  auto* dialog = dynamic_cast<RoulContinueDialog*>(plane);
  const bool dontAsk = dialog && dialog->GetCheckBox() && dialog->GetCheckBox()->IsChecked();
  if (plane) plane->Hide();
  if (Roulette* r = TheRoulette()) r->ReviewDone(dontAsk);
}

RoulContinueDialog::~RoulContinueDialog() = default;

void RoulContinueDialog::Build() {
  SetTitle("Finished Reviewing", kTitleFont);
  SetDragHeight(kDragBar);
  if (!button_) {
    button_ = owned_.Make<RoulContinueButton>();
    AddButton(button_, kButtonView, kButtonX, kButtonY, 1, "Continue", kButtonFont, kButtonHighlightFont,
              kButtonFont);
    button_->SetCels(4, 5, 6, 7);
    button_->SetHotkey(static_cast<char>(kEnter));
  }
  if (!dontAsk_ && !casinoroom::Online()) {
    dontAsk_ = owned_.Make<qorCheckBox>(0);
    AddCheckBox(dontAsk_, kCheckBoxPicture, kCheckX, kCheckY, 1, "Don't ask me again", kCheckFont, kCheckFont,
                kCheckDisabledFont, 0, 1);
  }
}

void RoulContinueDialog::Open() {
  Show();
  if (button_) button_->Show();
  if (dontAsk_) {
    dontAsk_->Uncheck();
    dontAsk_->Show();
  }
}
