// The casino's part of the window procedure, in the program's shell: closing
// the window puts the casino's quit question, which settles the table; Alt+Enter
// checks "Fill Screen" and leaves the credits alone; Alt and a digit says a
// canned phrase online; F1 tells the player when no browser shows the help.

#include <gtest/gtest.h>

#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "casino/CasinoRoomLink.h"
#include "casino/Game.h"
#include "casino/RoomNumbers.h"
#include "casino/menus/CasinoMenuCommands.h"
#include "framework/qorRoom.h"
#include "platform/host/headless/HeadlessHost.h"
#include "platform/runtime/Application.h"
#include "platform/runtime/Window.h"
#include "platform/system/Services.h"
#include "platform/system/StartupValues.h"
#include "platform/system/Utilities.h"
#include "tests/support/Harness.h"

namespace {

using namespace host;

/// A casino room that records what the game asks of it.
class LinkRoom : public qorRoom, public CasinoRoomLink {
 public:
  LinkRoom() { current = this; }
  ~LinkRoom() override {
    // The next room may be built before the old one is destroyed. Without this test the old room's
    // destructor would then wipe out the pointer to the new one.
    if (current == this) current = nullptr;
  }
  void SettleBeforeLeaving() override { ++settled; }
  void SetFillScreenCheck(int32_t on) override { fillScreen = on; }
  int32_t settled = 0;
  // The value -1 means that the room was never told; the game passes 0 or 1.
  int32_t fillScreen = -1;
  static LinkRoom* current;
};
LinkRoom* LinkRoom::current = nullptr;

qorRoom* BuildLinkRoom() { return new LinkRoom(); }

// One builder serves all the rooms, so they differ only in their number. Any difference in
// behaviour that the tests see comes from the game's own handling of that number.
const RoomTableEntry kLinkRooms[] = {
    {kRoomRoulette, "Roulette", BuildLinkRoom},  {kRoomCasinoFloor, "Casino floor", BuildLinkRoom},
    {kRoomIntroMovie, "Intro", BuildLinkRoom},  {kRoomEndScreen, "End", BuildLinkRoom},
    {kRoomCredits, "Credits", BuildLinkRoom},
};

/// The casino's game object in the program's shell, its rooms recording ones.
class CasinoWindowProcTest : public ::testing::Test {
 protected:
  // The host comes first because the application and the game run on it, and the room table is set
  // before the first game is made.
  CasinoWindowProcTest() {
    auto h = std::make_unique<HeadlessHost>();
    headless_ = h.get();
    Host::Install(std::move(h));
    folder_ = std::make_unique<harness::TempProgramFolder>("casino_window_proc");
    app_ = std::make_unique<harness::HarnessApplication>(false);
    Game::SetRoomTable(kLinkRooms, std::size(kLinkRooms));
    NewGame();
  }
  // The members are released by hand, in reverse order, because they would otherwise be destroyed
  // after this body, when the host is already gone.
  ~CasinoWindowProcTest() override {
    game_.reset();
    app_.reset();
    folder_.reset();
    Host::Uninstall();
  }
  void NewGame() {
    // The old game goes first. The assignment alone would build the new one while the old one
    // still exists, so that two games would overlap.
    game_.reset();
    game_ = std::make_unique<Game>();
    game_->SetFileFolder(folder_->Path() + "/");
  }
  /// Requests the room and runs frames until it is built.
  void Enter(int32_t room) {
    game_->RequestRoom(room);
    // The room is built while frames run, not by the request itself. The limit of ten frames makes
    // a room that never comes a failure instead of an endless loop.
    for (int i = 0; i < 10 && game_->GetCurrentRoom() != room; ++i) {
      headless_->Sleep(17);
      game_->Step();
    }
    ASSERT_EQ(game_->GetCurrentRoom(), room);
    ASSERT_NE(LinkRoom::current, nullptr);
  }
  ::Window& Window() { return *GetApplication()->GetWindow(); }
  /// Hands every queued message to the window, as the application's idle does.
  void Pump() {
    Message m;
    // The loop runs until the queue is empty, so messages that are posted during the handling are
    // dealt with in the same call.
    while (headless_->PeekMessage(m)) {
      headless_->TranslateMessage(m);
      Window().WindowProc(m.message, m.wParam, m.lParam);
    }
  }
  void Keys(const char* combination) {
    ASSERT_TRUE(PostKeyCombination(combination, headless_->Queue())) << combination;
    Pump();
  }
  void Send(uint32_t message, uintptr_t wParam, intptr_t lParam) {
    headless_->PostMessage(message, wParam, lParam);
    Pump();
  }

