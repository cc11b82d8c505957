#pragma once
// What the casino asks of one game's room only. The rooms of that game answer
// it; the casino's code asks whether the current room is such a room, and a
// room that is not answers as a table without the feature.

#include <cstdint>

/// Pai gow poker: a person may hold the bank (no player changes then).
class HumanBankerTable {
 public:
  virtual ~HumanBankerTable() = default;
  virtual bool IsHumanBanker() = 0;
};

/// Craps: the chips stop at the largest odds bet, in dollars.
class OddsBetTable {
 public:
  virtual ~OddsBetTable() = default;
  virtual int32_t GetMaxOddsBet() = 0;
};

/// Keno: the room draws a game of its own (the background clock then waits).
class KenoDrawingRoom {
 public:
  virtual ~KenoDrawingRoom() = default;
  virtual bool IsRunningKenoDrawing() = 0;
};

/// Blackjack: the sign of the shoe's true count (-1, 0, 1).
class TrueCountTable {
 public:
  virtual ~TrueCountTable() = default;
  virtual int32_t GetTrueCountSign() const = 0;
};

/// Poker: the game's family (0 = draw).
class PokerFamilyTable {
 public:
  virtual ~PokerFamilyTable() = default;
  virtual int32_t GetPokerFamily() const = 0;
};
