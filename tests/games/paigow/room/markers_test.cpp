// The markers laid beside the places (the first-deal dice, the banker's puck)
// sit on plain felt: none of their pixels covers the table's printed place
// names ("PLACE 1" .. "HOUSE", "LOW") or the gold lines of the place boxes.
// Each place's bet circle lies clear of its cards, in both card styles.

#include <gtest/gtest.h>

#include "games/paigow/PaigowResources.h"
#include "platform/resources/ResourceManager.h"
#include "platform/resources/ResourceTypes.h"
#include "platform/resources/TSprite.h"
#include "platform/runtime/Application.h"
#include "tests/casino/characters/CharacterWorld.h"

namespace paigow_test {
namespace {

/// The printing on the felt is light (white and gold on green): a pixel of the
/// table this bright is printing, not felt. The rail's leather is lit to a
/// tan of about 420 (red, green and blue added), below it.
bool IsPrinting(uint32_t colour) {
  const int32_t r = colour & 0xff, g = (colour >> 8) & 0xff, b = (colour >> 16) & 0xff;
  return r > 150 && b > 60 && r + g + b > 450;
}

class PaigowMarkers : public characters_test::CharacterWorld {};

TEST_F(PaigowMarkers, NoMarkerBesideAPlaceCoversThePrintedTable) {
  ResourceManager* resources = app_->GetDefaultResourceManager();
  ASSERT_NE(resources, nullptr);
  auto* table = dynamic_cast<TSprite*>(resources->Get(kResTexture, paigow::kRoomPicture));
  ASSERT_NE(table, nullptr);
  const int32_t tw = table->GetCelWidth(0, 0), th = table->GetCelHeight(0, 0);
  struct Case {
    const char* name;
    int32_t picture;
    int32_t firstCel, lastCel;
  } const cases[] = {
      {"first-deal dice", paigow::kFirstDealMarkerPicture, 1, 5},
      {"banker's puck", paigow::kBankerMarkerPicture, 0, 4},
  };
  for (const Case& c : cases) {
    auto* marker = dynamic_cast<TSprite*>(resources->Get(kResTexture, c.picture));
    ASSERT_NE(marker, nullptr) << c.name;
    for (int32_t cel = c.firstCel; cel <= c.lastCel; ++cel) {
      const int32_t ox = marker->GetCelOffsetX(0, cel), oy = marker->GetCelOffsetY(0, cel);
      int32_t covered = 0, firstX = -1, firstY = -1;
      for (int32_t y = 0; y < marker->GetCelHeight(0, cel); ++y)
        for (int32_t x = 0; x < marker->GetCelWidth(0, cel); ++x) {
          const int32_t sx = ox + x, sy = oy + y;
          if (!marker->HitTest(0, cel, x, y) || sx < 0 || sy < 0 || sx >= tw || sy >= th) continue;
          uint32_t colour = 0;
          int32_t kind = 0;
          table->GetPixel(0, 0, sx, sy, &colour, &kind);
          if (!IsPrinting(colour)) continue;
          if (covered++ == 0) firstX = sx, firstY = sy;
        }
      EXPECT_EQ(covered, 0) << c.name << ", cel " << cel << " at (" << ox << ", " << oy << "): covers " << covered
                            << " printed pixels, the first at (" << firstX << ", " << firstY << ")";
    }
    resources->Release(marker);
  }
  resources->Release(table);
}

/// The rectangle a sprite cel covers on the table once placed at (x, y).
struct Box {
  int32_t left, top, right, bottom;
  bool Meets(const Box& o) const { return left < o.right && o.left < right && top < o.bottom && o.top < bottom; }
};

Box CelBox(const TSprite& sprite, int32_t cel, int32_t x, int32_t y) {
  const int32_t l = x + sprite.GetCelOffsetX(0, cel), t = y + sprite.GetCelOffsetY(0, cel);
  return {l, t, l + sprite.GetCelWidth(0, cel), t + sprite.GetCelHeight(0, cel)};
}

TEST_F(PaigowMarkers, NoBetCircleLiesUnderItsPlacesCards) {
  ResourceManager* resources = app_->GetDefaultResourceManager();
  ASSERT_NE(resources, nullptr);
  auto* circles = dynamic_cast<TSprite*>(resources->Get(kResTexture, paigow::kBetRegionsPicture));
  ASSERT_NE(circles, nullptr);
  struct Style {
    const char* name;
    bool perspective;
    int32_t spacing;
  } const styles[] = {{"flat", false, paigow::kFlatSpacing}, {"perspective", true, paigow::kPerspectiveSpacing}};
  for (const Style& style : styles) {
    for (int32_t seat = 0; seat < 4; ++seat) {
      const int32_t picture = style.perspective ? paigow::kPerspectiveCardPictures[seat] : paigow::kFlatCardPicture;
      auto* cards = dynamic_cast<TSprite*>(resources->Get(kResTexture, picture));
      ASSERT_NE(cards, nullptr) << style.name << " cards of place " << seat + 1;
      const paigow::Anchor a = style.perspective ? paigow::kPerspectiveAnchors[seat] : paigow::kFlatAnchors[seat];
      const Box circle = CelBox(*circles, 3 - seat, 0, 0);
      // The seven cards in a row as dealt and chosen (dropped), and the two
      // cards of the two-card hand right of the place's divider (the
      // five-card row lies within the dealt row).
      const int32_t inset = style.perspective ? paigow::kPerspectiveOrigins[seat].x + paigow::kPerspectiveCardInset : 0;
      const int32_t lowX = paigow::kPlaceBoxes[seat].x + paigow::kPlaceDivider + 1 - inset;
      for (int32_t i = 0; i < 9; ++i) {
        const int32_t x = i < 7 ? a.x + i * style.spacing : lowX + (i - 7) * paigow::kLowHandSpacing;
        for (int32_t dy : {0, i < 7 ? paigow::kChosenDrop : 0}) {
          const Box card = CelBox(*cards, paigow::kBackCel, x, a.y + dy);
          EXPECT_FALSE(card.Meets(circle))
              << style.name << " cards, place " << seat + 1 << ": card " << i << " at (" << x << ", " << dy << ") ("
              << card.left << ", " << card.top << ")-(" << card.right << ", " << card.bottom
              << ") meets the bet circle (" << circle.left << ", " << circle.top << ")-(" << circle.right << ", "
              << circle.bottom << ")";
        }
      }
      resources->Release(cards);
    }
  }
  resources->Release(circles);
}

}  // namespace
}  // namespace paigow_test
