/*
 * Fills the dialog with the names read from the hall of fame file, then shows it with looping
 * music and holds the caller in a modal loop. HandleEvent sets closed_, the flag that loop
 * watches, so dismissal and the end of the wait are tied together. Build has to run before Show,
 * or there are no names to show.
 */
#include "casino/dialogs/HallOfFameDialog.h"

#include <set>
#include <string>

#include "casino/Game.h"
#include "casino/HallOfFame.h"
#include "casino/dialogs/DialogHost.h"
#include "casino/dialogs/GameDialogView.h"
#include "casino/dialogs/HouseDialogArt.h"
#include "casino/dialogs/ModalLoop.h"
#include "casino/dialogs/OpenDialogs.h"
#include "framework/controls/MBDialog.h"
#include "framework/qorEvent.h"
#include "framework/qorSound.h"
#include "framework/qorText.h"
#include "platform/host/WinMessages.h"

namespace {

constexpr int32_t kNameFont = 59;
constexpr int32_t kNameWidth = 102, kNameHeight = 34;
constexpr int32_t kColumnX[3] = {69, 196, 324};
constexpr int32_t kRowY[5] = {104, 146, 189, 231, 274};
constexpr int32_t kCentred = qorText::kJustifyCentre | qorText::kJustifyMiddle;
constexpr int32_t kHallSound = kHallOfFameSound, kHallSoundOverOptions = kHallOfFameOverOptionsSound;
constexpr uint8_t kEscape = 27;
constexpr int32_t kLoopForever = -1;

qorSound* HallSound() {
  DialogHost* room = CurrentDialogHost();
  return room ? room->GetSound(0) : nullptr;
}

}  // namespace

HOFDialog::~HOFDialog() {
  GetOpenHouseDialogs().Forget(this);
}

void HOFDialog::Build() {
  const Game* game = GetCasinoGame();
  const std::string path = game ? game->FilePath(halloffame::kFileName) : halloffame::kFileName;
  halloffame::Image image;
  const std::string damage = halloffame::DamageOf(halloffame::ReadImage(path, &image), image);
  // Lives as long as the program and is keyed by path, so opening the hall again with the same
  // damaged file brings no second message.
  static std::set<std::string> told;
  if (!damage.empty() && told.insert(path).second) {
    // Said once a run; the names that read are shown, and the file is left
    // as it is until a new member is written.
    const std::string text = "The Hall of Fame could not be read whole: the file " + path + " (" + damage +
                             ").\nThe names that could be read are shown.";
    ShowMessageBox(nullptr, text.c_str(), halloffame::kSaveFailedCaption, host::MB_TASKMODAL);
  }
  for (int32_t i = 0; i < kNames; ++i) {
    if (names_[i]) continue;
    names_[i] = owned_.Make<qorText>();
    names_[i]->SetPlane(this);
    // Slots run down the columns, five to each: slot 7 gives column 1 and row 2, so it sits at
    // (196, 189).
    names_[i]->InitWithText(kNameFont, "", kNameWidth, kNameHeight, kColumnX[i / 5], kRowY[i % 5], 1, kCentred);
    names_[i]->SetTextFitted(halloffame::SlotName(image, i).c_str());
    names_[i]->Hide();
  }
}

void HOFDialog::Show() {
  qorPlane::Show();
  for (qorText* name : names_)
    if (name) name->Show();
  if (qorSound* sound = HallSound()) {
    sound->SetLoop(kLoopForever);
    sound->Play(GetGameDialogView() ? kHallSoundOverOptions : kHallSound, -1, nullptr, -1);
  }
  // When the wait is cut short with the dialog still open, an Esc event is made up so that the
  // sound, the disposal and the open-dialog record go through the same path as a real key.
  if (!RunModalLoop(closed_) && !closed_) {
    qorEvent esc;
    esc.type = KEY_CHAR;
    esc.key = kEscape;
    HandleEvent(&esc);
  }
}

int32_t HOFDialog::HandleEvent(qorEvent* event) {
  if (IsShown() && !event->claimed && !closed_) {
    if ((event->type == KEY_CHAR && event->key == kEscape) || event->type == MOUSE_DOWN) {
      // Set first, so that a further key or press can't run the closing steps again.
      closed_ = 1;
      if (qorSound* sound = HallSound()) {
        sound->SetLoop(0);
        sound->Stop();
      }
      event->claimed = 1;
      Hide();
      // The object is still used after this call, by Forget, by the base handler and by Show when
      // its loop returns.
      Dispose();
      GetOpenHouseDialogs().Forget(this);
    }
  }
  return qorDialogBox::HandleEvent(event);
}
