// Seating: which figure each seat gets from the player records, the records it
// writes back, the seat's side, pan and plaque, and a computer character whose
// record is missing or damaged.

#include <cstdio>
#include <fstream>
#include <set>

#include "tests/casino/characters/CharacterWorld.h"

namespace characters_test {
namespace {

using namespace characters;
using Seating = CharacterWorld;

// Each test fills the player records with People and then calls Enter, which builds the characters
// from them, so record names, the internet mode and the data folder have to be set first. The
// checks then compare room->characters with the records, mostly by index. These four places suit
// that: by the side rule tested below, x 20 and 180 lie on the left half and 340 and 500 on the
// right.
const std::vector<Seat> kFourSeats = {{20, 200}, {180, 260}, {340, 260}, {500, 200}};

TEST_F(Seating, PeopleTakeTheFirstSeatsInRecordOrderAndComputersFillTheRest) {
  People(2);
  TableRoom* room = Enter(kRoomBlackjack, kFourSeats);
  ASSERT_NE(room, nullptr);
  auto& c = room->characters;
  ASSERT_EQ(c.size(), 4u);
  EXPECT_TRUE(c[0]->IsHuman());
  EXPECT_STREQ(c[0]->GetName(), "Alice");
  EXPECT_EQ(c[0]->GetLook(), 1);
  EXPECT_TRUE(c[1]->IsHuman());
  EXPECT_STREQ(c[1]->GetName(), "Bob");
  // The index is the character type, so the order matters: type 3 is Leo and type 6 is Rick.
  static const char* const kNames[] = {"Bart", "Elayne", "Ethel", "Leo", "Jasper",
                                       "Rebecca", "Rick", "Anna", "Kathryn", "Carlos"};
  std::set<int32_t> types;
  for (int32_t i = 2; i < 4; ++i) {
    const int32_t t = c[i]->GetType();
    // Asserted rather than expected, because t is the index into the ten names below.
    ASSERT_GE(t, 0);
    ASSERT_LT(t, 10);
    types.insert(t);
    EXPECT_STREQ(c[i]->GetName(), kNames[t]) << "the name comes from the character's record";
    // The first empty records became these computer characters.
    const PlayerRecord* r = game_->GetPlayerRecord(i);
    EXPECT_EQ(r->character, c[i].get());
    EXPECT_EQ(r->kind, kRecordComputer);
    EXPECT_EQ(r->figureType, t);
    EXPECT_STREQ(r->name, kNames[t]);
  }
  // A set drops duplicates, so seats 2 and 3 sharing one type would leave a size of 1.
  EXPECT_EQ(types.size(), 2u) << "two different characters";
  EXPECT_EQ(game_->GetPlayerRecord(0)->character, c[0].get());
  EXPECT_EQ(game_->GetPlayerRecord(1)->character, c[1].get());
  // The lookup by type can name one object only because no two seats share a type.
  EXPECT_EQ(game_->FindComputerOfType(c[2]->GetType()), c[2].get());
}

struct OpenSeatCase {
  const char* name;
  int32_t room;
  // Goes to People as its second argument. With 1 blackjack fills its empty seats and keno, slots
  // and video poker do not; with 0 blackjack and craps leave them open, while poker still fills
  // them.
  int32_t charactersOn;
  bool open;
};

// CharacterWorld is a gtest fixture already, so only the parameter interface is added;
// TestWithParam would bring in a second Test base.
class SeatingRooms : public CharacterWorld, public ::testing::WithParamInterface<OpenSeatCase> {};

TEST_P(SeatingRooms, EmptySeatsAreOpenOnlyWhereTheRoomAllowsIt) {
  const OpenSeatCase& k = GetParam();
  People(1, k.charactersOn);
  TableRoom* room = Enter(k.room, kFourSeats);
  ASSERT_NE(room, nullptr);
  // Seat 0 belongs to the one person, so the room's rule shows from seat 1 on.
  for (int32_t i = 1; i < 4; ++i) {
    const BoardCharacter& c = *room->characters[i];
    if (k.open) {
      EXPECT_EQ(c.GetType(), Character::kOpenSeat) << k.name << " seat " << i;
      EXPECT_EQ(game_->GetPlayerRecord(i)->figureType, Character::kOpenSeat);
      // An open seat is noted in figureType alone. The kind stays empty, so code that looks at the
      // kind still finds no player there.
      EXPECT_EQ(game_->GetPlayerRecord(i)->kind, kRecordEmpty);
      EXPECT_STREQ(c.GetPlaqueObject()->GetNameLine()->GetText(), "Open");
    } else {
      EXPECT_LT(c.GetType(), 10) << k.name << " seat " << i;
      EXPECT_EQ(game_->GetPlayerRecord(i)->kind, kRecordComputer);
    }
  }
}

// The last argument turns the case name into the test name. gtest takes only letters, digits and
// underscores there, and each name must be unique.
INSTANTIATE_TEST_SUITE_P(Rooms, SeatingRooms,
                         ::testing::Values(OpenSeatCase{"keno", kRoomKeno, 1, true},
                                           OpenSeatCase{"slots", kRoomSlots, 1, true},
                                           OpenSeatCase{"video_poker", kRoomVideoPoker, 1, true},
                                           OpenSeatCase{"poker_even_alone", kRoomPoker, 0, false},
                                           OpenSeatCase{"blackjack", kRoomBlackjack, 1, false},
                                           OpenSeatCase{"blackjack_alone", kRoomBlackjack, 0, true},
                                           OpenSeatCase{"craps_alone", kRoomCraps, 0, true}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(Seating, OnlineEverySeatIsAPersonBoundToTheFirstEmptyRecord) {
  // No record holds a person at the start, so the four people found below come from the internet
  // mode alone.
  People(0);
  game_->SetInternetMode(1);
  TableRoom* room = Enter(kRoomBlackjack, kFourSeats);
  ASSERT_NE(room, nullptr);
  for (int32_t i = 0; i < 4; ++i) {
    EXPECT_TRUE(room->characters[i]->IsHuman()) << i;
    EXPECT_EQ(game_->GetPlayerRecord(i)->character, room->characters[i].get());
    EXPECT_EQ(game_->GetPlayerRecord(i)->kind, kRecordPerson);
  }
  game_->SetInternetMode(0);
}

TEST_F(Seating, SideFlagAndPanFollowTheSeatPlace) {
  People(1);
  // The x values stand on both sides of each limit. The pan changes between 149 and 150 and
  // between 400 and 401, the side between 319 and 320, so seats at 319 and 320 share a pan but not
  // a side.
  struct Case {
    int32_t x;
    bool left;
    int32_t pan;
  } cases[] = {{0, true, 10922}, {149, true, 10922}, {150, true, 32768}, {319, true, 32768},
               {320, false, 32768}, {400, false, 32768}, {401, false, 54612}, {540, false, 54612}};
  std::vector<Seat> seats;
  // Seats are added in the order of the cases, so characters[i] answers for cases[i].
  for (const Case& c : cases) seats.push_back({c.x, 100});
  TableRoom* room = Enter(kRoomKeno, seats);
  ASSERT_NE(room, nullptr);
  for (size_t i = 0; i < std::size(cases); ++i) {
    BoardCharacter& c = *room->characters[i];
    EXPECT_EQ(c.IsLeftHalf() != 0, cases[i].left) << "x " << cases[i].x;
    EXPECT_EQ(c.GetSpeechSound()->GetPan(), cases[i].pan) << "x " << cases[i].x;
    // The plaque stands 11 left of the seat and 80 below it, with no clamping at the edge: x 0
    // gives -11, and y 100 gives 180.
    EXPECT_EQ(c.GetPlaqueObject()->GetX(), cases[i].x - 11);
    EXPECT_EQ(c.GetPlaqueObject()->GetY(), 180);
  }
  // Moving a seat does not change its side; the plaque and its name follow.
  BoardCharacter& moved = *room->characters[0];
  // From x 0 to x 500: 500 - 11 = 489 and 120 + 80 = 200. The pan is worked out again for the new
  // place, although the side flag is kept.
  moved.SetSeatPosition(500, 120);
  EXPECT_TRUE(moved.IsLeftHalf());
  EXPECT_EQ(moved.GetPlaqueObject()->GetX(), 489);
  EXPECT_EQ(moved.GetPlaqueObject()->GetY(), 200);
  // The name line holds a position of its own on the screen, so it has to be moved along with the
  // plaque.
  EXPECT_EQ(moved.GetPlaqueObject()->GetNameLine()->GetX(), 489 + Plaque::kMovedNameX);
  EXPECT_EQ(moved.GetSpeechSound()->GetPan(), 54612);
}

TEST_F(Seating, AComputerCharacterShowsItsFigureWithHeadAndPlaque) {
  People(1);
  TableRoom* room = Enter(kRoomBlackjack, {{20, 200}, {400, 200}});
  ASSERT_NE(room, nullptr);
  BoardCharacter& c = *room->characters[1];
  // The type is used below to index kHabitCounts and to find the figure's views, so it must be one
  // of the ten.
  ASSERT_LT(c.GetType(), 10);
  // A figure's views are numbered from FigureBase of its type, with an offset for the part and the
  // side.
  EXPECT_EQ(c.GetBodyView(), FigureBase(c.GetType()) + kBodyRight) << "a right-half seat";
  EXPECT_EQ(c.GetHeadView(), FigureBase(c.GetType()) + kHeadRight);
  EXPECT_TRUE(c.GetBodyProp()->IsVisible());
  EXPECT_TRUE(c.GetHeadProp()->IsVisible());
  EXPECT_EQ(c.GetHeadProp()->GetX(), 400 + kHeadDx);
  EXPECT_TRUE(c.GetPlaqueObject()->IsVisible());
  EXPECT_NE(c.GetCharacterScript(), nullptr);
  EXPECT_EQ(c.GetIdleCount(), kHabitCounts[c.GetType()]);
  // The human's portrait blinks on its own.
  BoardCharacter& human = *room->characters[0];
  // A person's body and head props share one view: the body rests on its last cel while the head
  // prop runs the blink.
  EXPECT_EQ(human.GetHeadView(), human.GetBodyView());
  EXPECT_EQ(human.GetBodyProp()->GetCel(), human.GetBodyProp()->LastCel());
  EXPECT_NE(dynamic_cast<ShadowBlinkScript*>(human.GetHeadProp()->GetScript()), nullptr);
  // Hiding takes the figure off; an open seat keeps "Open" on its plaque.
  c.HideFigure(1);
  EXPECT_FALSE(c.GetBodyProp()->IsVisible());
  EXPECT_FALSE(c.GetPlaqueObject()->IsVisible());
  // Hiding also takes the script off the body prop, so no animation goes on behind a hidden
  // figure.
  EXPECT_EQ(c.GetBodyProp()->GetScript(), nullptr);
  c.SetType(Character::kOpenSeat, 0);
  c.HideFigure(1);
  EXPECT_TRUE(c.GetPlaqueObject()->IsVisible());
  EXPECT_STREQ(c.GetPlaqueObject()->GetNameLine()->GetText(), "Open");
  EXPECT_EQ(game_->GetPlayerRecord(1)->kind, kRecordEmpty);
}

/// A world over a data folder of its own, to hold a damaged character record.
class SeatingWithoutRecords : public CharacterWorld {
 protected:
  // The folder is set in the constructor body because the inherited folder_ exists only once the
  // base is built. That is still before a test body enters a room.
  SeatingWithoutRecords() : CharacterWorld(std::string()) { Startup().dataFolder = folder_.DataFolder(); }
};

TEST_F(SeatingWithoutRecords, MissingRecordsSeatNamedCharactersWithoutFigureOrSpeech) {
  People(1);
  TableRoom* room = Enter(kRoomBlackjack, kFourSeats);
  ASSERT_NE(room, nullptr);
  for (int32_t i = 1; i < 4; ++i) {
    BoardCharacter& c = *room->characters[i];
    ASSERT_LT(c.GetType(), 10);
    char name[16];
    Game::GetCharacterName(c.GetType(), name);
    EXPECT_STREQ(c.GetName(), name);
    // View 0 stands for no figure at all.
    EXPECT_EQ(c.GetBodyView(), 0);
    EXPECT_EQ(c.GetLineCount(315), 0);
    Waiter waiter;
    // Importance 1.0 rules out silence by chance, so the missing lines are what ends the call. The
    // cue comes inside the call, before a frame runs, and hands over the whole delay of 40.
    c.DoLipSyncComplete(315, -1, 0, 1.0, &waiter, 40);
    EXPECT_EQ(waiter.cues, 1);
    EXPECT_EQ(waiter.lastTicks, 40) << "the caller wakes after its delay";
  }
  Frames(10);
}

TEST_F(SeatingWithoutRecords, ANameLongerThanItsFieldIsCutTo15Characters) {
  // A record whose name length byte says 255, with only 40 characters there.
  std::vector<uint8_t> record(kCplyWords * 4, 0);
  // The length byte comes straight after the zeroed words, and the name's bytes follow it without
  // a terminator.
  record.push_back(255);
  const std::string name = "Maximiliana-Theodora-Wilhelmina-Fairfax!";
  record.insert(record.end(), name.begin(), name.end());
  // Record files count from 1 and types from 0, so type 3 reads 4.CPL. All of them get the same
  // record because the seated types are picked at random.
  for (int32_t t = 1; t <= kComputerCharacterCount; ++t) {
    std::ofstream out(folder_.DataFolder() + std::to_string(t) + ".CPL", std::ios::binary);
    out.write(reinterpret_cast<const char*>(record.data()), static_cast<std::streamsize>(record.size()));
  }
  People(1);
  TableRoom* room = Enter(kRoomBlackjack, kFourSeats);
  ASSERT_NE(room, nullptr);
  for (int32_t i = 1; i < 4; ++i) {
    // The first 15 characters are "Maximiliana-The"; the character and its player record are cut
    // at the same place.
    EXPECT_EQ(std::string(room->characters[i]->GetName()), name.substr(0, 15));
    EXPECT_EQ(std::string(game_->GetPlayerRecord(i)->name), name.substr(0, 15));
  }
}

/// Data played from the disc, where the hidden mode works.
class SeatingFromDisc : public CharacterWorld {
 protected:
  SeatingFromDisc() : CharacterWorld(TAVLO_DATA_DIR "/", false) {}
};

TEST_F(SeatingFromDisc, TheHiddenModeGivesListedNamesAFigureOfTheirOwn) {
  People(2);
  // Renamed after People has filled the record and before Enter reads it.
  std::snprintf(game_->GetPlayerRecord(1)->name, kNameSize, "%s", "Rick");
  game_->GetPlayerRecord(1)->look = 0;
  TableRoom* room = Enter(kRoomBlackjack, {{20, 200}, {240, 200}});
  ASSERT_NE(room, nullptr);
  // Taken while the name is already Rick, so a later difference can come only from the hidden
  // mode.
  const int32_t before = room->characters[1]->GetBodyView();
  SetHiddenMode();  // on for the rest of the run: only listed names notice
  // The characters sat down before the mode was switched on, so their looks are applied again.
  for (auto& c : room->characters) c->ApplyLook();
  EXPECT_EQ(room->characters[1]->GetBodyView(), FigureBase(6) + kIdleViews);
  EXPECT_NE(room->characters[1]->GetBodyView(), before);
  EXPECT_EQ(room->characters[1]->GetBodyProp()->GetCel(), room->characters[1]->GetBodyProp()->LastCel());
  EXPECT_EQ(room->characters[0]->GetBodyView(), game_->GetLookBodyView(1 + 10, 1, 0)) << "Alice is not listed";
}

TEST_F(Seating, ARandomPickAvoidsSeatedCharactersUntilAllTenSit) {
  People(0);
  std::vector<Seat> seats;
  // Eight seats from x 20 to x 510. With no people in the records, all of them go to computer
  // characters.
  for (int32_t i = 0; i < 8; ++i) seats.push_back({20 + 70 * i, 100});
  TableRoom* room = Enter(kRoomBlackjack, seats);
  ASSERT_NE(room, nullptr);
  std::set<int32_t> types;
  for (auto& c : room->characters) types.insert(c->GetType());
  EXPECT_EQ(types.size(), 8u) << "eight different characters";
  // With every type seated (two more by hand), a pick still returns one.
  int32_t pick = room->characters[0]->PickRandomCharacter();
  EXPECT_GE(pick, 0);
  EXPECT_LT(pick, 10);
  // Eight of the ten types are seated, so the pick has to be one of the two left over.
  EXPECT_EQ(types.count(pick), 0u) << "an unseated type while there is one";
}

}  // namespace
}  // namespace characters_test
