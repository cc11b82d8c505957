#pragma once
// The cabinet's face: the biggest picture of the machine, over the hall's
// backdrop, drawn again whole with every frame the reels turn. Where nothing
// lies between the backdrop and the face, the face keeps the two drawn
// together as one picture and copies it, the very pixels the backdrop and the
// face give drawn one over the other; anything shown under the face, a
// backdrop that is not solid there, a fade or a change of either picture's cel,
// place or colours draws it the ordinary way.

#include <cstdint>
#include <memory>

#include "framework/qorView.h"
#include "platform/graphics/PixelBuffer.h"

class SlotsFace : public qorView {
 public:
  void Draw(const qorRECT& dirty) override;
  /// The face and its backdrop are drawn from the picture kept of them.
  bool DrewKept() const { return drewKept_; }
  /// Whether faces keep their picture (on unless turned off; off draws the
  /// face over the backdrop every time, the same pixels).
  static void SetKeepPicture(bool on);

 private:
  /// What the kept picture was made of.
  struct Layers {
    const TSprite* backdrop = nullptr;
    uint64_t backdropStamp = 0;
    int32_t backdropLoop = 0, backdropCel = 0;
    qorRECT backdropRect;
    const TSprite* face = nullptr;
    uint64_t faceStamp = 0;
    int32_t faceLoop = 0, faceCel = 0;
    qorRECT faceRect;
    bool operator==(const Layers&) const = default;
  };
  /// Nothing of the plane but its backdrop is drawn under the part.
  bool OnlyBackdropUnder(const qorRECT& part) const;
  /// Draws the backdrop and the face into the kept picture; false when the
  /// backdrop lets something through under the face.
  bool Build(const Layers& layers);

  std::unique_ptr<PixelBuffer> kept_;
  Layers keptLayers_;
  bool keptGood_ = false;
  bool drewKept_ = false;
};
