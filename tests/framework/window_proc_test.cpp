// The game's window procedure: messages into events aimed as the room aims
// them, Alt+Enter, the joystick, the close request, and the hooks of the
// layers above.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "framework/FrameworkRooms.h"
#include "framework/GameWindowProc.h"
#include "framework/qorEvent.h"
#include "framework/qorGame.h"
#include "framework/qorPlane.h"
#include "framework/qorRoom.h"
#include "platform/host/headless/HeadlessHost.h"
#include "platform/runtime/Window.h"
#include "platform/system/Services.h"

namespace {

using namespace host;

/// A plane that records every event it is offered.
class RecordingPlane : public qorPlane {
 public:
  using qorPlane::qorPlane;
  // The event is copied before it is claimed, so `seen` holds the claim state it arrived with. The
  // returned claim is what the navigation key test relies on: with `claimKeyChar` set, a claimed
  // KEY_CHAR keeps the matching KEY_DOWN from reaching the plane.
  int32_t HandleEvent(qorEvent* e) override {
    seen.push_back(*e);
    if (claimKeyChar && e->type == KEY_CHAR) e->claimed = 1;
    return e->claimed;
  }
  std::vector<qorEvent> seen;
  bool claimKeyChar = false;
};

/// A game with one room holding a plane at (100, 50).
class TestGame : public qorGame {
 public:
  // Every room number gets the same room and plane, so a test can pick a number for its meaning
  // alone. The plane's origin (100, 50) is what the mouse test subtracts from viewport
  // coordinates.
  void BuildRoom(int32_t n) override {
    qorGame::BuildRoom(n);
    room_ = new qorRoom();
    plane = new RecordingPlane(100, 50, 300, 200);
    plane->Show();
  }
  // Points to the plane of the latest BuildRoom; it is null until a room has been switched to, so
  // Seen() needs SwitchRoom first.
  RecordingPlane* plane = nullptr;
};

class WindowProcTest : public ::testing::Test {
 protected:
  // The raw pointer is taken before the move, because Host owns the headless host from then on.
  // Host and window procedure are in place before the game is built, and SwitchRoom(1) builds the
  // recording plane.
  void SetUp() override {
    auto h = std::make_unique<HeadlessHost>();
    headless = h.get();
    Host::Install(std::move(h));
    InstallGameWindowProc();
    game = std::make_unique<TestGame>();
    game->SwitchRoom(1);
    window.SetViewportSize(640, 480);
  }
  // Takes things down in reverse: the game goes while the host is still installed. Hooks() is
  // global, so it is put back to its defaults, or a recording hook from one test would still be
  // called in the next.
  void TearDown() override {
    game.reset();
    RemoveGameWindowProc();
    Hooks() = GameHooks{};
    Host::Uninstall();
  }
  /// Sends a message the way the application's idle does: taken, translated, dispatched.
  void Send(uint32_t msg, uintptr_t w, intptr_t l) {
    headless->PostMessage(msg, w, l);
    Pump();
  }
  // Runs until the queue is empty, so a message queued during translation or dispatch is handled
  // in the same call. Translation comes before dispatch, as in an ordinary Windows message loop.
  void Pump() {
    Message m;
    while (headless->PeekMessage(m)) {
      headless->TranslateMessage(m);
      window.WindowProc(m.message, m.wParam, m.lParam);
    }
  }
  // Goes through `game` on each call, so it follows a test that replaces the game; a reference
  // kept across that replacement would dangle.
  std::vector<qorEvent>& Seen() { return game->plane->seen; }

