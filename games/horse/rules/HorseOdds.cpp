#include "games/horse/rules/HorseOdds.h"

#include <cstdio>
#include <utility>

#include "platform/system/Random.h"

namespace horse {
namespace {

int32_t R(int32_t n) { return static_cast<int32_t>(RandomRange(static_cast<uint32_t>(n < 0 ? 0 : n))); }

// The win numerator of the k-th horse drawn is base[k] + r(spread[k]).
constexpr int32_t kBase[kHorseCount] = {3, 3, 4, 7, 7};
constexpr int32_t kSpread[kHorseCount] = {1, 4, 5, 5, 13};

// Place and show for a win numerator W (denominators 1 unless said).
void DrawPlaceAndShow(HorseOdds& h) {
  const int32_t w = h.Win();
  Odds& place = h.kind[kPlace];
  Odds& show = h.kind[kShow];
  // The spread of the place draw and of the show's second draw by W.
  auto longShot = [&](int32_t placeSpread, int32_t showSpread) {
    place.numerator = w - 2 - R(placeSpread);
    if (place.numerator != 2) {
      const int32_t first = R(place.numerator);
      show.numerator = first - R(showSpread);
      if (show.numerator < 2) show.numerator = 2;
    }
  };
  if (w == 3) {
    place.numerator = 2;
  } else if (w == 4 || w == 5) {
    place.numerator = 2 + R(2);
    show.numerator = 2 + R(2);
    if (show.numerator == 3) show.denominator = 2;
  } else if (w <= 10) {
    longShot(3, 3);
  } else if (w <= 14) {
    longShot(5, 4);
  } else {
    longShot(8, 5);
  }
  if (place.numerator == 2) show = Odds{3, 2};
}

// Keeps a new horse's odds of the second kind in order with another horse's
// when the first kind says which of the two is the longer shot.
void Agree(HorseOdds& h, HorseOdds& j, BetKind first, BetKind second) {
  const Odds& hf = h.kind[first];
  const Odds& jf = j.kind[first];
  if (!(hf.numerator > jf.numerator && hf.denominator == 1 && jf.denominator == 1)) return;
  Odds& hs = h.kind[second];
  Odds& js = j.kind[second];
  const bool whole = hs.denominator == 1 && js.denominator == 1;
  if (hs.numerator < js.numerator && whole) {
    std::swap(hs.numerator, js.numerator);
  } else if (hs.numerator == js.numerator && whole && js.numerator > 2) {
    js.numerator -= js.numerator == 3 ? 1 : R(3);
  }
}

}  // namespace

void ClearOdds(FieldOdds& odds) {
  for (HorseOdds& h : odds)
    for (Odds& o : h.kind) o = Odds{0, 1};
}

void GenerateHorseOdds(FieldOdds& odds, std::array<int32_t, kHorseCount>* drawOrder) {
  int32_t count = 0;
  while (count < kHorseCount) {
    const int32_t h = R(kHorseCount);
    if (odds[h].Win() != 0) continue;
    if (drawOrder) (*drawOrder)[count] = h;
    odds[h].kind[kWin].numerator = kBase[count] + R(kSpread[count]);
    DrawPlaceAndShow(odds[h]);
    for (int32_t j = 0; j < kHorseCount; ++j) {
      if (j == h) continue;
      Agree(odds[h], odds[j], kWin, kPlace);
      Agree(odds[h], odds[j], kPlace, kShow);
    }
    ++count;
  }
}

void FormatOdds(const Odds& odds, char* buffer) {
  std::snprintf(buffer, 12, "%d - %d", static_cast<int>(odds.numerator), static_cast<int>(odds.denominator));
}

int32_t OddsPayout(int32_t amount, const Odds& odds) {
  if (odds.denominator <= 0) return 0;
  return static_cast<int32_t>(int64_t{amount} * odds.numerator / odds.denominator);
}

}  // namespace horse
