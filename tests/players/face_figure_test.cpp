// Saved faces drawn: every part of the face maker's catalogue is a picture
// the data build made, pieces land in their layers with the skin tone, the
// glint of the glasses runs, offsets stay inside the face area, and a face and
// its plane may go in either order.

#include <gtest/gtest.h>

#include <memory>
#include <set>

#include "framework/qorCycle.h"
#include "framework/qorPlane.h"
#include "platform/host/Host.h"
#include "platform/system/Random.h"
#include "platform/system/StartupValues.h"
#include "players/faces/FMResourceManager.h"
#include "players/faces/FaceMakerFace.h"
#include "players/faces/FaceParts.h"
#include "tests/players/PlayersWorld.h"
#include "tests/support/LiveObjects.h"

namespace playerstest {
namespace {

using namespace faces;

// Gives each test one face, placed at (200, 150) and not tied to a plane, and the catalogue to
// pick its parts from. Expected coordinates in the tests are worked from that origin. Tests that
// write offsets through Data() call Rebuild before looking at the result, while SetPieceView is
// expected to show its effect at once.
class FaceFigureTest : public PlayersWorld {
 protected:
  FaceFigureTest() : catalogue_(Startup().dataFolder + "facemaker/facemaker.ini") {
    face_ = std::make_unique<FaceMakerFace>();
    face_->Init(nullptr, nullptr);
    face_->SetOrigin(200, 150);
  }
  // The face goes before the base class destroys the game and the application.
  ~FaceFigureTest() override { face_.reset(); }

  /// Visible features, by index.
  std::set<int32_t> Shown() const {
    std::set<int32_t> shown;
    for (int32_t i = 0; i < kFaceFeatures; ++i) {
      if (face_->GetFeature(i)->IsVisible()) shown.insert(i);
    }
    return shown;
  }
  FaceData CatalogueFace(int32_t index) const {
    FaceData d;
    // The torso is chosen first because the clothing list depends on the torso's view.
    d.pieceView[kTorso] = catalogue_.GetView(kTorso, index % catalogue_.Count(kTorso));
    d.pieceView[kClothing] = catalogue_.GetView(kClothing, index, d.pieceView[kTorso]);
    // Starts past the torso and clothing, which are already set. The modulo wraps the index, as
    // the lists differ in length from part to part.
    for (int32_t p = kHead; p < kPieceCount; ++p) d.pieceView[p] = catalogue_.GetView(p, index % catalogue_.Count(p));
    d.skinCel = static_cast<uint8_t>(index % kSkinTones);
    return d;
  }

