// A table as a player sees it: three computer characters and the player, two
// of the characters speaking in turn (the second starts when the first has
// finished), the turn highlight on a plaque; drawn headless from the built data
// and saved as tests/characters_scene.png in the build folder.

#include <filesystem>
#include <set>

#include "platform/runtime/Window.h"
#include "platform/graphics/PixelBuffer.h"
#include "platform/resources/ResourceAudit.h"
#include "tests/casino/characters/CharacterWorld.h"

namespace characters_test {
namespace {

/// Two remarks, one after the other: each waits for the line before it.
class Conversation : public qorScript {
 public:
  Conversation(BoardCharacter* first, int32_t firstSituation, BoardCharacter* second, int32_t secondSituation)
      : first_(first), second_(second), firstSituation_(firstSituation), secondSituation_(secondSituation) {}
  void EnterState(int32_t state) override {
    qorScript::EnterState(state);
    if (state == 0) {
      first_->DoLipSyncComplete(firstSituation_, -1, 0.0, 1.0, this, 0);
    } else if (state == 1) {
      firstDoneAt = qorGame::ReadClock();
      second_->DoLipSyncComplete(secondSituation_, -1, 0.0, 1.0, this, 0);
    } else if (state == 2) {
      secondDoneAt = qorGame::ReadClock();
    }
  }
  int32_t firstDoneAt = -1;
  int32_t secondDoneAt = -1;

