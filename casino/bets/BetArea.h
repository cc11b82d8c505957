#pragma once
// A clickable region of a table's felt (a betting circle, a box of the craps
// layout, a roulette number) holding a small grid of bets: one row per seat on
// shared spots, up to four columns for the kinds of bet the spot takes. A left
// click puts the player's chosen bet on the spot, a right click takes it off;
// the area enforces the table limits and the bank and says why a bet cannot
// be placed.

#include <cstdint>

#include "casino/bets/BetGrid.h"
#include "casino/money/Money.h"
#include "framework/qorView.h"

class CasinoBet;
class Gambler;

class BetArea : public qorView, public BetGrid {
 public:
  BetArea();
  /// Deletes every bet of the grid.
  ~BetArea() override;

  int32_t HandleEvent(qorEvent* event) override;

  /// A new bet of this area; the games return their own class.
  virtual CasinoBet* CreateBet();
  /// The room's say on whether the area's seat may bet now.
  virtual int32_t CanBetNow(bool adding);
  virtual void HideTagsExcept(CasinoBet* keep);
  /// Adds or removes an amount on the current gambler's spot (zero: the
  /// gambler's chosen bet); with `check` the table limits and the bank are
  /// enforced and a person is told why a bet is refused.
  virtual void PlaceBet(bool add, const Money* amount, int32_t column, bool check);
  /// A placement is about to change the gambler's bank by `bankChange`, the
  /// bet to become `placed`: a game that keeps a record of its bets writes
  /// it down first. Nothing here.
  virtual void BeforeBankChange(Gambler* /*gambler*/, const Money& /*placed*/, const Money& /*bankChange*/) {}
  virtual void ClearAll();
  virtual void AfterClearAll() {}
  virtual void ShowMarker() {}
  virtual void HideMarker() {}

  /// Makes the missing bets of a rows x columns grid (each 1..4) with that
  /// chip picture and payout, each at zero.
  void CreateBets(int32_t rows, int32_t columns, int32_t chipView, int32_t numerator, int32_t denominator);
  void SetAreaId(int32_t id) { areaId_ = id; }
  int32_t GetAreaId() const { return areaId_; }
  void ClearSeatBets(int32_t seat);
  /// The seat's stake on the grid, leaving out bets already won or lost.
  void GetSeatTotal(int32_t seat, Money* out) const;
  bool HasBetOf(int32_t seat) const;
  void GetBetAmount(Money* out, int32_t row, int32_t column) const;
  void SetChipPosition(int32_t x, int32_t y, int32_t row, int32_t column);
  void SetStackStep(int32_t dx, int32_t dy, int32_t row, int32_t column);
  void SetTagPosition(int32_t x, int32_t y, int32_t row, int32_t column);
  void RedrawChips();
  CasinoBet* GetBet(int32_t row, int32_t column) const override;
  int32_t GetRows() const { return rows_; }
  int32_t GetColumns() const { return columns_; }
  int32_t IsPressed() const { return pressed_; }
  void ForgetBet(CasinoBet* bet) override;
  int32_t GetPictureOffsetX() const override { return GetCelOffsetX(); }
  int32_t GetPictureOffsetY() const override { return GetCelOffsetY(); }

 protected:
  CasinoBet* bets_[kGridSize * kGridSize] = {};
  int32_t pressed_ = 0;
  int32_t areaId_ = 0;
  int32_t rows_ = 0;
  int32_t columns_ = 0;
  qorView* marker_ = nullptr;
};
