// The game object: the order of the frame step, ticks, the quit question, the
// title and the session poll hook.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/support/World.h"
#include "framework/qorProp.h"
#include "platform/host/WinMessages.h"
#include "platform/host/headless/HeadlessHost.h"

namespace world {
namespace {

using Log = std::vector<std::string>;

/// Logs whenever it is drawn.
class DrawLogger : public RecordingFeature {
 public:
  using RecordingFeature::RecordingFeature;
  void Draw(const qorRECT&) override { drawLog->push_back("draw"); }
  Log* drawLog = nullptr;
};

Log* gPollLog = nullptr;
void PollForTest() { gPollLog->push_back("poll"); }

class GameTest : public WorldTest {};

TEST_F(GameTest, TheFrameStepRunsItsPartsInOrder) {
  Game().Register(2, [this] {
    auto* room = new TestRoom(&log_, "room 2");
    return room;
  });
  Game().SetScript(new LogScript(&log_, "game", nullptr, [](LogScript& s, int32_t) { s.WakeAfter(0); }));
  Frame();
  log_.clear();

  Game().RequestRoom(2);
  Host().PostMessage(host::WM_MOUSEMOVE, 0, host::MakeLParam(10, 10));
  // The room's contents are made once it exists: at the start of the frame.
  Frame();
  Log expected{"room 1 deleted", "room 2 built", "game 1"};
  EXPECT_EQ(log_, expected);

  auto* prop = new qorProp();
  prop->Init();
  prop->SetScript(new LogScript(&log_, "prop"));
  Room()->SetScript(new LogScript(&log_, "room"));
  auto* feature = new DrawLogger(&log_, "feature");
  feature->drawLog = &log_;
  feature->SetSize(20, 20);
  feature->Init();
  feature->Show();
  feature->Invalidate();
  gPollLog = &log_;
  qorGame::SetPollHook(&PollForTest);
  Host().PostMessage(host::WM_MOUSEMOVE, 0, host::MakeLParam(10, 10));
  Host().PostMessage(host::WM_LBUTTONDOWN, 0, host::MakeLParam(12, 12));
  log_.clear();
  Frame();
  qorGame::SetPollHook(nullptr);
  // Game script, room script, the plane's props, the session poll, one window
  // message (after the room stepped), then the flush that draws.
  EXPECT_EQ(log_, (Log{"game 2", "room 0", "prop 0", "poll", "feature 3 10,10", "draw"}));
  log_.clear();
  Frame();  // the second message waits for the next frame
  EXPECT_EQ(log_, (Log{"game 3", "feature 1 12,12"}));
}

TEST_F(GameTest, ASecondStepInTheSameTickOnlyNotesTheClock) {
  const int32_t time = Now();
  Host().Sleep(1);
  const uint64_t before = Host().Milliseconds();
  Game().Step();
  EXPECT_FALSE(Game().FrameRan());
  EXPECT_EQ(Now(), time);
  EXPECT_EQ(GetFrameClock().frameStartMs, before);
  EXPECT_EQ(Host().Milliseconds(), before);  // and does not sleep either
  Frame();
  EXPECT_EQ(Now(), time + 1);
  EXPECT_EQ(qorGame::ReadClock(), Now());
}

TEST_F(GameTest, TheQuitQuestion) {
  std::string error;
  ASSERT_TRUE(Host().Script().Load("answer no\nanswer yes\n", "answers", error)) << error;
  Host().Script().Run(Host().Milliseconds(), Host().Queue(), Host());  // queues the answers
  // No: nothing changes.
  EXPECT_EQ(Game().Quit(0), 0);
  EXPECT_EQ(Game().GetRequestedRoom(), -1);
  // Yes outside the end screen: the end screen is asked for, the flag stays 0.
  EXPECT_EQ(Game().Quit(0), 1);
  EXPECT_FALSE(Game().IsQuitting());
  EXPECT_EQ(Game().GetRequestedRoom(), qorGame::kRoomEndScreen);
  // Forced (as the end screen does when it is done): the flag is set.
  EXPECT_EQ(Game().Quit(1), 1);
  EXPECT_TRUE(Game().IsQuitting());
  // Already quitting: nothing is asked (no scripted answer is left to take).
  EXPECT_EQ(Game().Quit(0), 1);
}

TEST_F(GameTest, NoQuitWhileQuittingIsBlocked) {
  qorGame::SetQuitBlocked(1);
  EXPECT_EQ(Game().Quit(0), 0);  // nothing asked: no scripted answer is needed
  EXPECT_EQ(Game().Quit(1), 0);
  EXPECT_FALSE(Game().IsQuitting());
  EXPECT_EQ(Game().GetRequestedRoom(), -1);
  qorGame::SetQuitBlocked(0);
  EXPECT_EQ(Game().Quit(1), 1);
  EXPECT_TRUE(Game().IsQuitting());
}

TEST_F(GameTest, TheTitleCarriesTheRoomsSubtitle) {
  struct Case {
    const char* subtitle;
    const char* title;
  } cases[] = {
      {"Blackjack", "Tavlo Casino 4 - Blackjack"},
      {nullptr, "Tavlo Casino 4"},
      {"", "Tavlo Casino 4"},  // no dangling dash on the floor
  };
  for (const Case& c : cases) {
    Game().SetTitle(c.subtitle);
    EXPECT_EQ(Host().Title(), c.title) << (c.subtitle ? c.subtitle : "(null)");
    EXPECT_STREQ(Window()->GetTitle(), c.title);
  }
}

}  // namespace
}  // namespace world
