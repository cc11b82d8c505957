// The results board: the first three, every horse's row with its margin and
// what its bet paid, the payment into the bank, and its buttons.

#include <cstdio>

#include "casino/Game.h"
#include "framework/qorCycle.h"
#include "games/horse/HorseGame.h"
#include "games/horse/HorseInternal.h"
#include "games/horse/HorseResources.h"
#include "games/horse/HorseRoom.h"
#include "platform/system/StartupValues.h"

namespace horse {
namespace {

using namespace horseres;

constexpr int32_t kCentred = 48;
constexpr int32_t kRightCentred = 18;
constexpr int32_t kButtonPriority = 2;
constexpr int32_t kResultFont = 62;

// Bound to both the button and its Enter hotkey. The state check keeps either from ending a race
// while the board is not up.
void NextRacePressed() {
  if (HorseGame* g = TheHorseGame(); g && g->State() == kStateResults) g->NextRaceButton();
}

void ExitPressed() {
  if (Game* game = casinoroom::TheGame()) game->RequestRoom(kRoomCasinoFloor);
}

}  // namespace

void HorseGame::MakeResultFeatures() {
  // exitButton_ doubles as the mark that the whole set exists. HideResults relies on the same
  // test, so a feature added here is covered by it too.
  if (exitButton_) return;
  exitButton_ = Place(results_.Make<HorseButton>(&ExitPressed), kExitView, kExitX, kExitY, kButtonPriority);
  nextRaceButton_ =
      Place(results_.Make<HorseButton>(&NextRacePressed), kNextRaceView, kNextRaceX, kNextRaceY, kButtonPriority);
  nextRaceButton_->SetHotkey('\r');
  for (int32_t p = 0; p < 3; ++p) placeViews_[p] = Place(results_.Make<qorView>(), kPlaceView + p, 0, 0, 2);
  for (int32_t k = 0; k < 2; ++k)
    decorations_[k] =
        Place(results_.Make<qorView>(), kDecorationView + k, kDecorationX + kDecorationDx * k, kDecorationY, 2);
  winner_ = Place(results_.Make<qorProp>(), kWinnerAnimationView, kWinnerX, kWinnerY, 3);
  // Rows and texts are made at y = 0; ShowResults moves them once the places are known.
  for (int32_t i = 0; i < kHorseCount; ++i) {
    resultRows_[i] = Place(results_.Make<qorView>(), kResultRowView, kResultRowX, 0, 1);
    marginTexts_[i] = MakeText(results_, kResultFont, kMarginX, 0, kMarginW, kResultTextH, 1, kCentred);
    winningsTexts_[i] = MakeText(results_, kResultFont, kWinningsX, 0, kWinningsW, kResultTextH, 2, kRightCentred);
  }
}

// Works out the amount from the ticket and the horse's place without paying it. A null `text`
// skips the formatting; otherwise the buffer must meet DollarText's 24 bytes.
int32_t HorseGame::GetWinnings(char* text, int32_t horse) const {
  const int32_t paid = ticket_.Payout(horse, race_.Horse(horse).place);
  if (text) DollarText(text, paid);
  return paid;
}

// Showing the board also pays the ticket, so this is to run once per race and not as a mere
// redraw. The features must be made before the rows are filled, since the pointers are used
// unchecked.
void HorseGame::ShowResults() {
  if (HorseRoom* room = TheHorseRoom()) room->SetPic(kResultsPicture);
  HideRaceViews();
  MakeResultFeatures();
  const auto order = race_.FinishingOrder();
  for (int32_t p = 0; p < 3; ++p) {
    // A place without a horse is negative and leaves its view hidden.
    if (order[p] < 0) continue;
    // The cels are in reverse order of the horses: horse 0 shows cel 4, horse 4 shows cel 0.
    placeViews_[p]->SetCel(kHorseCount - 1 - order[p]);
    placeViews_[p]->Show();
  }
  for (qorView* d : decorations_) d->Show();
  exitButton_->Show();
  nextRaceButton_->Show();
  if (!Startup().dataOnHardDisk) {
    winner_->Show();
    winner_->SetCycle(new qorForward());
  }
  char text[32];
  for (int32_t i = 0; i < kHorseCount; ++i) {
    const int32_t place = race_.Horse(i).place;
    // The row follows the finishing place, not the horse number: place 0 gives y = 304 and place 2
    // gives 338. A place out of range falls to the last row, 372, instead of reading past the
    // table.
    const int32_t y = kResultY[place >= 0 && place < kHorseCount ? place : kHorseCount - 1];
    resultRows_[i]->SetPosition(kResultRowX, y);
    resultRows_[i]->SetCel(kHorseCount - 1 - i);
    resultRows_[i]->Show();
    std::snprintf(text, sizeof text, "%d", static_cast<int>(race_.Horse(i).margin));
    marginTexts_[i]->SetPosition(kMarginX, y);
    marginTexts_[i]->SetText(text);
    marginTexts_[i]->Show();
    GetWinnings(text, i);
    winningsTexts_[i]->SetPosition(kWinningsX, y);
    winningsTexts_[i]->SetText(text);
    winningsTexts_[i]->Show();
  }
  // Pay takes the places by horse, whereas `order` above lists the horses by place.
  std::array<int32_t, kHorseCount> places{};
  for (int32_t i = 0; i < kHorseCount; ++i) places[i] = race_.Horse(i).place;
  // Comes after the rows have read their payouts and before the bank display is refreshed, which
  // then shows the new balance. Without a wallet nothing is paid and lastPaid_ is 0.
  lastPaid_ = wallet_ ? ticket_.Pay(*wallet_, places) : 0;
  if (HorseRoom* room = TheHorseRoom()) room->UpdateBankDisplay(player_.get(), true);
  Kick(announcer_.CallResults(order[0], order[1], order[2]));
}

void HorseGame::HideResults() {
  // SetUpBetting calls this before the first race too, when no board has been made and the
  // pointers below are not set.
  if (!exitButton_) return;
  exitButton_->Hide();
  nextRaceButton_->Hide();
  winner_->SetCycle(nullptr);
  winner_->Hide();
  for (qorView* v : placeViews_) v->Hide();
  for (qorView* d : decorations_) d->Hide();
  for (int32_t i = 0; i < kHorseCount; ++i) {
    resultRows_[i]->Hide();
    marginTexts_[i]->Hide();
    winningsTexts_[i]->Hide();
  }
}

}  // namespace horse
