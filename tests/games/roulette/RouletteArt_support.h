#pragma once
// The roulette art catalogues' pictures, drawn for the tests that check them
// against the rules.

#include <cstdint>

#include "tools/data/ArtCatalogue.h"

namespace roulette::test {

/// Draws the picture of that number from the linked catalogues; fails the test
/// (and answers an empty picture) when no catalogue has it.
ArtPicture DrawnPicture(int32_t id);

}  // namespace roulette::test
