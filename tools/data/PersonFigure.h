#pragma once
// People at the tables, drawn with Cairo: one parametric figure of a person
// seated behind the table edge (head, hair, face, clothes, arms and hands), in
// any pose the characters need: mouth shapes for lip-sync, blinking eyes, hand
// gestures and the idle habits (a sip from a glass, a look at the watch, ...).
// The same drawing gives the seated figures, their separate head cels and the
// close-up portraits, so that they always match.

#include <cstdint>

#include "tools/data/Canvas.h"

namespace figure {

/// Size of a seated figure: the seat's click area.
inline constexpr int32_t kSeatWidth = 100;
inline constexpr int32_t kSeatHeight = 84;

enum class Hair { Bald, ShortCrop, SlickedBack, Curly, Wavy, LongStraight, Bob, Bun, Ponytail, Pixie };
enum class Clothes { Tweed, Dress, Cardigan, Leather, Tuxedo, Denim, Plaid, Blazer, Suit, Linen, Polo, Sweater };
enum class Beard { None, Stubble, Full, Goatee };
enum class Jewel { None, Pearls, GoldChain, Pendant };

/// Who the person is: everything that stays the same from cel to cel.
struct Person {
  uint32_t skin = 0xe8b896;
  uint32_t hair = 0x4a3020;
  Hair hairStyle = Hair::ShortCrop;
  uint32_t eyes = 0x4a6a8a;
  bool female = false;
  /// 0 young .. 1 old: wrinkles, sagging, grey.
  double age = 0.3;
  /// Half the shoulder width in pixels (about 26 slight .. 40 heavy).
  double build = 32;
  /// Half-width and half-height of the face.
  double faceW = 11.5;
  double faceH = 14.5;
  Clothes clothes = Clothes::Suit;
  uint32_t cloth = 0x303848;
  uint32_t shirt = 0xf4f4f0;
  /// Tie colour, 0 for none.
  uint32_t tie = 0;
  bool bowTie = false;
  bool glasses = false;
  uint32_t glassesColour = 0x302820;
  bool mustache = false;
  Beard beard = Beard::None;
  bool earrings = false;
  uint32_t lips = 0;  // lipstick colour, 0 for none
  Jewel jewel = Jewel::None;
  bool freckles = false;
  bool watch = false;
};

/// Mouth shapes, the cels of a head view. Rest is the closed mouth.
enum Mouth : int32_t {
  kMouthRest = 0,
  kMouthSmallOpen = 1,  // e, i, most consonants
  kMouthOpen = 2,       // a
  kMouthRound = 3,      // o, u, w
  kMouthWide = 4,       // ee, s, t: teeth showing
  kMouthLipBite = 5,    // f, v
  kMouthPressed = 6,    // m, b, p
  kMouthSmile = 7,      // between lines of a happy speaker
  kMouthCount = 8,
};

enum class Arms {
  Rest,     // forearms on the table, hands together
  Tap,      // the right hand raised and tapping the felt ("hit me")
  Wave,     // a flat hand waved over the cards ("I stand")
  Push,     // both hands push chips forward ("double")
  Split,    // two hands pull the cards apart
  Drink,    // a glass lifted to the lips
  Watch,    // the left wrist raised to look at the watch
  Chin,     // hand on the chin, thinking
  Scratch,  // scratching the head
  Glasses,  // pushing the glasses up
  Chips,    // riffling a chip stack
  Stretch,  // a yawn and a stretch
};

/// One moment of the person.
struct Pose {
  int32_t mouth = kMouthRest;
  /// 0 open, 1 half closed, 2 shut.
  int32_t eyes = 0;
  Arms arms = Arms::Rest;
  /// Progress of the gesture, 0 .. 1 (0 is the rest position).
  double t = 0;
  /// The head's offset and tilt (radians) for habits.
  double headDx = 0;
  double headDy = 0;
  double tilt = 0;
  /// Eyes looking sideways (-1 .. 1) and down (0 .. 1).
  double lookX = 0.35;
  double lookDown = 0;
  /// The figure faces right (a seat on the left half); false mirrors it.
  bool facesRight = true;
  /// Leaves the face and neck transparent: the picture of a body that a head
  /// picture shows through (the body is drawn over the head, so that collars
  /// and raised hands cover it).
  bool cutHead = false;
};

/// Where the face is in a seated figure (head cels are cut from this box).
struct HeadBox {
  int32_t x = 26;
  int32_t y = 0;
  int32_t w = 48;
  int32_t h = 46;
};
HeadBox SeatHeadBox();

/// One arm of the person on its own, in a seated figure's coordinates: the
/// sleeve from the shoulder through the elbow to the wrist, its cuff and the
/// hand (a loose fist, or flat when `open`), turned by `handAngle` (radians,
/// 0 with the fingers pointing down). A dealer's arms reaching out of the
/// figure's rest pose are drawn with it.
void DrawFigureArm(Canvas& canvas, const Person& person, double sx, double sy, double ex, double ey, double wx,
                   double wy, double handAngle, bool open);
/// Draws the person seated into a canvas of kSeatWidth x kSeatHeight.
void DrawSeated(Canvas& canvas, const Person& person, const Pose& pose);
/// A seated figure as an image.
RgbaImage Seated(const Person& person, const Pose& pose);
/// Only the head box of a seated figure (for head cels).
RgbaImage SeatedHead(const Person& person, const Pose& pose);
/// A close-up portrait (head and shoulders) on a framed backdrop.
RgbaImage Portrait(const Person& person, int32_t width, int32_t height, uint32_t backdrop);

}  // namespace figure
