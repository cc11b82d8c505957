#pragma once
// The cabinet's face: the biggest picture of the machine, over the hall's
// backdrop, drawn again whole with every frame the reels turn. The face keeps
// the two drawn together as one picture and copies it wherever nothing lies
// between them: the very pixels the backdrop and the face give drawn one over
// the other. Where something is shown under the face (the marquee's panel), and
// everywhere for a backdrop that is not solid under it or a fade, the face is
// drawn the ordinary way. A change of either picture's cel, place or colours
// makes the picture again.

#include <cstdint>
#include <memory>

#include "framework/qorView.h"
#include "platform/graphics/PixelBuffer.h"

class SlotsFace : public qorView {
 public:
  void Draw(const qorRECT& dirty) override;
  /// Where the kept picture is copied whole: the backdrop need not be drawn.
  qorRECT OpaqueCover(const qorRECT& dirty) override;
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
  /// The part of `part` that features shown under the face draw on (their
  /// rectangles' union), empty when only the backdrop lies under it.
  qorRECT DrawnUnder(const qorRECT& part) const;
  /// Whether the kept picture stands for the face and its backdrop as they are
  /// now, made again first when either changed.
  bool KeptReady();
  /// Copies the part (plane coordinates) of the kept picture to the frame.
  void CopyKept(PixelBuffer* frame, const qorRECT& part);
  /// Draws the backdrop and the face into the kept picture; false when the
  /// backdrop lets something through under the face.
  bool Build(const Layers& layers);

  std::unique_ptr<PixelBuffer> kept_;
  Layers keptLayers_;
  bool keptGood_ = false;
  bool drewKept_ = false;
};
