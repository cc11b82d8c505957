#pragma once
// Resource numbers of the blackjack table, shared by its art catalogues and the
// room code that shows them. Card views hold 54 cels: cel suit x 13 + rank - 1
// (ace first) for the faces, suits clubs, diamonds, hearts, spades; cel 53 the
// back (cel 52 repeats it).

#include <cstdint>

#include "casino/cards/TavloCard.h"
#include "games/blackjack/rules/BjAdvice.h"
#include "games/blackjack/rules/BjCard.h"

namespace bj {

// --- cards -----------------------------------------------------------------
/// Face pictures of the shared deck, one picture per card: suit s, rank r
/// (ace 1) at kCardFaceBase + 13 s + r - 1 (the casino's card numbers).
inline constexpr int32_t kCardFaceBase = kCardFaceViewBase;
inline constexpr int32_t kCardFaceCount = 52;
/// The back of every card of the shared deck.
inline constexpr int32_t kCardBackPicture = kCardBackView;
/// Cards lying flat, seen from straight above: every seat when the
/// perspective option is off.
inline constexpr int32_t kFlatCardView = 2013;
/// Cards in perspective, one view per seat 0..3 and the dealer.
inline constexpr int32_t kSeatCardViews[kSeats] = {5001, 5002, 5003, 5004, 5007};
/// The same perspective sets under the numbers the room preloads (seats 0..3, dealer).
inline constexpr int32_t kPreloadCardViews[kSeats] = {2002, 2003, 2004, 2005, 2006};
/// The one card of a double down, lying sideways.
inline constexpr int32_t kDoubledCardView = 5008;
inline constexpr int32_t kCardViewCels = 54;
/// The cel of a card's face within a card view: 13 cels per suit, ace first.
constexpr int32_t FaceCel(const Card& card) { return card.suit * kRanksPerSuit + LowRank(card.rank) - 1; }
/// The cel of the card back within a card view.
inline constexpr int32_t kBackCel = 53;
/// Size of a card on the table, flat; the perspective views fit their turned
/// cards in boxes of their own.
inline constexpr int32_t kTableCardWidth = 46;
inline constexpr int32_t kTableCardHeight = 64;
/// Size of the shared deck's pictures.
inline constexpr int32_t kCardFaceWidth = 71;
inline constexpr int32_t kCardFaceHeight = 96;

// --- the table -------------------------------------------------------------
/// The room's picture: the felt with its printed rules, the rail, the shoe, the
/// discard tray, the dealer's chip rack and the four bet circles.
inline constexpr int32_t kTablePicture = 5005;
/// The bet spots' click areas, cel = seat; drawn at (0, 0), each cel's offset
/// puts it on its circle.
inline constexpr int32_t kBetSpotView = 5006;
/// The printed dealer rule on the felt, drawn at (0, 0): cel 0 "stands on all
/// 17s", cel 1 "hits soft 17".
inline constexpr int32_t kDealerRuleView = 5049;
inline constexpr int32_t kDealerRuleStandsCel = 0;
inline constexpr int32_t kDealerRuleHitsCel = 1;
/// The cut card standing in the shoe, and set aside by the discard tray;
/// both drawn at (0, 0).
inline constexpr int32_t kCutCardInShoeView = 5025;
inline constexpr int32_t kCutCardAsideView = 5041;

// --- controls ---------------------------------------------------------------
/// The "Actions" dialog's picture, and the hint frame laid over a button.
inline constexpr int32_t kActionDialogPicture = 5014;
inline constexpr int32_t kActionHintView = 5015;
/// The hint frame's place from its button's (both dialogs lay it there); its
/// picture reaches back over the button's rim, so the frame surrounds it.
inline constexpr int32_t kHintShiftX = 2;
inline constexpr int32_t kHintShiftY = 2;
inline constexpr int32_t kActionDialogWidth = 145;
inline constexpr int32_t kActionDialogHeight = 122;
/// The outcome icon of a sub-hand: cels win, lose, bust, push, surrender, blackjack.
inline constexpr int32_t kOutcomeMarkerView = 5042;

// --- the tutorial's strategy charts --------------------------------------------
/// The chart pictures the play advice shows.
inline constexpr int32_t kChartSoftDoubling = 5043;
inline constexpr int32_t kChartHardHitStand = 5044;
inline constexpr int32_t kChartSoftHitStand = 5045;
inline constexpr int32_t kChartPairs = 5046;
inline constexpr int32_t kChartSurrender = 5047;
inline constexpr int32_t kChartHardDoubling = 5048;
/// The marker laid on a chart's cell.
inline constexpr int32_t kChartMarkerView = 5019;
/// One chart cell in pixels, and where cell (0, 0) lies from the chart's origin.
inline constexpr int32_t kChartCellWidth = 14;
inline constexpr int32_t kChartCellHeight = 18;
inline constexpr int32_t kChartMarkerX = 39;
inline constexpr int32_t kChartMarkerY = 60;

/// The picture of a chart; 0 for none.
constexpr int32_t ChartPicture(Chart chart) {
  switch (chart) {
    case Chart::kSoftDoubling: return kChartSoftDoubling;
    case Chart::kHardHitStand: return kChartHardHitStand;
    case Chart::kSoftHitStand: return kChartSoftHitStand;
    case Chart::kPairs: return kChartPairs;
    case Chart::kSurrender: return kChartSurrender;
    case Chart::kHardDoubling: return kChartHardDoubling;
    case Chart::kNone: break;
  }
  return 0;
}
/// Where the marker of a cell stands from the chart's origin.
constexpr int32_t ChartMarkerX(const ChartCell& cell) { return kChartMarkerX + cell.column * kChartCellWidth; }
constexpr int32_t ChartMarkerY(const ChartCell& cell) { return kChartMarkerY + cell.row * kChartCellHeight; }

// --- the dealer's arm and the table's dialogs ----------------------------------
/// The dealer's arm reaching to the shoe (kind 1: from rest, kind 0: between
/// cards), carrying a card to seat s (reach 5031 + s over the base 5030), the
/// cut card set aside, and back to rest; the reach view is drawn over the base.
inline constexpr int32_t kDealerReadyBaseView = 5026;
inline constexpr int32_t kDealerReadyReachView = 5027;
inline constexpr int32_t kDealerNextBaseView = 5028;
inline constexpr int32_t kDealerNextReachView = 5029;
inline constexpr int32_t kDealerDealBaseView = 5030;
inline constexpr int32_t kDealerDealReachView = 5031;  // + seat 0..4
inline constexpr int32_t kDealerRestBaseView = 5036;
inline constexpr int32_t kDealerRestReachView = 5037;
inline constexpr int32_t kDealerCutBaseView = 5038;
inline constexpr int32_t kDealerCutReachView = 5039;
/// The dealer's arms at rest (the right hand on the end of the chip rack, the
/// left on the shoe), shown while neither dealing view is; drawn at (0, 0).
inline constexpr int32_t kDealerRestingArmsView = 5051;
/// The dealer stands behind the chip rack and the shoe, his head above the
/// picture: his torso is painted into the table, and every arm view starts at
/// one of his shoulders.
inline constexpr int32_t kDealerRightShoulderX = 402, kDealerLeftShoulderX = 502, kDealerShoulderY = 2;
/// Ticks the arm takes back to rest.
inline constexpr int32_t kDealerRestTicks = 12;
/// The pause after a card the dealer does not announce.
inline constexpr int32_t kQuietCardTicks = 10;
/// The end-of-hand dialog ("Next Hand") and the card-count dialog.
inline constexpr int32_t kDoneDialogPicture = 5050;
inline constexpr int32_t kDoneDialogWidth = 180;
inline constexpr int32_t kDoneDialogHeight = 100;
inline constexpr int32_t kCardCountPicture = 5024;
inline constexpr int32_t kCardCountWidth = 130;
inline constexpr int32_t kCardCountHeight = 86;
/// The small close button of the card-count dialog: cels 4-7 normal, pressed,
/// disabled, hover.
inline constexpr int32_t kCloseButtonView = 6001;
/// The insurance question's hint frame over "No".
inline constexpr int32_t kInsuranceHintView = 5015;

/// The view and cel of a card for a seat, as the table shows it.
constexpr int32_t CardViewFor(int32_t seat, bool perspective, bool doubled) {
  if (doubled) return kDoubledCardView;
  if (!perspective || seat < 0 || seat >= kSeats) return kFlatCardView;
  return kSeatCardViews[seat];
}

}  // namespace bj