  // Not owned: valid only until Host::Uninstall in TearDown.
  HeadlessHost* headless = nullptr;
  std::unique_ptr<TestGame> game;
  Window window;
};

// Two offsets come off a client position: the viewport's corner, then the plane's. For the press
// at (300, 150) that gives x = 300 - 80 - 100 = 120 and y = 150 - 60 - 50 = 40.
TEST_F(WindowProcTest, MouseRelativeToViewportAndPlane) {
  window.SetViewport(qorRECT{80, 60, 720, 540});  // a centred viewport in a bigger client area
  Send(WM_LBUTTONDOWN, 1, MakeLParam(300, 150));
  ASSERT_EQ(Seen().size(), 1u);
  EXPECT_EQ(Seen()[0].type, MOUSE_DOWN);
  EXPECT_EQ(Seen()[0].x, 300 - 80 - 100);
  EXPECT_EQ(Seen()[0].y, 150 - 60 - 50);
  EXPECT_EQ(Seen()[0].modifiers, MOD_LEFT_BUTTON);
  EXPECT_TRUE(headless->HasCapture());
  // Negative coordinates travel as 16-bit halves of lParam and must come back signed: x is -5 - 80
  // - 100 = -185. The capture taken by the left press is given up here; the right press below
  // takes none.
  Send(WM_LBUTTONUP, 0, MakeLParam(-5, -5));  // released outside: still delivered
  EXPECT_FALSE(headless->HasCapture());
  ASSERT_EQ(Seen().size(), 2u);
  EXPECT_EQ(Seen()[1].type, MOUSE_UP);
  EXPECT_EQ(Seen()[1].x, -5 - 80 - 100);
  Send(WM_RBUTTONDOWN, 2, MakeLParam(200, 100));
  EXPECT_EQ(Seen().back().modifiers, MOD_RIGHT_BUTTON);
  EXPECT_FALSE(headless->HasCapture());
}

TEST_F(WindowProcTest, MouseModifiersFromKeyState) {
  PostKeyCombination("shift", headless->Queue());  // shift down then up
  Message m;
  // Only the press is taken, so the host's key state stays at "Shift held"; the release is still
  // queued and is dropped by the Clear below. Pumping everything would let Shift go before the
  // mouse moves.
  ASSERT_TRUE(headless->PeekMessage(m));  // take the shift-down only
  window.WindowProc(m.message, m.wParam, m.lParam);
  Seen().clear();
  headless->Queue().Clear();
  // The wParam is 0 and so names no held keys: MOD_SHIFT in the event can come only from the key
  // state.
  Send(WM_MOUSEMOVE, 0, MakeLParam(150, 80));
  ASSERT_EQ(Seen().size(), 1u);
  EXPECT_EQ(Seen()[0].type, MOUSE_MOVE);
  EXPECT_EQ(Seen()[0].modifiers, MOD_SHIFT);
}

TEST_F(WindowProcTest, BackspaceGivesKeyDownThenCharacter) {
  PostKeyCombination("backspace", headless->Queue());
  Pump();
  ASSERT_EQ(Seen().size(), 3u);
  EXPECT_EQ(Seen()[0].type, KEY_DOWN);
  EXPECT_EQ(Seen()[0].key, 8);
  EXPECT_EQ(Seen()[0].modifiers, MOD_CTRL);  // key codes up to 26 carry the Ctrl bit
  EXPECT_EQ(Seen()[1].type, KEY_CHAR);
  EXPECT_EQ(Seen()[1].key, 8);
  EXPECT_EQ(Seen()[2].type, KEY_UP);
}

// A navigation key reverses the usual order: KEY_CHAR is offered first and KEY_DOWN after it, in
// the same record. A claim made on the character therefore still stands when the key-down follows.
TEST_F(WindowProcTest, NavigationKeyGivesCharacterThenKeyDownInOneRecord) {
  PostKeyCombination("left", headless->Queue());
  Pump();
  ASSERT_EQ(Seen().size(), 3u);
  EXPECT_EQ(Seen()[0].type, KEY_CHAR);
  EXPECT_EQ(Seen()[0].key, 37);
  EXPECT_NE(Seen()[0].modifiers & MOD_NAVIGATION_KEY, 0);
  EXPECT_EQ(Seen()[1].type, KEY_DOWN);
  EXPECT_EQ(Seen()[1].key, 37);
  EXPECT_EQ(Seen()[2].type, KEY_UP);
  // Claimed as a character, the key-down arrives claimed and the room passes it by.
  Seen().clear();
  game->plane->claimKeyChar = true;
  PostKeyCombination("left", headless->Queue());
  Pump();
  // Two events instead of three: the claimed KEY_DOWN never reaches the plane, while KEY_UP is a
  // record of its own and does.
  ASSERT_EQ(Seen().size(), 2u);
  EXPECT_EQ(Seen()[0].type, KEY_CHAR);
  EXPECT_EQ(Seen()[1].type, KEY_UP);
  game->plane->claimKeyChar = false;
  // A typed '%' has the same code but no navigation bit.
  Seen().clear();
  PostTypedText("%", headless->Queue());
  Pump();
  std::vector<int32_t> types;
  // Typing '%' may bring events of other keys as well, so only those with code 37 are looked at.
  // Exactly one must remain, a KEY_CHAR, since 37 as a key-down would mean the left arrow.
  for (const qorEvent& e : Seen()) {
    if (e.key == 37) {
      types.push_back(e.type);
      EXPECT_EQ(e.modifiers & MOD_NAVIGATION_KEY, 0);
    }
  }
  EXPECT_EQ(types, (std::vector<int32_t>{KEY_CHAR}));
}

// Looks for the character by type and key rather than by position, because the Shift key can add
// events of its own. 'A' is 65, above the codes up to 26 that carry the Ctrl bit, so the modifiers
// are exactly MOD_SHIFT.
TEST_F(WindowProcTest, ShiftedLetterCarriesShift) {
  PostKeyCombination("A", headless->Queue());
  Pump();
  bool sawChar = false;
  for (const qorEvent& e : Seen()) {
    if (e.type == KEY_CHAR && e.key == 'A') {
      sawChar = true;
      EXPECT_EQ(e.modifiers, MOD_SHIFT);
    }
  }
  // Without this the test would pass when no 'A' arrived at all.
  EXPECT_TRUE(sawChar);
}

TEST_F(WindowProcTest, AltEnterTogglesFullScreenExceptInTheIntro) {
  window.CreateWindowed(0);
  ASSERT_EQ(window.IsFullScreen(), 0);
  PostKeyCombination("alt+enter", headless->Queue());
  Pump();
  EXPECT_EQ(window.IsFullScreen(), 1);
  EXPECT_TRUE(Seen().empty());  // system keys are not events
  PostKeyCombination("alt+enter", headless->Queue());
  Pump();
  EXPECT_EQ(window.IsFullScreen(), 0);
  game->SetCurrentRoom(kRoomIntroMovie);
  PostKeyCombination("alt+enter", headless->Queue());
  Pump();
  EXPECT_EQ(window.IsFullScreen(), 0);
}

// The steps build on each other: the procedure compares each position with the one before, so
// their order matters. 60000 lies in the top quarter of 0..65535 and presses east; 20000 releases
// it; the same position again gives nothing, not even a move.
TEST_F(WindowProcTest, JoystickQuartersAndMoves) {
  const struct {
    int x, y;
    std::vector<int32_t> types;
  } steps[] = {
      {60000, 32768, {GAMEPAD_EAST_DOWN, JOYSTICK_MOVE}},
      {20000, 32768, {GAMEPAD_EAST_UP, JOYSTICK_MOVE}},
      {20000, 32768, {}},
      {10000, 10000, {GAMEPAD_NORTH_DOWN, GAMEPAD_WEST_DOWN, JOYSTICK_MOVE}},
      {16384, 16384, {JOYSTICK_MOVE}},  // exactly on the line: on neither side
  };
  for (const auto& s : steps) {
    Seen().clear();
    Send(MM_JOY1MOVE, 0, MakeLParam(s.x, s.y));
    std::vector<int32_t> types;
    for (const qorEvent& e : Seen()) types.push_back(e.type);
    EXPECT_EQ(types, s.types) << s.x << "," << s.y;
    for (const qorEvent& e : Seen()) {
      EXPECT_EQ(e.modifiers, MOD_JOYSTICK_1);
      if (e.type == JOYSTICK_MOVE) {
        // The position rides in the high 16 bits, read back without sign trouble.
        EXPECT_EQ(static_cast<uint32_t>(e.x) >> 16, static_cast<uint32_t>(s.x));
        // 32768 in the high half sets the sign bit, so a signed shift would read back -32768;
        // hence the casts to unsigned.
        EXPECT_EQ(static_cast<uint32_t>(e.y) >> 16, static_cast<uint32_t>(s.y));
      }
    }
  }
}

// One message can report several changed buttons but yields a single event, for the highest:
// buttons 1 and 3 together give only button 3. The message, not wParam, tells which joystick it
// was.
TEST_F(WindowProcTest, JoystickButtonsHigherWins) {
  Send(MM_JOY2BUTTONDOWN, JOY_BUTTON1CHG | JOY_BUTTON3CHG, 0);
  ASSERT_EQ(Seen().size(), 1u);
  EXPECT_EQ(Seen()[0].type, JOYSTICK_BUTTON_3_DOWN);
  EXPECT_EQ(Seen()[0].modifiers, MOD_JOYSTICK_2);
  Send(MM_JOY1BUTTONUP, JOY_BUTTON2CHG, 0);
  EXPECT_EQ(Seen().back().type, JOYSTICK_BUTTON_2_UP);
}

TEST_F(WindowProcTest, CloseAsksUnlessInTheEndScreen) {
  std::string error;
  // The script supplies the "no" to the question, so the first close must leave the game running
  // with no room requested.
  ASSERT_TRUE(headless->Script().Load("answer no\nwait 100000\n", "t", error));
  Send(WM_CLOSE, 0, 0);
  EXPECT_EQ(game->IsQuitting(), 0);
  EXPECT_EQ(game->GetRequestedRoom(), -1);
  game->SetCurrentRoom(qorGame::kRoomEndScreen);
  Send(WM_CLOSE, 0, 0);  // no question in the end screen
  EXPECT_EQ(game->IsQuitting(), 1);
}

// The end screen would quit without a question, so a game still running here shows that the modal
// plane alone stopped the request.
TEST_F(WindowProcTest, CloseWithModalPlaneDoesNothing) {
  game->GetRoom()->SetModalPlane(game->plane);
  game->SetCurrentRoom(qorGame::kRoomEndScreen);
  Send(WM_CLOSE, 0, 0);
  EXPECT_EQ(game->IsQuitting(), 0);
}

/// What the hooks of the layers above were told, and what they answer.
struct HookLog {
  std::vector<int32_t> closes;
  std::vector<int32_t> digits;
  std::vector<int32_t> fullScreen;
  // The answer given by both closeRequested and altDigit; true means the hook has dealt with it.
  bool takes = false;
  int32_t keptRoom = -1;
};
// A single static log, so the hooks can reach it without capturing anything. It outlives each
// test; InstallRecordingHooks is what empties it.
HookLog& Told() {
  static HookLog log;
  return log;
}

void InstallRecordingHooks(bool takes, int32_t keptRoom) {
  Told() = HookLog{};
  Told().takes = takes;
  Told().keptRoom = keptRoom;
  WindowProcHooks& hooks = GameWindowProcHooks();
  hooks.closeRequested = [](int32_t fromEndScreen) {
    Told().closes.push_back(fromEndScreen);
    return Told().takes;
  };
  hooks.keepsScreenMode = [](int32_t room) { return room == Told().keptRoom; };
  hooks.altDigit = [](int32_t digit) {
    Told().digits.push_back(digit);
    return Told().takes;
  };
  Hooks().fullScreenChanged = [](int32_t fullScreen) { Told().fullScreen.push_back(fullScreen); };
}

TEST_F(WindowProcTest, CloseGoesToTheHookWhichMayLeaveItToTheGame) {
  const struct {
    const char* name;
    bool takes;
    int32_t room;
    int32_t quitting;
  } cases[] = {
      {"taken in a room", true, 1, 0},
      {"taken in the end screen", true, kRoomEndScreen, 0},
      {"left to the game in the end screen", false, kRoomEndScreen, 1},
      {"left to the game in a room: it asks, and no is answered", false, 1, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // A fresh game per case, because quitting sticks: the third case ends with the flag at 1 and
    // the fourth expects 0.
    game = std::make_unique<TestGame>();
    game->SwitchRoom(1);
    game->SetCurrentRoom(c.room);
    InstallRecordingHooks(c.takes, -1);
    Send(WM_CLOSE, 0, 0);
    // The hook is told of every close, with 1 from the end screen and 0 from elsewhere, whether or
    // not it then takes it.
    EXPECT_EQ(Told().closes, (std::vector<int32_t>{c.room == kRoomEndScreen ? 1 : 0}));
    EXPECT_EQ(game->IsQuitting(), c.quitting);
    EXPECT_EQ(game->GetRequestedRoom(), -1);
  }
  // A modal plane keeps the request from the hook too.
  game->GetRoom()->SetModalPlane(game->plane);
  // The last case left one entry in the log, which has to go before "nothing told" can be checked.
  Told().closes.clear();
  Send(WM_CLOSE, 0, 0);
  EXPECT_TRUE(Told().closes.empty());
}

TEST_F(WindowProcTest, AltEnterReportsTheNewModeAndKeepsItInTheRoomsTheHookNames) {
  window.CreateWindowed(0);
  InstallRecordingHooks(false, 7);
  // The log is not emptied between steps, so each `told` is the whole history so far. A step in a
  // kept room adds no entry: the hook hears of real changes only.
  const struct {
    int32_t room;
    int32_t fullScreenAfter;
    std::vector<int32_t> told;
  } steps[] = {
      {1, 1, {1}},
      {7, 1, {1}},  // kept by the hook
      {kRoomIntroMovie, 1, {1}},  // always kept
      {1, 0, {1, 0}},
  };
  for (const auto& s : steps) {
    SCOPED_TRACE(s.room);
    game->SetCurrentRoom(s.room);
    PostKeyCombination("alt+enter", headless->Queue());
    Pump();
    EXPECT_EQ(window.IsFullScreen(), s.fullScreenAfter);
    EXPECT_EQ(Told().fullScreen, s.told);
  }
  EXPECT_TRUE(Told().digits.empty());
}

TEST_F(WindowProcTest, AltAndADigitGoToTheHookAndNeverBecomeEvents) {
  // Both answers are tried because a digit the hook declines must not fall through to the room
  // either. "alt+a" reaches neither hook nor room, and the plain "7" shows that ordinary keys
  // still get through.
  for (const bool takes : {true, false}) {
    SCOPED_TRACE(takes);
    InstallRecordingHooks(takes, -1);
    for (const char* keys : {"alt+0", "alt+7", "alt+9", "alt+a", "7"}) {
      ASSERT_TRUE(PostKeyCombination(keys, headless->Queue())) << keys;
    }
    Pump();
    EXPECT_EQ(Told().digits, (std::vector<int32_t>{0, 7, 9}));
    std::vector<int32_t> types;
    for (const qorEvent& e : Seen()) {
      EXPECT_EQ(e.key, '7') << "a system key reached the room";
      types.push_back(e.type);
    }
    EXPECT_EQ(types, (std::vector<int32_t>{KEY_DOWN, KEY_CHAR, KEY_UP})) << "only the plain 7";
    Seen().clear();
  }
}

}  // namespace
