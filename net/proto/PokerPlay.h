#pragma once
// The poker tables' message codes, as the table server, the program's poker
// client and the test bots read them: the play sub-codes, the phases of the
// table state, the seat states, the betting actions, and the sizes of the
// records' card fields they count on.

#include <cstdint>

#include "net/proto/Records.h"

namespace net::pokerplay {

// Play sub-codes.
inline constexpr int32_t kResetRound = 0, kRequestAnte = 1, kAnte = 2, kRequestDeal = 3, kRequestBet = 4, kBet = 5,
                         kRequestDiscards = 6, kDiscard = 7, kRequestAddCards = 8, kRequestShowdown = 9;
// Phases of the table state.
inline constexpr int8_t kPhaseNone = 0, kPhaseAntes = 1, kPhaseDealt = 2, kPhaseBetting = 3, kPhaseDiscarding = 4,
                        kPhaseShowdown = 5;
// Seat states (the seat header's `present`).
inline constexpr uint8_t kStateEmpty = 0, kStateInHand = 1, kStateSitOut = 2, kStateFolded = 3;
// Betting actions.
inline constexpr int8_t kCheck = 0, kOpen = 1, kCall = 2, kRaise = 3, kFold = 4;

/// The one deck a hand is dealt from, as the play messages and the table state carry it.
inline constexpr int kDeckCards = 52;
/// The cards a seat record holds (a stud hand's seven).
inline constexpr int kSeatCards = 7;
/// A discard list: at most five cards, ended by a zero when shorter.
inline constexpr int kMaxDiscards = 5;

static_assert(sizeof(PokerPlayMessage::deck) == kDeckCards && sizeof(PokerTableState::deck) == kDeckCards);
static_assert(sizeof(PokerSeatRecord::cards) == kSeatCards);
static_assert(sizeof(PokerPlayMessage::discards) == kMaxDiscards + 1);
static_assert(kRequestShowdown < kSubCharacter, "a poker sub-code must not be read as one every table shares");

}  // namespace net::pokerplay