  HeadlessHost* headless_ = nullptr;
  std::unique_ptr<harness::TempProgramFolder> folder_;
  std::unique_ptr<harness::HarnessApplication> app_;
  std::unique_ptr<Game> game_;
};

// The last three fields are what is expected after the close: how often the room was settled,
// which room is requested (-1 for none) and whether the game is quitting.
struct CloseCase {
  const char* name;
  int32_t room;
  const char* answer;
  int32_t settled;
  int32_t requested;
  int32_t quitting;
};

class CasinoCloseTest : public CasinoWindowProcTest, public ::testing::WithParamInterface<CloseCase> {};

TEST_P(CasinoCloseTest, AsksTheCasinosQuestionWhichSettlesTheTableOnYes) {
  const CloseCase& c = GetParam();
  Enter(c.room);
  std::string error;
  // The answer is loaded before the message is sent, because the question is put and answered
  // inside Send. The checks can then follow at once.
  ASSERT_TRUE(headless_->Script().Load(std::string("answer ") + c.answer + "\nwait 100000\n", "close", error)) << error;
  Send(WM_CLOSE, 0, 0);
  EXPECT_EQ(LinkRoom::current->settled, c.settled);
  EXPECT_EQ(game_->GetRequestedRoom(), c.requested);
  EXPECT_EQ(game_->IsQuitting(), c.quitting);
}

// A yes requests the end screen and leaves the quitting flag at 0; only closing at the end screen
// sets it. That case loads a "no", which would stop the quit if a question were asked.
const CloseCase kCloseCases[] = {
    {"YesAtATable", kRoomRoulette, "yes", 1, kRoomEndScreen, 0},
    {"NoAtATable", kRoomRoulette, "no", 0, -1, 0},
    {"YesOnTheFloorWithNoTableToSettle", kRoomCasinoFloor, "yes", 0, kRoomEndScreen, 0},
    {"TheEndScreenQuitsWithoutAQuestion", kRoomEndScreen, "no", 0, -1, 1},
};
INSTANTIATE_TEST_SUITE_P(Rooms, CasinoCloseTest, ::testing::ValuesIn(kCloseCases),
                         [](const ::testing::TestParamInfo<CloseCase>& info) { return std::string(info.param.name); });

TEST_F(CasinoWindowProcTest, AltEnterChecksFillScreenExceptInTheCreditsAndTheIntro) {
  // The start must be windowed for the steps to add up: the first key press gives 1, the second 0.
  // The credits and the intro leave it at 0, and the floor turns it to 1 again.
  Window().GoWindowed(0);
  const struct {
    int32_t room;
    int32_t fullScreen;
  } steps[] = {
      {kRoomRoulette, 1}, {kRoomRoulette, 0}, {kRoomCredits, 0}, {kRoomIntroMovie, 0}, {kRoomCasinoFloor, 1},
  };
  for (const auto& s : steps) {
    SCOPED_TRACE(s.room);
    // The second step stays in the same roulette room, so its check has to change from 1 back to
    // 0.
    if (game_->GetCurrentRoom() != s.room) Enter(s.room);
    // Both values are read after entering, since a newly built room starts at -1 whatever the
    // game's own check says.
    const int32_t checkBefore = game_->GetFillScreenCheck();
    const int32_t roomCheckBefore = LinkRoom::current->fillScreen;
    Keys("alt+enter");
    EXPECT_EQ(Window().IsFullScreen(), s.fullScreen);
    if (s.room == kRoomCredits || s.room == kRoomIntroMovie) {
      EXPECT_EQ(game_->GetFillScreenCheck(), checkBefore);
      EXPECT_EQ(LinkRoom::current->fillScreen, roomCheckBefore) << "the room was told nothing";
    } else {
      EXPECT_EQ(game_->GetFillScreenCheck(), s.fullScreen);
      EXPECT_EQ(LinkRoom::current->fillScreen, s.fullScreen);
    }
  }
}

// The phrase hook is a plain function pointer and its lambda can capture nothing, so the digits
// are collected in a static list.
std::vector<int32_t>& Phrases() {
  static std::vector<int32_t> digits;
  return digits;
}

TEST_F(CasinoWindowProcTest, AltAndADigitSayACannedPhraseOnlyOnline) {
  // The services are shared by the whole program, so the old hook is kept and put back at the end.
  const auto before = MenuServices().cannedPhrase;
  const auto record = [](int32_t digit) {
    Phrases().push_back(digit);
    return true;
  };
  const struct {
    const char* name;
    int32_t internet;
    bool (*phrase)(int32_t);
    // Alt+3 and Alt+0 give 3 and 0, the digits themselves, and Alt+X adds nothing. The last case
    // has no hook at all, and the keys must then do nothing.
    std::vector<int32_t> said;
  } cases[] = {
      {"online", 1, record, {3, 0}},
      {"offline", 0, record, {}},
      {"online without the session's phrases", 1, nullptr, {}},
  };
  Enter(kRoomCasinoFloor);
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Phrases().clear();
    MenuServices().cannedPhrase = c.phrase;
    game_->SetInternetMode(c.internet);
    Keys("alt+3");
    Keys("alt+x");
    Keys("alt+0");
    EXPECT_EQ(Phrases(), c.said);
  }
  game_->SetInternetMode(0);
  MenuServices().cannedPhrase = before;
}

