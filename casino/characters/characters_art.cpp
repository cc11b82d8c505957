// Art catalogue of the seated characters: the ten computer characters (each
// with its figure for either half of the table, its talking head of mouth
// shapes, its blinking eyes, four hand gestures and its idle habits), the human
// players' standard looks and the portraits of everybody. (The plaques and the
// seat marker are drawn with the other table pieces, casino/bets/bets_art.cpp.)
//
// Everyone is drawn by one parametric figure (tools/data/PersonFigure.h), so
// heads, bodies and portraits of a person always match. The records (CPLY) and
// the SYNC groups that animate these pictures are made with the voices by
// tavlo-voices, from the same numbers (CharacterResources.h).

#include <array>
#include <cstdlib>
#include <cmath>
#include <deque>
#include <string>
#include <utility>
#include <vector>

#include "casino/characters/CharacterResources.h"
#include "tools/data/ArtCatalogue.h"
#include "tools/data/HouseStyle.h"
#include "tools/data/PersonFigure.h"

namespace {

using namespace characters;
using figure::Arms;
using figure::Beard;
using figure::Clothes;
using figure::Hair;
using figure::Jewel;
using figure::Person;
using figure::Pose;

// --- the cast -------------------------------------------------------------------

Person Bart() {  // 0: a jovial retired trucker in his sixties
  // Traits that are not set here stay as a fresh Person has them; the same goes for the rest of
  // the cast.
  Person p;
  p.skin = 0xeab08e;
  p.hair = 0x6a5040;
  p.hairStyle = Hair::Bald;
  p.eyes = 0x4a6a8a;
  p.age = 0.75;
  p.build = 40;
  p.faceW = 13;
  p.faceH = 14.5;
  p.clothes = Clothes::Tweed;
  p.cloth = 0x7a5a3a;
  p.shirt = 0xe8e0c8;
  p.mustache = true;
  p.watch = true;
  return p;
}
Person Elayne() {  // 1: an elegant, sly divorcée
  Person p;
  p.skin = 0xf2c8a8;
  p.hair = 0x8a3418;
  p.hairStyle = Hair::LongStraight;
  p.eyes = 0x3a7a4a;
  p.female = true;
  p.age = 0.35;
  p.build = 27;
  p.faceW = 10.5;
  p.faceH = 14;
  p.clothes = Clothes::Dress;
  p.cloth = 0x107048;
  p.earrings = true;
  p.lips = 0xb01838;
  p.jewel = Jewel::Pendant;
  return p;
}
Person Ethel() {  // 2: a sharp grandmother who knows every rule
  Person p;
  p.skin = 0xf0c8b0;
  p.hair = 0xb0a8a0;
  p.hairStyle = Hair::Bun;
  p.eyes = 0x5a6a9a;
  p.female = true;
  p.age = 0.95;
  p.build = 28;
  p.faceW = 10.5;
  p.faceH = 13.5;
  p.clothes = Clothes::Cardigan;
  p.cloth = 0x9a7ab8;
  p.shirt = 0xf6eef0;
  p.glasses = true;
  p.glassesColour = 0x8a6a30;
  p.jewel = Jewel::Pearls;
  p.lips = 0xc85a70;
  return p;
}
Person Leo() {  // 3: a cocky young athlete
  Person p;
  p.skin = 0x7a4a30;
  p.hair = 0x141010;
  p.hairStyle = Hair::Curly;
  p.eyes = 0x3a2418;
  p.age = 0.15;
  p.build = 36;
  p.faceW = 11.5;
  p.faceH = 14.5;
  p.clothes = Clothes::Leather;
  p.cloth = 0x2a2220;
  p.shirt = 0xf4f4f4;
  p.jewel = Jewel::GoldChain;
  p.beard = Beard::Goatee;
  return p;
}
Person Jasper() {  // 4: a smug high roller in evening dress
  Person p;
  p.skin = 0xf4d2bc;
  p.hair = 0xd8b860;
  p.hairStyle = Hair::SlickedBack;
  p.eyes = 0x5a80a8;
  p.age = 0.3;
  p.build = 29;
  p.faceW = 10.8;
  p.faceH = 15;
  p.clothes = Clothes::Tuxedo;
  p.cloth = 0x18181e;
  p.shirt = 0xfcfcfc;
  p.bowTie = true;
  p.tie = 0x101010;
  p.mustache = true;
  p.watch = true;
  return p;
}
Person Rebecca() {  // 5: a cheerful nurse on a night out
  Person p;
  p.skin = 0xf6d0b4;
  p.hair = 0x6a4020;
  p.hairStyle = Hair::Ponytail;
  p.eyes = 0x6a4a2a;
  p.female = true;
  p.age = 0.2;
  p.build = 28;
  p.faceW = 10.5;
  p.faceH = 13.5;
  p.clothes = Clothes::Denim;
  p.cloth = 0x4a6a9a;
  p.freckles = true;
  p.earrings = true;
  p.lips = 0xd86870;
  return p;
}
Person Rick() {  // 6: a cautious, grumpy rancher
  Person p;
  p.skin = 0xd89a78;
  p.hair = 0x5a3a24;
  p.hairStyle = Hair::ShortCrop;
  p.eyes = 0x4a5a3a;
  p.age = 0.55;
  p.build = 38;
  p.faceW = 12.5;
  p.faceH = 15;
  p.clothes = Clothes::Plaid;
  p.cloth = 0x9a2a22;
  p.beard = Beard::Stubble;
  return p;
}
Person Anna() {  // 7: a calm, analytical software engineer
  Person p;
  p.skin = 0xf0cca8;
  p.hair = 0x0c0a10;
  p.hairStyle = Hair::Bob;
  p.eyes = 0x2a1a10;
  p.female = true;
  p.age = 0.15;
  p.build = 27;
  p.faceW = 10.5;
  p.faceH = 13.5;
  p.clothes = Clothes::Blazer;
  p.cloth = 0xb0202a;
  p.shirt = 0x202020;
  p.lips = 0xb84050;
  p.earrings = true;
  return p;
}
Person Kathryn() {  // 8: a stern company director
  Person p;
  p.skin = 0xf0c4a4;
  p.hair = 0x8a8480;
  p.hairStyle = Hair::Pixie;
  p.eyes = 0x4a5a7a;
  p.female = true;
  p.age = 0.65;
  p.build = 30;
  p.faceW = 11;
  p.faceH = 14;
  p.clothes = Clothes::Suit;
  p.cloth = 0x1c2a4a;
  p.shirt = 0xf0f0f4;
  p.glasses = true;
  p.glassesColour = 0x181818;
  p.lips = 0x9a3040;
  p.jewel = Jewel::Pearls;
  return p;
}
Person Carlos() {  // 9: a flamboyant restaurateur
  Person p;
  p.skin = 0xc8906a;
  p.hair = 0x1a1410;
  p.hairStyle = Hair::Wavy;
  p.eyes = 0x3a2410;
  p.age = 0.4;
  p.build = 35;
  p.faceW = 12;
  p.faceH = 15;
  p.clothes = Clothes::Linen;
  p.cloth = 0xf0ece0;
  p.beard = Beard::Full;
  p.mustache = true;
  p.jewel = Jewel::GoldChain;
  p.watch = true;
  return p;
}

Person Cast(int32_t type) {
  // The type numbers are shared: kCastNames, kHabitCounts and Habits are indexed or switched by
  // the same order, so a character that moves here has to move there too. Bodies, heads, gestures
  // and portraits all take their Person from this function, which is what keeps them alike. Type 9
  // is the default branch, so a number outside 0..9 also draws Carlos.
  switch (type) {
    case 0: return Bart();
    case 1: return Elayne();
    case 2: return Ethel();
    case 3: return Leo();
    case 4: return Jasper();
    case 5: return Rebecca();
    case 6: return Rick();
    case 7: return Anna();
    case 8: return Kathryn();
    default: return Carlos();
  }
}

/// The idle habits of each character (at most four each).
std::vector<Arms> Habits(int32_t type) {
  // The position in a list is the habit's slot, and a slot owns two picture numbers, one for each
  // half of the table. For type 0, Drink sits at kIdleViews + 0 and + 1, Scratch at + 2 and + 3,
  // Watch at + 4 and + 5. Reordering a list therefore changes which motion an existing picture
  // number shows. The length must equal kHabitCounts for the type, or AddCharacter aborts the
  // program.
  switch (type) {
    case 0: return {Arms::Drink, Arms::Scratch, Arms::Watch};
    case 1: return {Arms::Drink, Arms::Chin};
    case 2: return {Arms::Glasses, Arms::Chips, Arms::Chin};
    case 3: return {Arms::Stretch, Arms::Chips, Arms::Scratch};
    case 4: return {Arms::Watch, Arms::Drink};
    case 5: return {Arms::Chin, Arms::Stretch, Arms::Chips};
    case 6: return {Arms::Scratch, Arms::Drink, Arms::Chips};
    case 7: return {Arms::Chin, Arms::Chips};
    case 8: return {Arms::Glasses, Arms::Watch};
    default: return {Arms::Drink, Arms::Chips, Arms::Stretch};
  }
}

/// The human players' standard looks 0..16.
Person HumanLook(int32_t look) {
  struct Look {
    uint32_t skin, hair;
    Hair style;
    bool female;
    double age, build;
    Clothes clothes;
    uint32_t cloth, tie;
    bool glasses;
    Beard beard;
  };
  // Rows are found by look number alone and the index is not checked, so callers must stay within
  // 0..kOfflineLookCount - 1. The array size is fixed by that constant: a missing last row would
  // still compile and give a look made of zeros. kLookViews runs in the same order and has to
  // change together with this table.
  static const Look kLooks[kOfflineLookCount] = {
      {0xf0c8a8, 0x3a2818, Hair::ShortCrop, false, 0.3, 33, Clothes::Suit, 0x2a3450, 0x8a1a1a, false, Beard::None},
      {0xf4d0b8, 0x9a6030, Hair::LongStraight, true, 0.25, 27, Clothes::Blazer, 0x1a3a6a, 0, false, Beard::None},
      {0xd8a07a, 0x181210, Hair::ShortCrop, false, 0.45, 36, Clothes::Polo, 0x2a6a4a, 0, false, Beard::Full},
      {0x8a5a3a, 0x101010, Hair::Curly, true, 0.3, 28, Clothes::Dress, 0x8a2a6a, 0, false, Beard::None},
      {0xf6d8c0, 0xe0c070, Hair::Wavy, false, 0.2, 31, Clothes::Sweater, 0x3a5a8a, 0, false, Beard::None},
      {0xe8b898, 0x5a3018, Hair::Bob, true, 0.5, 29, Clothes::Cardigan, 0xc07a40, 0, true, Beard::None},
      {0x6a4028, 0x0a0808, Hair::Bald, false, 0.55, 38, Clothes::Suit, 0x303030, 0x2a4a9a, true, Beard::Goatee},
      {0xf2c4a0, 0x202020, Hair::Ponytail, true, 0.2, 27, Clothes::Denim, 0x5a7aa8, 0, false, Beard::None},
      {0xe0aa88, 0x6a6a6a, Hair::SlickedBack, false, 0.7, 34, Clothes::Blazer, 0x4a2a2a, 0xc0a040, false, Beard::None},
      {0xf8dcc8, 0xc8a050, Hair::Pixie, true, 0.4, 28, Clothes::Sweater, 0x2a7a7a, 0, false, Beard::None},
      {0xa87050, 0x1a1208, Hair::Wavy, false, 0.35, 35, Clothes::Linen, 0xe8e0d0, 0, false, Beard::Stubble},
      {0xf0c0a0, 0x7a2a10, Hair::Bun, true, 0.35, 28, Clothes::Suit, 0x4a4a5a, 0, true, Beard::None},
      {0xf0ccb0, 0x4a3020, Hair::ShortCrop, false, 0.6, 37, Clothes::Plaid, 0x2a4a2a, 0, true, Beard::Stubble},
      {0x7a4a2a, 0x1a1010, Hair::LongStraight, true, 0.3, 27, Clothes::Blazer, 0xd0a040, 0, false, Beard::None},
      {0xf0d0b8, 0xa0a0a0, Hair::Bald, false, 0.85, 33, Clothes::Cardigan, 0x6a7a5a, 0, true, Beard::None},
      {0xe8bc98, 0x3a2010, Hair::Curly, false, 0.15, 32, Clothes::Leather, 0x4a2a18, 0, false, Beard::None},
      {0xf4d4bc, 0xd8c8b8, Hair::Bob, true, 0.8, 28, Clothes::Dress, 0x3a3a7a, 0, true, Beard::None},
  };
  const Look& l = kLooks[look];
  Person p;
  p.skin = l.skin;
  p.hair = l.hair;
  p.hairStyle = l.style;
  p.female = l.female;
  p.age = l.age;
  p.build = l.build;
  // The table has no column for the size of the face; it follows from the female flag alone.
  p.faceW = l.female ? 10.5 : 11.8;
  p.faceH = l.female ? 13.8 : 14.8;
  p.clothes = l.clothes;
  p.cloth = l.cloth;
  p.tie = l.tie;
  p.glasses = l.glasses;
  p.beard = l.beard;
  // Eye colours go round in threes by look number, so looks 0, 3 and 6 share one, and look 7 (7 %
  // 3 = 1) takes the second. Inserting a row in the middle would shift the eyes of the looks after
  // it.
  p.eyes = (look % 3 == 0) ? 0x4a6a8a : (look % 3 == 1 ? 0x5a3a20 : 0x3a6a4a);
  // Mixing in the look's own skin ties the lips to its complexion. The other looks keep the lips
  // of a fresh Person.
  if (l.female) p.lips = MixColour(0xb02838, l.skin, 0.25);
  if (l.clothes == Clothes::Linen) p.cloth = l.cloth;
  return p;
}

/// Body views of the human looks, by look: the one shown on a mirrored seat,
/// then the other (the two are the same picture for looks drawn face on).
constexpr std::array<std::pair<int32_t, int32_t>, kOfflineLookCount> kLookViews = {{
    {70058, 70058}, {70040, 70040}, {70266, 70267}, {70269, 70268}, {70270, 70270}, {70271, 70271},
    {70273, 70272}, {70275, 70274}, {70276, 70276}, {70282, 70282}, {70277, 70277}, {70281, 70280},
    {70283, 70283}, {70285, 70284}, {70286, 70286}, {70278, 70278}, {70287, 70287},
}};

// --- drawing ----------------------------------------------------------------------

Pose Facing(bool right) {
  // The starting pose of the bodies, heads, gestures and habits alike. They are separate pictures
  // that have to fit together, so a change here moves them all by the same amount, while a change
  // in just one of the drawers would part a head from its body.
  Pose pose;
  pose.facesRight = right;
  pose.lookX = right ? 0.35 : 0.35;
  return pose;
}

ArtPicture BodyPicture(const Person& p, bool right) {
  ArtPicture pic;
  Pose pose = Facing(right);
  // The head is left out because it comes from the head and blink pictures, which change while the
  // body stays still.
  pose.cutHead = true;
  pic.Add(figure::Seated(p, pose));
  return pic;
}

ArtPicture HeadPicture(const Person& p, bool right, bool blink) {
  ArtPicture pic;
  const int32_t cels = blink ? kBlinkCels : kHeadCels;
  // The cel number itself is the mouth shape or the eye state, so the order of the cels is the
  // figure's own numbering. In a blink picture the mouth keeps its starting shape, and in a
  // talking head the eyes do.
  for (int32_t cel = 0; cel < cels; ++cel) {
    Pose pose = Facing(right);
    if (blink) {
      pose.eyes = cel;
    } else {
      pose.mouth = cel;
    }
    pic.Add(figure::SeatedHead(p, pose));
  }
  return pic;
}

/// A gesture or habit: cels through the motion, the last at rest.
ArtPicture MotionPicture(const Person& p, bool right, Arms arms, int32_t cels, bool withHead) {
  ArtPicture pic;
  for (int32_t cel = 0; cel < cels; ++cel) {
    Pose pose = Facing(right);
    // Habits carry their own head, since it tilts and looks about with the motion. Gestures leave
    // it out.
    pose.cutHead = !withHead;
    pose.arms = arms;
    // Counting from cel + 1 skips the resting pose at the start, because the picture shown before
    // the motion already has it, and lands on exactly 1 at the end. With 4 cels, t is 0.25, 0.5,
    // 0.75 and 1.
    pose.t = (cel + 1.0) / cels;
    // Half a sine wave: the head movement swells to its peak at t = 0.5 and dies away by the last
    // cel. For the 4 cels above, bump is about 0.71, 1, 0.71 and 0.
    const double bump = std::sin(pose.t * 3.14159265358979);
    switch (arms) {
      // The two thresholds stagger the face: the mouth is round for t between about 0.2 and 0.8,
      // the eyes change only between about 0.3 and 0.7. With few cels a threshold can fall between
      // two of them, so check the cel count before moving one.
      case Arms::Drink: pose.tilt = -0.06 * bump; pose.eyes = bump > 0.8 ? 1 : 0; pose.mouth = bump > 0.6 ? figure::kMouthRound : 0; break;
      case Arms::Watch: pose.lookDown = bump; pose.lookX = -0.4 * bump; pose.headDy = 1.5 * bump; pose.tilt = -0.08 * bump; break;
      // The glance swings from 0.35 across to -0.25 at the peak and returns to the 0.35 that
      // Facing starts with.
      case Arms::Chin: pose.tilt = 0.08 * bump; pose.lookX = 0.35 - 0.6 * bump; break;
      case Arms::Scratch: pose.tilt = 0.1 * bump; pose.eyes = bump > 0.7 ? 1 : 0; break;
      case Arms::Glasses: pose.lookDown = 0.3 * bump; break;
      case Arms::Chips: pose.lookDown = 0.8 * bump; pose.lookX = 0.6 * bump; break;
      // Mouth and eyes share one threshold here, so the yawn begins and ends on the same cel: bump
      // is above 0.5 for t between 1/6 and 5/6.
      case Arms::Stretch: pose.mouth = bump > 0.5 ? figure::kMouthOpen : 0; pose.eyes = bump > 0.5 ? 2 : 0; pose.headDy = -1.5 * bump; break;
      case Arms::Tap:
      case Arms::Push:
      case Arms::Split: pose.lookDown = 0.8 * bump; break;
      case Arms::Wave: pose.lookX = 0.5; break;
      default: break;
    }
    // A gesture goes with the talking head, which shows through the body.
    if (!withHead) {
      // This has to come after the switch, because it takes back what the switch did to the head.
      // A tilt or shift left in a gesture would move the cut-out away from the separate head,
      // which does not follow the gesture.
      pose.lookDown = pose.tilt = pose.headDx = pose.headDy = 0;
      pose.eyes = pose.mouth = 0;
      pose.lookX = 0.35;
    }
    pic.Add(figure::Seated(p, pose));
  }
  return pic;
}

/// What a character picture shows, by its offset from the character's base.
ArtPicture CharacterPicture(int32_t type, int32_t offset) {
  const Person p = Cast(type);
  switch (offset) {
    // Left and right in these names are halves of the table, not directions: a figure on the left
    // half faces right, so the Left views pass true.
    case kBodyLeft: return BodyPicture(p, true);
    case kBodyRight: return BodyPicture(p, false);
    case kHeadLeft: return HeadPicture(p, true, false);
    case kHeadRight: return HeadPicture(p, false, false);
    case kBlinkLeft: return HeadPicture(p, true, true);
    case kBlinkRight: return HeadPicture(p, false, true);
    case kTapLeft: return MotionPicture(p, true, Arms::Tap, kGestureCels, false);
    case kTapRight: return MotionPicture(p, false, Arms::Tap, kGestureCels, false);
    case kWaveLeft: return MotionPicture(p, true, Arms::Wave, kGestureCels, false);
    case kWaveRight: return MotionPicture(p, false, Arms::Wave, kGestureCels, false);
    // The push gesture has a left-half view only, so the pairing of left and right numbers breaks
    // at this point and the split views follow directly.
    case kPushLeft: return MotionPicture(p, true, Arms::Push, kGestureCels, false);
    case kSplitLeft: return MotionPicture(p, true, Arms::Split, kGestureCels, false);
    case kSplitRight: return MotionPicture(p, false, Arms::Split, kGestureCels, false);
    default: {
      const std::vector<Arms> habits = Habits(type);
      // Two offsets make one slot, the even one facing right. For kIdleViews + 3, idle is 1 and
      // the remainder is 1: the second habit, facing left. DrawCharacter is instantiated for all
      // four slots of each type, so a slot past the end of the list must still compile and draw
      // something, which is the resting arms.
      const size_t idle = static_cast<size_t>(offset - kIdleViews) / 2;
      return MotionPicture(p, (offset - kIdleViews) % 2 == 0, idle < habits.size() ? habits[idle] : Arms::Rest,
                           kIdleCels, true);
    }
  }
}

/// A human look's picture: cels 0..2 the head with open, closing and shut eyes
/// (cut to the head and placed by their offsets), the last the whole figure.
ArtPicture LookPicture(int32_t look, bool right) {
  const Person p = HumanLook(look);
  const figure::HeadBox box = figure::SeatHeadBox();
  ArtPicture pic;
  for (int32_t eyes = 0; eyes < 3; ++eyes) {
    Pose pose = Facing(right);
    pose.eyes = eyes;
    // These small cels share a picture with the whole figure, so they need the corner of the head
    // box as their offset to land on its shoulders. HeadPicture adds none, as its cels are all the
    // size of the box.
    pic.Add(figure::SeatedHead(p, pose), box.x, box.y);
  }
  Pose body = Facing(right);
  body.cutHead = true;
  pic.Add(figure::Seated(p, body));
  return pic;
}

// Used both for drawing the portraits and for the size announced in MakeEntries, so that the two
// cannot disagree.
constexpr int32_t kPortraitWidth = 64;
constexpr int32_t kPortraitHeight = 72;

ArtPicture DrawPortraits() {
  ArtPicture pic;
  // Portrait cels have an order of their own, which TypeOfPortraitCel translates into a type;
  // using the cel number as the type would put faces under the wrong characters.
  for (int32_t cel = 0; cel < kComputerCharacterCount; ++cel)
    pic.Add(figure::Portrait(Cast(TypeOfPortraitCel(cel)), kPortraitWidth, kPortraitHeight, 0x3a1a4a));
  // The looks follow directly after the cast, so look n is cel kComputerCharacterCount + n. With
  // the ten characters, look 3 is cel 13.
  for (int32_t look = 0; look < kOfflineLookCount; ++look)
    pic.Add(figure::Portrait(HumanLook(look), kPortraitWidth, kPortraitHeight, 0x1a3a4a));
  return pic;
}

// --- the catalogue ----------------------------------------------------------------

/// Picture drawers with their numbers bound at compile time (entries take plain
/// function pointers).
template <int32_t kType, int32_t kOffset>
ArtPicture DrawCharacter() {
  return CharacterPicture(kType, kOffset);
}
template <int32_t kLook, bool kRight>
ArtPicture DrawLook() {
  return LookPicture(kLook, kRight);
}

/// Record names must outlive the table.
const char* Keep(std::string text) {
  // A deque leaves its elements in place when it grows at the end. In a vector the strings would
  // move, and the pointers handed out earlier, above all those of short strings stored inside the
  // object, would dangle.
  static std::deque<std::string> names;
  names.push_back(std::move(text));
  return names.back().c_str();
}

// Indexed by picture offset, so the order has to follow the view constants from kBodyLeft to
// kSplitRight. The compiler takes the length from the list and will not notice a missing name; a
// new view before kIdleViews needs its line here.
const char* const kViewNames[] = {"body, left half",   "body, right half",  "talking head, left half",
                                  "talking head, right half", "blink, left half", "blink, right half",
                                  "hit gesture, left half", "hit gesture, right half", "stand gesture, left half",
                                  "stand gesture, right half", "double-down gesture, left half",
                                  "split gesture, left half", "split gesture, right half"};
const char* const kCastNames[] = {"Bart", "Elayne", "Ethel", "Leo", "Jasper",
                                  "Rebecca", "Rick", "Anna", "Kathryn", "Carlos"};

// The fold runs the lambda once for each offset in ascending order, so entries are added by rising
// picture number. A return inside it skips one offset, not the rest of the character.
template <int32_t kType, int32_t... kOffsets>
void AddCharacter(std::vector<ArtEntry>& entries, std::integer_sequence<int32_t, kOffsets...>) {
  const int32_t habits = kHabitCounts[kType];
  if (static_cast<int32_t>(Habits(kType).size()) != habits) std::abort();  // the records count them too
  (
      [&] {
        // The offset must be a compile-time constant because it becomes a template argument of
        // DrawCharacter below.
        constexpr int32_t offset = kOffsets;
        const bool isIdle = offset >= kIdleViews;
        // This test runs at run time: the drawer of a missing habit is still compiled, but no
        // entry points to it. A type with two habits thus registers the idle offsets + 0 to + 3
        // and skips + 4 to + 7.
        if (isIdle && (offset - kIdleViews) / 2 >= habits) return;
        // Starts with the values of a body view, one cel of full seat size, and the tests below
        // replace what differs. They compare ranges of offsets, so a new view has to be placed
        // inside the right range to get the right cel count.
        int32_t cels = 1, w = figure::kSeatWidth, h = figure::kSeatHeight;
        if (offset == kHeadLeft || offset == kHeadRight) cels = kHeadCels;
        if (offset == kBlinkLeft || offset == kBlinkRight) cels = kBlinkCels;
        if (offset >= kTapLeft && offset < kIdleViews) cels = kGestureCels;
        if (isIdle) cels = kIdleCels;
        // The four head views, talking and blinking, lie next to each other and are cut to the
        // head box; the others fill the seat.
        if (offset >= kHeadLeft && offset <= kBlinkRight) {
          w = figure::SeatHeadBox().w;
          h = figure::SeatHeadBox().h;
        }
        // For type 3 and offset kIdleViews + 3 the text is "Leo: habit 1, right half", habits
        // being counted from 0.
        const std::string what = std::string(kCastNames[kType]) + ": " +
                                 (isIdle ? "habit " + std::to_string((offset - kIdleViews) / 2) +
                                               ((offset - kIdleViews) % 2 ? ", right half" : ", left half")
                                         : std::string(kViewNames[offset]));
        // The cel count given here must be the number of cels that CharacterPicture adds for the
        // same offset; both sides take it from the same constants.
        entries.push_back(ArtPictureEntry(FigureBase(kType) + offset, Keep(what), {1, cels, w, h},
                                          DrawCharacter<kType, offset>));
      }(),
      ...);
}

// Passes each type the same sequence of offsets: the fixed views, then two views for each of four
// habit slots. A fifth habit would need a longer sequence here, or it would never get an entry.
template <int32_t... kTypes>
void AddCast(std::vector<ArtEntry>& entries, std::integer_sequence<int32_t, kTypes...>) {
  (AddCharacter<kTypes>(entries, std::make_integer_sequence<int32_t, kIdleViews + 2 * 4>{}), ...);
}

template <int32_t... kLooks>
void AddLooks(std::vector<ArtEntry>& entries, std::integer_sequence<int32_t, kLooks...>) {
  (
      [&] {
        constexpr int32_t look = kLooks;
        const auto [mirrored, other] = kLookViews[look];
        const std::string what = "human look " + std::to_string(look);
        // The mirrored seat is on the right half: the figure faces left.
        entries.push_back(ArtPictureEntry(mirrored, Keep(what), {1, kHumanLookCels, 0, 0}, DrawLook<look, false>));
        // Look 2 has two numbers, so 70266 faces left and 70267 faces right. Look 0 has 70058
        // twice and gets one entry, since a second would claim the same picture number again.
        if (other != mirrored)
          entries.push_back(ArtPictureEntry(other, Keep(what + ", left half"), {1, kHumanLookCels, 0, 0},
                                            DrawLook<look, true>));
      }(),
      ...);
}

std::vector<ArtEntry> MakeEntries() {
  std::vector<ArtEntry> entries;
  AddCast(entries, std::make_integer_sequence<int32_t, kComputerCharacterCount>{});
  AddLooks(entries, std::make_integer_sequence<int32_t, kOfflineLookCount>{});
  entries.push_back(ArtPictureEntry(kPortraitView, "Portraits of the characters and the standard looks",
                                    {1, kPortraitCels, kPortraitWidth, kPortraitHeight}, DrawPortraits));
  return entries;
}

// Built on the first call and kept until the program ends. The registration receives a bare
// pointer and a length, so the vector must neither go away nor grow afterwards.
const std::vector<ArtEntry>& Entries() {
  static const std::vector<ArtEntry> entries = MakeEntries();
  return entries;
}

// The variable exists for its initialiser, which registers the catalogue during start-up before
// anything asks for a picture. Nothing reads the value, hence the attribute.
[[maybe_unused]] const bool kRegistered = RegisterArtCatalogue("characters", Entries().data(), Entries().size());

}  // namespace
