/*
 * Owns a fixed four by four array of bets and turns a mouse press and release into a change of one
 * of them. CreateBets has to fill the grid first. HandleEvent keeps the press in pressed_, and the
 * release asks CanBetNow and then PlaceBet, which works out the amount, moves the money between
 * the current gambler's bank and the bet, and tells the room. Area and bets point at each other,
 * so whichever is deleted first has to break the link.
 */
#include "casino/bets/BetArea.h"

#include <cstdio>

#include "casino/CasinoRoom.h"
#include "casino/GameLink.h"
#include "casino/Gambler.h"
#include "casino/GamblersBank.h"
#include "casino/Tethered.h"
#include "casino/bets/CasinoBet.h"
#include "framework/controls/MBDialog.h"
#include "framework/qorEvent.h"

namespace {

/// Task-modal, OK only.
constexpr uint32_t kRefusalBoxFlags = 0x2000;

bool IsZero(const Money& m) { return m.dollars == 0 && m.cents == 0; }

}  // namespace

BetArea::BetArea() { SetPixelHit(1); }

BetArea::~BetArea() {
  // The slot is emptied and the bet told to forget its area before the delete, because a bet's
  // destructor calls ForgetBet on the area it still knows.
  for (CasinoBet*& bet : bets_) {
    CasinoBet* held = bet;
    bet = nullptr;
    if (!held) continue;
    held->ForgetArea();
    delete held;
  }
}

// Called from the bet's destructor. Without it the slot would keep a dangling pointer, which the
// area's own destructor would delete a second time.
void BetArea::ForgetBet(CasinoBet* bet) {
  for (CasinoBet*& slot : bets_)
    if (slot == bet) slot = nullptr;
}

CasinoBet* BetArea::CreateBet() { return new CasinoBet(this); }

// The row stride is kGridSize whatever columns_ says, so row 2, column 1 is slot 9 even in a
// two-column grid. A place inside the array that was not filled gives null, so callers have to
// test the result.
CasinoBet* BetArea::GetBet(int32_t row, int32_t column) const {
  if (row < 0 || row >= kGridSize || column < 0 || column >= kGridSize) return nullptr;
  return bets_[row * kGridSize + column];
}

// May be called again: bets already in the grid are kept and take the new picture and payout. A
// smaller grid does not delete the bets outside it, but the loops over rows_ and columns_ no
// longer reach them.
void BetArea::CreateBets(int32_t rows, int32_t columns, int32_t chipView, int32_t numerator,
                         int32_t denominator) {
  rows_ = rows < 1 ? 1 : (rows > kGridSize ? kGridSize : rows);
  columns_ = columns < 1 ? 1 : (columns > kGridSize ? kGridSize : columns);
  for (int32_t row = 0; row < rows_; ++row) {
    for (int32_t column = 0; column < columns_; ++column) {
      CasinoBet*& slot = bets_[row * kGridSize + column];
      if (!slot) {
        CasinoBet* bet = CreateBet();
        // The grid holds the bet; the plane's cast holds it too, so whichever
        // goes first lets the other know (the bet tells its area when it goes).
        slot = bet;
        if (plane_) bet->SetPlane(plane_);
        bet->Init();
      }
      slot->SetChipView(chipView);
      slot->SetPayout(numerator, denominator);
      // A zero amount also takes away the chips and the tag and sets the bettor's seat to -1.
      slot->SetAmountValue(0, 0);
    }
  }
}

int32_t BetArea::CanBetNow(bool) {
  CasinoRoom* room = GetCasinoRoom();
  return room ? room->CanSeatBetNow(areaId_) : 0;
}

void BetArea::HideTagsExcept(CasinoBet* keep) {
  for (int32_t row = 0; row < rows_; ++row)
    for (int32_t column = 0; column < columns_; ++column)
      if (CasinoBet* bet = GetBet(row, column); bet && bet != keep) bet->HideTag();
}

void BetArea::ClearAll() {
  for (CasinoBet* bet : bets_)
    if (bet) bet->Clear();
}

// Goes by the seat stored in the bet, not by the row, since on a one-row grid every seat uses row
// 0.
void BetArea::ClearSeatBets(int32_t seat) {
  for (int32_t row = 0; row < rows_; ++row)
    for (int32_t column = 0; column < columns_; ++column)
      if (CasinoBet* bet = GetBet(row, column); bet && bet->GetBettorSeat() == seat) bet->Clear();
}

void BetArea::GetSeatTotal(int32_t seat, Money* out) const {
  Money total{};
  for (int32_t row = 0; row < rows_; ++row) {
    for (int32_t column = 0; column < columns_; ++column) {
      const CasinoBet* bet = GetBet(row, column);
      if (!bet || bet->GetBettorSeat() != seat) continue;
      // Settle has already paid a won bet into the bank and added the winnings to its amount, so
      // counting it here would take paid money for a stake.
      if (bet->GetResult() == kBetWin || bet->GetResult() == kBetLose) continue;
      total = MoneyAdd(total, bet->GetAmount());
    }
  }
  *out = total;
}

bool BetArea::HasBetOf(int32_t seat) const {
  Money total{};
  GetSeatTotal(seat, &total);
  return total.dollars > 0 || total.cents > 0;
}

void BetArea::GetBetAmount(Money* out, int32_t row, int32_t column) const {
  const CasinoBet* bet = GetBet(row, column);
  *out = bet ? bet->GetAmount() : Money{};
}

void BetArea::SetChipPosition(int32_t x, int32_t y, int32_t row, int32_t column) {
  if (CasinoBet* bet = GetBet(row, column)) bet->SetChipPosition(x, y);
}

