#pragma once
// The poker table messages' codes as the poker client reads them.

#include <cstdint>

#include "netpoker/cards/KIVCards.h"

namespace pokerwire {

/// A card the server does not show this player.
inline constexpr uint8_t kHidden = 0xFE;
inline constexpr int kDeck = 52;
/// Card bytes a seat record holds.
inline constexpr int kSeatCards = 7;
enum : int32_t { kReset = 0, kRequestAnte, kAnte, kRequestDeal, kRequestBet, kBet, kRequestDiscards, kDiscard,
                 kAddCards, kShowdown };
enum : uint8_t { kStateInHand = 1, kStateSitOut = 2, kStateFolded = 3 };
/// The seat's caption states and the captions they show.
inline constexpr int32_t kCaptionOf[11] = {0, 200, 201, 99, 100, 5, 1, 3, 2, 4, 0};

inline bool IsCard(uint8_t v) { return v == kHidden || netpoker::IsDeckCardValue(v); }

}  // namespace pokerwire
