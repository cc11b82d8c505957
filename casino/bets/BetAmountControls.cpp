/*
 * Changes the current gambler's bet through four chip buttons, two arrows and an erase button. A
 * chip click goes through AdjustBet, which limits the result and stores it in the gambler. The
 * arrows and the erase button find the room's BetAmountControls through the current dialog host
 * and call ShiftChipValues or ClearCurrentBet. UpdateForGambler derives topLimit_ from the bank,
 * and that limit then governs the arrows and how far the row can climb. Build must run first,
 * since the other calls skip buttons that do not exist.
 */
#include "casino/bets/BetAmountControls.h"

#include "casino/Gambler.h"
#include "casino/GamblersBank.h"
#include "casino/GameLink.h"
#include "casino/RoomNumbers.h"
#include "casino/Tethered.h"
#include "casino/bets/BetArt.h"
#include "casino/bets/BetTag.h"
#include "casino/dialogs/DialogHost.h"
#include "casino/room/TableQuestions.h"
#include "framework/qorEvent.h"

namespace {

/// The chip button pictures of the ladder's rungs.
constexpr int32_t kLadderViews[kChipLadderSize] = {
    kQuarterChipButtonView,        kFirstChipButtonView,      kFirstChipButtonView + 1, kFirstChipButtonView + 2,
    kFirstChipButtonView + 3,      kFirstChipButtonView + 4,  kFirstChipButtonView + 5, kFirstChipButtonView + 6,
    kFirstChipButtonView + 7,      kFirstChipButtonView + 8,  kFirstChipButtonView + 9, kFirstChipButtonView + 10,
    kFirstChipButtonView + 11,     kFirstChipButtonView + 12, kFirstChipButtonView + 13, kFirstChipButtonView + 14,
    kTenMillionChipButtonView,     kHundredMillionChipButtonView};

/// Where the four chip buttons stand, left to right.
constexpr int32_t kChipX[BetAmountControls::kChipButtons] = {439, 482, 523, 558};
constexpr int32_t kChipY[BetAmountControls::kChipButtons] = {436, 432, 424, 408};

/// The bank limits the rightmost chip may show, largest first.
constexpr int32_t kTopLimits[] = {100000000, 10000000, 1000000, 500000, 100000, 50000,
                                  25000,     10000,    5000,    1000,   500,    100};
constexpr int32_t kSlotsLowestLimit = 25;
constexpr int32_t kTableLowestLimit = 50;
/// Slot machines at or below this denomination index take coins below a dollar.
constexpr int32_t kLastCentsDenomination = 2;

// The -1 for no room matches none of the room numbers, so comparisons with them simply fail.
int32_t CurrentRoomNumber() {
  const DialogHost* room = CurrentDialogHost();
  return room ? room->GetRoomNumber() : -1;
}

BetAmountControls* RoomControls() {
  DialogHost* room = CurrentDialogHost();
  return room ? room->GetBetAmountControls() : nullptr;
}

/// The smallest chip of the room: quarters only at the slot machines.
double LowestChip() { return CurrentRoomNumber() == kRoomSlots ? 0.25 : 1; }

/// Rungs the chips start above the lowest in a machine of that denomination.
int32_t MachineShift(int32_t denominationIndex) {
  switch (denominationIndex) {
    case 4: return 1;
    case 6: return 3;
    case 8: return 5;
    default: return 0;
  }
}

}  // namespace

// Needs an exact match, which works because chip values are taken from the ladder or are constants
// such as 0.25 that a double holds exactly; -1 means the value is no rung.
int32_t ChipLadderIndex(double value) {
  for (int32_t i = 0; i < kChipLadderSize; ++i)
    if (kChipLadder[i] == value) return i;
  return -1;
}

int32_t ChipButtonView(double value) {
  const int32_t i = ChipLadderIndex(value);
  return i < 0 ? 0 : kLadderViews[i];
}

// --- chip buttons -------------------------------------------------------------

CasinoChipButton::CasinoChipButton(double value) : value_(value) {
  SetPixelHit(1);
  SetAutoRepeat(kRepeatDelay, kRepeatInterval);
}

void CasinoChipButton::Activate() {
  // The quarter is handled apart because casting 0.25 to a whole number would give a change of
  // zero.
  const Money delta = value_ == 0.25 ? MakeMoney(0, 25) : MakeMoney(static_cast<int32_t>(value_), 0);
  AdjustBet(&delta);
}

