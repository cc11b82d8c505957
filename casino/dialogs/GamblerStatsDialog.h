#pragma once
// The statistics pop-up of a table: while the player holds the left button on
// a seated character, a small panel beside it shows the gambler's name, bank,
// total bet, last net and session net, and for a person the credit card of the
// player's credit level. The release of the button closes it.

#include <cstdint>

#include "casino/room/RoomRules.h"
#include "framework/controls/qorDialogBox.h"

class CasinoRoom;
class Gambler;
class SeatedCharacter;
class qorText;
class qorView;

class GamblerStatsDialog : public qorDialogBox {
 public:
  static constexpr int32_t kRows = 4;
  /// The highest credit level; the card has a cel for each of 0..kTopCreditLevel.
  static constexpr int32_t kTopCreditLevel = roomrules::kTopCreditLevel;

  GamblerStatsDialog(int32_t parent, int32_t modal) : qorDialogBox(parent, modal) {}
  ~GamblerStatsDialog() override;

  /// Makes the labels, values, name text and (hidden) credit card once.
  void Build();
  /// Shows the plane with the gambler's figures; the room is asked for what
  /// the gambler has on the table and whether a tournament hides it.
  void Show(Gambler* gambler);
  /// Keeps the pop-up above the table's other planes while it is up: the
  /// press that opened it raises its own plane after it, and the tables show
  /// their betting panels again as the play goes on.
  /// Also reads the seat's bank, bets and nets again while it is shown.
  void Step() override;

  qorText* GetLabel(int32_t row) const { return row >= 0 && row < kRows ? labels_[row] : nullptr; }
  qorText* GetValue(int32_t row) const { return row >= 0 && row < kRows ? values_[row] : nullptr; }
  qorText* GetNameText() const { return nameText_; }
  qorView* GetCreditCard() const { return creditCard_; }

 private:
  qorText* labels_[kRows] = {};
  qorText* values_[kRows] = {};
  qorText* nameText_ = nullptr;
  qorView* creditCard_ = nullptr;
  /// The gambler shown, checked against the room's seat on every step (a seat
  /// changed while the pop-up is up is no longer followed).
  Gambler* gambler_ = nullptr;
  int32_t seat_ = -1;
  SeatedCharacter* character_ = nullptr;

  /// The four rows from the gambler's figures.
  void Fill(Gambler* gambler);
};

/// The room's one pop-up: made (once) at (x, y) and shown for the gambler,
/// offline and never for an open seat; closed and deleted again. The house
/// dialogs hand the room's openings and closings to these.
void ShowGamblerStatsPopUp(CasinoRoom* room, Gambler* gambler, int32_t x, int32_t y);
void CloseGamblerStatsPopUp();
GamblerStatsDialog* GetGamblerStatsDialog();
