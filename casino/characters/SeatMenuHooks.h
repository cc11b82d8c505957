#pragma once
// What the casino room does for a seat's click area and name plaque: the
// statistics window while the seat is pressed, the marking of its bets, the
// seat's menu, the preferences online and the plaque's font of a partial bank.
// The casino room installs them (the characters sit below it); without them
// every call does nothing.

#include <cstdint>

class BoardCharacter;

class SeatMenuHooks {
 public:
  virtual ~SeatMenuHooks() = default;
  virtual void ShowGamblerStats(BoardCharacter* /*character*/) {}
  virtual void CloseGamblerStats() {}
  virtual void HighlightPlayerBets(BoardCharacter* /*character*/) {}
  virtual void ShowSeatMenu(BoardCharacter* /*character*/, int32_t /*x*/, int32_t /*y*/) {}
  virtual void OpenPreferences() {}
  /// Whether the owner's player plays with a partial bank online (font 3).
  virtual bool HasPartialBank(BoardCharacter* /*character*/) { return false; }
};
/// Installs the hooks (null: none again).
void SetSeatMenuHooks(SeatMenuHooks* hooks);
SeatMenuHooks& GetSeatMenuHooks();