  FMResourceManager catalogue_;
  std::unique_ptr<FaceMakerFace> face_;
};

TEST_F(FaceFigureTest, TheCatalogueOffersEveryPartTheArtDraws) {
  ASSERT_FALSE(catalogue_.Empty()) << "the data build writes " << catalogue_.Path();
  for (int32_t p = 0; p < kPieceCount; ++p) {
    // Clothing is listed per torso, so its count is asked for under the first one; the other parts
    // have no parent and pass 0.
    const int32_t parent = p == kClothing ? catalogue_.GetView(kTorso, 0) : 0;
    EXPECT_EQ(catalogue_.Count(p, parent), p == kClothing ? kClothingStyles : PartCount(p)) << PieceName(p);
  }
  // Every entry, on a face, shows every one of its features with a picture.
  for (int32_t p = 0; p < kPieceCount; ++p) {
    const int32_t torsos = p == kClothing ? catalogue_.Count(kTorso) : 1;
    for (int32_t t = 0; t < torsos; ++t) {
      const int32_t torso = catalogue_.GetView(kTorso, t);
      for (int32_t i = 0; i < catalogue_.Count(p, torso); ++i) {
        // Starting from empty data leaves just the torso and the part under test, so features left
        // by an earlier entry cannot hide a missing picture. Tone 3 also requires the skin layers
        // to have a picture for a tone other than the first.
        face_->Data() = FaceData{};
        face_->Data().pieceView[kTorso] = torso;
        face_->Data().skinCel = 3;
        face_->SetPieceView(p, catalogue_.GetView(p, i, torso));
        for (int32_t k = 0; k < FaceMakerFace::PieceFeatureCount(p); ++k) {
          const FacialFeature* f = face_->GetFeature(FaceMakerFace::PieceFirstFeature(p) + k);
          ASSERT_TRUE(f->HasCel()) << PieceName(p) << " entry " << i << " feature " << k;
          ASSERT_TRUE(f->IsVisible());
        }
      }
    }
  }
}

TEST_F(FaceFigureTest, PiecesTakeTheirLayersAndTheSkinTone) {
  face_->Rebuild();
  EXPECT_TRUE(Shown().empty());
  face_->SetPieceView(kHead, catalogue_.GetView(kHead, 2));
  // One piece may need several features: a head is drawn by two, 3 and 4.
  EXPECT_EQ(Shown(), (std::set<int32_t>{3, 4}));
  EXPECT_EQ(face_->GetFeature(3)->GetX(), 200);
  EXPECT_EQ(face_->GetFeature(3)->GetCelRect().left, 200 + face_->GetFeature(3)->GetCelOffsetX());

  face_->SetData(CatalogueFace(5));
  face_->SetSkinCel(2);
  EXPECT_EQ(Shown().size(), static_cast<size_t>(kFaceFeatures));
  struct Case {
    int32_t feature;
    int32_t cel;
  };
  // Tone 2 puts features 0 and 3 at cel 2, and features 1 and 4 at cel 4. Front hair (11) and back
  // hair (12) are expected at cels 0 and 1.
  const Case cels[] = {{0, 2}, {1, 4}, {3, 2}, {4, 4}, {11, 0}, {12, 1}, {5, 0}, {25, 0}};
  for (const Case& c : cels) EXPECT_EQ(face_->GetFeature(c.feature)->GetCel(), c.cel) << c.feature;
  EXPECT_EQ(face_->GetFeature(14)->GetView(), face_->GetPieceView(kNose) + 1);
  EXPECT_EQ(face_->GetFeature(15)->GetView(), face_->GetPieceView(kNose) + 2);

  face_->SetPriority(40);
  // Layers are stacked relative to the face's own priority: with the face at 40, the glasses (26)
  // lie 120 above it and feature 1 lies 1 above.
  EXPECT_EQ(face_->GetFeature(26)->GetPriority(), 160);
  EXPECT_EQ(face_->GetFeature(1)->GetPriority(), 41);
  EXPECT_GT(face_->GetFeature(11)->GetPriority(), face_->GetFeature(25)->GetPriority());  // front hair over beard
  EXPECT_LT(face_->GetFeature(12)->GetPriority(), face_->GetFeature(0)->GetPriority());   // back hair behind torso
}

TEST_F(FaceFigureTest, OnlyTheGlintingGlassesCycle) {
  face_->SetPieceView(kGlasses, catalogue_.GetView(kGlasses, kGlintingGlasses));
  FacialFeature* glasses = face_->GetFeature(26);
  ASSERT_NE(glasses->GetCycle(), nullptr);
  EXPECT_EQ(glasses->cycleSpeed, 10);
  std::set<int32_t> seen;
  // The limit of 200 frames ends the loop if some cel does not turn up; otherwise it stops as soon
  // as enough different cels have been seen.
  for (int i = 0; i < 200 && seen.size() < kGlintCels; ++i) {
    Frame();
    seen.insert(glasses->GetCel());
  }
  EXPECT_EQ(seen.size(), static_cast<size_t>(kGlintCels));
  face_->SetPieceView(kGlasses, catalogue_.GetView(kGlasses, 0));
  EXPECT_EQ(glasses->GetCycle(), nullptr);
}

TEST_F(FaceFigureTest, OffsetsStayInsideTheFaceArea) {
  face_->SetData(CatalogueFace(1));
  struct Case {
    int32_t piece;
    int32_t dx, dy;
  };
  // These ask for more than the area allows, up to the ends of int8_t, the type the offsets are
  // stored in.
  const Case cases[] = {{kNose, 0, -100}, {kNose, 0, 100}, {kMouth, 100, 0}, {kMouth, -100, 0},
                        {kHair, -128, 127}, {kGlasses, 127, -128}};
  for (const Case& c : cases) {
    SCOPED_TRACE(PieceName(c.piece));
    face_->Data().dx[c.piece] = static_cast<int8_t>(c.dx);
    face_->Data().dy[c.piece] = static_cast<int8_t>(c.dy);
    face_->Rebuild();
    const int32_t dx = face_->GetPieceDx(c.piece), dy = face_->GetPieceDy(c.piece);
    EXPECT_GE(dy, face_->MinDy(c.piece));
    EXPECT_LE(dy, face_->MaxDy(c.piece));
    EXPECT_GE(dx, face_->MinDx(c.piece));
    EXPECT_LE(dx, face_->MaxDx(c.piece));
    for (int32_t k = 0; k < FaceMakerFace::PieceFeatureCount(c.piece); ++k) {
      const FacialFeature* f = face_->GetFeature(FaceMakerFace::PieceFirstFeature(c.piece) + k);
      const qorRECT& r = f->GetCelRect();
      EXPECT_GE(r.top, 150);
      EXPECT_LE(r.bottom, 150 + kFaceHeight);
    }
  }
  // The nose's pictures start below the face's top, so it can rise to it.
  face_->Data().dy[kNose] = -100;
  face_->Rebuild();
  EXPECT_LT(face_->GetPieceDy(kNose), 0);
  face_->Data().dx[kTorso] = 50;
  face_->Rebuild();
  EXPECT_EQ(face_->GetPieceDx(kTorso), 50);
  // One pixel at a time, a nudge moves a piece and stops at its bound.
  face_->Data().dy[kMouth] = 0;
  face_->Rebuild();
  face_->Nudge(kMouth, false, true);
  EXPECT_EQ(face_->GetPieceDy(kMouth), 1);
  // An int8_t offset ends at 127, so 200 steps are sure to reach the bound and then push against
  // it.
  for (int i = 0; i < 200; ++i) face_->Nudge(kMouth, false, true);
  EXPECT_EQ(face_->GetPieceDy(kMouth), face_->MaxDy(kMouth));
}

TEST_F(FaceFigureTest, AHundredRandomFacesDiffer) {
  std::set<std::array<int32_t, kPieceCount>> faces;
  // Catalogue picks draw from the application's generator. A seeded one takes its place, so the
  // draws repeat from run to run, and the previous one must be put back before the local generator
  // goes out of scope.
  Random& previous = ApplicationRandom();
  Random random;
  random.Seed(41);
  SetApplicationRandom(&random);
  for (int32_t n = 0; n < 100; ++n) {
    std::array<int32_t, kPieceCount> views{};
    views[kTorso] = catalogue_.GetView(kTorso, catalogue_.RandomIndex(kTorso));
    for (int32_t p = 1; p < kPieceCount; ++p)
      views[p] = catalogue_.GetView(p, catalogue_.RandomIndex(p, views[kTorso]), views[kTorso]);
    faces.insert(views);
  }
  SetApplicationRandom(&previous);
  // The set drops duplicates, so 100 means that no combination came up twice.
  EXPECT_EQ(faces.size(), 100u);
}

TEST_F(FaceFigureTest, ASheetOfFacesIsDrawn) {
  // Twenty faces on the screen, as a person would look at them.
  std::vector<std::unique_ptr<FaceMakerFace>> sheet;
  Random& previous = ApplicationRandom();
  Random random;
  random.Seed(7);
  SetApplicationRandom(&random);
  for (int32_t n = 0; n < 20; ++n) {
    auto f = std::make_unique<FaceMakerFace>();
    f->Init(nullptr, nullptr);
    f->SetPriority(500);
    FaceData& d = f->Data();
    d.pieceView[kTorso] = catalogue_.GetView(kTorso, catalogue_.RandomIndex(kTorso));
    for (int32_t p = 1; p < kPieceCount; ++p) {
      const int32_t i = catalogue_.RandomIndex(p, d.pieceView[kTorso]);
      const bool optional = p == kFacialHair || p == kGlasses;
      // RandomRange(2) gives 0 or 1, and 1 leaves the piece out, so about half the faces lack
      // glasses and about half lack facial hair. View 0 stands for no piece, which the checks
      // below skip.
      d.pieceView[p] = optional && RandomRange(2) ? 0 : catalogue_.GetView(p, i, d.pieceView[kTorso]);
      // The right eye and brow match the left: their own pick is replaced by the view of the piece
      // before them plus kPartBlock. This relies on each right part directly following its left
      // one in the piece order.
      if (p == kRightEye || p == kRightBrow) d.pieceView[p] = d.pieceView[p - 1] + kPartBlock;
    }
    d.skinCel = static_cast<uint8_t>(RandomRange(kSkinTones));
    // Five faces to a row: n = 7 lands in column 2, row 1, at (260, 130).
    f->SetOrigin(20 + 120 * (n % 5), 20 + 110 * (n / 5));
    f->Rebuild();
    sheet.push_back(std::move(f));
  }
  SetApplicationRandom(&previous);
  Frame();
  Frame();
  // Every piece a face has is drawn, inside its own face area.
  for (const auto& f : sheet) {
    for (int32_t p = 0; p < kPieceCount; ++p) {
      if (f->GetPieceView(p) == 0) continue;
      const FacialFeature* first = f->GetFirstFeature(p);
      ASSERT_TRUE(first->IsVisible() && first->HasCel()) << PieceName(p);
      EXPECT_GE(first->GetCelRect().left, f->GetOriginX() - 1) << PieceName(p);
      EXPECT_LE(first->GetCelRect().bottom, f->GetOriginY() + kFaceHeight) << PieceName(p);
    }
  }
  EXPECT_TRUE(host::Host::Get()->SaveScreenshot("face_sheet.png"));
}

}  // namespace
}  // namespace playerstest