void CasinoChipButton::ActivateAlt() {
  const Money delta = value_ == 0.25 ? MakeMoney(0, -25) : MakeMoney(-static_cast<int32_t>(value_), 0);
  AdjustBet(&delta);
}

void CasinoChipButton::SetValueIndex(int32_t direction) {
  const int32_t i = ChipLadderIndex(value_);
  if (i < 0) return;
  // Nonzero climbs one rung, zero goes down one; at either end the chip keeps its value and
  // picture.
  const int32_t next = direction ? i + 1 : i - 1;
  if (next < 0 || next >= kChipLadderSize) return;
  value_ = kChipLadder[next];
  SetView(GetChipView());
}

void CasinoChipButton::AdjustBet(const Money* delta) {
  DialogHost* room = CurrentDialogHost();
  Gambler* gambler = room ? room->GetCurrentGambler() : nullptr;
  if (!gambler || !gambler->GetBank()) return;
  const int32_t roomNumber = room->GetRoomNumber();
  const Money bet = gambler->GetBet();
  const Money bank = gambler->GetBank()->GetMoney();
  auto* odds = dynamic_cast<OddsBetTable*>(room);
  // Craps takes its limit from the odds bet, or 0 if the room is no OddsBetTable; other rooms use
  // the table maximum.
  const int32_t limit = roomNumber == kRoomCraps ? (odds ? odds->GetMaxOddsBet() : 0) : room->GetTableMaximum().dollars;
  // Only additions stop here; a reduction goes on even when the bet stands at the limit or equals
  // the bank.
  if (delta->dollars >= 0 && delta->cents >= 0 && (bet.dollars == limit || bet == bank)) return;
  Money next = MoneyAdd(bet, *delta);
  // Overshoot is cut to the limit: with a limit of 100, a bet of 90 plus a 25 chip becomes 100,
  // and 100.25 loses its cents.
  if (next.dollars > limit) next.dollars = limit;
  if (next.dollars == limit && next.cents > 0) next.cents = 0;
  const bool slots = roomNumber == kRoomSlots;
  const bool videoPoker = roomNumber == kRoomVideoPoker;
  if ((slots || videoPoker) && next.dollars >= bank.dollars) {
    // Machines take the whole bank once the bet reaches its dollars: with 12.50 in the bank, 10
    // plus 5 becomes 12.50, cut to 12 in video poker and at slots above the cents denominations.
    next = bank;
    if (videoPoker || (slots && gamelink::GetSlotDenominationIndex() > kLastCentsDenomination)) next.cents = 0;
  }
  Money chosen = next;
  // The bank caps the bet first; a reduction below nothing, such as 5 less 25, ends at zero.
  if (MoneyLess(bank, next))
    chosen = bank;
  else if (next.dollars < 0 || next.cents < 0)
    chosen = Money{};
  gambler->SetBet(&chosen);
  // Slots, video poker and keno get no chip pile from here, so only the stored bet changes.
  if (!slots && !videoPoker && roomNumber != kRoomKeno) gambler->ShowChipPile(&chosen, false);
}

// --- erase button ---------------------------------------------------------------

ClearCurrentBetButton::ClearCurrentBetButton() { SetPixelHit(1); }

ClearCurrentBetButton::~ClearCurrentBetButton() { DeleteTethered(hint_); }

int32_t ClearCurrentBetButton::HandleEvent(qorEvent* event) {
  if (!event->claimed && event->type == MOUSE_MOVE) {
    if (ContainsEvent(event)) {
      // The tag exists only around a hover: it is made on the first move inside the button and
      // deleted on the first move outside.
      if (!hint_) {
        // Tethered, so hint_ becomes null if the plane deletes the tag first, and the next move
        // inside can make a new one.
        hint_ = new Tethered<BetTag>(&hint_);
        if (plane_) hint_->SetPlane(plane_);
        hint_->SetText("Erase Bet");
        hint_->Init();
        hint_->SetFont(kHintFont);
        hint_->SetWidth(kHintWidth);
        hint_->SetHeight(kHintHeight);
        hint_->SetPriority(kHintPriority);
        hint_->SetJustify(qorText::kJustifyCentre | qorText::kJustifyMiddle);
        hint_->SetBackColourValue(BetTag::kTagColour);
        hint_->SetPosition(GetX(), GetY() - kHintHeight);
        hint_->Show();
      }
    } else if (hint_) {
      hint_->Hide();
      DeleteTethered(hint_);
    }
  }
  return qorButton::HandleEvent(event);
}

