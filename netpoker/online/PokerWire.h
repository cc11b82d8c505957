#pragma once
// The poker table messages as the poker client reads them: the wire's codes,
// and the captions the seat states show.

#include <cstdint>

#include "net/proto/PokerPlay.h"
#include "netpoker/cards/KIVCards.h"

namespace pokerwire {

using namespace net::pokerplay;

/// The seat's caption states and the captions they show.
inline constexpr int32_t kCaptionOf[11] = {0, 200, 201, 99, 100, 5, 1, 3, 2, 4, 0};

/// A card byte of a record: a card of the deck or the back of a hidden one.
inline bool IsCard(uint8_t v) { return v == net::kHiddenCard || netpoker::IsDeckCardValue(v); }

}  // namespace pokerwire
