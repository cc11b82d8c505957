// The game object: room requests and building, room names, the quit request,
// the settings getters and looks, table stakes and limits, and the jackpots.

#include <set>

#include "casino/records/CasinoTables.h"
#include "platform/graphics/Palette.h"
#include "platform/runtime/Application.h"
#include "platform/runtime/Window.h"
#include "platform/system/IniFile.h"
#include "platform/system/Random.h"
#include "platform/system/Services.h"
#include "platform/system/StartupValues.h"
#include "tests/casino/CasinoTestSupport.h"

namespace casinotest {
namespace {

// The fixture hands out the settings object the running game uses. Some getters read a key at each
// call, so a test can write a value with PutInt and see it at once, without a rebuild.
class GameObjectTest : public GameTest {
 protected:
  IniFile* Ini() { return GetApplication()->GetSettings(); }
};

TEST_F(GameObjectTest, RoomNames) {
  // The index is the room number, so the order matters: entry 11 is also checked by its literal
  // name further down.
  const char* names[] = {"Blackjack", "Craps",        "Keno",       "Pai Gow Poker",  "Poker",
                         "Roulette",  "Slots",        "Video Poker", "Horse Racing",  "Diziz Adizid",
                         "Doro Vezad", "Dovur ode Rova", "Sync Viewer"};
  char buffer[kRoomNameSize];
  for (int room = 0; room <= 12; ++room) {
    G().RoomName(room, buffer);
    EXPECT_STREQ(buffer, names[room]);
  }
  // 13 is the first number past the table, and -5 shows that a negative number other than -1 gets
  // the question marks too.
  for (int room : {13, 9000, -5}) {
    G().RoomName(room, buffer);
    EXPECT_STREQ(buffer, "???") << room;
  }
  G().RoomName(-1, buffer);
  EXPECT_STREQ(buffer, "???") << "the casino floor";
  Enter(11);
  G().RoomName(-1, buffer);
  EXPECT_STREQ(buffer, "Dovur ode Rova");
  EXPECT_EQ(G().IsInGameRoom(), 1);
  EXPECT_EQ(G().IsCurrentRoom(11), 1);
  // WasInGameRoom looks at the room that was left. Going from the floor to room 11 gives 0, and
  // going back to the floor gives 1.
  EXPECT_EQ(G().WasInGameRoom(), 0);
  Enter(kRoomCasinoFloor);
  EXPECT_EQ(G().WasInGameRoom(), 1);
}

// A program that starts full screen opens its window before the game object
// exists: the game takes the window's state, so the first room's "Fill Screen"
// item is checked from the start.
TEST_F(GameObjectTest, SettingsFoundUnreadableBeforeTheGameAreToldOnceItCan) {
  // The settings are read before the game object exists (the window's mode
  // and size): what could not be read then is told on the game's first frame,
  // once however often the file was tried.
  Rebuild([] {
    // The same path and reason are noted twice on purpose: the two notes must come out as a single
    // message.
    Game::NoteSettingsUnreadable("/home/quarro4.ini", "it cannot be read");
    Game::NoteSettingsUnreadable("/home/quarro4.ini", "it cannot be read");
  });
  EXPECT_TRUE(fileErrors_.empty()) << "nothing can be shown before a room is up";
  // The first frame delivers the message. The second shows that it is not delivered again.
  Frame();
  Frame();
  ASSERT_EQ(fileErrors_.size(), 1u);
  EXPECT_EQ(fileErrors_[0], "/home/quarro4.ini: it cannot be read");
  // Once the game exists it tells at once, and still once a file.
  G().ReportSettingsUnreadable("/home/quarro4.ini", "it cannot be read");
  // No frame runs between this call and the check, so the message must be shown inside the call
  // itself. The count of 2 also proves that the repeated report for the first file added nothing.
  Game::NoteSettingsUnreadable("/home/other.ini", "it cannot be read");
  ASSERT_EQ(fileErrors_.size(), 2u);
  EXPECT_EQ(fileErrors_[1], "/home/other.ini: it cannot be read");
}

TEST_F(GameObjectTest, TheFillScreenCheckStartsFromTheWindow) {
  Window* window = GetApplication()->GetWindow();
  ASSERT_NE(window, nullptr);
  // Both states are tried, so a fixed default for the check could not pass.
  for (int32_t full : {1, 0}) {
    SCOPED_TRACE(full);
    if (full) window->GoFullScreen();
    else window->GoWindowed(0);
    // This stops the test if the window did not change mode, because the comparison below would
    // then say nothing about the game.
    ASSERT_EQ(window->IsFullScreen() != 0, full != 0);
    // The check is taken while the game object is being built, so the window's mode has to be set
    // before this line.
    Rebuild();
    EXPECT_EQ(G().GetFillScreenCheck(), full);
  }
}

// The game object is made before the window reads its "Gamma": the seats
// nobody holds take the window's brightness once it is known, so the rooms
// shown before anyone signs in (the floor after the intro, the first-choice
// screen) are not built darker than the window; a person's record keeps its own.
TEST_F(GameObjectTest, SeatsNobodyHoldsTakeTheWindowsBrightnessOnceItIsRead) {
  // The program's brightness lives outside the fixture, so it is saved here and put back at the
  // end. The EXPECT checks in between do not end the test when they fail, so the last line is
  // still reached.
  const double before = GetProgramGamma();
  SetProgramGamma(1.0);
  Rebuild();
  PlayerRecord* person = G().GetPlayerRecord(1);
  // The kind is what sets this seat apart. TakeWindowGamma passes over a person's record, so 1.25
  // survives while the empty seats go from 1.0 to 1.5.
  person->kind = kRecordPerson;
  person->gamma = 1.25;
  SetProgramGamma(1.5);
  G().TakeWindowGamma();
  EXPECT_DOUBLE_EQ(G().GetPlayerRecord(0)->gamma, 1.5) << "seat 0, nobody signed in";
  EXPECT_DOUBLE_EQ(G().GetPlayerRecord(7)->gamma, 1.5) << "an empty seat";
  EXPECT_DOUBLE_EQ(person->gamma, 1.25) << "a person's own brightness";
  Enter(kRoomCasinoFloor);
  Enter(kRoomFirstChoice);
  EXPECT_DOUBLE_EQ(GetApplication()->GetWindow()->GetPalette()->GetGamma(), 1.5)
      << "a room built before anyone signs in shows at the window's brightness";
  SetProgramGamma(before);
}

TEST_F(GameObjectTest, RoomRequestsAndBuilding) {
  // In internet mode a request for the casino floor is turned into one for the network waiting
  // room. The mode is put back before the offline steps that follow.
  G().SetInternetMode(1);
  G().RequestRoom(kRoomCasinoFloor);
  EXPECT_EQ(G().GetRequestedRoom(), kRoomNetworkWaiting);
  G().SetInternetMode(0);
  Enter(kRoomCasinoFloor);

  // The first-choice screen turned off: no room that frame, the floor the next.
  G().SetShowFirstChoice(0);
  G().RequestRoom(kRoomFirstChoice);
  Frame();
  // The refused room does not leave the request empty: it is replaced by the floor, which the next
  // frame then builds.
  EXPECT_EQ(G().GetRequestedRoom(), kRoomCasinoFloor);
  Frame();
  EXPECT_EQ(G().GetCurrentRoom(), kRoomCasinoFloor);

  // The network waiting room takes the auto-return room once.
  G().SetAutoReturnRoom(kRoomBlackjack);
  Enter(kRoomNetworkWaiting);
  EXPECT_EQ(G().GetAutoReturnRoom(), 0);

  // The speech test room turns the background audio off.
  ASSERT_EQ(G().GetPlayerRecord(0)->backgroundAudio, 1);
  Enter(kRoomSpeechTest);
  // The change is made in seat 0's record itself, so it outlasts the visit to the speech test
  // room.
  EXPECT_EQ(G().GetPlayerRecord(0)->backgroundAudio, 0);

  // A new room inherits player 0's gamma.
  G().GetPlayerRecord(0)->gamma = 1.25;
  Enter(kRoomCasinoFloor);
}

TEST_F(GameObjectTest, TheFrameRunsTheRoomTickOnlyOffline) {
  Frame();
  // The count has to be above 0 first. Otherwise the "unchanged" check below would also pass for a
  // room that never ticks.
  const int ticks = Room().roomTicks;
  EXPECT_GT(ticks, 0);
  G().SetInternetMode(1);
  const int32_t j1 = G().GetJackpot(1);
  // The same 300 frames are run online and then offline. Online neither the room's tick count nor
  // the jackpot moves, offline both do, so the mode alone makes the difference.
  for (int i = 0; i < 300; ++i) Frame();
  EXPECT_EQ(Room().roomTicks, ticks);
  EXPECT_EQ(G().GetJackpot(1), j1) << "online the jackpots stand still";
  G().SetInternetMode(0);
  for (int i = 0; i < 300; ++i) Frame();
  EXPECT_GT(Room().roomTicks, ticks);
  EXPECT_GT(G().GetJackpot(1), j1) << "offline they grow every 200 ticks";
}

TEST_F(GameObjectTest, QuittingFromAGameRoomSettlesTheTable) {
  Enter(kRoomRoulette);
  // A nonzero result means the quit was accepted. On the way the game has the room settle its
  // table, exactly once.
  EXPECT_NE(G().RequestQuit(1), 0);
  EXPECT_EQ(Room().settled, 1);
  // The new state goes two ways: to the room on show and into the game's own copy, which the
  // getter returns.
  G().UpdateFillScreenCheck(1);
  EXPECT_EQ(Room().fillScreen, 1);
  EXPECT_EQ(G().GetFillScreenCheck(), 1);
}

TEST_F(GameObjectTest, SettingsFollowTheMachineAndTheMode) {
  PlayerRecord* r = G().GetPlayerRecord(0);
  // Data on the hard disk switches off animations, background audio and the announcer whatever the
  // record says, but leaves speech alone.
  Startup().dataOnHardDisk = 1;
  EXPECT_EQ(G().AnimationsEnabled(), 0);
  EXPECT_EQ(G().BackgroundAudioEnabled(), 0);
  EXPECT_EQ(G().AnnouncerEnabled(), 0);
  EXPECT_EQ(G().SpeechEnabled(), 1);
  // This flag is cleared before low memory is set, so that each is judged by itself. Low memory
  // stops the animations and leaves the audio on.
  Startup().dataOnHardDisk = 0;
  Startup().lowMemory = 1;
  EXPECT_EQ(G().AnimationsEnabled(), 0);
  EXPECT_EQ(G().BackgroundAudioEnabled(), 1);
  EXPECT_EQ(G().AnnouncerEnabled(), 1);
  Startup().lowMemory = 0;
  EXPECT_EQ(G().AnimationsEnabled(), 1);
  // With no machine limit left, the switch in the player's record decides.
  r->animations = 0;
  EXPECT_EQ(G().AnimationsEnabled(), 0);
  r->speed = 7;
  EXPECT_EQ(G().GetSpeed(), 7);
  // Offline the argument has no effect here: 123 is passed and the record's speed of 7 comes back.
  EXPECT_EQ(G().GetPlaySpeed(123), 7);
  r->look = 9;
  EXPECT_EQ(G().GetPlayerCharacter(), 9);
  // The stored marker for "no look" is not handed out as it is. The getter turns it into -1.
  r->look = kNoLook;
  EXPECT_EQ(G().GetPlayerCharacter(), -1);

  G().SetInternetMode(1);
  EXPECT_EQ(G().AnimationsEnabled(), 0);
  // The record still holds speed 7, so the 0 comes from internet mode and not from the player's
  // setting.
  EXPECT_EQ(G().GetSpeed(), 0);
  EXPECT_EQ(G().SoundEffectsEnabled(), 1) << "NetSounds missing";
  EXPECT_EQ(G().GetPlayerCharacter(), 32) << "NetCharacter missing";
  struct Case {
    const char* key;
    int value;
    int expected;
  };
  // A missing key and a bad value differ. NetSounds is on when missing but off for 2, since 1 is
  // the value that counts as on. NetCharacter is 32 when missing but 0 when out of range: 45 is
  // accepted, 46 and -1 are not.
  const Case cases[] = {{"NetSounds", 0, 0},     {"NetSounds", 1, 1},     {"NetSounds", 2, 0},
                        {"NetCharacter", 45, 45}, {"NetCharacter", 46, 0}, {"NetCharacter", -1, 0}};
  for (const Case& c : cases) {
    Ini()->PutInt(c.key, c.value);
    // The key is wrapped in a std::string so that the text is compared; two char pointers would be
    // compared by address.
    const int32_t got = std::string(c.key) == "NetSounds" ? G().SoundEffectsEnabled() : G().GetPlayerCharacter();
    EXPECT_EQ(got, c.expected) << c.key << " = " << c.value;
  }
  G().SetInternetMode(0);
}

TEST_F(GameObjectTest, TheMusicPlaysLoudWithoutSpeechAndInTheCredits) {
  // The sound output asks the shell's hook when a song starts.
  ASSERT_NE(Hooks().musicLoud, nullptr);
  PlayerRecord* r = G().GetPlayerRecord(0);
  struct Case {
    uint8_t speech;
    int32_t room;
    bool loud;
  };
  // The music is loud when speech is off or the room is the credits. The end screen with speech on
  // shows that other closing rooms get no such exception.
  const Case cases[] = {{1, kRoomBlackjack, false}, {1, kRoomCasinoFloor, false}, {1, kRoomEndScreen, false},
                        {1, kRoomCredits, true},    {0, kRoomBlackjack, true},    {0, kRoomCredits, true}};
  const int32_t room = G().GetCurrentRoom();
  for (const Case& c : cases) {
    r->speech = c.speech;
    G().SetCurrentRoom(c.room);
    // The hook looks at the record and the current room at each call, so the cases need no rebuild
    // between them.
    EXPECT_EQ(Hooks().musicLoud(), c.loud) << "speech " << int{c.speech} << ", room " << c.room;
  }
  G().SetCurrentRoom(room);
  r->speech = 1;
}

TEST_F(GameObjectTest, TutorialAndPracticeModes) {
  PlayerRecord* r = G().GetPlayerRecord(0);
  EXPECT_EQ(G().IsTutorialMode(), 0) << "the casino floor is no game room";
  Enter(kRoomCraps);
  EXPECT_EQ(G().IsTutorialMode(), 1);
  EXPECT_EQ(G().IsTutorialOptionOn(), 0);
  // The flag arrays are indexed by room number, and craps is room 1.
  r->practiceOn[1] = 1;
  EXPECT_EQ(G().IsTutorialOptionOn(), 1);
  // A tournament turns both modes off although the flags in the record stay set.
  G().SetTournamentInProgress(1);
  EXPECT_EQ(G().IsTutorialMode(), 0);
  EXPECT_EQ(G().IsTutorialOptionOn(), 0);
  // The tournament is ended first, so that the next 0 can come from nothing but the cleared
  // tutorial flag.
  G().SetTournamentInProgress(0);
  r->tutorialOn[1] = 0;
  EXPECT_EQ(G().IsTutorialOptionOn(), 0) << "practice only within tutorial mode";
  // Rooms 8..11 have no flags of their own.
  Enter(kRoomDoroVezad);
  EXPECT_EQ(G().IsTutorialMode(), 0);
  G().SetInternetMode(1);
  Enter(kRoomBlackjack);
  EXPECT_EQ(G().IsTutorialMode(), 0);
  G().SetInternetMode(0);
}

TEST_F(GameObjectTest, NamesAndLooks) {
  char name[kCharacterNameSize] = "junk";
  Game::GetCharacterName(7, name);
  EXPECT_STREQ(name, "Anna");
  // The buffer still holds "Anna" here. The empty result proves that an unknown number writes an
  // empty string instead of leaving the buffer as it was.
  Game::GetCharacterName(10, name);
  EXPECT_STREQ(name, "");
  Game::GetCharacterName(-1, name);
  EXPECT_STREQ(name, "");
  EXPECT_EQ(G().GetLookCel(9, 1, 0), 2);
  EXPECT_EQ(G().GetLookCel(25, 1, 0), 25);
  EXPECT_EQ(G().GetLookCel(0, 1, 1), 1);
  // The first argument carries the look plus 10, so 12 is look 2 and 26 is look 16. The last
  // argument picks the side, and here the two sides are separate pictures with neighbouring
  // numbers.
  EXPECT_EQ(G().GetLookBodyView(12, 1, 1), 70266) << "look 2, mirrored side";
  EXPECT_EQ(G().GetLookBodyView(12, 1, 0), 70267);
  EXPECT_EQ(G().GetLookBodyView(26, 2, 0), 70287) << "look 16";
  EXPECT_EQ(G().GetLookBodyView(255 + 10, 1, 0), 70058) << "no look: the first look's picture";
  G().SetInternetMode(1);
  // The same arguments gave 70267 offline: internet mode uses another set of pictures.
  EXPECT_EQ(G().GetLookBodyView(12, 1, 0), 70068);
  EXPECT_EQ(G().GetLookCel(12, 1, 0), 2);
  EXPECT_EQ(G().GetLookCel(12, 1, 1), 3);
  EXPECT_EQ(G().GetLookCel(28, 1, 1), 26) << "look 18 has its sides crossed";
  // 55 is look 45 plus 10, the highest look that NetCharacter accepts as well. 56 lies past the
  // end and falls back to cel 0.
  EXPECT_EQ(G().GetLookCel(55, 1, 1), 65);
  EXPECT_EQ(G().GetLookCel(56, 1, 0), 0);
  G().SetInternetMode(0);
  std::set<int> a, b;
  // The range runs past both ends on purpose. The groups share no look, together cover 0 to 16,
  // and both turn down negative numbers and 17 upwards.
  for (int look = -2; look < 20; ++look) {
    if (Game::IsLookGroupA(look)) a.insert(look);
    if (Game::IsLookGroupB(look)) b.insert(look);
  }
  EXPECT_EQ(a, (std::set<int>{0, 2, 3, 4, 5, 8, 9, 10, 11}));
  EXPECT_EQ(b, (std::set<int>{1, 6, 7, 12, 13, 14, 15, 16}));
}

TEST_F(GameObjectTest, TableLimitsByStakesRoomAndMode) {
  // A stakes value of 0 means high stakes and -1 a tournament table. The poker family matters for
  // tournament poker, where 1 is hold'em and 0 is draw.
  struct Case {
    const char* name;
    int room;
    int stakes;
    bool internet;
    int tournamentLevel;  // 0: no tournament in progress
    int pokerFamily;
    int min, max;
  };
  // Poker raises the minimum but not the maximum: at $10 craps allows 10 to 2000 and poker 25 to
  // 2000. Outside poker a tournament allows from 1% of the bankroll up to all of it, so 25000
  // gives 250 to 25000. Unknown offline values give 0 and 0, while an unknown online value is
  // treated as 25.
  const Case cases[] = {
      {"$5 blackjack", 0, 5, false, 0, 1, 5, 1000},
      {"$10 craps", 1, 10, false, 0, 1, 10, 2000},
      {"$10 poker", 4, 10, false, 0, 1, 25, 2000},
      {"$25 roulette", 5, 25, false, 0, 1, 25, 3000},
      {"$25 poker", 4, 25, false, 0, 1, 250, 3000},
      {"high stakes blackjack", 0, 0, false, 0, 1, 100, 1000000000},
      {"high stakes poker", 4, 0, false, 0, 1, 1000, 1000000000},
      {"tournament table, none running", 0, -1, false, 0, 1, 5, 1000},
      {"$25,000 roulette tournament", 5, -1, false, 25000, 1, 250, 25000},
      {"$1,000 blackjack tournament", 0, -1, false, 1000, 1, 10, 1000},
      {"$500,000 craps tournament", 1, -1, false, 500000, 1, 5000, 500000},
      {"$5,000 hold'em tournament", 4, -1, false, 5000, 1, 100, 200},
      {"$5,000 draw tournament", 4, -1, false, 5000, 0, 250, 500},
      {"a bankroll of no table", 0, -1, false, 7777, 1, 0, 0},
      {"slots, any stakes", 6, 25, false, 0, 1, 1, 1000000000},
      {"video poker online", 7, 2500, true, 0, 1, 1, 1000000000},
      {"online 25", 0, 25, true, 0, 1, 25, 1000},
      {"online 100", 0, 100, true, 0, 1, 100, 5000},
      {"online 500", 5, 500, true, 0, 1, 500, 25000},
      {"online 2500", 1, 2500, true, 0, 1, 2500, 1000000},
      {"online, a value never assigned", 0, 5, true, 0, 1, 25, 1000},
      {"unknown stakes", 0, 7, false, 0, 1, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Enter(c.room);
    G().SetTableStakes(c.stakes);
    G().SetInternetMode(c.internet);
    G().SetTournamentInProgress(c.tournamentLevel != 0);
    // The level and the poker family belong to the room in play, so they are written after the
    // room has been entered.
    Room().tournamentLevel = c.tournamentLevel;
    Room().pokerFamily = c.pokerFamily;
    // No case expects -1, so a limit that was never written would show up, even where 0 is the
    // right answer.
    int32_t min = -1, max = -1;
    G().GetTableLimits(&min, &max);
    EXPECT_EQ(min, c.min);
    EXPECT_EQ(max, c.max);
    // Both modes are put back so that the next case enters its room offline and outside a
    // tournament.
    G().SetInternetMode(0);
    G().SetTournamentInProgress(0);
  }
}

TEST_F(GameObjectTest, StakesAndTheStandardBankroll) {
  G().SetTableStakes(0);
  // High stakes are stored as 0 but read back as 100. The tournament value -1 passes through
  // unchanged.
  EXPECT_EQ(G().GetTableStakes(), 100);
  G().SetTableStakes(-1);
  EXPECT_EQ(G().GetTableStakes(), -1);
  struct Case {
    const char* name;
    int room, stakes, tournamentLevel, dollars;
  };
  // An ordinary table goes by its stakes: 5, 10, 25 and high stakes give 1000, 5000, 25000 and
  // 100000. A tournament goes by its table minimum instead: bankroll 1000 has minimum 10 and so
  // gives 5000, while 25000 has minimum 250, which matches no stakes and gives 0.
  const Case cases[] = {
      {"$10 poker table", 4, 10, 0, 5000},         {"high-stakes blackjack", 0, 0, 0, 100000},
      {"$5 craps", 1, 5, 0, 1000},                 {"$10 craps", 1, 10, 0, 5000},
      {"$25 roulette", 5, 25, 0, 25000},           {"$5 poker", 4, 5, 0, 1000},
      {"$1,000 tournament (minimum 10)", 0, -1, 1000, 5000},
      {"$25,000 tournament (minimum 250)", 0, -1, 25000, 0},
  };
  for (const Case& c : cases) {
    Enter(c.room);
    G().SetTableStakes(c.stakes);
    G().SetTournamentInProgress(c.tournamentLevel != 0);
    Room().tournamentLevel = c.tournamentLevel;
    Money entry{-1, -1};
    G().GetTournamentEntry(&entry);
    EXPECT_EQ(entry.dollars, c.dollars) << c.name;
    EXPECT_EQ(entry.cents, 0) << c.name;
    Money same;
    // The computer players' bankroll must come out the same as the entry sum in every case.
    G().GetComputerBankroll(&same);
    EXPECT_EQ(same.dollars, entry.dollars) << c.name;
  }
  G().SetTournamentInProgress(0);
}

TEST(Jackpots, TicksGrowResetAndCap) {
  Random random;
  // The application's generator now points at a local object, so it must be set back to null
  // before the test returns.
  SetApplicationRandom(&random);
  random.Seed(99);
  Jackpots jackpots;
  for (int i = 0; i < kJackpotCount; ++i) EXPECT_EQ(jackpots.Get(i), kJackpotRules[i].resetValue);
  // The growth of one tick is at most the growth limit of each jackpot; the
  // draws are taken in order, one to decide the fall, then one per jackpot.
  for (int t = 0; t < 150; ++t) {
    int32_t before[kJackpotCount];
    for (int i = 0; i < kJackpotCount; ++i) before[i] = jackpots.Get(i);
    // The copy draws ahead without moving the real generator on, so the test knows which number
    // the coming tick will use to decide the fall.
    Random copy = random;
    const int32_t r = static_cast<int32_t>(copy.Range(kJackpotDraws));
    jackpots.Tick(1000 + t);
    for (int i = 0; i < kJackpotCount; ++i) {
      if (r == kJackpotRules[i].fallsOn) {
        EXPECT_EQ(jackpots.Get(i), kJackpotRules[i].resetValue);
        continue;
      }
      const int32_t grown = jackpots.Get(i) - before[i];
      EXPECT_GE(grown, 0);
      // The limit itself is never reached: a tick adds from 0 up to one less than the limit.
      EXPECT_LT(grown, kJackpotRules[i].growthLimit);
    }
  }
  // This is 10 below the cap of 99,000,000, close enough for growth to run into it within the 40
  // ticks.
  jackpots.Set(2, 98999990);
  for (int t = 0; t < 40; ++t) jackpots.Tick(0);
  EXPECT_LE(jackpots.Get(2), 99000000);
  jackpots.Set(2, 99000000);
  jackpots.Tick(0);
  // At the cap a tick can do two things: leave the value there, or make the jackpot fall back to
  // its reset value of 50000.
  EXPECT_TRUE(jackpots.Get(2) == 99000000 || jackpots.Get(2) == 50000);
  // None of these keys may touch jackpot 2; key 5 below is the one that resets it. The check
  // relies on the tick above not having made it fall. Seed 99 settles that, as the 191 ticks so
  // far stay short of the reseed at 200, so another seed or number of draws can change the
  // outcome.
  for (int key : {2, 3, 4, 6, 24, 26, 99, 101}) {
    jackpots.ResetJackpot(key);
    EXPECT_EQ(jackpots.Get(2), 99000000) << key;
  }
  jackpots.ResetJackpot(5);
  EXPECT_EQ(jackpots.Get(2), 50000);
  SetApplicationRandom(nullptr);
}

TEST(Jackpots, EveryTwoHundredthTickReseedsTheGenerator) {
  Random random;
  SetApplicationRandom(&random);
  random.Seed(5);
  Jackpots jackpots;
  for (int t = 1; t < 200; ++t) jackpots.Tick(t);
  EXPECT_EQ(jackpots.GetTickCounter(), 199);
  // This is the 200th tick. It sets the counter back to 0 and seeds the generator with its own
  // argument, 4242.
  jackpots.Tick(4242);
  EXPECT_EQ(jackpots.GetTickCounter(), 0);
  EXPECT_EQ(random.GetSeed(), 4242u);
  jackpots.Tick(5555);
  // The tick draws numbers, yet GetSeed still gives 4242: it reports the last seed set, not the
  // generator's moving state.
  EXPECT_EQ(random.GetSeed(), 4242u) << "the 201st tick does not reseed";
  SetApplicationRandom(nullptr);
}

TEST(Jackpots, VehiclePrizesEndIn99AndStayInTheirRanges) {
  Random random;
  SetApplicationRandom(&random);
  random.Seed(2024);
  std::set<int> views;
  int kinds[3] = {};
  for (int i = 0; i < 4000; ++i) {
    const VehiclePrize p = DrawVehiclePrize();
    EXPECT_EQ(p.worth % 100, 99);
    // The kind serves as an index, so boat, car and truck must stay 0, 1 and 2, the order of the
    // shares checked at the end.
    ++kinds[p.kind];
    views.insert(p.secondView);
    switch (p.kind) {
      case VehiclePrize::kBoat:
        EXPECT_TRUE(p.worth >= 15099 && p.worth <= 19999);
        break;
      case VehiclePrize::kCar:
        EXPECT_TRUE(p.worth >= 25099 && p.worth <= 64999);
        // Cars with this picture belong to the upper end of the car range, 55099 to 64999.
        if (p.view == 90072) { EXPECT_GE(p.worth, 55099); }
        break;
      case VehiclePrize::kTruck:
        EXPECT_TRUE(p.worth >= 17099 && p.worth <= 23999);
        EXPECT_EQ(p.view, 90081);
        break;
    }
  }
  // 30% boats, 35% cars, 35% trucks, and every picture in use.
  EXPECT_NEAR(kinds[0] / 4000.0, 0.30, 0.03);
  EXPECT_NEAR(kinds[1] / 4000.0, 0.35, 0.03);
  EXPECT_NEAR(kinds[2] / 4000.0, 0.35, 0.03);
  EXPECT_EQ(views.size(), 10u);
  SetApplicationRandom(nullptr);
}

}  // namespace
}  // namespace casinotest

namespace casinotest {
namespace {

// These tests write settings or startup values first and call Rebuild afterwards, because the game
// takes them in while it is being built.
class StartTest : public GameTest {
 protected:
  IniFile* Ini() { return GetApplication()->GetSettings(); }
};

TEST_F(StartTest, TheFirstRoomFollowsTheSettings) {
  struct Case {
    const char* skipMovie;
    int32_t autoReturn;
    int32_t first;
  };
  // "yes" in either case and "1" skip the movie. With "No" the movie is still passed over when an
  // auto-return room is given: 9000 is no room with a name, yet the floor is requested.
  const Case cases[] = {{"yes", 0, kRoomCasinoFloor}, {"YES", 0, kRoomCasinoFloor}, {"No", 9000, kRoomCasinoFloor},
                        {"No", 0, kRoomIntroMovie},    {nullptr, 0, kRoomIntroMovie}, {"1", 0, kRoomCasinoFloor}};
  for (const Case& c : cases) {
    Ini()->PutString("SkipMovie", c.skipMovie);
    Startup().autoReturnRoom = c.autoReturn;
    Rebuild();
    // The inner parentheses are needed because << binds tighter than the conditional operator.
    EXPECT_EQ(G().GetRequestedRoom(), c.first) << (c.skipMovie ? c.skipMovie : "(none)") << " " << c.autoReturn;
  }
  // The startup value is cleared so that the number 5 can come from nothing but the settings key.
  Startup().autoReturnRoom = 0;
  Ini()->PutInt("VELKAutoReturnRoom", 5);
  Rebuild();
  EXPECT_EQ(G().GetAutoReturnRoom(), 5);
  EXPECT_EQ(G().GetRequestedRoom(), kRoomCasinoFloor);
}

TEST_F(StartTest, TheCharactersHabitsAndTheFirstChoiceScreen) {
  Ini()->PutInt("ShowRoom0Minus1", 0);
  Ini()->PutInt("MegaHabits", 1);
  Ini()->PutInt("MegaBlinks", 1);
  Ini()->PutInt("NoHabits", 0);
  Startup().dataOnHardDisk = 0;
  Rebuild();
  EXPECT_EQ(G().GetShowFirstChoice(), 0);
  EXPECT_EQ(G().GetMegaHabits(), 1);
  EXPECT_EQ(G().GetMegaBlinks(), 1);
  EXPECT_EQ(G().GetNoHabits(), 0);
  Startup().dataOnHardDisk = 1;
  Rebuild();
  // The key still says 0 here; the startup value overrules it.
  EXPECT_EQ(G().GetNoHabits(), 1) << "always with the data on the hard disk";
  // A new game object starts with empty seats, $5 tables and $1 machines.
  EXPECT_EQ(G().GetRawTableStakes(), 5);
  EXPECT_EQ(G().slotDenomination, 3);
  EXPECT_EQ(G().videoPokerDenomination, 3);
  EXPECT_EQ(G().machineDenomination, 3);
  EXPECT_EQ(G().IsTournamentInProgress(), 0);
  for (int seat = 0; seat < 8; ++seat) {
    EXPECT_EQ(G().GetPlayerRecord(seat)->kind, kRecordEmpty);
    // Even an empty record knows its own seat number.
    EXPECT_EQ(G().GetPlayerRecord(seat)->seat, seat);
  }
  for (int i = 0; i < kJackpotCount; ++i) EXPECT_EQ(G().GetJackpot(i), kJackpotRules[i].resetValue);
  EXPECT_EQ(G().GetVehiclePrize().worth % 100, 99);
}

TEST_F(StartTest, TheKenoHistoryIsReadAtTheStartAndADamagedOneIsLeftAlone) {
  KenoHistory h;
  h.nextGame = 321;
  // The draws are indexed by game number. With 321 as the next game, 320 is the last one drawn,
  // and its twentieth number is 20.
  for (int i = 0; i < 20; ++i) h.draws[320][i] = static_cast<uint8_t>(i + 1);
  // The file has to be in place before Rebuild, since the history is read while the game is being
  // built.
  ASSERT_TRUE(SaveKenoHistoryFile(h, Folder() + "zq9kn.hst"));
  Rebuild();
  EXPECT_EQ(G().GetKenoGameNumber(), 321);
  EXPECT_EQ(G().GetKenoDraw(320)[19], 20);
  // A short file: the history starts afresh, and the file stays as it is
  // until the next game is written.
  std::vector<uint8_t> bytes = ReadBytes("zq9kn.hst");
  bytes.resize(5000);
  std::FILE* f = std::fopen((Folder() + "zq9kn.hst").c_str(), "wb");
  std::fwrite(bytes.data(), 1, bytes.size(), f);
  // Closing the file writes out the buffered bytes, so the rebuild below finds all 5000 of them.
  std::fclose(f);
  Rebuild();
  EXPECT_EQ(G().GetKenoGameNumber(), 1);
  EXPECT_EQ(ReadBytes("zq9kn.hst").size(), 5000u);
  // Drawing a game saves the whole history, which brings the file back to its full size.
  G().DrawKenoGame();
  EXPECT_EQ(ReadBytes("zq9kn.hst").size(), kKenoHistorySize);
}

}  // namespace
}  // namespace casinotest

namespace casinotest {
namespace {

/// A casino room that resets the seats when it goes, as the casino rooms do.
class SeatResettingRoom : public FakeRoom {
 public:
  ~SeatResettingRoom() override {
    // The reset is counted only if the game can still be reached from the destructor, so the
    // counter shows whether the room went before the game did.
    if (Game* game = GetCasinoGame()) {
      game->ResetSeats();
      ++resets;
    }
  }
  // The counter is static because the test reads it after the room that raised it has been
  // destroyed.
  static int resets;
};
int SeatResettingRoom::resets = 0;

qorRoom* BuildSeatResetting() { return new SeatResettingRoom(); }
// A start requests either the floor or the intro, so both entries build the counting room.
const RoomTableEntry kResettingRooms[] = {{kRoomCasinoFloor, "Casino floor", BuildSeatResetting},
                                          {kRoomIntroMovie, "Intro", BuildSeatResetting}};

TEST_F(StartTest, TheLastRoomGoesWhileTheGameIsWhole) {
  Game::SetRoomTable(kResettingRooms, std::size(kResettingRooms));
  Rebuild();
  Enter(kRoomCasinoFloor);
  // A taken seat gives ResetSeats something to clear while the game is being torn down.
  Seat(2, "Rick", kRecordComputer, 10);
  // The counter is zeroed after the room is entered, since rooms of this kind may already have
  // gone by then. The rebuild must then add exactly one, for the floor that was on show.
  SeatResettingRoom::resets = 0;
  Rebuild();
  EXPECT_EQ(SeatResettingRoom::resets, 1);
}

}  // namespace
}  // namespace casinotest