// A face owns its layers while they sit in a plane's cast: whichever of the two
// goes first, every layer is deleted once and nothing is left alive.
namespace playerstest {
namespace {

TEST_F(FaceFigureTest, TheFaceAndItsPlaneGoInEitherOrder) {
  struct Case {
    const char* what;
    bool planeFirst;
  };
  for (const Case& c : {Case{"the face first", false}, Case{"the plane first", true}}) {
    liveobjects::ExpectNothingLeftBy(
        c.what,
        [&] {
          auto plane = std::make_unique<qorPlane>(0);
          auto face = std::make_unique<FaceMakerFace>();
          face->Init(plane.get(), nullptr);
          face->SetOrigin(100, 100);
          face->SetData(CatalogueFace(4));
          // Glinting glasses add a cycle object, so the check for leftovers covers that as well as
          // the layers.
          face->SetPieceView(kGlasses, catalogue_.GetView(kGlasses, kGlintingGlasses));
          ASSERT_EQ(plane->GetCast().Size(), kFaceFeatures);
          ASSERT_NE(face->GetFeature(26)->GetCycle(), nullptr) << "the glint's cycle goes with its layer";
          if (c.planeFirst) {
            plane.reset();
            // The layers went with the plane's cast, and the face must have let go of its pointers
            // to them. Hide and Rebuild then have to work with no features at all.
            for (int32_t i = 0; i < kFaceFeatures; ++i) ASSERT_EQ(face->GetFeature(i), nullptr) << i;
            face->Hide();
            face->Rebuild();
            face.reset();
          } else {
            face.reset();
            ASSERT_EQ(plane->GetCast().Size(), 0) << "every layer left the cast";
            plane.reset();
          }
        },
        [this] { Frame(); });
    // A failed ASSERT inside the lambda leaves just the lambda, so the loop has to be stopped
    // here.
    if (HasFatalFailure()) return;
  }
}

}  // namespace
}  // namespace playerstest
