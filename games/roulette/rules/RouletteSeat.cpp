/*
 * Prepares a seat for whoever sits down: SeatCharacter wipes the streaks, the last net, the
 * remembered bets and the talk flags, but leaves the bank, risk level and bet multiplier as they
 * were.
 */
#include "games/roulette/rules/RouletteSeat.h"

namespace roulette {

RouletteSeat::RouletteSeat(int32_t seatNumber) : seat(seatNumber) {
  for (int32_t i = 0; i < kSpecialBetCount; ++i) special[i].situation = kSpecialBetSituations[i];
}

void RouletteSeat::SeatCharacter(int32_t type, const std::string& characterName) {
  characterType = type;
  name = characterName;
  skip = false;
  winStreak = 0;
  stats.lastNet = Money{};
  stats.streak = 0;
  for (int32_t& a : lastAmounts) a = 0;
  ClearSpecialBets();
}

void RouletteSeat::ClearSpecialBets() {
  for (SpecialBet& s : special) s.made = false;
}

}  // namespace roulette
