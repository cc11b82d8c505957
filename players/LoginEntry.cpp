/*
 * Handles typing, clicks and focus for the name and starting-bankroll entries of the sign-in
 * dialog. Each box wraps the plain edit box: the name box lets it take the event first and then
 * brings list, card and selection in line with the new text, while the bank box filters the key
 * beforehand. The radios move focus between the two boxes. During a tournament both boxes act as
 * plain edit boxes.
 */
#include "players/LoginEntry.h"

#include <cstdlib>
#include <cstring>

#include "casino/CasinoRoom.h"
#include "casino/Game.h"
#include "casino/GamblersBank.h"
#include "casino/bets/BetArt.h"
#include "framework/controls/MBDialog.h"
#include "framework/qorEvent.h"
#include "framework/qorSound.h"
#include "framework/qorText.h"
#include "platform/host/WinMessages.h"
#include "players/LoginDialog.h"
#include "players/LoginListBox.h"

namespace players {
namespace {

// Shared by the whole process, so the mode outlives any one dialog.
bool gLongBankEntry = false;

constexpr int32_t kLabelFont = 47;
constexpr const char* kEnterName = "Enter Name:";
constexpr const char* kName = "Name:";
constexpr const char* kBankCapText =
    "The largest bank the casino keeps is $1,000,000,000: a starting bankroll cannot be more.";
constexpr const char* kBankCapCaption = "Starting Bankroll";
constexpr int32_t kAllModifiers = MOD_SHIFT | MOD_CTRL | MOD_ALT;

bool IsDigit(uint8_t key) { return key >= '0' && key <= '9'; }

void PlayTypingClick() {
  CasinoRoom* room = GetCasinoRoom();
  if (qorSound* sound = room ? room->GetSound(0) : nullptr) sound->Play(kKeySound, -1, nullptr, -1);
}

}  // namespace

bool IsLongBankEntry() { return gLongBankEntry; }
void SetLongBankEntry(bool on) { gLongBankEntry = on; }

bool IsHiddenGesture(const qorEvent* event) {
  // All three modifiers must be down together; two are not enough. The position is not tested
  // here, so the caller checks that the press is inside its control.
  return event->type == MOUSE_DOWN && !event->claimed && (event->modifiers & kAllModifiers) == kAllModifiers;
}

// --- the name box ----------------------------------------------------------------------

void LoginNameEditBox::GainFocusLabelled() {
  GainFocus();
  if (label_) {
    label_->SetFont(kLabelFont);
    label_->SetText(kEnterName);
  }
}

void LoginNameEditBox::LoseFocusLabelled() {
  LoseFocus();
  if (label_) {
    label_->SetFont(kLabelFont);
    label_->SetText(kName);
  }
}

int32_t LoginNameEditBox::HandleEvent(qorEvent* event) {
  const size_t before = std::strlen(GetText());
  // Read before the edit box changes the text, so the change from a used name to a free one can be
  // seen below.
  const int32_t wasInUse = dialog_->IsNameInUse();
  const bool mouseInside = event->type == MOUSE_DOWN && Contains(event->x, event->y);
  const int32_t claimed = EditBox::HandleEvent(event);
  if (IsTournamentRunning()) return claimed;
  if (event->type == KEY_CHAR && claimed) {
    if (std::strlen(GetText()) != before) PlayTypingClick();
    const std::string typed = GetText();
    if (dialog_->IsNameInUse()) {
      const int32_t row = dialog_->GetList()->IndexOfText(typed.c_str(), 1);
      // A name can be in use by a seated player who has no row; the selection then stays as it
      // was.
      if (row >= 0) {
        dialog_->GetList()->SelectIndex(row);
        GainFocusLabelled();
      }
    } else {
      // Only the step from a used name to a free one draws a new number; further letters of a new
      // name keep it.
      if (wasInUse) dialog_->NewCardNumber();
      dialog_->ClearSelection();
    }
    dialog_->GetCardHolderText()->SetText(GetText());
  }
  if (mouseInside && !dialog_->SelectedRow()) dialog_->FocusNameBox();
  return claimed;
}

// --- the bank box ------------------------------------------------------------------------

bool BankEditBox::AcceptsKey(uint8_t key) {
  if (key == kBackspace) return true;
  if (!IsDigit(key)) return false;
  const long long value = std::strtoll(GetText(), nullptr, 10);
  // The next digit multiplies by ten: 499 can become 4999, but 500 would reach 5000. Above 999 the
  // four-digit length limit stops the entry.
  if (!gLongBankEntry) return !(value >= kRefusedFrom && value <= kRefusedTo);
  // Ten digits would pass what a signed 32-bit bank holds: the amount stops at
  // the largest bank the casino keeps.
  const std::string after = std::string(GetText()) + static_cast<char>(key);
  if (static_cast<int32_t>(after.size()) > GetMaxLength()) return true;  // the box refuses it anyway
  if (std::strtoll(after.c_str(), nullptr, 10) > kOfflineBankCap) {
    ShowMessageBox(nullptr, kBankCapText, kBankCapCaption, host::MB_TASKMODAL);
    return false;
  }
  return true;
}

int32_t BankEditBox::HandleEvent(qorEvent* event) {
  if (IsTournamentRunning()) return EditBox::HandleEvent(event);
  const bool inside = event->type == MOUSE_DOWN && Contains(event->x, event->y);
  if (inside && IsHiddenGesture(event)) {
    gLongBankEntry = !gLongBankEntry;
    SetMaxLength(gLongBankEntry ? kLongLength : kNormalLength);
  } else if (HasFocus() && event->type == KEY_CHAR && !event->claimed && !(event->modifiers & MOD_NAVIGATION_KEY) &&
             !AcceptsKey(event->key)) {
    // The refused key never reaches the edit box, so the text stays unchanged.
    return 0;
  }
  if (inside && !dialog_->SelectedRow()) dialog_->FocusBankBox();
  return EditBox::HandleEvent(event);
}

// --- the bankroll radios ------------------------------------------------------------------

void BankRadioButton::Activate() {
  if (GetValue() == kDefault) {
    // An empty box also makes CreatePlayer use the default bankroll.
    dialog_->GetBankBox()->SetText("");
    dialog_->GetBankBox()->LoseFocus();
    dialog_->GetNameBox()->GainFocusLabelled();
  } else {
    dialog_->GetNameBox()->LoseFocusLabelled();
    dialog_->GetBankBox()->GainFocus();
  }
}

}  // namespace players
