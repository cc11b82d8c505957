// The race track's pictures as the build made them (build/data/quarro4.prf):
// every full-screen ground covers the whole screen, so nothing of the screen
// before shows through it, and every view has the cels the race and the
// screens ask of it.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "games/horse/HorseResources.h"
#include "games/horse/rules/HorseRace.h"
#include "platform/resources/Prf.h"
#include "platform/resources/ResourceTypes.h"
#include "platform/resources/TexFormat.h"
#include "tools/data/PictureCodec.h"

namespace {

using namespace horseres;

/// The built archive, opened once for every test here.
PRF& Archive() {
  static PRF archive;
  if (!archive.IsOpen()) archive.Open(TAVLO_DATA_DIR "/quarro4.prf", "rb");
  return archive;
}

std::vector<uint8_t> Payload(int32_t id) {
  std::vector<uint8_t> out;
  Archive().ReadBytes(ResourceTag(kResTexture), static_cast<uint32_t>(id), &out);
  return out;
}

TEST(HorsePictures, EveryGroundCoversTheScreen) {
  ASSERT_TRUE(Archive().IsOpen()) << "the data build did not write " TAVLO_DATA_DIR "/quarro4.prf";
  struct Case {
    const char* name;
    int32_t id;
  };
  const Case cases[] = {
      {"backstretch", kStretchPicture[0]}, {"far turn", kStretchPicture[1]}, {"home stretch", kStretchPicture[2]},
      {"betting screen", kBettingPicture},  {"results board", kResultsPicture}, {"photo", kPhotoPicture},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const std::vector<uint8_t> payload = Payload(c.id);
    TexLayout layout;
    ASSERT_TRUE(ReadTexLayout(payload, &layout));
    ASSERT_FALSE(layout.loops.empty());
    ASSERT_FALSE(layout.loops[0].empty());
    const TexLayout::Cel& cel = layout.loops[0][0];
    EXPECT_EQ(cel.xOffset, 0);
    EXPECT_EQ(cel.yOffset, 0);
    ASSERT_EQ(cel.width, 640);
    ASSERT_EQ(cel.height, 480);
    // Every pixel solid: a see-through or blending one (a shadow laid on
    // nothing) would show, or darken, whatever the screen held before.
    std::vector<TexLoop> loops;
    ASSERT_TRUE(ParseTexture(payload.data(), payload.size(), &loops));
    const TexCel& tex = loops[0].cels[0];
    int32_t holes = 0, firstX = -1, firstY = -1;
    for (int32_t y = 0; y < tex.height; ++y)
      for (int32_t x = 0; x < tex.width; ++x)
        if (!IsTexPixelSolid(tex, x, y) && holes++ == 0) {
          firstX = x;
          firstY = y;
        }
    EXPECT_EQ(holes, 0) << "pixels not solid, the first at (" << firstX << ", " << firstY << ")";
  }
}

TEST(HorsePictures, EveryViewHasTheCelsItIsShownWith) {
  ASSERT_TRUE(Archive().IsOpen());
  struct Case {
    std::string name;
    int32_t id;
    int32_t cels;  // at least
  };
  std::vector<Case> cases;
  for (int32_t i = 0; i < 5; ++i) {
    const std::string horse = "horse " + std::to_string(i);
    for (int32_t phase = 0; phase < 3; ++phase)
      cases.push_back({horse + " stretch " + std::to_string(phase), kHorseView[i][phase], kStretchCels[phase]});
    // The photo shows a horse from its snapshot: cels 0 to 13 (148 is out of it).
    cases.push_back({horse + " photo", kHorseView[i][3], horse::kPhotoOutOfPicture - horse::kPhotoOrigin});
  }
  // Markers 8 - 2i and 9 - 2i; a cel 4 - i per horse on the boards.
  cases.push_back({"standings markers", kMarkerView, 10});
  cases.push_back({"bet indicators", kBetIndicatorView, 5});
  cases.push_back({"result rows", kResultRowView, 5});
  for (int32_t p = 0; p < 3; ++p) cases.push_back({"place " + std::to_string(p), kPlaceView + p, 5});
  // Lamps: normal, pressed, disabled and lit; buttons: normal, pressed, disabled, hover.
  for (int32_t id : {kWinRadioView, kPlaceRadioView, kShowRadioView}) cases.push_back({"lamp", id, 4});
  for (int32_t id : {kSubmitView, kClearView, kResultButtonView, kNextRaceView, kExitView})
    cases.push_back({"button", id, kButtonCels});
  cases.push_back({"marquee", kBettingAnimationView, 2});
  cases.push_back({"confetti", kWinnerAnimationView, 2});
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name + " (" + std::to_string(c.id) + ")");
    TexLayout layout;
    ASSERT_TRUE(ReadTexLayout(Payload(c.id), &layout));
    ASSERT_FALSE(layout.loops.empty());
    EXPECT_GE(static_cast<int32_t>(layout.loops[0].size()), c.cels);
  }
}

}  // namespace