void ClearCurrentBetButton::Activate() {
  if (BetAmountControls* controls = RoomControls()) controls->ClearCurrentBet();
}

// --- arrows -----------------------------------------------------------------------

ChipButtonCycleButton::ChipButtonCycleButton(int32_t direction) : direction_(direction) {
  SetAutoRepeat(CasinoChipButton::kRepeatDelay, CasinoChipButton::kRepeatInterval);
}

void ChipButtonCycleButton::Activate() {
  if (BetAmountControls* controls = RoomControls()) controls->ShiftChipValues(direction_);
}

// --- the controls -------------------------------------------------------------------

BetAmountControls::~BetAmountControls() {
  // Taken by reference, since DeleteTethered also nulls the slot it is given.
  for (CasinoChipButton*& button : chipButtons_) DeleteTethered(button);
  for (ChipButtonCycleButton*& button : cycleButtons_) DeleteTethered(button);
  DeleteTethered(clearButton_);
}

void BetAmountControls::Build() {
  const int32_t roomNumber = CurrentRoomNumber();
  const bool centCoins = roomNumber == kRoomSlots && gamelink::GetSlotDenominationIndex() <= kLastCentsDenomination;
  // The second row, starting with a quarter, serves only slot machines at denomination index 2 or
  // below.
  const double values[2][kChipButtons] = {{1, 5, 10, 25}, {0.25, 1, 5, 10}};
  for (int32_t i = 0; i < kChipButtons; ++i) {
    if (!chipButtons_[i]) {
      auto* button = new Tethered<CasinoChipButton>(&chipButtons_[i], values[centCoins ? 1 : 0][i]);
      chipButtons_[i] = button;
      button->SetView(button->GetChipView());
      button->InitWithLabel(0, 0);
      button->SetPosition(kChipX[i], kChipY[i]);
      button->SetPriority(kChipPriority);
      button->Disable();
    }
    chipButtons_[i]->Show();
  }
  const int32_t arrowViews[2] = {kChipsDownView, kChipsUpView};
  for (int32_t d = 0; d < 2; ++d) {
    if (cycleButtons_[d]) continue;
    auto* button = new Tethered<ChipButtonCycleButton>(&cycleButtons_[d], d);
    cycleButtons_[d] = button;
    button->SetView(arrowViews[d]);
    button->SetPriority(kArrowPriority);
    button->Init();
    button->Show();
    button->Disable();
  }
  if (!clearButton_) {
    clearButton_ = new Tethered<ClearCurrentBetButton>(&clearButton_);
    clearButton_->SetView(kEraseBetView);
    clearButton_->InitAt(kEraseX, kEraseY, kChipPriority);
    clearButton_->Show();
  }
  UpdateCycleButtons();
  int32_t shift = 0;
  if (roomNumber == kRoomVideoPoker) shift = MachineShift(gamelink::GetVideoPokerDenominationIndex());
  if (roomNumber == kRoomSlots) shift = MachineShift(gamelink::GetSlotDenominationIndex());
  // Shifting comes last because ShiftChipValues does nothing until the chips exist. Index 6, for
  // example, asks for three rungs up, and each step may still be refused at topLimit_.
  for (int32_t s = 0; s < shift; ++s) ShiftChipValues(1);
}

void BetAmountControls::Enable() {
  if (inactive_) return;
  for (CasinoChipButton* button : chipButtons_)
    if (button) button->Enable();
  if (clearButton_) clearButton_->Enable();
  DialogHost* room = CurrentDialogHost();
  Gambler* gambler = room ? room->GetCurrentGambler() : nullptr;
  // The arrows are not enabled along with the chips: UpdateForGambler works out which of them
  // still has room to move.
  if (gambler && gambler->IsHuman()) UpdateForGambler(gambler);
}

void BetAmountControls::Disable() {
  for (CasinoChipButton* button : chipButtons_)
    if (button) button->Disable();
  for (ChipButtonCycleButton* button : cycleButtons_)
    if (button) button->Disable();
  if (clearButton_) clearButton_->Disable();
}

