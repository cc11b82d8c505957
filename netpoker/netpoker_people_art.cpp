// Art catalogue of the people at the internet tables: the one picture of the
// online looks, every person of a networked table seated behind the rail with
// the head drawn in (the online figures have no separate head cels). A look
// drawn face on has one cel for both sides of the table; the others have a cel
// turned to the right (the seats of the left half) and one turned to the left.

#include <array>
#include <cstdint>

#include "casino/records/CasinoTables.h"
#include "tools/data/ArtCatalogue.h"
#include "tools/data/PersonFigure.h"

namespace {

using figure::Clothes;
using figure::Hair;
using figure::Person;
using figure::Pose;

constexpr int32_t kOnlineCels = 66;

constexpr std::array<uint32_t, 6> kSkins = {0xf0c8a8, 0xe8b896, 0xd09a70, 0xb07850, 0x8a5a3a, 0x6a4028};
constexpr std::array<uint32_t, 7> kHairColours = {0x1a1410, 0x4a3020, 0x7a5030, 0xb08040, 0xd8c090, 0x8a2a18, 0xb0b0b0};
constexpr std::array<Hair, 5> kMenHair = {Hair::ShortCrop, Hair::SlickedBack, Hair::Curly, Hair::Wavy, Hair::Bald};
constexpr std::array<Hair, 6> kWomenHair = {Hair::LongStraight, Hair::Bob, Hair::Bun, Hair::Ponytail, Hair::Pixie,
                                            Hair::Wavy};
constexpr std::array<Clothes, 8> kMenClothes = {Clothes::Suit, Clothes::Blazer, Clothes::Polo, Clothes::Sweater,
                                                Clothes::Leather, Clothes::Denim, Clothes::Tweed, Clothes::Plaid};
constexpr std::array<Clothes, 6> kWomenClothes = {Clothes::Dress, Clothes::Cardigan, Clothes::Blazer, Clothes::Linen,
                                                  Clothes::Sweater, Clothes::Leather};
constexpr std::array<uint32_t, 9> kCloths = {0x303848, 0x5a1830, 0x1a4a3a, 0x6a4a2a, 0x2a2a5a,
                                             0x8a2a2a, 0x3a3a3a, 0x4a6a8a, 0x7a5a8a};
constexpr std::array<uint32_t, 4> kTies = {0, 0x8a1a1a, 0x1a3a6a, 0xc0a040};

/// Online look `look`: a person of its own, drawn from the look's number.
Person OnlineLook(int32_t look) {
  const size_t n = static_cast<size_t>(look);
  Person p;
  p.female = look % 2 == 1;
  p.skin = kSkins[(n * 5 + n / 7) % kSkins.size()];
  p.hair = kHairColours[(n * 3 + n / 5) % kHairColours.size()];
  p.age = 0.15 + 0.12 * static_cast<double>((n * 7) % 6);
  if (p.age > 0.6) p.hair = kHairColours.back();
  p.eyes = look % 3 == 0 ? 0x4a6a8a : (look % 3 == 1 ? 0x5a3a20 : 0x3a6a4a);
  if (p.female) {
    p.hairStyle = kWomenHair[(n / 2) % kWomenHair.size()];
    p.clothes = kWomenClothes[(n / 2 + n / 11) % kWomenClothes.size()];
    p.build = 27 + static_cast<double>((n * 3) % 5);
    p.faceW = 10.5;
    p.faceH = 13.8;
    p.lips = 0xb02838;
    p.earrings = look % 4 == 1;
    p.jewel = look % 6 == 3 ? figure::Jewel::Pearls : figure::Jewel::None;
  } else {
    p.hairStyle = kMenHair[(n / 2) % kMenHair.size()];
    p.clothes = kMenClothes[(n / 2 + n / 13) % kMenClothes.size()];
    p.build = 31 + static_cast<double>((n * 5) % 8);
    p.faceW = 11.8;
    p.faceH = 14.8;
    p.tie = p.clothes == Clothes::Suit || p.clothes == Clothes::Blazer ? kTies[1 + n % 3] : kTies[0];
    p.beard = look % 10 == 4 ? figure::Beard::Full : (look % 8 == 6 ? figure::Beard::Goatee : figure::Beard::None);
    p.mustache = look % 12 == 8;
  }
  p.cloth = kCloths[(n * 4 + 1) % kCloths.size()];
  p.glasses = look % 7 == 5;
  p.freckles = look % 13 == 9;
  p.watch = look % 3 == 2;
  return p;
}

/// Every online cel in order: a look's cel turned right, or turned left for
/// the second cel of a look with two, or face on for a look with one.
ArtPicture DrawOnlineLooks() {
  std::array<int32_t, kOnlineCels> lookOfCel{};
  std::array<int32_t, kOnlineCels> turn{};  // 1 right, -1 left, 0 face on
  for (int32_t look = 0; look < kOnlineLooks; ++look) {
    const int32_t a = kOnlineLookCels[look][0], b = kOnlineLookCels[look][1];
    lookOfCel[static_cast<size_t>(a)] = look;
    lookOfCel[static_cast<size_t>(b)] = look;
    turn[static_cast<size_t>(a)] = a == b ? 0 : 1;
    if (a != b) turn[static_cast<size_t>(b)] = -1;
  }
  ArtPicture pic;
  for (int32_t cel = 0; cel < kOnlineCels; ++cel) {
    Pose pose;
    pose.facesRight = turn[static_cast<size_t>(cel)] >= 0;
    pose.lookX = turn[static_cast<size_t>(cel)] == 0 ? 0.0 : 0.35;
    pic.Add(figure::Seated(OnlineLook(lookOfCel[static_cast<size_t>(cel)]), pose));
  }
  return pic;
}

const ArtEntry kPeopleArt[] = {
    ArtPictureEntry(kOnlineBodyView, "People at the internet tables: every online look seated, head drawn in",
                    {1, kOnlineCels, figure::kSeatWidth, figure::kSeatHeight}, DrawOnlineLooks),
};

}  // namespace

ART_CATALOGUE(netpoker_people, kPeopleArt);
