/*
 * Shows a player's credit card and puts the name on it; OK closes the dialog and, offline at the
 * Hall of Fame level, crowns the player and resets them. Build makes the controls hidden and has
 * to come before Run, which uses them at once. Outside the keno room Run leaves the typing to
 * TypeNameScript, whose states call StartTyping and TypeNextLetter and finally show the button.
 * Button and script both reach the dialog through the current room, not through a pointer of their
 * own.
 */
#include "casino/dialogs/CreditCardDialog.h"

#include <cstring>

#include "casino/GameLink.h"
#include "casino/RoomNumbers.h"
#include "casino/bets/BetArt.h"
#include "casino/dialogs/DialogArt.h"
#include "casino/dialogs/DialogHost.h"
#include "casino/dialogs/ModalLoop.h"
#include "framework/controls/MBDialog.h"
#include "framework/qorProp.h"
#include "framework/qorSound.h"
#include "framework/qorText.h"

namespace {

constexpr int32_t kTitleFont = 32;
constexpr int32_t kCardFont = 40;
constexpr int32_t kCardTextWidth = 200;
constexpr int32_t kCardTextHeight = 15;
constexpr int32_t kCardTextX = 29;
constexpr int32_t kCardNumberY = 97;
constexpr int32_t kCardNameY = 125;
constexpr int32_t kTextPriority = 3;
constexpr int32_t kButtonX = 69;
constexpr int32_t kButtonY = 164;
/// Task-modal, OK only.
constexpr uint32_t kWinnerBoxFlags = 0x2000;

CreditCardDialog* OpenDialog() {
  DialogHost* room = CurrentDialogHost();
  return room ? room->GetCreditCardDialog() : nullptr;
}

}  // namespace

void CreditCardButton::Activate() {
  DialogHost* room = CurrentDialogHost();
  CreditCardDialog* dialog = OpenDialog();
  if (!dialog) return;
  dialog->SetDone();
  dialog->Hide();
  gamelink::CardHolder holder;
  if (!gamelink::IsInternetMode() && gamelink::FindCardHolder(dialog->GetPlayerName(), &holder) &&
      holder.creditLevel == CreditCardDialog::kHallOfFameLevel) {
    ShowMessageBox(nullptr,
                   "You have won a billion dollars in Tavlo Casino. You are now in the Hall of Fame. All of your "
                   "stats will now be cleared.",
                   "Winner!", kWinnerBoxFlags);
    // The name belongs to the dialog, so the Hall of Fame and the reset use it before Dispose. It
    // is added before the hall is shown, and the player is reset last.
    room->AddHallOfFameName(dialog->GetPlayerName());
    room->ShowHallOfFame();
    gamelink::ResetPlayer(dialog->GetPlayerName());
  }
  dialog->Dispose();
  room->ForgetCreditCardDialog();
}

CreditCardDialog::CreditCardDialog(int32_t parent, const char* playerName, int32_t modal)
    : qorDialogBox(parent, modal) {
  // Copies at most 19 characters; the array starts zeroed, so its last byte remains a terminator
  // for a longer name. Null becomes an empty name.
  std::strncpy(playerName_, playerName ? playerName : "", kNameLength - 1);
}

CreditCardDialog::~CreditCardDialog() = default;

