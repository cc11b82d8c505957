// The portraits the Players tab and the seat menus show: each computer
// character's portrait cel shows that character, as its own figure does.

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <map>

#include "casino/characters/CharacterResources.h"
#include "platform/resources/ResourceManager.h"
#include "platform/resources/ResourceTypes.h"
#include "platform/resources/TSprite.h"
#include "platform/runtime/Application.h"
#include "tests/casino/characters/CharacterWorld.h"

namespace characters_test {
namespace {

/// The share of each coarse colour (4 bits a channel) among a cel's opaque pixels.
using Histogram = std::map<uint32_t, double>;

Histogram Colours(TSprite* sprite, int32_t cel) {
  Histogram h;
  const int32_t w = sprite->GetCelWidth(0, cel), ht = sprite->GetCelHeight(0, cel);
  int32_t count = 0;
  for (int32_t y = 0; y < ht; ++y)
    for (int32_t x = 0; x < w; ++x) {
      uint32_t colour = 0;
      int32_t kind = 0;
      if (!sprite->HitTest(0, cel, x, y)) continue;
      sprite->GetPixel(0, cel, x, y, &colour, &kind);
      const uint32_t coarse = ((colour >> 4) & 0xf) | (((colour >> 12) & 0xf) << 4) | (((colour >> 20) & 0xf) << 8);
      h[coarse] += 1;
      ++count;
    }
  for (auto& [c, n] : h) n /= count > 0 ? count : 1;
  return h;
}

/// How much two pictures share of their colours (1: the same mixture).
double Overlap(const Histogram& a, const Histogram& b) {
  double sum = 0;
  for (const auto& [c, n] : a)
    if (auto it = b.find(c); it != b.end()) sum += std::min(n, it->second);
  return sum;
}

class Portraits : public CharacterWorld {};

TEST_F(Portraits, EachCharactersPortraitCelShowsThatCharacter) {
  ResourceManager* resources = app_->GetDefaultResourceManager();
  ASSERT_NE(resources, nullptr);
  auto* portraits = dynamic_cast<TSprite*>(resources->Get(kResTexture, characters::kPortraitView));
  ASSERT_NE(portraits, nullptr);
  ASSERT_GE(portraits->GetCelCount(0), characters::kComputerCharacterCount);
  // Each character's own head, as it sits at the tables.
  std::array<Histogram, characters::kComputerCharacterCount> heads;
  for (int32_t type = 0; type < characters::kComputerCharacterCount; ++type) {
    auto* head = dynamic_cast<TSprite*>(resources->Get(kResTexture, characters::FigureBase(type) + characters::kHeadLeft));
    ASSERT_NE(head, nullptr) << type;
    heads[type] = Colours(head, 0);
    resources->Release(head);
  }
  for (int32_t type = 0; type < characters::kComputerCharacterCount; ++type) {
    const Histogram portrait = Colours(portraits, characters::kPortraitCelOfType[type]);
    int32_t best = -1;
    double bestOverlap = -1;
    for (int32_t other = 0; other < characters::kComputerCharacterCount; ++other) {
      const double o = Overlap(portrait, heads[other]);
      if (o > bestOverlap) bestOverlap = o, best = other;
    }
    EXPECT_EQ(best, type) << "portrait cel " << characters::kPortraitCelOfType[type] << " looks like character " << best
                          << ", not " << type;
  }
  resources->Release(portraits);
}

}  // namespace
}  // namespace characters_test
