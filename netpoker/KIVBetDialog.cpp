// The bet dialog: eight chip buttons build the amount of an opening bet or a
// raise within a minimum, a maximum and the money available; OK accepts it,
// Cancel goes back to the make-play dialog, Clear empties it.

#include <cstdio>

#include "netpoker/KIVDialogs.h"
#include "netpoker/KIVPokerClient.h"
#include "netpoker/KIVPokerGame.h"
#include "netpoker/KIVRoomPoker.h"
#include "netpoker/NetPokerArt.h"
#include "platform/system/Utilities.h"

namespace netpoker {

namespace {

constexpr int32_t kItemPriority = 1;
constexpr char kSpace = ' ';
constexpr char kEscape = 27;
constexpr int32_t kLeftMiddle = qorText::kJustifyLeft | qorText::kJustifyMiddle;
constexpr int32_t kChipRepeatDelay = 60, kChipRepeatInterval = 6;

// Each chip has two keys: its digit, and the character that Shift gives on the same key of a US
// keyboard. The digit 0 is left to the Clear button.
struct ChipPlace {
  int32_t x, y;
  char key, altKey;
};
// The chips in the order of their values ($1 .. $25,000).
constexpr ChipPlace kChipPlaces[KIVBetDialog::kChips] = {{20, 34, '1', '!'},  {61, 34, '2', '@'},
                                                         {101, 34, '3', '#'}, {141, 34, '4', '$'},
                                                         {20, 80, '5', '%'},  {61, 80, '6', '^'},
                                                         {101, 80, '7', '&'}, {141, 80, '8', '*'}};

/// An amount with its limit mark: "$100 (Min)", "$2,500 (Max)".
void MarkedAmount(int32_t amount, const char* mark, char* out, size_t size) {
  char text[32];
  KIVAmountText(amount, text, sizeof text);
  std::snprintf(out, size, "%s%s", text, mark);
}

}  // namespace

// The two activations are opposites: this one puts the chip's value on the amount and ActivateAlt
// takes it off. The dialog does the limiting, so a press can move the amount by more or less than
// the chip's value.
void KIVChipButton::Activate() {
  if (dialog_) dialog_->AddChip(value_);
}

void KIVChipButton::ActivateAlt() {
  if (dialog_) dialog_->RemoveChip(value_);
}

// Builds the controls once; an existing OK button marks the work as done, so a second call returns
// early and makes no duplicates. The chips are left enabled but hidden until Open shows them.
void KIVBetDialog::Init() {
  if (ok_) return;
  ok_ = MakeButton("OK", 66, 136, 'o', kSpace, true, [this] { Accept(); });
  cancel_ = MakeButton("Cancel", 140, 136, kEscape, 0, false, [this] { Cancel(); });
  clear_ = MakeButton("Clear", 214, 136, '0', 0, false, [this] { Clear(); });
  amountText_ = MakeText("$0", art::kTextFont, 200, 61, 90, 18, kLeftMiddle);
  moneyLeftText_ = MakeText("$0", art::kTextFont, 200, 102, 90, 18, kLeftMiddle);
  modeLabel_ = MakeText("", art::kSmallLabelFont, 192, 44, 90, 15, kLeftMiddle);
  bankLabel_ = MakeText("Bankroll:", art::kSmallLabelFont, 192, 85, 90, 15, kLeftMiddle);
  for (int32_t i = 0; i < kChips; ++i) {
    const ChipPlace& place = kChipPlaces[i];
    KIVChipButton* chip = owned_.Make<KIVChipButton>(art::kChipButtonValues[i], this);
    AddButton(chip, art::kChipButtonPicture, place.x, place.y, kItemPriority, "", -1, -1, -1);
    // Each chip shows its own value: cel 2i at rest, 2i + 1 pressed.
    chip->SetCels(2 * i, 2 * i + 1, 2 * i + 1, 2 * i);
    chip->SetHotkey(place.key);
    chip->SetAltHotkey(place.altKey);
    chip->SetAutoRepeat(kChipRepeatDelay, kChipRepeatInterval);
    chip->Enable();
    chip->Hide();
    chips_[static_cast<size_t>(i)] = chip;
  }
  amount_ = 0;
}

void KIVBetDialog::SetBetMode() {
  if (modeLabel_) modeLabel_->SetText("Bet Amount:");
}

void KIVBetDialog::SetRaiseMode() {
  if (modeLabel_) modeLabel_->SetText("Raise Amount:");
}

// Starts a fresh amount. The preset is held between 0 and the available money, but not to the
// minimum or maximum. With 500 available and a preset of 800, the amount becomes 500 and the money
// left 0. From here on amount_ + moneyLeft_ stays equal to the available money: AddChip,
// RemoveChip and Clear only move money between the two.
void KIVBetDialog::Open(int32_t available, int32_t minimum, int32_t maximum, int32_t preset) {
  if (available < 0) available = 0;
  if (preset > available) preset = available;
  if (preset < 0) preset = 0;
  minimum_ = minimum;
  maximum_ = maximum;
  moneyLeft_ = available - preset;
  amount_ = preset;
  // Sets the bet phase's answer back to 0 before the dialog shows, so that an answer from an
  // earlier opening is not taken for this one.
  if (KIVRoomPoker* room = TheKIVRoom()) room->SetAnswer(kPhaseBet, 0);
  UpdateAmountText();
  UpdateMoneyLeftText();
  Show();
  for (qorFeature* f : {static_cast<qorFeature*>(ok_), static_cast<qorFeature*>(cancel_),
                        static_cast<qorFeature*>(clear_)}) {
    if (f) f->Show();
  }
  for (KIVChipButton* chip : chips_) {
    if (chip) chip->Show();
  }
  for (qorText* t : {amountText_, moneyLeftText_, modeLabel_, bankLabel_}) {
    if (t) t->Show();
  }
}

void KIVBetDialog::UpdateAmountText() {
  if (!amountText_) return;
  char text[48];
  // The maximum is tested first, so an amount that equals both limits is marked "(Max)". An amount
  // of 0 gives an empty text, without a mark even when a limit is 0 too.
  if (amount_ >= 1 && amount_ == maximum_) {
    MarkedAmount(amount_, " (Max)", text, sizeof text);
  } else if (amount_ >= 1 && amount_ == minimum_) {
    MarkedAmount(amount_, " (Min)", text, sizeof text);
  } else if (amount_ < 1) {
    text[0] = '\0';
  } else {
    MarkedAmount(amount_, "", text, sizeof text);
  }
  amountText_->SetText(text);
}

void KIVBetDialog::UpdateMoneyLeftText() {
  if (moneyLeftText_) moneyLeftText_->SetText(FormatMoney(moneyLeft_).c_str());
}

void KIVBetDialog::ShowAmountTexts() {
  if (amountText_) amountText_->Show();
  if (moneyLeftText_) moneyLeftText_->Show();
}

// Adds a chip, bending the step to the limits. With a minimum of 100, a maximum of 500 and money
// enough, a 25 chip on an empty amount adds 100, and a 100 chip on 450 adds 50. A maximum of 0 or
// less sets no cap.
void KIVBetDialog::AddChip(int32_t value) {
  int32_t step = value;
  if (maximum_ > 0 && amount_ + step > maximum_) {
    step = maximum_ - amount_;
  } else if (amount_ + step < minimum_) {
    step = minimum_ - amount_;  // the first chip lifts the amount straight to the minimum
  }
  // The money left is applied after both limits, so it has the last word, even over the step up to
  // the minimum.
  if (step > moneyLeft_) step = moneyLeft_;
  // The step is negative when the amount already stands above the maximum, as a preset can. It
  // then becomes 0, and adding a chip never lowers the amount.
  if (step < 0) step = 0;
  amount_ += step;
  moneyLeft_ -= step;
  UpdateAmountText();
  UpdateMoneyLeftText();
  ShowAmountTexts();
}

// Takes off at most what is there. A rest below the minimum is not kept: with a minimum of 100 and
// an amount of 120, removing 25 would leave 95, so the whole 120 goes back to the money left.
void KIVBetDialog::RemoveChip(int32_t value) {
  int32_t step = value < amount_ ? value : amount_;
  if (amount_ - step < minimum_) step = amount_;
  amount_ -= step;
  moneyLeft_ += step;
  UpdateAmountText();
  UpdateMoneyLeftText();
  ShowAmountTexts();
}

void KIVBetDialog::Clear() {
  moneyLeft_ += amount_;
  amount_ = 0;
  UpdateAmountText();
  UpdateMoneyLeftText();
  ShowAmountTexts();
}

// Does nothing while the dialog is hidden, the amount is empty or it is below the minimum. The
// answer is recorded first; then the client sends the bet or, with no client, the local hand
// script is woken to go on.
void KIVBetDialog::Accept() {
  if (!IsShown() || amount_ <= 0 || amount_ < minimum_) return;
  ShowAmountTexts();
  Answer(kPhaseBet, kAnswerAccepted);
  if (KIVPokerClient* client = ThePokerClient()) {
    client->SendBet();
  } else if (KIVRoomPoker* room = TheKIVRoom()) {
    room->WakeHandScript();
  }
}

// Without a client the hand script is woken and decides what follows. With one, this method
// reopens the make-play dialog itself, passing on the limits this dialog was opened with.
void KIVBetDialog::Cancel() {
  if (!IsShown()) return;
  const int32_t minimum = minimum_, maximum = maximum_;
  ShowAmountTexts();
  Answer(kPhaseBet, kAnswerCancelled);
  KIVRoomPoker* room = TheKIVRoom();
  if (!room) return;
  KIVPokerClient* client = ThePokerClient();
  if (!client) {
    room->WakeHandScript();
    return;
  }
  // Back to the make-play dialog, filled in from the client's table state.
  const KIVTableMirror& m = client->Mirror();
  // Uses the client's own seat when the mirror names no valid seat to act. If that is out of range
  // too, no dialog is opened, which keeps the array reads below in bounds.
  const int32_t seat = m.seatToAct >= 0 && m.seatToAct < kTableSeats ? m.seatToAct : client->OwnSeat();
  if (seat < 0 || seat >= kTableSeats) return;
  room->ShowPhaseDialog(kPhaseMakePlay);
  KIVMakePlayDialog* makePlay = room->MakePlayDialog();
  if (!makePlay) return;
  const int32_t bank = m.bank[static_cast<size_t>(seat)];
  const int32_t seatBet = m.roundBet[static_cast<size_t>(seat)];
  const int32_t toCall = m.betToCall - seatBet;
  // A raise needs money in the round and a bank larger than the call. With 300 to match and 100
  // already bet, the call is 200: a bank of 200 allows no raise, a bank of 250 does.
  const uint32_t raiseAllowed = m.roundMoney > 0 && bank > toCall ? 1 : 0;
  makePlay->Setup(bank, toCall, raiseAllowed, seatBet >= m.betToCall ? 1 : 0, raiseAllowed ? -1 : 0, 0, 0, 0, minimum,
                  maximum);
}

}  // namespace netpoker