void CreditCardDialog::Build() {
  SetTitle("Credit Extended!", kTitleFont);
  gamelink::CardHolder holder;
  gamelink::FindCardHolder(playerName_, &holder);
  // Each control is made only once, so a repeated Build keeps the card number and cel chosen the
  // first time.
  if (!button_) {
    button_ = owned_.Make<CreditCardButton>();
    button_->SetPlane(this);
    button_->SetView(kButtonView);
    button_->SetCels(4, 5, 6, 7);
    button_->SetLabelFonts(kButtonFont, kButtonHighlightFont, kButtonDisabledFont);
    button_->SetLabel("OK");
    button_->InitWithLabel(0, 0);
    button_->SetPosition(kButtonX, kButtonY);
    button_->SetPriority(1);
    button_->SetHotkey(13);
    button_->Hide();
  }
  qorText** texts[] = {&cardText_, &typedName_};
  const char* strings[] = {holder.cardNumber.c_str(), ""};
  const int32_t ys[] = {kCardNumberY, kCardNameY};
  for (int32_t i = 0; i < 2; ++i) {
    if (*texts[i]) continue;
    auto* text = owned_.Make<qorText>();
    text->SetPlane(this);
    text->SetFont(kCardFont);
    text->SetText(strings[i]);
    text->InitAt(kCardTextX, ys[i], kTextPriority);
    text->SetWidth(kCardTextWidth);
    text->SetHeight(kCardTextHeight);
    text->Hide();
    *texts[i] = text;
  }
  if (!card_) {
    card_ = owned_.Make<qorProp>();
    card_->SetPlane(this);
    card_->SetView(kCreditCardView);
    const int32_t level = holder.creditLevel;
    // Keeps the level within the picture's eight cels: -1 gives cel 0, 6 gives 6 and 9 gives 7.
    card_->SetCel(level < 0 ? 0 : (level >= kCreditCardCels ? kCreditCardCels - 1 : level));
    card_->Init();
    card_->SetPriority(1);
    card_->Hide();
  }
}

void CreditCardDialog::Run() {
  Show();
  card_->Show();
  cardText_->Show();
  DialogHost* room = CurrentDialogHost();
  if (!room || room->GetRoomNumber() != kRoomKeno) {
    card_->SetScript(new TypeNameScript());
    return;
  }
  typedName_->SetText(playerName_);
  typedName_->Show();
  button_->Show();
  // Activate works on whichever dialog the room holds, so the comparison makes sure that is still
  // this one before the button is pressed from here.
  if (!RunModalLoop(done_) && OpenDialog() == this) button_->Activate();
}

int32_t CreditCardDialog::StartTyping() {
  typed_[0] = 0;
  typedName_->SetText("");
  typedName_->Show();
  lettersLeft_ = static_cast<int32_t>(std::strlen(playerName_));
  if (lettersLeft_ > kTypedLength - 1) lettersLeft_ = kTypedLength - 1;
  return lettersLeft_;
}

int32_t CreditCardDialog::TypeNextLetter() {
  if (lettersLeft_ <= 0) return 0;
  const int32_t length = static_cast<int32_t>(std::strlen(playerName_));
  const int32_t typedLength = static_cast<int32_t>(std::strlen(typed_));
  // The index follows from the letters left. An 18-letter name starts with 15 left, so next runs
  // from 15 - 15 = 0 to 15 - 1 = 14, and the last three letters are not typed.
  const int32_t next = (length < kTypedLength - 1 ? length : kTypedLength - 1) - lettersLeft_;
  if (next >= 0 && next < length && typedLength < kTypedLength - 1) {
    typed_[typedLength] = playerName_[next];
    typed_[typedLength + 1] = 0;
  }
  typedName_->SetText(typed_);
  typedName_->Show();
  return --lettersLeft_;
}

void TypeNameScript::EnterState(int32_t state) {
  qorScript::EnterState(state);
  CreditCardDialog* dialog = OpenDialog();
  if (!dialog) return;
  switch (state) {
    case 0:
      // An empty name has nothing to type, so the script skips to the state that shows OK.
      if (dialog->StartTyping() == 0) SetNextState(2);
      WakeAfter(kFirstLetterTicks);
      break;
    case 1: {
      const int32_t left = dialog->TypeNextLetter();
      SetNextState(left > 0 ? 1 : 2);
      DialogHost* room = CurrentDialogHost();
      qorSound* sound = room ? room->GetSound(0) : nullptr;
      // The script is handed to the sound it plays; with no sound, WakeAfter(0) keeps the typing
      // going.
      if (sound)
        sound->Play(kKeySound, -1, this, -1);
      else
        WakeAfter(0);
      break;
    }
    case 2:
      dialog->GetButton()->Show();
      break;
    default:
      break;
  }
}
