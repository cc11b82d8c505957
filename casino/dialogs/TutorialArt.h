#pragma once
// Resource numbers and sizes of the tutorial panel, shared by the panel and its
// art catalogue (tutorial_art.cpp).

#include <cstdint>

#include "framework/controls/ControlResources.h"

namespace tutorial {

/// The panel's picture: cel 0 the folded "Tutorial" tab, cel 1 the unfolded
/// panel with only the two main topics, cels 2..8 the panel with one to seven
/// tips listed under the header.
inline constexpr int32_t kPanelPicture = 1227;
inline constexpr int32_t kPanelCels = 9;
/// Every cel is as wide; the folded tab's body is one title strip high. The
/// body leaves a margin on the right and at the bottom for its shadow, which
/// the pointer tests leave out.
inline constexpr int32_t kPanelWidth = 150;
inline constexpr int32_t kShadowMargin = 20;
inline constexpr int32_t kTabBodyHeight = 32;
/// Bodies of the unfolded cels: cel 1, and cel 1 + n (n = 1..7 tips).
inline constexpr int32_t kMainBodyHeight = 125;
inline constexpr int32_t kTipsBodyHeight = 150;
inline constexpr int32_t kTipRowHeight = 15;
inline constexpr int32_t kMaxTips = 7;
/// The title strip's height in the picture (the drag bar of the panel).
inline constexpr int32_t kTitleStripHeight = 25;
/// Where the picture puts the first tip's row (its diamond) and the close
/// box's face; the panel sets its titles and close box there.
inline constexpr int32_t kTipFirstRowY = 143;
inline constexpr int32_t kCloseBoxX = 100, kCloseBoxY = 10;

constexpr int32_t PanelCelHeight(int32_t cel) {
  if (cel <= 0) return kTabBodyHeight + kShadowMargin;
  if (cel == 1) return kMainBodyHeight + kShadowMargin;
  return kTipsBodyHeight + kTipRowHeight * (cel - 1) + kShadowMargin;
}

/// The title markers: plain, and highlighted beside an open page (the menus'
/// cascade arrows, drawn by the controls' catalogue).
inline constexpr int32_t kMarkerPicture = kMenuArrowPicture;
inline constexpr int32_t kMarkerHighlightedPicture = kMenuArrowHighlightedPicture;
/// The close box: the small close button the table dialogs share (drawn with
/// the blackjack table's art; every archive is open in every room).
inline constexpr int32_t kCloseBoxPicture = 6001;

}  // namespace tutorial
