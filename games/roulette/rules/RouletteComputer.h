#pragma once
// How the computer characters bet at roulette: the stake for a spot by the
// character's risk level, streak and the table's limits, and each character's
// habit for a betting turn (Bart likes even money or the first dozen, Jasper
// backs 6, 16, 26 and 36, ...).

#include <cstdint>

#include "games/roulette/rules/RouletteTable.h"

namespace roulette {

/// Character types of the ten computer characters.
enum ComputerCharacter : int32_t {
  kBart = 0,
  kElayne = 1,
  kEthel = 2,
  kLeo = 3,
  kJasper = 4,
  kRebecca = 5,
  kRick = 6,
  kAnna = 7,
  kKathryn = 8,
  kCarlos = 9,
};

/// The talk events that follow a betting turn.
inline constexpr int32_t kTalkAfterBets = 5;
inline constexpr int32_t kTalkAfterEvenMoneyBet = 6;
inline constexpr int32_t kTalkBeforeSweep = 7;
inline constexpr int32_t kTalkTournamentOver = 8;

/// The stake the seat's computer player would put on the spot; 0 when its bank
/// cannot cover the minimum.
int32_t ComputerBetAmount(const RouletteTable& table, int32_t seat, int32_t spot);
/// Places one computer bet: `dollars` when it lies strictly between the minimum
/// and both the bank and the maximum, else the computed stake. Returns the stake
/// asked for (the table may still refuse it silently).
int32_t PlaceComputerBet(RouletteTable& table, int32_t seat, int32_t spot, int32_t dollars);
/// The seat's betting turn by its character's habit; returns the talk event that
/// follows (kTalkAfterEvenMoneyBet after a lone even-money bet, else
/// kTalkAfterBets).
int32_t MakeComputerBets(RouletteTable& table, int32_t seat);
/// A random spot, RandomRange(158).
int32_t RandomArea();

}  // namespace roulette
