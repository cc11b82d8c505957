// The floor's navigator and hot spots: the generated area tables, every hot
// spot clicked on its painted shape and just beside it, tool tips, the counting
// spot, the map and the machine choices.

#include <cctype>
#include <cstring>
#include <string>
#include <vector>
#include <set>

#include "casino/bets/BetTag.h"
#include "floor/FloorResources.h"
#include "floor/RaceBook.h"
#include "framework/qorText.h"
#include "framework/qorGame.h"
#include "platform/graphics/PixelBuffer.h"
#include "platform/runtime/Window.h"
#include "floor/NavigatorTables.h"
#include "tests/floor/FloorWorld.h"

namespace floor_test {
namespace {

using floorplan::kAreas;

// Checks the generated area tables by themselves, then runs a floor room built from them. Enter
// seats people and opens the floor; GoArea, a routed click or a map choice fills the navigator
// with an area's spots and props; the expectations then read back the current area, the requested
// room, the recorded messages and the click counter. Clicks sent through the room test shape and
// routing as well, while direct DoAction calls test only what an action does. The current area,
// messages and answer are static, so the fixture resets them before each test.
TEST(NavigatorTables, AreasCountsAndTheRowsThatMatter) {
  struct Case {
    int32_t area, picture, spots, props;
  } cases[] = {{1201, 1182, 44, 18}, {1202, 90080, 4, 0},  {1203, 1052, 8, 28}, {1204, 1133, 11, 17},
               {1205, 1166, 14, 9},  {1206, 1158, 15, 7},  {1207, 1151, 20, 6}, {1229, 1228, 4, 0}};
  // Adds up the spots of the listed areas: 44 + 4 + 8 + 11 + 14 + 15 + 20 + 4 = 120.
  int32_t total = 0;
  for (const Case& c : cases) {
    const floorplan::AreaRecord* a = Navigator::FindArea(c.area);
    ASSERT_NE(a, nullptr) << c.area;
    EXPECT_EQ(a->picture, c.picture) << c.area;
    EXPECT_EQ(a->spotCount, c.spots) << c.area;
    EXPECT_EQ(a->propCount, c.props) << c.area;
    total += a->spotCount;
  }
  EXPECT_EQ(total, 120);
  // 1208 falls in the gap between 1207 and 1229: an unlisted number must give null, not a
  // neighbouring area.
  EXPECT_EQ(Navigator::FindArea(1208), nullptr);
  // The hidden counting spot, the race book's dead spot, the two craps doors.
  const auto& s1201 = Navigator::FindArea(1201)->spots;
  EXPECT_EQ(s1201[41].action, 5);
  EXPECT_EQ(s1201[41].a1, 1);
  // The 15 is the click count at which the surprise appears; the counting tests further down pass
  // the same 1 and 15 to DoAction.
  EXPECT_EQ(s1201[41].a2, 15);
  EXPECT_STREQ(s1201[41].label, "");
  EXPECT_EQ(Navigator::FindArea(1202)->spots[3].action, 4);
  const auto& s1203 = Navigator::FindArea(1203)->spots;
  EXPECT_STREQ(s1203[6].label, "Craps\nRoulette\nVideo Poker");
  EXPECT_STREQ(s1203[7].label, s1203[6].label);
  // Both doors carry the same sign but lead to different areas, so a label's text does not
  // identify a spot.
  EXPECT_EQ(s1203[6].a1, 1205);
  EXPECT_EQ(s1203[7].a1, 1206);
  EXPECT_STREQ(Navigator::FindArea(1206)->spots[14].label, "Vavi Rerove'\n$5");
  // Area 1201's fifth prop has no picture.
  EXPECT_EQ(Navigator::FindArea(1201)->props[4], -1);
  // Index 27 is the last of this area's 28 props, so a row lost or shifted earlier in the list
  // shows up here.
  EXPECT_EQ(Navigator::FindArea(1203)->props[27], 1122);
}



// The fixture sets the current area to 0, so the floor has to pick the entrance, 1203, by itself.
// The sizes expected here are that area's row in the tables: 8 spots and 28 props.
TEST_F(FloorWorld, FirstVisitOpensTheEntranceWithItsSpotsPropsAndMap) {
  Enter(kRoomCasinoFloor);
  ASSERT_NE(Nav(), nullptr);
  EXPECT_EQ(Navigator::GetCurrentArea(), 1203);
  EXPECT_EQ(Floor()->GetPic(), 1052);
  EXPECT_EQ(Nav()->GetHotSpots().size(), 8u);
  EXPECT_EQ(Nav()->GetAmbientProps().size(), 28u);
  // The marker's cel follows the map's region numbers: 8 at the entrance, and in later tests 3 for
  // area 1201 and 6 for 1207.
  EXPECT_EQ(Nav()->GetMap()->GetMarker()->GetCel(), 8);
  for (const auto& spot : Nav()->GetHotSpots()) {
    // A spot has no opacity yet still counts as visible: it is there to be hovered and clicked,
    // not seen.
    EXPECT_EQ(spot->GetOpacity(), 0);
    EXPECT_EQ(spot->GetPriority(), Navigator::kSpotPriority);
    EXPECT_TRUE(spot->IsVisible());
  }
}

// For each record the area is entered afresh, one click lands just beside the painted shape and
// must change nothing, and a second lands on it and must do what the record's action and arguments
// say.
TEST_F(FloorWorld, EveryHotSpotActsOnItsShapeAndNotBesideIt) {
  Enter(kRoomCasinoFloor);
  for (const floorplan::AreaRecord& area : kAreas) {
    for (int32_t i = 0; i < area.spotCount; ++i) {
      const floorplan::HotSpotRecord& r = area.spots[i];
      if (r.action == Navigator::kActionLoans) continue;  // the cashier is a modal dialog of its own
      // No frame runs inside this loop, so a room requested by the previous spot would still be
      // pending and spoil the checks for -1.
      ClearRequest();
      // The previous click may have led to another area. Entering again also sets the click
      // counter back to 0, which the checks below count from.
      Nav()->GoArea(area.area, 1);
      Messages().clear();
      // A marker value: without it, stakes left by the previous table could satisfy the stakes
      // check even if this click set none.
      game_->SetTableStakes(99);
      // Spot i of the navigator belongs to record i of the table. The navigator owns it, so take
      // the points first and leave the pointer alone after a click that may change the area.
      HotSpot* spot = Nav()->GetHotSpots()[i].get();
      const ShapePoints p = PointsOf(spot);
      const std::string where = std::to_string(area.area) + " cel " + std::to_string(i);
      // PointsOf leaves -1 when it finds no solid pixel within 39 pixels of the rectangle's
      // middle.
      ASSERT_GE(p.inX, 0) << where;
      ASSERT_GE(p.outX, 0) << where << ": the shape fills its whole rectangle";
      // Just beside the outline: nothing at all happens.
      Click(p.outX, p.outY);
      EXPECT_EQ(game_->GetRequestedRoom(), -1) << where;
      EXPECT_EQ(Navigator::GetCurrentArea(), area.area) << where;
      EXPECT_TRUE(Messages().empty()) << where;
      EXPECT_EQ(Nav()->GetClickCounter(), 0) << where;
      // On it: what the record asks.
      Click(p.inX, p.inY);
      switch (r.action) {
        case Navigator::kActionGoArea:
          EXPECT_EQ(Navigator::GetCurrentArea(), r.a1) << where;
          EXPECT_EQ(game_->GetRequestedRoom(), -1) << where;
          break;
        case Navigator::kActionGame:
          // A room is open when kFloorRooms gives it a builder. With a null builder the click must
          // leave one message and no request.
          if (IsOpenInTests(r.a1)) {
            EXPECT_EQ(game_->GetRequestedRoom(), r.a1) << where;
            // Poker keeps its stakes in a3 because a2 holds the variation: arguments 3 and 10 mean
            // variation 3 at stakes 10. Other games keep their stakes in a2.
            const int32_t stakes = r.a1 == kRoomPoker ? r.a3 : r.a2;
            EXPECT_EQ(game_->GetRawTableStakes(), stakes) << where;
          } else {
            EXPECT_EQ(game_->GetRequestedRoom(), -1) << where;
            ASSERT_EQ(Messages().size(), 1u) << where;
            EXPECT_NE(Messages()[0].find("is closed for now"), std::string::npos) << where;
          }
          break;
        case Navigator::kActionCount:
          // Exactly 1: entering the area zeroed the counter and the click beside the shape did not
          // count.
          EXPECT_EQ(Nav()->GetClickCounter(), 1) << where;
          break;
        default:
          EXPECT_EQ(game_->GetRequestedRoom(), -1) << where;
          EXPECT_EQ(Navigator::GetCurrentArea(), area.area) << where;
          break;
      }
    }
  }
}

// For slots and video poker a2 is the machine type and a3 the denomination, while for Doro Vezad
// only a3 is checked. Denominations must reach the person's record, some under another field name
// than in the game: machineDenomination there is specialDenomination here.
TEST_F(FloorWorld, MachineChoicesAreKeptInTheGameAndThePersonsRecord) {
  Enter(kRoomCasinoFloor);
  // The machines' rooms open.
  static const RoomTableEntry kOpen[] = {{kRoomSlots, "Slots", characters_test::BuildTable},
                                         {kRoomVideoPoker, "Video Poker", characters_test::BuildTable},
                                         {kRoomDoroVezad, "Doro Vezad", characters_test::BuildTable},
                                         {kRoomCasinoFloor, "casino floor", BuildCasinoFloor}};
  // kFloorRooms has no builder for these machines, and a closed one is refused before its choice
  // is stored. The next fixture's constructor puts the usual table back.
  Game::SetRoomTable(kOpen, std::size(kOpen));
  struct Case {
    int32_t game, a2, a3;
  } cases[] = {{kRoomSlots, 9, 4}, {kRoomVideoPoker, 5, 8}, {kRoomDoroVezad, 0, 6}};
  // No frame runs between the three calls, so each request replaces the one before it and only the
  // last is left at the end.
  for (const Case& c : cases) Nav()->DoAction(Navigator::kActionGame, c.game, c.a2, c.a3, 0);
  const PlayerRecord* r = game_->GetPlayerRecord(0);
  EXPECT_EQ(game_->slotMachineType, 9);
  EXPECT_EQ(game_->slotDenomination, 4);
  EXPECT_EQ(r->slotMachineType, 9);
  EXPECT_EQ(r->slotDenomination, 4);
  EXPECT_EQ(game_->videoPokerType, 5);
  EXPECT_EQ(r->videoPokerDenomination, 8);
  EXPECT_EQ(game_->machineDenomination, 6);
  EXPECT_EQ(r->specialDenomination, 6);
  EXPECT_EQ(game_->GetRequestedRoom(), kRoomDoroVezad);
}

// The refusal has to come before anything is stored: the 9 and 4 passed here must not replace the
// type 0 and denomination 3 that were there already.
TEST_F(FloorWorld, AClosedMachineChangesNoChoice) {
  Enter(kRoomCasinoFloor);
  Nav()->DoAction(Navigator::kActionGame, kRoomSlots, 9, 4, 0);
  EXPECT_EQ(game_->slotMachineType, 0);
  EXPECT_EQ(game_->GetPlayerRecord(0)->slotDenomination, 3);
  EXPECT_EQ(game_->GetRequestedRoom(), -1);
  ASSERT_EQ(Messages().size(), 1u);
  EXPECT_EQ(Messages()[0], "Casino: Slots is closed for now. Please try another game.");
}

// A poker table's sign names the small and big bets its stakes deal.
TEST_F(FloorWorld, EveryPokerTablesSignNamesTheBetsItDeals) {
  const floorplan::AreaRecord* area = Navigator::FindArea(1229);
  ASSERT_NE(area, nullptr);
  int32_t tables = 0;
  for (int32_t i = 0; i < area->spotCount; ++i) {
    const floorplan::HotSpotRecord& r = area->spots[i];
    if (r.action != Navigator::kActionGame || r.a1 != kRoomPoker) continue;
    ++tables;
    // The floor is never entered in this test; the current room is set by hand so that the limits
    // asked for are poker's.
    game_->SetCurrentRoom(kRoomPoker);
    game_->SetTableStakes(r.a3);
    int32_t minimum = 0;
    game_->GetTableLimits(&minimum, nullptr);
    // The sign's amounts, the thousands' commas dropped.
    const std::string label = r.label;
    std::vector<int32_t> amounts;
    // Each dollar sign starts one amount, and the digits after it are collected with commas
    // skipped: "$1,000" becomes "1000" and then 1000.
    for (size_t at = label.find('$'); at != std::string::npos; at = label.find('$', at + 1)) {
      std::string digits;
      // isdigit is undefined for negative values other than EOF, and a plain char may be negative,
      // hence the cast.
      for (size_t k = at + 1; k < label.size() && (std::isdigit(static_cast<unsigned char>(label[k])) || label[k] == ','); ++k)
        if (label[k] != ',') digits += label[k];
      amounts.push_back(std::stoi(digits));
    }
    // Comparing whole vectors also fixes the number and order of the amounts: a minimum of 5 needs
    // a sign with exactly 5 and then 10.
    EXPECT_EQ(amounts, (std::vector<int32_t>{minimum, 2 * minimum})) << label;
  }
  // Keeps the loop from passing without having matched a single table.
  EXPECT_EQ(tables, 4);
}

// Two people are seated, so poker has to ask first. The question hook returns g_answer: a no must
// leave both the request and the players as they were, a yes signs out everyone but one and goes
// on to the table.
TEST_F(FloorWorld, PokerSignsTheOthersOutOnlyWhenThePlayerAgrees) {
  Enter(kRoomCasinoFloor, 2);
  g_answer = host::IDNO;
  Nav()->DoAction(Navigator::kActionGame, kRoomPoker, 3, 10, 0);
  ASSERT_EQ(Messages().size(), 1u);
  EXPECT_EQ(Messages()[0],
            "Too Many Players: Only Alice can play Poker. Other players will be signed out. Do you wish to continue?");
  EXPECT_EQ(game_->GetRequestedRoom(), -1);
  EXPECT_EQ(game_->CountPlayers(1), 2);
  g_answer = host::IDYES;
  Nav()->DoAction(Navigator::kActionGame, kRoomPoker, 3, 10, 0);
  EXPECT_EQ(game_->GetRequestedRoom(), kRoomPoker);
  EXPECT_EQ(game_->CountPlayers(1), 1);
  // The arguments 3 and 10 end up in different places: the variation in poker's game block, the
  // stakes in the game itself.
  EXPECT_EQ(game_->GetGameBlock(kGamePoker, 0)->GetU16(block::kPokerVariation), 3);
  EXPECT_EQ(game_->GetRawTableStakes(), 10);
}

// Hovering is counted in frames, not in mouse moves: one move puts the pointer on the door, 19
// frames bring no tip and the 20th does.
TEST_F(FloorWorld, TheTipShowsOnTheTwentiethHoveringStepAndGoesWhenThePointerLeaves) {
  Enter(kRoomCasinoFloor);
  HotSpot* door = Nav()->GetHotSpots()[4].get();  // "Blackjack\nPaigow\nVideo Poker"
  const ShapePoints p = PointsOf(door);
  Send(MOUSE_MOVE, p.inX, p.inY);
  Frames(19);
  EXPECT_EQ(door->GetTip(), nullptr);
  Frame();
  ASSERT_NE(door->GetTip(), nullptr);
  EXPECT_STREQ(door->GetTip()->GetText(), "Blackjack\nPaigow\nVideo Poker");
  // The tip hangs above the pointer, its bottom edge kTipRise pixels over the pointer's row.
  EXPECT_EQ(door->GetTip()->GetRect().bottom, p.inY - HotSpot::kTipRise);
  EXPECT_EQ(door->GetTip()->GetWidth(), door->GetTip()->GetTextWidth() + HotSpot::kTipPadding);
  Send(MOUSE_MOVE, p.outX, p.outY);
  Frame();
  EXPECT_EQ(door->GetTip(), nullptr);
}

TEST_F(FloorWorld, TipsStayOnTheScreen) {
  Enter(kRoomCasinoFloor);
  HotSpot* door = Nav()->GetHotSpots()[7].get();  // the right-hand craps door, high on the wall
  const qorRECT cel = door->GetCelRect();
  // Found on its shape near its top right: the tip is pushed left and down into the screen.
  int32_t x = -1, y = -1;
  // Scans rows from the top and each row from the right, so the first hit is the rightmost solid
  // pixel of the highest row, where a tip is most likely to overrun the screen.
  for (int32_t yy = cel.top; yy < cel.bottom && x < 0; ++yy)
    for (int32_t xx = cel.right - 1; xx >= cel.left; --xx)
      if (door->Contains(xx, yy)) {
        x = xx, y = yy;
        break;
      }
  Send(MOUSE_MOVE, x, y);
  Frames(20);
  ASSERT_NE(door->GetTip(), nullptr);
  const qorRECT& tip = door->GetTip()->GetRect();
  EXPECT_GE(tip.top, 0);
  EXPECT_LE(tip.right, 640);
  // The tip's top is the pointer's row less the tip's height and its rise, held at 0. At y = 20 a
  // tip 30 high would start above the screen, so it is placed at 0.
  EXPECT_EQ(y - door->GetTip()->GetHeight() - HotSpot::kTipRise < 0 ? 0 : y - door->GetTip()->GetHeight() - 18,
            tip.top);
}

TEST_F(FloorWorld, ASpotWithoutALabelNeverShowsATipButStillTakesItsClick) {
  Enter(kRoomCasinoFloor);
  Nav()->GoArea(1202, 1);
  Frame();
  HotSpot* dead = Nav()->GetHotSpots()[3].get();
  const ShapePoints p = PointsOf(dead);
  Send(MOUSE_MOVE, p.inX, p.inY);
  // Twice the twenty frames that bring up a labelled spot's tip.
  Frames(40);
  EXPECT_EQ(dead->GetTip(), nullptr);
  // The hover count itself stays at 0, so a spot without a label never starts towards a tip.
  EXPECT_EQ(dead->GetHoverTicks(), 0);
  EXPECT_TRUE(Nav()->GetBackgroundProp()->IsVisible());  // the race runs on the screens here
}

// The race book: a race every two minutes of casino time, a card of ten.
TEST(RaceBook, NamesTheNextRaceAndCountsDownToItsPost) {
  // Time is in ticks, 60 to the second, and the seconds left are rounded up: after 59 ticks the
  // post still reads 2:00, after 60 it reads 1:59, and the last tick of a race shows 0:01. After
  // race 10 the card starts again at 1, and a negative time counts as the start.
  struct Case {
    int32_t ticks;
    const char* title;
  } const cases[] = {
      {0, "RACE 1 - POST 2:00"},
      {59, "RACE 1 - POST 2:00"},
      {60, "RACE 1 - POST 1:59"},
      {racebook::kRaceInterval - 1, "RACE 1 - POST 0:01"},
      {racebook::kRaceInterval, "RACE 2 - POST 2:00"},
      {9 * racebook::kRaceInterval + 30 * 60, "RACE 10 - POST 1:30"},
      {10 * racebook::kRaceInterval, "RACE 1 - POST 2:00"},
      {-5, "RACE 1 - POST 2:00"},
  };
  for (const Case& c : cases) EXPECT_EQ(racebook::ScreenTitle(racebook::NextRaceAt(c.ticks)), c.title) << c.ticks;
}

// The horse racing area's race screen follows the book as the floor runs; the
// other areas have no race title.
TEST_F(FloorWorld, TheRaceScreenShowsTheBooksNextRaceAsTimeGoesBy) {
  Enter(kRoomCasinoFloor);
  Nav()->GoArea(1202, 1);
  Frame();
  ASSERT_EQ(Nav()->GetRaceTitles().size(), 1u);
  qorText* title = Nav()->GetRaceTitles()[0].get();
  EXPECT_TRUE(title->IsVisible());
  // Copied into a string because the title's text changes while the frames run.
  const std::string first = title->GetText();
  EXPECT_EQ(first, racebook::ScreenTitle(racebook::NextRaceAt(game_->GetTime())));
  // 130 frames are over two seconds of casino time, enough for the displayed seconds to change
  // wherever in a second the test began.
  Frames(130);
  const std::string later = title->GetText();
  EXPECT_NE(later, first) << "the post time counts down";
  EXPECT_EQ(later, racebook::ScreenTitle(racebook::NextRaceAt(game_->GetTime())));
  Nav()->GoArea(1201, 1);
  // The titles belong to the area and go with it, so the title pointer taken above must not be
  // used from here on.
  EXPECT_TRUE(Nav()->GetRaceTitles().empty());
}

// FloorWorld runs as if installed on the hard disk unless told otherwise. The counter still climbs
// past 15 there, to 20, but the surprise stays hidden.
TEST_F(FloorWorld, TheCountingSpotDoesNothingVisibleFromTheHardDisk) {
  Enter(kRoomCasinoFloor);
  Nav()->GoArea(1201, 1);
  for (int32_t i = 0; i < 20; ++i) Nav()->DoAction(Navigator::kActionCount, 1, 15, 0, 0);
  EXPECT_EQ(Nav()->GetClickCounter(), 20);
  EXPECT_FALSE(Nav()->GetSurpriseProp()->IsVisible());
}

// The same world with onHardDisk false, the setting under which the counting spot can show its
// surprise.
class FloorFromCd : public FloorWorld {
 protected:
  FloorFromCd() : FloorWorld(false) {}
};

TEST_F(FloorFromCd, TheFifteenthClickOnTheCountingSpotShowsTheSurpriseOnce) {
  Enter(kRoomCasinoFloor);
  Nav()->GoArea(1201, 1);
  // Stops one short of the 15 passed as a2, so the next call is the one that reaches it.
  for (int32_t i = 0; i < 14; ++i) Nav()->DoAction(Navigator::kActionCount, 1, 15, 0, 0);
  EXPECT_FALSE(Nav()->GetSurpriseProp()->IsVisible());
  Nav()->DoAction(Navigator::kActionCount, 1, 15, 0, 0);
  EXPECT_TRUE(Nav()->GetSurpriseProp()->IsVisible());
  EXPECT_EQ(Nav()->GetSurpriseProp()->GetView(), floorres::kPicSurprise);
  // Entering the area again starts the count afresh and hides it.
  Nav()->GoArea(1201, 1);
  EXPECT_EQ(Nav()->GetClickCounter(), 0);
  EXPECT_FALSE(Nav()->GetSurpriseProp()->IsVisible());
}

// A region acts only when press and release both land on it. The test goes on from the area the
// last step left, so the order of the steps matters.
TEST_F(FloorWorld, TheMapMovesOnAPressAndReleaseOnOneRegionOnly) {
  Enter(kRoomCasinoFloor);
  Map* map = Nav()->GetMap();
  // Takes the first solid pixel in reading order and moves 12 right and 10 down, off the outline
  // and into the region. This needs regions that reach at least that far from their first pixel;
  // (-1, -1) means the region has no solid pixel.
  auto centre = [&](int32_t button) {
    const qorRECT& r = map->GetRegion(button)->GetCelRect();
    // The region's own middle: its cel is the size of the whole plan.
    for (int32_t y = r.top; y < r.bottom; ++y)
      for (int32_t x = r.left; x < r.right; ++x)
        if (map->GetRegion(button)->Contains(x, y)) return std::pair<int32_t, int32_t>(x + 12, y + 10);
    return std::pair<int32_t, int32_t>(-1, -1);
  };
  const auto [sx, sy] = centre(3);  // slots
  const auto [ex, ey] = centre(6);  // blackjack
  // Pressed on slots, released on blackjack: no move.
  Send(MOUSE_MOVE, sx, sy);
  Send(MOUSE_DOWN, sx, sy);
  Send(MOUSE_MOVE, ex, ey);
  Send(MOUSE_UP, ex, ey);
  EXPECT_EQ(Navigator::GetCurrentArea(), 1203);
  // Pressed and released on slots: the slots area, marked.
  Click(sx, sy);
  EXPECT_EQ(Navigator::GetCurrentArea(), 1201);
  EXPECT_EQ(map->GetMarker()->GetCel(), 3);
  EXPECT_EQ(Nav()->GetHotSpots().size(), 44u);
  // Hovering the high-stakes region lights its six games.
  const auto [hx, hy] = centre(7);
  Send(MOUSE_MOVE, hx, hy);
  // Collects the labels whose cel is 1, the lit state, so that a label lit by mistake fails the
  // test as surely as one left dark.
  std::set<int32_t> lit;
  for (int32_t i = 0; i < Map::kLabels; ++i)
    if (map->GetLabel(i)->GetCel() == 1) lit.insert(i);
  EXPECT_EQ(lit, (std::set<int32_t>{0, 1, 4, 6, 7, 8}));
  // A click inside the panel off every region is taken by the map.
  Click(Navigator::kMapX + 20, Navigator::kMapY + 4);
  EXPECT_EQ(Navigator::GetCurrentArea(), 1201);
  // Keno is closed for now: said so, and the marker stays where the player is.
  const auto [kx, ky] = centre(0);
  Click(kx, ky);
  // Must stop the test here, since back() on an empty vector is undefined.
  ASSERT_FALSE(Messages().empty());
  EXPECT_NE(Messages().back().find("Keno is closed for now"), std::string::npos);
  EXPECT_EQ(map->GetMarker()->GetCel(), 3) << "a refused choice leaves the marker on the slots";
  EXPECT_EQ(game_->GetRequestedRoom(), -1);
}

TEST_F(FloorWorld, TheMapsLabelsStandClearOfItsFrame) {
  Enter(kRoomCasinoFloor);
  Frame();
  Map* map = Nav()->GetMap();
  const qorRECT& panel = map->GetCelRect();
  // The gilt frame is 2 pixels wide: the labels stay within the panel's inside.
  constexpr int32_t kFrame = 2;
  for (int32_t i = 0; i < Map::kLabels; ++i) {
    const qorRECT& r = map->GetLabel(i)->GetCelRect();
    EXPECT_GE(r.left, panel.left + kFrame) << "label " << i;
    EXPECT_GE(r.top, panel.top + kFrame) << "label " << i;
    // The right and bottom edges lie one past the last pixel, so equality is allowed: in a panel
    // ending at 100 a label may end at 98, leaving columns 98 and 99 to the frame.
    EXPECT_LE(r.right, panel.right - kFrame) << "label " << i;
    EXPECT_LE(r.bottom, panel.bottom - kFrame) << "label " << i << " (\"You Are Here\" is label 9)";
  }
}

// Draws each area and counts lettering-coloured pixels in the narrow strips to the left and right
// of each labelled door. A sign too wide for its door spills into those strips.
TEST_F(FloorWorld, EveryDoorsSignStaysWithinTheDoor) {
  Enter(kRoomCasinoFloor);
  Window* window = app_->GetWindow();
  // The signs' cream lettering, as the frame shows it.
  auto lettering = [](uint32_t p) {
    const uint32_t r = (p >> 16) & 0xff, g = (p >> 8) & 0xff, b = p & 0xff;
    // The upper limit on blue separates cream from white, whose blue of 0xff is over 0xd8.
    return r >= 0xf0 && g >= 0xe0 && b >= 0xa8 && b <= 0xd8;
  };
  constexpr int32_t kBeside = 3;  // columns looked at on either side of a door
  int32_t doors = 0;
  for (const floorplan::AreaRecord& area : floorplan::kAreas) {
    Nav()->GoArea(area.area, 1);
    Frame();
    // Repaints the whole window, so the pixels read below belong to this area and not to the one
    // before.
    window->InvalidateAll();
    window->FlushDirty();
    PixelBuffer* frame = window->GetFrameBuffer();
    for (const auto& spot : Nav()->GetHotSpots()) {
      // Only labelled doors to other areas have a sign to check. The null test must come before
      // the first character is read.
      if (spot->GetAction() != Navigator::kActionGoArea || !spot->GetLabel() || !spot->GetLabel()[0]) continue;
      ++doors;
      const qorRECT& r = spot->GetCelRect();
      int32_t outside = 0;
      for (int32_t y = r.top + 14; y < r.top + 56 && y < r.bottom; ++y)
        for (int32_t x = r.left - kBeside; x < r.right + kBeside; ++x) {
          // Skips the door's own columns, which leaves three on either side.
          if (x >= r.left && x < r.right) continue;
          // A door at the screen's edge has strip columns outside the frame; the range check must
          // come before GetPixel.
          if (x >= 0 && x < 640 && lettering(frame->GetPixel(x, y))) ++outside;
        }
      EXPECT_EQ(outside, 0) << "area " << area.area << ", door \"" << spot->GetLabel() << "\"";
    }
  }
  // Without this the test would pass if the filter above let no door through.
  EXPECT_GT(doors, 5);
}

// Region 3 is area 1201, where the player already stands. The same first spot and a counter still
// at 1 show that the area was not entered again; GoArea would have zeroed the counter.
TEST_F(FloorWorld, ChoosingTheCurrentAreaOnTheMapChangesNothing) {
  Enter(kRoomCasinoFloor);
  Nav()->GoArea(1201, 1);
  Nav()->DoAction(Navigator::kActionCount, 1, 15, 0, 0);
  HotSpot* first = Nav()->GetHotSpots()[0].get();
  Nav()->GetMap()->ChooseArea(3);
  EXPECT_EQ(Nav()->GetHotSpots()[0].get(), first);
  EXPECT_EQ(Nav()->GetClickCounter(), 1);
}

TEST_F(FloorWorld, PropsPlayOneToAThirdOfTheAreaAtATime) {
  Enter(kRoomCasinoFloor);
  Nav()->GoArea(1207, 1);  // 6 props: 1 or 2 play
  std::set<int32_t> seen;
  // The number of props shown varies from call to call; 200 rounds make it all but certain that
  // both allowed counts turn up, which the comparison below requires.
  for (int32_t round = 0; round < 200; ++round) {
    Nav()->AnimateAmbient();
    int32_t shown = 0;
    for (const auto& prop : Nav()->GetAmbientProps()) shown += prop->IsVisible() ? 1 : 0;
    seen.insert(shown);
  }
  EXPECT_EQ(seen, (std::set<int32_t>{1, 2}));
}

TEST_F(FloorWorld, AmbientLinesAreEachSaidOnceBeforeAnyRepeats) {
  Room0::ShuffleAmbientLines();
  // The set drops duplicates. 18 different numbers from 51026 to 51043, a span of exactly 18, mean
  // that each line is in the order once.
  std::set<int32_t> lines(Room0::GetAmbientOrder(), Room0::GetAmbientOrder() + floorres::kAmbientLineCount);
  EXPECT_EQ(lines.size(), 18u);
  EXPECT_EQ(*lines.begin(), 51026);
  EXPECT_EQ(*lines.rbegin(), 51043);
  EXPECT_EQ(Room0::GetAmbientIndex(), 0);
}

// The current area is static in Navigator and so outlives the floor room, which is replaced by the
// blackjack table and then built anew. Spots, props and map must be fetched again through Nav()
// afterwards.
TEST_F(FloorWorld, TheFloorReopensWhereItWasLeft) {
  Enter(kRoomCasinoFloor);
  Nav()->GoArea(1207, 1);
  game_->RequestRoom(kRoomBlackjack);
  Frame();
  game_->RequestRoom(kRoomCasinoFloor);
  Frame();
  ASSERT_NE(Nav(), nullptr);
  EXPECT_EQ(Navigator::GetCurrentArea(), 1207);
  EXPECT_EQ(Floor()->GetPic(), 1151);
  EXPECT_EQ(Nav()->GetMap()->GetMarker()->GetCel(), 6);
}

}  // namespace
}  // namespace floor_test