void BetAmountControls::UpdateForGambler(Gambler* gambler) {
  if (!gambler || !gambler->GetBank()) return;
  const int32_t bank = gambler->GetBank()->GetDollars();
  // A bet the bank cannot cover goes; a bet already at zero stays as it is (a
  // bank below zero would otherwise clear it again on every display of it).
  const Money& bet = gambler->GetBet();
  if (bank < bet.dollars && (bet.dollars != 0 || bet.cents != 0)) gambler->ClearBet();
  // This fallback holds when the bank is below every entry of kTopLimits: 60 dollars gives 50 at a
  // table and 25 at the slots, while 7,300 picks 5,000.
  topLimit_ = CurrentRoomNumber() == kRoomSlots ? kSlotsLowestLimit : kTableLowestLimit;
  for (int32_t limit : kTopLimits) {
    if (limit <= bank) {
      topLimit_ = limit;
      break;
    }
  }
  // Called here because the loop below may shift nothing, and the arrows must still follow the new
  // limit.
  UpdateCycleButtons();
  while (chipButtons_[kChipButtons - 1] && chipButtons_[kChipButtons - 1]->GetValue() > topLimit_) {
    const double before = chipButtons_[kChipButtons - 1]->GetValue();
    ShiftChipValues(0);
    // ShiftChipValues can refuse at the low end; without this check an unchanged chip would keep
    // the loop running forever.
    if (chipButtons_[kChipButtons - 1]->GetValue() == before) break;
  }
}

void BetAmountControls::UpdateCycleButtons() {
  if (inactive_) return;
  const int32_t roomNumber = CurrentRoomNumber();
  DialogHost* room = CurrentDialogHost();
  const bool machine = roomNumber == kRoomSlots || roomNumber == kRoomVideoPoker;
  // The machines need no current gambler for this; at a table without one the arrows keep their
  // state.
  if (!machine && !(room && room->GetCurrentGambler())) return;
  CasinoChipButton* first = chipButtons_[0];
  CasinoChipButton* last = chipButtons_[kChipButtons - 1];
  if (!first || !last) return;
  const double lowest = LowestChip();
  if (ChipButtonCycleButton* down = cycleButtons_[0]) {
    if (first->GetValue() == lowest)
      down->Disable();
    else
      down->Enable();
  }
  if (ChipButtonCycleButton* up = cycleButtons_[1]) {
    if (last->GetValue() == kChipLadder[kChipLadderSize - 1] || last->GetValue() == topLimit_)
      up->Disable();
    else
      up->Enable();
  }
}

// Tests both ends of the row before moving anything, so a refused shift leaves all four values as
// they were.
void BetAmountControls::ShiftChipValues(int32_t direction) {
  CasinoChipButton* first = chipButtons_[0];
  CasinoChipButton* last = chipButtons_[kChipButtons - 1];
  if (!first || !last) return;
  if (direction && last->GetValue() == topLimit_) return;
  // At either end of the ladder the chips stay together rather than one of
  // them standing still while the others move onto it.
  if (direction && ChipLadderIndex(last->GetValue()) == kChipLadderSize - 1) return;
  // Outside the slots the row stops going down once its first chip is 1, even if the ladder has a
  // smaller rung.
  if (!direction && (ChipLadderIndex(first->GetValue()) <= 0 || first->GetValue() == LowestChip())) return;
  for (CasinoChipButton* button : chipButtons_) button->SetValueIndex(direction);
  UpdateCycleButtons();
}

void BetAmountControls::ShowInactiveRow(int32_t left, int32_t top, int32_t spacing) {
  // The flag makes later Enable and UpdateCycleButtons calls return at once, so they cannot wake
  // the row again; Disable does not test it and still works.
  inactive_ = true;
  Disable();
  for (int32_t i = 0; i < kChipButtons; ++i) {
    // With left 100 and spacing 40 the chips stand at 100, 140, 180 and 220.
    if (chipButtons_[i]) chipButtons_[i]->SetPosition(left + i * spacing, top);
  }
  // The arrows' pictures carry their place: moved by the difference.
  const int32_t arrowX = left + (kChipButtons - 1) * spacing + kChipDiscWidth + 2;
  const int32_t arrowY[2] = {top + 2 + kChipArrowH + 3, top + 2};  // down under up
  const int32_t drawnY[2] = {kChipDownArrowY, kChipUpArrowY};
  for (int32_t d = 0; d < 2; ++d) {
    if (cycleButtons_[d]) cycleButtons_[d]->SetPosition(arrowX - kChipArrowX, arrowY[d] - drawnY[d]);
  }
}

void BetAmountControls::ClearCurrentBet() {
  DialogHost* room = CurrentDialogHost();
  Gambler* gambler = room ? room->GetCurrentGambler() : nullptr;
  // Only a person's bet can be erased this way; a computer gambler's stays untouched.
  if (!gambler || !gambler->IsHuman()) return;
  gambler->ClearBet();
  gambler->ShowChipPile(nullptr, false);
}
