// The deal at the pai gow table as it is seen: the dealer's hands take the
// deck, carry each seated place's seven cards out (they land in pairs, 2, 2,
// 2 and 1, from that place's card frame on) and put the deck back; open
// places, a quick play speed, a click during the deal and animations turned
// off lay a place's seven cards at once.

#include <gtest/gtest.h>

#include <vector>

#include "framework/qorProp.h"
#include "platform/system/StartupValues.h"
#include "tests/games/paigow/room/PaigowWorld.h"

namespace paigow_test {
namespace {

/// One change of a place's hand, with what the dealer's hands showed then.
struct Landing {
  int32_t place = 0;
  int32_t cards = 0;  // how many came
  // Found by comparing the hand's size before and after a frame, so cards that arrive within one
  // frame count as a single landing.
  int32_t viewA = 0, celA = 0, viewB = 0;
  int32_t priorityA = 0, priorityB = 0;
  bool deckShown = false;
  int32_t tick = 0;
};

// Drives a real deal at the table and records it as a list of landings, which the tests then check
// for order, size, pictures and timing.
class PaigowDealTest : public PaigowWorld {
 protected:
  /// Alice at the table with the computers, her bet on the spot; the deal
  /// has not begun.
  void BetAndWaitForTheDeal(int32_t speed, bool animations) {
    Persons({{"Alice", 1000}});
    PlayerRecord* r = game_->GetPlayerRecord(0);
    r->charactersOn = 1;
    r->speed = static_cast<uint8_t>(speed);
    r->animations = animations ? 1 : 0;
    // Set to the opposite of the animations option on every call, so a case does not depend on the
    // value it held before.
    Startup().dataOnHardDisk = animations ? 0 : 1;
    QuietTable();
    EnterPaigow();
    ASSERT_TRUE(RunToPersonsTurn(kStateBetting));
    PersonBets(10);
  }
  int32_t Size(int32_t place) { return P()->GetPlayer(place)->GetHand().Size(); }
  // Both conditions are needed. Before the deal starts the state is not kStateDeal either, so the
  // state alone would end the watch at once; the sizes alone would end it while the script is
  // still in its deal state.
  bool DealDone() {
    for (int32_t s = 0; s < kPlaces; ++s)
      if (Size(s) < kHoldingSize) return false;
    return State() != kStateDeal;
  }
  /// Runs the deal frame by frame, noting every hand change; `each` runs
  /// after every frame.
  std::vector<Landing> WatchDeal(const std::function<void(const std::vector<Landing>&)>& each = nullptr) {
    std::vector<Landing> seen;
    // The count starts from empty hands, so the watch has to begin before any card is dealt.
    int32_t sizes[kPlaces] = {};
    anyHandsShown_ = false;
    // The frame limit ends a deal that never finishes; the landings seen so far are still
    // returned.
    for (int32_t i = 0; i < 20000 && !DealDone(); ++i) {
      Frame();
      qorProp* a = P()->DealPropA();
      qorProp* b = P()->DealPropB();
      // Sampled on every frame, not just when cards land, so a brief appearance between two
      // landings is noted too.
      if ((a && a->IsVisible()) || (b && b->IsVisible())) anyHandsShown_ = true;
      for (int32_t s = 0; s < kPlaces; ++s) {
        const int32_t n = Size(s);
        // A hand going 0, 2, 4, 6, 7 gives four landings of 2, 2, 2 and 1; one going straight from
        // 0 to 7 gives a single landing of 7.
        if (n == sizes[s]) continue;
        Landing l;
        l.place = s;
        l.cards = n - sizes[s];
        l.viewA = a ? a->GetView() : 0;
        l.celA = a ? a->GetCel() : 0;
        l.viewB = b ? b->GetView() : 0;
        l.priorityA = a ? a->GetPriority() : 0;
        l.priorityB = b ? b->GetPriority() : 0;
        l.deckShown = P()->DeckProp() && P()->DeckProp()->IsVisible();
        l.tick = game_->GetTime();
        seen.push_back(l);
        sizes[s] = n;
      }
      // Called after the sizes are brought up to date. A callback may run frames of its own, as
      // Click does; changes made in those frames are picked up on the next pass.
      if (each) each(seen);
    }
    return seen;
  }
  // The house is dealt to like a seated player, whatever IsPresent says of it.
  bool Seated(int32_t place) { return place == kHouse || P()->GetPlayer(place)->IsPresent(); }
  /// The places in the order they were first dealt to.
  static std::vector<int32_t> Order(const std::vector<Landing>& seen) {
    std::vector<int32_t> order;
    // Only neighbouring repeats are merged: a place dealt to again after another one is listed
    // twice, and the comparison with the expected order fails.
    for (const Landing& l : seen)
      if (order.empty() || order.back() != l.place) order.push_back(l.place);
    return order;
  }
  static std::vector<Landing> Of(const std::vector<Landing>& seen, int32_t place) {
    std::vector<Landing> out;
    for (const Landing& l : seen)
      if (l.place == place) out.push_back(l);
    return out;
  }
  void ExpectRoundTheTable(const std::vector<Landing>& seen) {
    std::vector<int32_t> expected;
    // With five places and a first-deal place of 3, the order is 3, 4, 0, 1, 2.
    for (int32_t k = 0; k < kPlaces; ++k) expected.push_back((P()->FirstDealSeat() + k) % kPlaces);
    EXPECT_EQ(Order(seen), expected) << "from the first-deal place round the table";
  }
  void ExpectAfterTheDeal() {
    EXPECT_FALSE(P()->DealPropA()->IsVisible());
    EXPECT_FALSE(P()->DealPropB()->IsVisible());
    ASSERT_TRUE(RunToPersonsTurn(kStateSetHand)) << "the round goes on to the hands";
  }
  bool anyHandsShown_ = false;
};

TEST_F(PaigowDealTest, TheDealersHandsCarryEachSeatedPlacesCardsOutInPairs) {
  BetAndWaitForTheDeal(5, true);
  const std::vector<Landing> seen = WatchDeal();
  ExpectRoundTheTable(seen);
  // Counts the seated places checked, so the test cannot pass on open places alone.
  int32_t animated = 0;
  for (int32_t place = 0; place < kPlaces; ++place) {
    SCOPED_TRACE(place);
    const std::vector<Landing> mine = Of(seen, place);
    ASSERT_FALSE(mine.empty());
    if (!Seated(place)) {
      ASSERT_EQ(mine.size(), 1u) << "an open place gets its seven at once";
      EXPECT_EQ(mine[0].cards, kHoldingSize);
      continue;
    }
    ++animated;
    ASSERT_EQ(mine.size(), 4u);
    const int32_t pairs[4] = {2, 2, 2, 1};
    for (size_t k = 0; k < mine.size(); ++k) {
      EXPECT_EQ(mine[k].cards, pairs[k]) << k;
      EXPECT_EQ(mine[k].viewA, kDealToPictureA[place]) << "the right hand's move to this place";
      EXPECT_EQ(mine[k].viewB, kDealToPictureB[place]) << "the left hand with the deck";
      EXPECT_EQ(mine[k].celA, kDealToCardsFrame[place] + static_cast<int32_t>(k)) << "a pair a frame";
      EXPECT_FALSE(mine[k].deckShown) << "the deck is in the dealer's hand";
      if (k > 0) EXPECT_EQ(mine[k].tick - mine[k - 1].tick, 2) << "the frames of the cards are quick";
    }
    if (place == 2 || place == 3) {
      EXPECT_GT(mine[0].priorityA, mine[0].priorityB) << "the right arm crosses in front of the left";
    } else {
      EXPECT_LT(mine[0].priorityA, mine[0].priorityB);
    }
  }
  EXPECT_GE(animated, 2) << "the house and Alice at least";
  ExpectAfterTheDeal();
}

struct Hurry {
  const char* why;
  int32_t speed;
  bool animations;
  bool click;
};

class PaigowHurriedDealTest : public PaigowDealTest, public ::testing::WithParamInterface<Hurry> {};

TEST_P(PaigowHurriedDealTest, APlaceIsLaidAtOnce) {
  const Hurry& c = GetParam();
  BetAndWaitForTheDeal(c.speed, c.animations);
  int32_t clickedAfter = -1;
  const std::vector<Landing> seen = WatchDeal([&](const std::vector<Landing>& sofar) {
    // Waits for the first place's full seven, so the click falls between two places; the -1 test
    // lets it happen once.
    if (c.click && clickedAfter < 0 && !sofar.empty() && Size(sofar.front().place) == kHoldingSize) {
      // Taken before the click, this is the index of the first landing after it: four landings so
      // far make seen[4] the first one checked.
      clickedAfter = static_cast<int32_t>(sofar.size());
      Click(320, 240);
    }
  });
  ExpectRoundTheTable(seen);
  // If the click never came, -1 converts to a huge index and the assertion below fails.
  const size_t from = c.click ? static_cast<size_t>(clickedAfter) : 0;
  ASSERT_LT(from, seen.size());
  for (size_t k = from; k < seen.size(); ++k) {
    EXPECT_EQ(seen[k].cards, kHoldingSize) << "place " << seen[k].place;
    // The first landing checked has no hurried one before it to measure from.
    if (k > from) EXPECT_GE(seen[k].tick - seen[k - 1].tick, 20) << "a pause after each place";
  }
  // With a click, the hands may already have shown while the first place was dealt.
  if (!c.click) EXPECT_FALSE(anyHandsShown_) << "the dealer's hands stay still";
  ExpectAfterTheDeal();
}

// Names are picked by position, so kNames must keep the order and length of the value list below.
std::string HurryName(const ::testing::TestParamInfo<Hurry>& info) {
  static const char* const kNames[] = {"QuickSpeed", "AnimationsOff", "ClickDuringTheDeal"};
  return kNames[info.index];
}

// Each case changes one thing from the animated deal at speed 5 with no click.
INSTANTIATE_TEST_SUITE_P(Hurried, PaigowHurriedDealTest,
                         ::testing::Values(Hurry{"quick play speed", 1, true, false},
                                           Hurry{"animations off", 5, false, false},
                                           Hurry{"a click once the first place has its cards", 5, true, true}),
                         HurryName);

}  // namespace
}  // namespace paigow_test
