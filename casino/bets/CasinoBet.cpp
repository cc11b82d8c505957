/*
 * Holds one stake and draws it as a stack of chips with an amount tag. Changes of the stake pass
 * through SetAmount, which redraws the chips, refreshes an open tag and notes whose bet it is, or
 * clears all three at zero. Settle then pays the bet by its result. Both take the room's current
 * gambler as the bettor, so the room has to have the right one set before either is called.
 */
#include "casino/bets/CasinoBet.h"

#include <string>

#include "casino/CasinoRoom.h"
#include "casino/GamblersBank.h"
#include "casino/RoomNumbers.h"
#include "casino/Tethered.h"
#include "casino/bets/BetGrid.h"
#include "casino/bets/BetArt.h"
#include "casino/bets/BetTag.h"
#include "framework/qorEvent.h"
#include "framework/qorProp.h"
#include "framework/qorSound.h"
#include "platform/system/Random.h"

// Gives the winnings without the stake. Fractions of a dollar are dropped: $15 at 3 to 2 gives
// 22.5 and wins $22.
Money WinningsFor(const Money& amount, int32_t numerator, int32_t denominator) {
  const double ratio = static_cast<double>(numerator) / denominator;
  double dollars = amount.dollars * ratio;
  // The cap comes before the cast, since casting a double too large for int32_t is undefined.
  if (dollars > kMaxWinnings) dollars = kMaxWinnings;
  // The cents are paid by the ratio too, truncated as the dollars are: $10.50
  // at 2 to 1 wins $21.00.
  const double cents = amount.cents * ratio;
  return MoneyAdd(MakeMoney(static_cast<int32_t>(dollars), 0), MakeMoney(0, static_cast<int32_t>(cents)));
}

namespace {

/// "$" and the dollars, with comma groups.
std::string DollarText(int32_t dollars) {
  char buffer[32] = "$";
  const Money amount = MakeMoney(dollars, 0);
  AppendMoneyText(buffer, &amount, false, false);
  return buffer;
}

}  // namespace

// The tag's place is read from the grid's picture once, here; a later change of picture does not
// move it.
CasinoBet::CasinoBet(BetGrid* area) : area_(area) {
  if (area_) {
    tagX_ = area_->GetPictureOffsetX();
    tagY_ = area_->GetPictureOffsetY() - kTagAbove;
  }
  SetAmountValue(0, 0);
}

CasinoBet::~CasinoBet() {
  if (area_) area_->ForgetBet(this);
  RemoveChips();
  DeleteTethered(tag_);
}

void CasinoBet::SetAmountValue(int32_t dollars, int32_t cents) {
  const Money amount = MakeMoney(dollars, cents);
  SetAmount(&amount);
}

void CasinoBet::SetAmount(const Money* amount) {
  amount_ = *amount;
  // Negative amounts count as empty too. An amount of cents alone is kept with its seat, though
  // ShowChips draws nothing for it.
  if (amount_.dollars < 1 && amount_.cents < 1) {
    RemoveChips();
    DeleteTethered(tag_);
    bettorSeat_ = -1;
    return;
  }
  CasinoRoom* room = GetCasinoRoom();
  Gambler* current = room ? room->GetCurrentGambler() : nullptr;
  // The seat is stamped anew at each nonzero amount, whatever row the bet lies in.
  bettorSeat_ = current ? current->GetSeat() : -1;
  if (room && room->GetSound(0)) room->GetSound(0)->Play(kChipSound, -1, nullptr, -1);
  ShowChips();
  if (tag_) ShowTag(&amount_);
}

void CasinoBet::AddAmount(const Money* delta) {
  const Money sum = MoneyAdd(amount_, *delta);
  SetAmount(&sum);
}

void CasinoBet::Clear() {
  SetAmountValue(0, 0);
  previousAmount_ = Money{};
  // SetAmount leaves the result alone, so without this a reused bet would still count as won or
  // lost in the area's seat total.
  result_ = kBetNone;
}

void CasinoBet::SetPayout(int32_t numerator, int32_t denominator) {
  payoutNumerator_ = numerator;
  // A zero or negative denominator would make every win a division fault.
  payoutDenominator_ = denominator > 0 ? denominator : 1;
}

void CasinoBet::RemoveChips() {
  for (qorActor*& chip : chips_) {
    if (!chip) continue;
    chip->Hide();
    DeleteTethered(chip);
  }
}

int32_t CasinoBet::GetTopChipIndex() const {
  int32_t top = -1;
  while (top + 1 < kMaxStackChips && chips_[top + 1]) ++top;
  return top;
}

// Builds the stack afresh from the amount, filling chips_ from the bottom without gaps.
// GetTopChipIndex and Contains rely on that and stop at the first empty slot.
void CasinoBet::ShowChips() {
  RemoveChips();
  if (amount_.dollars <= 0) return;
  CasinoRoom* room = GetCasinoRoom();
  if (room && room->IsBetHidden(bettorSeat_)) return;
  int32_t counts[kChipDenominationCount];
  CutChips(amount_.dollars, counts);
  int32_t n = 0;
  for (int32_t i = 0; i < kChipDenominationCount; ++i) {
    for (int32_t k = 0; k < counts[i]; ++k, ++n) {
      auto* chip = new Tethered<qorActor>(&chips_[n]);
      if (plane_) chip->SetPlane(plane_);
      chip->SetView(chipView_);
      // The cels begin with the $1 chip while the counts run the other way: i = 16 starts at cel 0
      // and i = 15 at cel 3. The random part picks one of the three faces.
      chip->SetCel((16 - i) * kChipFaces + static_cast<int32_t>(RandomRange(kChipFaces)));
      chip->Init();
      chip->SetPosition(chipX_, chipY_ + n * stackStepY_);
      // Rises with the height in the stack, so that an upper chip covers the one below.
      chip->SetPriority(kChipPriority + n);
      chip->SetPixelHit(1);
      chip->Show();
      chips_[n] = chip;
    }
  }
}