void BetArea::SetStackStep(int32_t dx, int32_t dy, int32_t row, int32_t column) {
  if (CasinoBet* bet = GetBet(row, column)) bet->SetStackStep(dx, dy);
}

void BetArea::SetTagPosition(int32_t x, int32_t y, int32_t row, int32_t column) {
  if (CasinoBet* bet = GetBet(row, column)) bet->SetTagPosition(x, y);
}

void BetArea::RedrawChips() {
  for (CasinoBet* bet : bets_)
    if (bet) bet->ShowChips();
}

int32_t BetArea::HandleEvent(qorEvent* event) {
  if (event->claimed) return 0;
  // Once pressed, the area goes on taking events from outside its picture, so it sees the release
  // wherever the mouse is and can reset pressed_.
  if (!pressed_ && !ContainsEvent(event)) return 0;
  if (event->type == MOUSE_DOWN && (event->modifiers & (MOD_LEFT_BUTTON | MOD_RIGHT_BUTTON))) {
    pressed_ = 1;
    event->claimed = 1;
    return 1;
  }
  if (event->type == MOUSE_UP) {
    const Money zero{};
    // A release without an earlier press here is claimed but places nothing. Clicks go to column
    // 0; other columns are reached through PlaceBet directly.
    if ((event->modifiers & MOD_RIGHT_BUTTON) && pressed_ && CanBetNow(false)) PlaceBet(false, &zero, 0, true);
    if ((event->modifiers & MOD_LEFT_BUTTON) && pressed_ && CanBetNow(true)) PlaceBet(true, &zero, 0, true);
    pressed_ = 0;
    event->claimed = 1;
    return 1;
  }
  return event->claimed;
}

void BetArea::PlaceBet(bool add, const Money* amount, int32_t column, bool check) {
  CasinoRoom* room = GetCasinoRoom();
  Gambler* gambler = room ? room->GetCurrentGambler() : nullptr;
  if (!gambler || !gambler->GetBank()) return;
  const int32_t minimum = room->GetMinimumBet();
  const int32_t maximum = room->GetMaximumBet();
  // A one-row grid is shared by the whole table; otherwise the seat number is the row, and a seat
  // beyond the grid finds no bet and returns below.
  const int32_t row = rows_ == 1 ? 0 : gambler->GetSeat();
  CasinoBet* bet = GetBet(row, column);
  if (!bet) return;
  GamblersBank* bankObject = gambler->GetBank();
  const Money bank = bankObject->GetMoney();
  const Money existing = bet->GetAmount();

  Money chip = (amount && !IsZero(*amount)) ? *amount : gambler->GetBet();
  // With no bet chosen, the minimum becomes the chosen bet. A removal uses it at once; an addition
  // leaves the chip at zero for the next step, which also looks at the bank.
  if (IsZero(chip)) {
    const Money chosen = MakeMoney(minimum, 0);
    gambler->SetBet(&chosen);
    if (!add) chip.dollars = minimum;
  }
  // A first chip below the minimum is raised to it: at a $25 table a $5 chip places $25, and $25
  // becomes the chosen bet. On top of a standing bet a $5 chip stays $5.
  if (add && chip.dollars < minimum && chip.cents == 0 && bank.dollars >= minimum) {
    if (IsZero(chip) || existing.dollars == 0) {
      chip.dollars = minimum;
      gambler->SetBet(&chip);
    }
  } else if (gamelink::IsInternetMode() && add && bank.dollars < minimum) {
    // Online a player may go all in below the minimum.
    chip.dollars = bank.dollars;
    gambler->SetBet(&chip);
  }

  int32_t newAmount = 0;
  int32_t bankChange = 0;
  if (!add) {
    if (existing.dollars == 0) return;
    // A remainder below the minimum may not stand, so the whole bet comes off. With a $10 minimum,
    // $10 off $15 returns all $15, while $10 off $30 leaves $20.
    if (existing.dollars - chip.dollars < minimum) {
      newAmount = 0;
      bankChange = existing.dollars;
    } else {
      newAmount = existing.dollars - chip.dollars;
      bankChange = chip.dollars;
    }
  } else {
    // The first reason that applies is the one given: maximum, then bank, then minimum. A gambler
    // who is not human is refused without a message. Without check, neither the maximum nor the
    // bank holds the amount back.
    if (check) {
      const char* caption = nullptr;
      char text[64] = "";
      if (existing.dollars == maximum) {
        caption = "Max Bet";
        std::snprintf(text, sizeof text, "You've bet the maximum amount!");
      } else if (MoneyLess(bank, chip)) {
        caption = "Bank Exceeded";
        std::snprintf(text, sizeof text, "You don't have enough money to place this bet.");
      } else if (!gamelink::IsInternetMode() && chip.dollars < minimum && existing.dollars == 0) {
        caption = "Min Bet";
        std::snprintf(text, sizeof text, "The minimum bet is $%d.", minimum);
      }
      if (caption) {
        if (gambler->IsHuman()) ShowMessageBox(nullptr, text, caption, kRefusalBoxFlags);
        return;
      }
    }
    newAmount = existing.dollars + chip.dollars;
    if (check && newAmount > maximum) newAmount = maximum;
    // Taken from the capped amount, so the bank pays just what reaches the felt: at a $100
    // maximum, a $50 chip on $80 makes $100 and costs $20.
    bankChange = -(newAmount - existing.dollars);
  }
  const Money change = MakeMoney(bankChange, 0);
  const Money placed = MakeMoney(newAmount, 0);
  // Has to come before the next two calls, while the bank and the bet still hold their old
  // amounts.
  BeforeBankChange(gambler, placed, change);
  bankObject->AddMoney(&change);
  bet->SetAmount(&placed);
  // Runs after a removal as well as after an addition.
  if (gambler->IsHuman()) room->OnBetPlaced();
}
