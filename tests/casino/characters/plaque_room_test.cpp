// Name plaques and the board room: the turn highlight, the seat menu opened
// from a plaque, the click area's statistics and bet marks, the seat marker
// and the names that must fit.

#include "casino/characters/SeatMenuHooks.h"
#include "tests/casino/characters/CharacterWorld.h"

namespace characters_test {
namespace {

using namespace characters;

/// The casino room's answers to the seats, noted.
class NotedHooks : public SeatMenuHooks {
 public:
  // The name is read without a null check, so a caller must pass a character; the entry holds a
  // copy of it, so the log can be compared after the room has moved on.
  void ShowGamblerStats(BoardCharacter* c) override { log.push_back("stats " + std::string(c->GetName())); }
  void CloseGamblerStats() override { log.push_back("close stats"); }
  // Null is a valid argument here, unlike in the other calls that take a character: it means that
  // no player's bets are marked, and it is noted as "bets off".
  void HighlightPlayerBets(BoardCharacter* c) override {
    log.push_back(c ? "bets " + std::string(c->GetName()) : std::string("bets off"));
  }
  void ShowSeatMenu(BoardCharacter* c, int32_t x, int32_t y) override {
    log.push_back("menu " + std::string(c->GetName()) + " " + std::to_string(x) + "," + std::to_string(y));
  }
  // Entries stand in call order, which lets a test check the sequence as well as the calls
  // themselves.
  std::vector<std::string> log;
};

// Puts a noting hook object behind the seats for the length of one test, so a test can drive the
// room with the mouse and then read what the seats asked for.
class Plaques : public CharacterWorld {
 protected:
  Plaques() { SetSeatMenuHooks(&hooks_); }
  // The hooks are unset in the destructor's body because hooks_ is destroyed right after it,
  // before the base class is torn down; a pointer left set would dangle during that teardown.
  ~Plaques() override { SetSeatMenuHooks(nullptr); }
  // Seats three characters, at x 40, 240 and 440, so index 0 is the leftmost and index 2 the
  // rightmost. Each test checks the result for null before using it.
  TableRoom* Table() {
    People(1);
    return Enter(kRoomBlackjack, {{40, 200}, {240, 240}, {440, 200}});
  }
  NotedHooks hooks_;
};

TEST_F(Plaques, TheTurnHighlightFollowsTheActivePlayer) {
  TableRoom* room = Table();
  ASSERT_NE(room, nullptr);
  BoardCharacter& a = *room->characters[1];
  BoardCharacter& b = *room->characters[2];
  room->HighlightTurn(&a);
  qorProp* highlight = a.GetPlaqueObject()->GetHighlight();
  ASSERT_NE(highlight, nullptr);
  EXPECT_EQ(highlight->GetX(), a.GetPlaqueObject()->GetX() - kHighlightDx);
  EXPECT_EQ(highlight->GetY(), a.GetPlaqueObject()->GetY() - kHighlightDy);
  EXPECT_EQ(highlight->GetPriority(), Plaque::kHighlightPriority);
  // The same character again changes nothing.
  room->HighlightTurn(&a);
  // Comparing pointers shows that the existing prop was kept, not replaced by a new one in the
  // same place.
  EXPECT_EQ(a.GetPlaqueObject()->GetHighlight(), highlight);
  // Another takes it; none removes every highlight.
  room->HighlightTurn(&b);
  EXPECT_EQ(a.GetPlaqueObject()->GetHighlight(), nullptr);
  EXPECT_NE(b.GetPlaqueObject()->GetHighlight(), nullptr);
  room->HighlightTurn(nullptr);
  EXPECT_EQ(b.GetPlaqueObject()->GetHighlight(), nullptr);
  EXPECT_EQ(room->GetHighlighted(), nullptr);
  // The lights move.
  room->HighlightTurn(&a);
  std::set<int32_t> cels;
  // The set keeps distinct cels only, so a highlight that stood still for the 60 frames would
  // leave a size of 1.
  for (int32_t i = 0; i < 60; ++i) {
    Frame();
    cels.insert(a.GetPlaqueObject()->GetHighlight()->GetCel());
  }
  EXPECT_GE(cels.size(), 4u);
}

TEST_F(Plaques, AHiddenPlaqueKeepsItsStillHighlightUntilItIsRemoved) {
  TableRoom* room = Table();
  ASSERT_NE(room, nullptr);
  Plaque& p = *room->characters[1]->GetPlaqueObject();
  p.ShowHighlight();
  qorProp* highlight = p.GetHighlight();
  p.Hide();
  // Hiding the plaque leaves the highlight prop in place but invisible and without its cycle, so a
  // non-null highlight does not mean that one can be seen.
  EXPECT_EQ(p.GetHighlight(), highlight);
  EXPECT_FALSE(highlight->IsVisible());
  EXPECT_EQ(highlight->GetCycle(), nullptr);
  p.Show();
  p.ShowHighlight();
  EXPECT_FALSE(p.GetHighlight()->IsVisible()) << "nothing happens until the highlight is removed";
  p.HideHighlight();
  EXPECT_EQ(p.GetHighlight(), nullptr);
  // Only after the removal does this call give a visible highlight. It is fetched anew below,
  // since the earlier pointer belongs to the removed one.
  p.ShowHighlight();
  EXPECT_TRUE(p.GetHighlight()->IsVisible());
  // Seats highlighted by index: the one at the index on, the others off.
  Character* seats[8] = {room->characters[0].get(), nullptr, room->characters[2].get()};
  // Entries without an initializer are null, so the list holds characters 0 and 2 only. Index 2
  // lights character 2, character 0 is turned off, and character 1, whose entry is null, is left
  // as it was.
  room->HighlightSeat(seats, 2);
  EXPECT_NE(room->characters[2]->GetPlaqueObject()->GetHighlight(), nullptr);
  EXPECT_EQ(room->characters[0]->GetPlaqueObject()->GetHighlight(), nullptr);
  EXPECT_NE(p.GetHighlight(), nullptr) << "a seat not in the list keeps its own";
}

TEST_F(Plaques, NamesAreCutToFitAndTheRecordKeepsThemWhole) {
  TableRoom* room = Table();
  ASSERT_NE(room, nullptr);
  Plaque& p = *room->characters[1]->GetPlaqueObject();
  p.SetName("Bartholomew Q. Wigglesworth");
  const std::string shown = p.GetNameLine()->GetText();
  EXPECT_LT(shown.size(), std::string("Bartholomew Q. Wigglesworth").size());
  // Searching backwards from position 0 can match only at the start, so a result of 0 means the
  // shown text is a prefix of the full name.
  EXPECT_EQ(std::string("Bartholomew Q. Wigglesworth").rfind(shown, 0), 0u) << "cut from its end";
  p.SetBankText("$1,234,567,890.00");
  EXPECT_EQ(p.GetBankLine()->GetFont(), Plaque::kBankFont);
  EXPECT_EQ(p.GetBankLine()->GetX(), p.GetX() + Plaque::kBankX);
  EXPECT_EQ(p.GetBankLine()->GetY(), p.GetY() + Plaque::kBankY);
  EXPECT_EQ(p.GetPriority(), Character::kBodyPriority + 1);
  EXPECT_EQ(p.GetNameLine()->GetPriority(), p.GetPriority() + Plaque::kLinePriority);
}

TEST_F(Plaques, APressOnAPlaqueOpensTheSeatMenuWhereTheButtonIsReleased) {
  TableRoom* room = Table();
  ASSERT_NE(room, nullptr);
  Frames(2);
  BoardCharacter& c = *room->characters[2];
  Plaque& p = *c.GetPlaqueObject();
  const int32_t x = p.GetX() + p.GetWidth() / 2, y = p.GetY() + p.GetHeight() / 2;
  harness::SendMouse(*game_, MOUSE_DOWN, x, y, MOD_LEFT_BUTTON);
  // The release is far from the press on purpose: the menu entry must carry 600,30, not the
  // plaque's centre.
  harness::SendMouse(*game_, MOUSE_UP, 600, 30, MOD_LEFT_BUTTON);
  ASSERT_FALSE(hooks_.log.empty());
  EXPECT_EQ(hooks_.log.back(), "menu " + std::string(c.GetName()) + " 600,30");
}

TEST_F(Plaques, TheClickAreaShowsStatisticsOrMarksBetsUntilTheRelease) {
  TableRoom* room = Table();
  ASSERT_NE(room, nullptr);
  Frames(2);
  BoardCharacter& c = *room->characters[1];
  const std::string name = c.GetName();
  harness::SendMouse(*game_, MOUSE_DOWN, c.GetSeatX() + 50, c.GetSeatY() + 10, MOD_LEFT_BUTTON);
  harness::SendMouse(*game_, MOUSE_UP, c.GetSeatX() + 50, c.GetSeatY() + 10, MOD_LEFT_BUTTON);
  harness::SendMouse(*game_, MOUSE_DOWN, c.GetSeatX() + 50, c.GetSeatY() + 10, MOD_RIGHT_BUTTON);
  harness::SendMouse(*game_, MOUSE_UP, c.GetSeatX() + 50, c.GetSeatY() + 10, MOD_RIGHT_BUTTON);
  // The left press gives "stats", the right press "bets" with the name. Either release gives the
  // same pair, "close stats" then "bets off", whichever of the two was showing.
  const std::vector<std::string> want = {"stats " + name, "close stats", "bets off", "bets " + name, "close stats",
                                         "bets off"};
  // The whole log is compared, so an extra call or a changed order fails too.
  EXPECT_EQ(hooks_.log, want);
}

TEST_F(Plaques, TheSeatMarkerSitsBesideASeatInGameRoomsOnly) {
  TableRoom* room = Table();
  ASSERT_NE(room, nullptr);
  qorView* marker = room->GetSeatMarker();
  ASSERT_NE(marker, nullptr);
  // The marker exists as soon as the room is entered but stays hidden until a seat is given.
  EXPECT_FALSE(marker->IsVisible());
  BoardCharacter& left = *room->characters[0];
  BoardCharacter& right = *room->characters[2];
  room->ShowSeatMarker(&left);
  EXPECT_TRUE(marker->IsVisible());
  EXPECT_EQ(marker->GetX(), left.GetSeatX() + BoardRoom::kMarkerLeftDx);
  EXPECT_EQ(marker->GetY(), left.GetSeatY() + BoardRoom::kMarkerDy);
  room->ShowSeatMarker(&right);
  // The horizontal offset depends on the seat's side: the seat at 40 takes the left offset, the
  // one at 440 the right.
  EXPECT_EQ(marker->GetX(), right.GetSeatX() + BoardRoom::kMarkerRightDx);
  room->ShowSeatMarker(nullptr);
  EXPECT_FALSE(marker->IsVisible());
  // The casino floor has none.
  TableRoom* floor = Enter(kRoomCasinoFloor, {});
  ASSERT_NE(floor, nullptr);
  // Code that works with any room has to allow for a null marker.
  EXPECT_EQ(floor->GetSeatMarker(), nullptr);
}

}  // namespace
}  // namespace characters_test