 private:
  BoardCharacter* first_;
  BoardCharacter* second_;
  int32_t firstSituation_, secondSituation_;
};

class Scene : public CharacterWorld {
 protected:
  Scene() {
    resource_audit::Clear();
    resource_audit::Enable(true);
  }
  ~Scene() override {
    resource_audit::Enable(false);
    resource_audit::Clear();
  }
  uint32_t Pixel(int32_t x, int32_t y) {
    PixelBuffer* frame = app_->GetWindow()->GetFrameBuffer();
    return frame->GetPixel(x, y);
  }
  void Draw() {
    app_->GetWindow()->InvalidateAll();
    app_->GetWindow()->FlushDirty();
  }
  /// The pixels of a box, to compare two moments.
  std::vector<uint32_t> Box(int32_t x0, int32_t y0, int32_t w, int32_t h) {
    std::vector<uint32_t> out;
    for (int32_t y = y0; y < y0 + h; ++y)
      for (int32_t x = x0; x < x0 + w; ++x) out.push_back(Pixel(x, y));
    return out;
  }
};

TEST_F(Scene, TwoCharactersSpeakInTurnAtTheTable) {
  People(1);
  Talk(16);
  TableRoom* room = Enter(kRoomBlackjack, {{270, 300}, {40, 250}, {160, 290}, {400, 290}, {520, 250}});
  ASSERT_NE(room, nullptr);
  const int32_t types[] = {2, 4, 5, 9};  // Ethel, Jasper, Rebecca, Carlos
  for (int32_t i = 1; i < 5; ++i) {
    room->characters[i]->SetType(types[i - 1], 0);
    room->characters[i]->ApplyLook();
  }
  static const char* const kBanks[] = {"$5,000", "$1,250", "$860", "$12,400", "$3,075"};
  for (int32_t i = 0; i < 5; ++i) room->characters[i]->GetPlaqueObject()->SetBankText(kBanks[i]);
  BoardCharacter& ethel = *room->characters[1];
  BoardCharacter& carlos = *room->characters[4];
  room->HighlightTurn(&carlos);
  Frames(5);

  auto* talk = new Conversation(&ethel, 107, &carlos, 316);
  room->SetScript(talk);
  // Ethel speaks first; Carlos waits.
  RunUntil([&] { return ethel.IsTalking(); }, 30);
  ASSERT_TRUE(ethel.IsTalking());
  EXPECT_FALSE(carlos.IsTalking());
  // Carlos starts when she has finished.
  RunUntil([&] { return carlos.IsTalking(); }, 900);
  ASSERT_TRUE(carlos.IsTalking());
  EXPECT_GT(talk->firstDoneAt, 0);
  EXPECT_FALSE(ethel.IsTalking());
  // Catch him with his mouth open, and a moment later in another shape.
  const int32_t headX = carlos.GetSeatX() + carlos.GetHeadDx(), headY = carlos.GetSeatY() + carlos.GetHeadDy();
  RunUntil([&] { return carlos.GetHeadProp()->GetCel() >= 2; }, 300);
  Draw();
  const std::vector<uint32_t> open = Box(headX + 14, headY + 26, 22, 14);
  const std::string shot = std::filesystem::current_path().string() + "/characters_scene.png";
  ASSERT_TRUE(host_->SaveScreenshot(shot)) << shot;
  const int32_t cel = carlos.GetHeadProp()->GetCel();
  RunUntil([&] { return carlos.GetHeadProp()->GetCel() != cel; }, 60);
  Draw();
  EXPECT_NE(Box(headX + 14, headY + 26, 22, 14), open) << "the mouth moves with the line";
  RunUntil([&] { return talk->secondDoneAt > 0; }, 900);
  EXPECT_GT(talk->secondDoneAt, talk->firstDoneAt);

  // Every figure drew: each seat shows many colours (skin, hair, clothes), and
  // the highlight's lights are round Carlos's plaque.
  Draw();
  for (int32_t i = 0; i < 5; ++i) {
    BoardCharacter& c = *room->characters[i];
    std::set<uint32_t> colours;
    for (int32_t y = c.GetSeatY(); y < c.GetSeatY() + 84; y += 2)
      for (int32_t x = c.GetSeatX(); x < c.GetSeatX() + 100; x += 2) colours.insert(Pixel(x, y));
    EXPECT_GT(colours.size(), 60u) << "seat " << i;
  }
  EXPECT_NE(carlos.GetPlaqueObject()->GetHighlight(), nullptr);
  EXPECT_EQ(ethel.GetPlaqueObject()->GetHighlight(), nullptr);
  // Nothing the table asked for is missing from the data.
  EXPECT_EQ(resource_audit::Report(), "");
}

/// Data played from the disc: the characters' habits are on.
class SceneFromDisc : public CharacterWorld {
 protected:
  SceneFromDisc() : CharacterWorld(TAVLO_DATA_DIR "/", false) {}
};

TEST_F(SceneFromDisc, AHitIsGesturedAndTheIdleHabitsPlay) {
  People(1);
  Talk(16);
  TableRoom* room = Enter(kRoomBlackjack, {{270, 300}, {60, 260}, {470, 260}});
  ASSERT_NE(room, nullptr);
  BoardCharacter& leo = *room->characters[1];
  leo.SetType(3, 0);
  leo.ApplyLook();
  Frames(3);
  // "Hit me": with the talk setting at 16 the hand taps and the line is spoken.
  Waiter waiter;
  leo.DoLipSyncComplete(100, -1, 0.0, 1.0, &waiter, 0);
  std::set<int32_t> bodyCels;
  bool gestured = false;
  RunUntil([&] {
    if (leo.GetBodyProp()->GetView() == leo.GetGestureValue(0)) {
      gestured = true;
      bodyCels.insert(leo.GetBodyProp()->GetCel());
    }
    return waiter.cues > 0;
  }, 900);
  EXPECT_TRUE(gestured);
  EXPECT_GE(bodyCels.size(), 3u);
  EXPECT_EQ(waiter.cues, 1);
  // Left alone, he blinks every few seconds and now and then plays a habit.
  int32_t blinks = 0, habits = 0;
  int32_t lastHeadCel = 0;
  bool inHabit = false;
  for (int32_t i = 0; i < 60 * 240; ++i) {
    Frame();
    const int32_t headCel = leo.GetHeadProp()->GetCel();
    if (leo.GetHeadProp()->GetView() == leo.GetBlinkHeadView(0) && headCel == 2 && lastHeadCel != 2) ++blinks;
    lastHeadCel = headCel;
    const bool habit = leo.GetBodyProp()->GetView() != leo.GetBodyView();
    if (habit && !inHabit) ++habits;
    inHabit = habit;
  }
  EXPECT_GE(blinks, 240 / 6) << "a blink every 3 to 5 seconds";
  EXPECT_LE(blinks, 240 / 3 + 1);
  EXPECT_GE(habits, 1);
  EXPECT_LE(habits, blinks / 4);
}

TEST_F(SceneFromDisc, WithTalkSettingZeroThereAreNoHabits) {
  People(1);
  Talk(0);
  TableRoom* room = Enter(kRoomBlackjack, {{270, 300}, {60, 260}});
  ASSERT_NE(room, nullptr);
  BoardCharacter& c = *room->characters[1];
  int32_t blinks = 0, lastCel = 0;
  for (int32_t i = 0; i < 60 * 120; ++i) {
    Frame();
    EXPECT_EQ(c.GetBodyProp()->GetView(), c.GetBodyView()) << "no habit at frame " << i;
    if (c.GetBodyProp()->GetView() != c.GetBodyView()) break;
    const int32_t cel = c.GetHeadProp()->GetCel();
    if (c.GetHeadProp()->GetView() == c.GetBlinkHeadView(0) && cel == 2 && lastCel != 2) ++blinks;
    lastCel = cel;
  }
  EXPECT_GE(blinks, 120 / 6);
}

}  // namespace
}  // namespace characters_test
