// The pot's chips and the table's texts as the poker table shows them, drawn
// from the pictures kept of them and drawn piece by piece: the same pixels,
// pot after pot.

#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <vector>

#include "casino/room/RoomHelpers.h"
#include "framework/qorPlane.h"
#include "framework/qorText.h"
#include "platform/graphics/PixelBuffer.h"
#include "platform/runtime/Window.h"
#include "poker/room/PokerRoomArt.h"
#include "tests/poker/room/PokerWorld.h"
#include "tests/support/Redrawn.h"

namespace {

using poker_room_test::PokerWorld;
using test_redraw::ChipsOneByOne;
using test_redraw::Redrawn;

class PotPileTest : public PokerWorld {
 protected:
  ~PotPileTest() override { qorText::SetKeepGlyphs(true); }
};

TEST_F(PotPileTest, APotDrawsAsItsChipsDrawnOneByOneWhateverItsSize) {
  ASSERT_NE(SeatAlice(5000), nullptr);
  PokerTable* table = Table();
  table->DealDialog()->Hide();
  // Small and large pots, up to the most chips a pot shows, piled high.
  const std::vector<std::vector<int32_t>> pots = {{1}, {137, 25}, {999, 7, 3, 480, 66}, {1, 1, 1, 1, 1, 1, 1, 1}};
  for (size_t p = 0; p < pots.size(); ++p) {
    for (size_t i = 0; i < pots[p].size(); ++i) table->OnChipsToPot(static_cast<int32_t>(i % 4), pots[p][i]);
    if (p == 3)
      for (int32_t i = 0; i < 250; ++i) table->OnChipsToPot(i % 8, 1 + i % 7);
    Frames(2);
    const PotPile* shown = table->Pot();
    ASSERT_NE(shown, nullptr);
    ASSERT_GT(shown->ChipCount(), 0);
    auto& pile = const_cast<PotPile&>(*shown);
    const std::vector<uint32_t> kept = Redrawn();
    {
      const auto chips = ChipsOneByOne(pile, pokerroom::kPotChipPicture);
      EXPECT_TRUE(Redrawn() == kept) << "pot " << p << " of " << pile.ChipCount() << " chips";
      for (const auto& chip : chips) chip->Hide();
    }
    pile.Show();
    EXPECT_TRUE(Redrawn() == kept) << "pot " << p << " again";
    if (p == 3) { EXPECT_EQ(pile.ChipCount(), poker::kMaxPotChips); }
    if (p < 2) table->OnChipsToSeat(0, table->PotShown());  // the next pot starts empty
  }
}

TEST_F(PotPileTest, TextsKeptAsPicturesDrawAsGlyphByGlyph) {
  ASSERT_NE(SeatAlice(5000), nullptr);
  PokerTable* table = Table();
  for (int32_t s = 0; s < poker::kSeatCount; ++s) table->OnChipsToPot(s, 40 + 13 * s);
  table->ShowRuleLines("Jacks or better to open", "Antes $5, bets $5 and $10");
  Frames(3);
  for (int32_t round = 0; round < 3; ++round) {
    qorText::SetKeepGlyphs(true);
    Redrawn();  // every text's picture made
    const std::vector<uint32_t> kept = Redrawn();
    qorText::SetKeepGlyphs(false);
    EXPECT_TRUE(Redrawn() == kept) << "round " << round;
    // A changed text is drawn right at its first draw, and from its picture after.
    table->OnChipsToPot(round, 1000 + round);
    table->PotText()->SetOpacity(static_cast<uint8_t>(round == 1 ? 140 : 255));
    Frames(1);
  }
}

}  // namespace
