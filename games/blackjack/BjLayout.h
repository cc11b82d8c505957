#pragma once
// Where things lie on the blackjack table (640 x 480): the seated figures, the
// cards of each hand and its split hands, the totals, the outcome plaques and
// the chips of the bet spots. Seats 0..3 run from right to left; 4 is the dealer.

#include <cstdint>

#include "games/blackjack/rules/BjCard.h"
#include "games/blackjack/rules/BjHand.h"

namespace bjlayout {

struct Point {
  int32_t x, y;
};

/// The seated figures.
inline constexpr Point kCharacterSeats[bj::kPlayerSeats] = {{531, 241}, {400, 309}, {138, 309}, {5, 241}};
/// Each hand's first card, and the fan step of its cards.
inline constexpr Point kHandBase[bj::kSeats] = {{515, 174}, {384, 236}, {192, 236}, {57, 174}, {265, 70}};
inline constexpr Point kPlayerStep = {12, -6};
inline constexpr Point kDealerStep = {15, 0};
/// The split hands' places: 0 and 1 the lower pair, 2..4 the upper row.
inline constexpr int32_t kSlots = 5;
inline constexpr Point kSplitSlots[bj::kPlayerSeats][kSlots] = {
    {{469, 174}, {548, 174}, {515, 89}, {469, 89}, {548, 89}},
    {{323, 236}, {402, 236}, {374, 147}, {323, 147}, {402, 147}},
    {{145, 236}, {224, 236}, {202, 147}, {155, 147}, {234, 147}},
    {{1, 174}, {80, 174}, {57, 89}, {1, 89}, {80, 89}},
};
/// The chips of the main bet, of the split spots and of the insurance.
inline constexpr Point kMainChips[bj::kPlayerSeats] = {{495, 235}, {363, 305}, {203, 306}, {70, 234}};
inline constexpr Point kSplitChips[bj::kPlayerSeats][kSlots] = {
    {{453, 203}, {532, 203}, {499, 120}, {450, 120}, {529, 120}},
    {{300, 272}, {378, 272}, {350, 184}, {300, 184}, {378, 184}},
    {{122, 272}, {200, 272}, {177, 184}, {131, 184}, {209, 184}},
    {{-18, 203}, {61, 203}, {36, 120}, {-18, 120}, {61, 120}},
};
inline constexpr Point kInsuranceChips[bj::kPlayerSeats] = {{455, 235}, {323, 305}, {243, 306}, {110, 234}};
/// A double down's sideways card lies this much left and lower.
inline constexpr Point kDoubledShift = {-25, 5};
/// The total's box from a hand's place, and the dealer's.
inline constexpr Point kTotalShift = {-1, -19};
inline constexpr Point kDealerTotalShift = {-27, 2};
/// The outcome plaque's cel by marker 0..5, and its shift from the cards' middle.
inline constexpr int32_t kMarkerCels = 6;
inline constexpr int32_t kMarkerCel[kMarkerCels] = {2, 5, 1, 0, 3, 4};
inline constexpr int32_t kMarkerDx = -12;
inline constexpr int32_t kMarkerDy = 14;

/// The place of sub-hand `sub` of `subs`: slot = sub, one more when there are
/// four sub-hands and sub is 2, or when sub is 3.
constexpr int32_t SlotOf(int32_t sub, int32_t subs) { return sub + ((subs == 4 && sub == 2) || sub == 3 ? 1 : 0); }

/// Where card k of sub-hand `sub` lies.
constexpr Point CardPosition(int32_t seat, int32_t sub, int32_t k, int32_t subs, bool doubled) {
  if (seat < 0 || seat >= bj::kSeats) return {0, 0};
  if (seat == bj::kDealerSeat) return {kHandBase[seat].x + kDealerStep.x * k, kHandBase[seat].y};
  Point base = kHandBase[seat];
  if (subs > 1) {
    const int32_t slot = SlotOf(sub, subs);
    base = kSplitSlots[seat][slot < kSlots ? slot : kSlots - 1];
  }
  Point p{base.x + kPlayerStep.x * k, base.y + kPlayerStep.y * k};
  if (doubled) {
    p.x += kDoubledShift.x;
    p.y += kDoubledShift.y;
  }
  return p;
}

/// Where the total of sub-hand `sub` stands.
constexpr Point TotalPosition(int32_t seat, int32_t sub, int32_t subs) {
  if (seat == bj::kDealerSeat) return {kHandBase[seat].x + kDealerTotalShift.x, kHandBase[seat].y + kDealerTotalShift.y};
  const Point at = CardPosition(seat, sub, 0, subs, false);
  return {at.x + kTotalShift.x, at.y + kTotalShift.y};
}

/// Where the chips of spot `spot` stand when the hand has `subs` sub-hands.
constexpr Point ChipPosition(int32_t seat, int32_t spot, int32_t subs) {
  if (seat < 0 || seat >= bj::kPlayerSeats) return {0, 0};
  if (subs <= 1) return kMainChips[seat];
  const int32_t slot = SlotOf(spot, subs);
  return kSplitChips[seat][slot < kSlots ? slot : kSlots - 1];
}

}  // namespace bjlayout
