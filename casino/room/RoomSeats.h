#pragma once
// What the casino room's files share about the seats' records: a record's
// figure and seat, and the texts that refuse a change of players.

#include <cstdint>

#include "casino/characters/BoardCharacter.h"
#include "casino/records/PlayerRecord.h"

namespace roomseats {

/// The seat's figure as the board character it is, or null.
inline BoardCharacter* Figure(const PlayerRecord& record) { return dynamic_cast<BoardCharacter*>(record.character); }

/// A record's seat number when it names one of the eight seats, else -1.
inline int32_t CheckedSeat(const PlayerRecord& record) {
  return record.seat >= 0 && record.seat < kSeatCount ? record.seat : -1;
}

inline constexpr const char* kNoChangesCaption = "No Player Changes";
inline constexpr const char* kTournamentRefusal = "You can't change players while a tournament is in progress.";
inline constexpr const char* kRoundRefusal = "You can't change players while a game is in progress.";

}  // namespace roomseats
