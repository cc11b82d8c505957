// The result markers of a showdown where the room shows them: at every seat,
// with the seat's hand captions up, the winner's marker, or a split pot's two
// markers (a seat may take both halves), stand clear of the seat's name and
// bank, of its captions and of each other, and on the screen. A screenshot of
// the hi-lo showdown at every seat is kept beside the test.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "casino/characters/BoardCharacter.h"
#include "casino/characters/Plaque.h"
#include "poker/eval/HandEvaluator.h"
#include "tests/poker/room/PokerWorld.h"

namespace poker_room_test {
namespace {

// Checks the layout of the poker table by comparing screen rectangles, each held with a label that
// names it in a failure message. Each test first seats a player to get a table, then deals and
// captions every seat through ShowHands, puts up the markers, names or button under test, and runs
// one frame before taking any rectangle. Text is measured by its letters, since a text box may be
// wider than what is written in it; markers, cards, plaques and the button count with their full
// rectangles.
struct Box {
  std::string what;
  qorRECT r;
};

// The comparisons are strict, so boxes that only share an edge do not overlap: one ending at 100
// and one starting at 100 are clear of each other.
bool Overlap(const qorRECT& a, const qorRECT& b) {
  return a.left < b.right && b.left < a.right && a.top < b.bottom && b.top < a.bottom;
}

/// Where a text's letters stand in its box, by its justification.
qorRECT Ink(qorText* t) {
  const qorRECT box = t->GetRect();
  const int32_t w = t->GetTextWidth(), h = t->GetTextHeight();
  const int32_t j = t->GetJustify();
  qorRECT ink = box;
  // The right flag is tested before the centre flag, and left is what remains when neither is set.
  // In a box from 100 to 200, text 40 wide lands at 160 to 200, 130 to 170 or 100 to 140. Text
  // wider than its box sticks out of it: centred and 120 wide, it runs from 90 to 210.
  ink.left = (j & qorText::kJustifyRight) ? box.right - w : (j & qorText::kJustifyCentre) ? box.left + (box.right - box.left - w) / 2 : box.left;
  ink.right = ink.left + w;
  ink.top = (j & qorText::kJustifyBottom) ? box.bottom - h : (j & qorText::kJustifyMiddle) ? box.top + (box.bottom - box.top - h) / 2 : box.top;
  ink.bottom = ink.top + h;
  return ink;
}

class ResultMarkersTest : public PokerWorld {
 protected:
  /// Six cards face up at every seat, the high hand's name and the low hand.
  void ShowHands() {
    // Cards go straight to the players with no hand being played, so the table must already exist
    // when this is called. Six rounds to eight seats use 48 cards of the deck; a seventh would
    // need 56.
    poker::PokerGame& g = Table()->Game();
    g.GetDeck().Shuffle();
    for (int32_t round = 0; round < 6; ++round)
      for (int32_t s = 0; s < poker::kSeatCount; ++s) g.DealCard(*g.GetPlayer(s), true);
    for (int32_t s = 0; s < poker::kSeatCount; ++s) {
      poker::PokerPlayer& p = *g.GetPlayer(s);
      Table()->ShowCards(s, true);
      p.ShowHandName(p.GetHandSet().EvaluateHand(poker::kHighRules).GetCategory());
      p.ShowSecondHandCaption(p.GetHandSet().EvaluateHand(poker::kLowAceEitherRules));
    }
  }
  /// What must read at the seat: the plaque's lines and the captions shown.
  std::vector<Box> Readable(int32_t s) {
    Plaque* plaque = Table()->Seat(s)->Figure()->GetPlaqueObject();
    std::vector<Box> boxes{{"name", Ink(plaque->GetNameLine())}, {"bank", Ink(plaque->GetBankLine())}};
    // A hidden caption is left out, so a marker may stand where it would have been.
    if (Table()->HandCaption(s)->IsVisible()) boxes.push_back({"hand caption", Ink(Table()->HandCaption(s))});
    if (Table()->SecondCaption(s)->IsVisible()) boxes.push_back({"low caption", Ink(Table()->SecondCaption(s))});
    return boxes;
  }
  // Markers are compared with the texts of their own seat only, and with each other once per pair,
  // as k starts after i. The checks do not stop at the first failure, so one run reports every
  // collision.
  void ExpectClear(const std::vector<Box>& markers, int32_t s) {
    for (size_t i = 0; i < markers.size(); ++i) {
      const qorRECT& m = markers[i].r;
      EXPECT_TRUE(m.left >= 0 && m.top >= 0 && m.right <= 640 && m.bottom <= 480) << markers[i].what;
      for (const Box& b : Readable(s)) EXPECT_FALSE(Overlap(m, b.r)) << markers[i].what << " covers the " << b.what;
      for (size_t k = i + 1; k < markers.size(); ++k)
        EXPECT_FALSE(Overlap(m, markers[k].r)) << markers[i].what << " covers the " << markers[k].what;
    }
  }
};

TEST_F(ResultMarkersTest, AtAHiLoShowdownEverySeatShowsItsNameCaptionsAndMarkers) {
  ASSERT_NE(SeatAlice(1000, poker::kSevenStudHiLo), nullptr);
  ShowHands();
  for (int32_t s = 0; s < poker::kSeatCount; ++s) {
    Table()->Game().GetPlayer(s)->ShowWinningsMarker();
    Table()->Game().GetPlayer(s)->ShowSplitMarker(0);
  }
  Frames(1);
  Shot("poker_hilo_markers_every_seat");
  for (int32_t s = 0; s < poker::kSeatCount; ++s) {
    SCOPED_TRACE("seat " + std::to_string(s));
    // A hidden marker could pass the rectangle checks without being seen, so visibility is settled
    // first.
    ASSERT_TRUE(Table()->WinningsMarker(s)->IsVisible());
    ASSERT_TRUE(Table()->SplitMarker(s)->IsVisible());
    ASSERT_TRUE(Table()->HandCaption(s)->IsVisible());
    ExpectClear({{"winnings marker", Table()->WinningsMarker(s)->GetRect()},
                 {"split marker", Table()->SplitMarker(s)->GetRect()}},
                s);
  }
}

TEST_F(ResultMarkersTest, TheWinnersMarkerStandsClearAtEverySeat) {
  ASSERT_NE(SeatAlice(1000, poker::kSevenStud), nullptr);
  ShowHands();
  for (int32_t s = 0; s < poker::kSeatCount; ++s) {
    // ShowHands put up the low caption as well; with it hidden, the marker is held against the
    // name, the bank and the high hand's caption.
    Table()->Game().GetPlayer(s)->HideSecondHandCaption();
    Table()->Game().GetPlayer(s)->ShowWinnerMarker();
  }
  Frames(1);
  Shot("poker_winner_markers_every_seat");
  for (int32_t s = 0; s < poker::kSeatCount; ++s) {
    SCOPED_TRACE("seat " + std::to_string(s));
    ASSERT_TRUE(Table()->WinnerMarker(s)->IsVisible());
    ExpectClear({{"winner marker", Table()->WinnerMarker(s)->GetRect()}}, s);
  }
}

// Every seat's cards, its hand captions with the longest names, and every
// plaque: what a hand's name and the dealer button must stay clear of.
class TableLayoutTest : public ResultMarkersTest {
 protected:
  // Unlike Readable, this takes the whole plaque and not just the letters of its two lines.
  std::vector<Box> Plaques() {
    std::vector<Box> boxes;
    for (int32_t s = 0; s < poker::kSeatCount; ++s)
      boxes.push_back({"plaque " + std::to_string(s), Table()->Seat(s)->Figure()->GetPlaqueObject()->GetRect()});
    return boxes;
  }
  // Each card a player holds must have its picture on the table, because the result of the lookup
  // is used directly.
  std::vector<Box> CardsOnTheTable() {
    std::vector<Box> boxes;
    for (int32_t s = 0; s < poker::kSeatCount; ++s)
      for (const poker::Card* c : Table()->Game().GetPlayer(s)->GetCards())
        boxes.push_back({"a card of seat " + std::to_string(s), Table()->Cards().Find(*c)->GetRect()});
    return boxes;
  }
};

TEST_F(TableLayoutTest, EveryHandNameReadsWholeOnOneLineClearOfThePlaquesAndTheCards) {
  ASSERT_NE(SeatAlice(1000, poker::kSevenStudHiLo), nullptr);
  ShowHands();
  poker::PokerGame& g = Table()->Game();
  // These replace the names ShowHands derived from the cards. The cards stay as dealt, so a
  // caption here need not match the hand beside it.
  const poker::HandCategory names[] = {poker::HandCategory{poker::kRoyalFlushByte}, poker::kStraightFlush,
                                       poker::kFullHouse, poker::HandCategory{0x50}, poker::HandCategory{0xB0},
                                       poker::HandCategory{0x40}, poker::kHighCard};
  for (const poker::HandCategory name : names) {
    // All seats show the same name in a pass, so each name is tried at each position.
    for (int32_t s = 0; s < poker::kSeatCount; ++s) g.GetPlayer(s)->ShowHandName(name);
    Frames(1);
    if (name == poker::kStraightFlush) Shot("poker_long_hand_names");
    for (int32_t s = 0; s < poker::kSeatCount; ++s) {
      qorText* caption = Table()->HandCaption(s);
      const std::string where = "seat " + std::to_string(s) + " \"" + caption->GetText() + "\"";
      ASSERT_TRUE(caption->IsVisible()) << where;
      const qorRECT box = caption->GetRect();
      // The width must fit the box, and a text that broke onto a second line would show as too
      // much height.
      EXPECT_LE(caption->GetTextWidth(), box.right - box.left) << where << " is cut";
      EXPECT_LE(caption->GetTextHeight(), box.bottom - box.top) << where << " wraps";
      const qorRECT ink = Ink(caption);
      EXPECT_TRUE(ink.left >= 0 && ink.right <= 640) << where;
      // The plaques and cards of all seats count, as a long name can reach into a neighbour's
      // place.
      for (const Box& b : Plaques()) EXPECT_FALSE(Overlap(ink, b.r)) << where << " runs under " << b.what;
      for (const Box& b : CardsOnTheTable()) EXPECT_FALSE(Overlap(ink, b.r)) << where << " runs under " << b.what;
    }
  }
}

TEST_F(TableLayoutTest, TheDealerButtonStandsOnTheFeltClearOfEveryPlaqueCardAndCaption) {
  ASSERT_NE(SeatAlice(1000, poker::kSevenStudHiLo), nullptr);
  ShowHands();
  for (int32_t dealer = 0; dealer < poker::kSeatCount; ++dealer) {
    SCOPED_TRACE("dealer " + std::to_string(dealer));
    // The button is moved by calling the table directly, so every position is reached without
    // playing hands.
    Table()->OnDealerMoved(dealer);
    Frames(1);
    if (dealer == 6) Shot("poker_dealer_button_lower_left");
    const qorRECT button = Table()->DealerButton()->GetRect();
    // The limits keep the button out of the top 30 and bottom 40 rows of the 480-row screen.
    EXPECT_TRUE(button.top >= 30 && button.left >= 0 && button.right <= 640 && button.bottom <= 440)
        << "below the wall and above the menu bar";
    std::vector<Box> clear = Plaques();
    for (const Box& b : CardsOnTheTable()) clear.push_back(b);
    for (int32_t s = 0; s < poker::kSeatCount; ++s) {
      // Both captions are added without asking whether they are visible, so the button must also
      // keep off the place of a hidden one. With eight seats that makes 8 plaques, 48 cards and 16
      // captions to clear.
      clear.push_back({"hand caption " + std::to_string(s), Ink(Table()->HandCaption(s))});
      clear.push_back({"low caption " + std::to_string(s), Ink(Table()->SecondCaption(s))});
    }
    for (const Box& b : clear) EXPECT_FALSE(Overlap(button, b.r)) << "the button covers the " << b.what;
  }
}

}  // namespace
}  // namespace poker_room_test
