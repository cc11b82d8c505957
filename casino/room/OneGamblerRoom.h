#pragma once
// The base of the rooms where one person plays alone (the slot machines, video
// poker and the special machines): the gambler of a character or of a name is
// the room's current gambler when it is that one.

#include "casino/CasinoRoom.h"

class OneGamblerRoom : public CasinoRoom {
 public:
  using CasinoRoom::CasinoRoom;

  /// The casino's room set-up; the chip buttons, which bet nothing at a
  /// machine, stand greyed in a row where the machine leaves room for them.
  void Init() override;

  /// Where a machine's cabinet leaves room for the chip buttons: the row's
  /// left end and top, and how far apart the chips stand.
  struct ChipRow {
    int32_t left, top, spacing;
  };
  virtual ChipRow ChipRowPlace() const = 0;

  Gambler* GetGamblerOf(SeatedCharacter* character) override;
  Gambler* GetGamblerByName(const char* name) override;
};