std::vector<std::string>& HelpNotShown() {
  static std::vector<std::string> urls;
  return urls;
}

TEST_F(CasinoWindowProcTest, F1LeavesFullScreenOnlyWhenTheBrowserStartsAndOtherwiseTellsThePlayer) {
  ASSERT_NE(Hooks().helpNotShown, nullptr) << "the shell tells the player";
  Hooks().helpNotShown = [](const char* url) { HelpNotShown().push_back(url); };
  Enter(kRoomCasinoFloor);
  struct Case {
    const char* opener;
    int32_t fullScreenAfter;
    size_t told;
  } cases[] = {{"/bin/false", 1, 1}, {"/bin/true", 0, 0}};
  for (const Case& c : cases) {
    HelpNotShown().clear();
    SetShellOpenProgram(c.opener);
    // Each round has to begin in full screen, or the value after the help message would prove
    // nothing.
    Window().CreateFullScreen();
    ASSERT_EQ(Window().IsFullScreen(), 1);
    Send(WM_HELP, 0, 0);
    EXPECT_EQ(Window().IsFullScreen(), c.fullScreenAfter) << c.opener;
    // This has to stop the test on a mismatch, because the first element is read below.
    ASSERT_EQ(HelpNotShown().size(), c.told) << c.opener;
    if (c.told) {
      EXPECT_EQ(HelpNotShown()[0].rfind("file://", 0), 0u) << HelpNotShown()[0];
    }
  }
  SetShellOpenProgram(nullptr);
}

TEST(HelpTopicUrl, TheFolderIsPercentEncodedAndTheAnchorKept) {
  const std::string before = Startup().dataFolder;
  Hooks().helpPage = [](int32_t) -> const char* { return "casino floor.html#maps"; };
  // A raw "#" or "?" in the folder would end the path of the URL, and a raw "%" would start an
  // escape. They become %23, %3F and %25, while the slashes and the "#maps" of the page stay as
  // they are.
  Startup().dataFolder = "/games/Tavlo #1?/100% fun/";
  EXPECT_EQ(HelpTopicUrl(1), "file:///games/Tavlo%20%231%3F/100%25%20fun/help/casino%20floor.html#maps");
  // With no hook to name a page the address falls back to index.html, in the same encoded folder.
  Hooks().helpPage = nullptr;
  EXPECT_EQ(HelpTopicUrl(1), "file:///games/Tavlo%20%231%3F/100%25%20fun/help/index.html");
  Startup().dataFolder = before;
}

}  // namespace