int32_t CasinoBet::Contains(int32_t x, int32_t y) {
  for (qorActor* chip : chips_) {
    if (!chip) break;
    if (chip->Contains(x, y)) return 1;
  }
  return 0;
}

int32_t CasinoBet::HandleEvent(qorEvent* event) {
  if (event->claimed || event->type != MOUSE_MOVE) return event->claimed;
  if (Contains(event->x, event->y)) {
    ShowTag(&amount_);
    event->claimed = 1;
  } else {
    // The tag lasts only while the mouse is on the chips; the next move onto them makes a new one.
    DeleteTethered(tag_);
  }
  return event->claimed;
}

void CasinoBet::HideTag() {
  if (tag_) tag_->Hide();
  DeleteTethered(tag_);
}

void CasinoBet::ShowTag(const Money* amount) {
  if (amount->dollars == 0 && amount->cents == 0) return;
  CasinoRoom* room = GetCasinoRoom();
  if (room && !room->AreBetTagsShown()) return;
  if (!tag_) {
    tag_ = new Tethered<BetTag>(&tag_);
    if (plane_) tag_->SetPlane(plane_);
    tag_->SetText("");
    tag_->Init();
    tag_->SetFont(kTagFont);
    tag_->SetWidth(kTagWidth);
    tag_->SetHeight(kTagHeight);
    tag_->SetPriority(kTagPriority);
    tag_->SetJustify(qorText::kJustifyCentre | qorText::kJustifyMiddle);
    tag_->SetBackColourValue(BetTag::kTagColour);
  } else {
    tag_->Hide();
  }
  const int32_t roomNumber = room ? room->GetRoomNumber() : -1;
  std::string text;
  if (roomNumber == kRoomRoulette && area_) {
    // One line per seat whose chips stand on this spot.
    int32_t lines = 0, widest = 0;
    for (int32_t row = 0; row < BetGrid::kGridSize; ++row) {
      CasinoBet* bet = area_->GetBet(row, 0);
      // Tests for drawn chips rather than an amount, so a bet the room keeps hidden does not show
      // up in the list.
      if (!bet || !bet->chips_[0]) continue;
      Gambler* gambler = room->GetGamblerAt(bet->GetBettorSeat());
      const std::string line = std::string(gambler ? gambler->GetName() : "") + ": " + DollarText(bet->GetDollars());
      text += line + "\n";
      int32_t width = 0, height = 0;
      tag_->MeasureText(line.c_str(), width, height);
      if (width > widest) widest = width;
      ++lines;
    }
    tag_->SetJustify(qorText::kJustifyLeft | qorText::kJustifyMiddle);
    tag_->SetTextOffset(5, 0);
    tag_->SetHeight(kTagHeight * (lines > 0 ? lines : 1));
    // Five pixels on either side of the widest line, to match the text offset of 5.
    tag_->SetWidth(widest + 10);
  } else if (roomNumber == kRoomCraps && room && room->GetGamblerAt(bettorSeat_)) {
    text = std::string(room->GetGamblerAt(bettorSeat_)->GetName()) + ": " + DollarText(amount->dollars);
    // The text has to be in the tag before its raw width can be read.
    tag_->SetText(text.c_str());
    tag_->SetWidth(tag_->GetRawTextWidth() + 20);
  } else {
    text = DollarText(amount->dollars);
    tag_->SetWidth(amount->dollars >= 1000000 ? kWideTagWidth : kTagWidth);
  }
  tag_->SetText(text.c_str());
  tag_->SetPosition(tagX_, tagY_);
  tag_->Show();
  if (room) room->HideBetTagsExcept(this);
}

// The stake left the bank when the bet was placed, so a loss takes nothing more from it and a push
// or return gives the stake back. The amount stays on the bet until Clear. With no current gambler
// the result is noted but no money moves.
void CasinoBet::Settle(int32_t result, bool removeChipsOnLoss) {
  // Kept because a win raises amount_ below.
  previousAmount_ = amount_;
  result_ = result;
  CasinoRoom* room = GetCasinoRoom();
  Gambler* gambler = room ? room->GetCurrentGambler() : nullptr;
  if (!gambler) return;
  GamblersBank* bank = gambler->GetBank();
  switch (result) {
    case kBetLose: {
      gambler->CountLoss();
      if (removeChipsOnLoss) RemoveChips();
      const Money loss = MoneySubtract(Money{}, amount_);
      gambler->AddWinnings(&loss);
      break;
    }
    case kBetPush:
    case kBetReturn:
      if (bank) bank->AddMoney(&amount_);
      break;
    case kBetWin: {
      gambler->CountWin();
      const Money winnings = WinningsFor(amount_, payoutNumerator_, payoutDenominator_);
      // Stake and winnings go back together: $10 at 2 to 1 pays $30 into the bank and counts $20
      // as winnings.
      const Money back = MoneyAdd(amount_, winnings);
      if (bank) bank->AddMoney(&back);
      gambler->AddWinnings(&winnings);
      // Shows the winnings on the felt, $30 in that example. This money is already in the bank and
      // must not be paid again when the bet is cleared.
      AddAmount(&winnings);
      break;
    }
    default:
      break;
  }
}
