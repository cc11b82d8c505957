/*
 * Looks up roulette pictures by number in the art catalogues for the tests; the first entry of
 * kind Picture that has a draw function is drawn.
 */
#include "tests/games/roulette/RouletteArt_support.h"

#include <gtest/gtest.h>

namespace roulette::test {

ArtPicture DrawnPicture(int32_t id) {
  for (const ArtCatalogueTable& table : ArtCatalogues()) {
    for (size_t i = 0; i < table.count; ++i) {
      const ArtEntry& e = table.entries[i];
      if (e.id == id && e.kind == ArtKind::Picture && e.drawPicture != nullptr) return e.drawPicture();
    }
  }
  ADD_FAILURE() << "no catalogue draws picture " << id;
  return ArtPicture{};
}

}  // namespace roulette::test
