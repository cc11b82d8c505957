// Rooms and the frame step: switching by number, the teardown, disposed
// planes, modal planes freezing the room, and ownership.

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <string>
#include <vector>

#include "tests/support/World.h"
#include "framework/qorCycle.h"
#include "framework/qorMotion.h"
#include "framework/qorProp.h"
#include "platform/graphics/VWindow.h"
#include "platform/host/headless/HeadlessHost.h"
#include "platform/resources/ResourceManager.h"
#include "platform/sound/Sounder.h"
#include "tests/platform/sound/SoundFiles.h"

namespace world {
namespace {

using Log = std::vector<std::string>;

/// A plane that logs its deletion.
class LoggedPlane : public qorPlane {
 public:
  LoggedPlane(Log* log, std::string name, int32_t modal = 0) : qorPlane(modal), log_(log), name_(std::move(name)) {}
  ~LoggedPlane() override { log_->push_back(name_ + " deleted"); }

 private:
  Log* log_;
  std::string name_;
};

/// A feature that logs its deletion.
class LoggedFeature : public qorFeature {
 public:
  LoggedFeature(Log* log, std::string name) : log_(log), name_(std::move(name)) {}
  ~LoggedFeature() override { log_->push_back(name_ + " deleted"); }

 private:
  Log* log_;
  std::string name_;
};

bool Has(const Log& log, const std::string& entry) { return std::find(log.begin(), log.end(), entry) != log.end(); }

class RoomTest : public WorldTest {
 protected:
  void SetUp() override {
    WorldTest::SetUp();
    MakeLoops(qorGame::kLoadingPicture, {{{40, 20, 0, 0, 0x0000ff}}});
    RegisterPlainRoom(2);
    RegisterPlainRoom(3);
    log_.clear();
  }
};

TEST_F(RoomTest, ASwitchDeletesTheOldRoomBeforeBuildingTheNewOne) {
  qorRoom* first = Room();
  Game().RequestRoom(2);
  EXPECT_EQ(Room(), first);  // nothing happens before the next frame
  EXPECT_EQ(Game().GetRequestedRoom(), 2);
  Frame();
  EXPECT_EQ(log_, (Log{"room 1 deleted", "room 2 built"}));
  EXPECT_EQ(Game().GetCurrentRoom(), 2);
  EXPECT_EQ(Game().GetPreviousRoom(), 1);
  EXPECT_EQ(Game().GetRequestedRoom(), -1);
  ASSERT_NE(Room()->GetBottomPlane(), nullptr);
  EXPECT_TRUE(Room()->GetBottomPlane()->IsShown());
  EXPECT_EQ(Room()->GetBottomPlane()->GetDragHeight(), -1);
}

TEST_F(RoomTest, OnlyTheLastOfTwoRequestsIsBuilt) {
  const int32_t builds = Game().builds;
  Game().RequestRoom(2);
  Game().RequestRoom(3);
  Frame();
  EXPECT_EQ(Game().builds, builds + 1);
  EXPECT_EQ(Game().GetCurrentRoom(), 3);
  EXPECT_FALSE(Has(log_, "room 2 built"));
}

TEST_F(RoomTest, TheTeardownShowsTheLoadingPictureOnABlackScreen) {
  EnterRoom(2);
  // The new room shows nothing of its own, so the frame still holds the teardown.
  EXPECT_EQ(FramePixel(320, 240), 0x0000ffu);
  EXPECT_EQ(FramePixel(300, 230), 0x0000ffu);
  EXPECT_EQ(FramePixel(299, 240), 0u);
  EXPECT_EQ(FramePixel(340, 240), 0u);
  EXPECT_EQ(FramePixel(0, 0), 0u);
  // It was copied to the screen at once.
  EXPECT_EQ(Host().Screen()[240 * 640 + 320] & 0xffffff, 0x0000ffu);
}

TEST_F(RoomTest, TheSongGoesOnOnlyAcrossTheSwitchesTheGameKeepsItFor) {
  const std::vector<uint8_t> wave = sound_test::MakeWave(sound_test::WaveSpec{});
  std::ofstream(programFolder_ + "/data/78.WAV", std::ios::binary)
      .write(reinterpret_cast<const char*>(wave.data()), static_cast<std::streamsize>(wave.size()));
  App().StartSound();
  Sounder* sounder = GetApplication()->GetSounder();
  Game().keepsSong = [](int32_t from, int32_t to) { return from == 1 && to == 2; };
  sounder->PlaySong(78);
  ASSERT_NE(sounder->GetSong(), nullptr);
  EnterRoom(2);
  EXPECT_NE(sounder->GetSong(), nullptr);  // 1 -> 2 keeps it
  EnterRoom(3);
  EXPECT_EQ(sounder->GetSong(), nullptr);  // 2 -> 3 ends it
}

TEST_F(RoomTest, LeavingARoomEndsEverySoundAndTheSong) {
  const std::vector<uint8_t> wave = sound_test::MakeWave(sound_test::WaveSpec{});
  std::ofstream(programFolder_ + "/data/77.WAV", std::ios::binary)
      .write(reinterpret_cast<const char*>(wave.data()), static_cast<std::streamsize>(wave.size()));
  App().StartSound();
  Sounder* sounder = GetApplication()->GetSounder();
  ASSERT_NE(sounder, nullptr);
  ASSERT_LT(sounder->PlaySound(77, nullptr, -1, nullptr, -1, -1, 0), 0);  // loops for ever
  ASSERT_NE(sounder->GetChannelSound(0), nullptr);
  EnterRoom(2);
  EXPECT_EQ(sounder->GetChannelSound(0), nullptr);
  EXPECT_EQ(sounder->GetSong(), nullptr);
}

TEST_F(RoomTest, ADisposedPlaneIsDeletedAtTheRoomsNextStepNotBefore) {
  auto* dialog = new LoggedPlane(&log_, "dialog");
  dialog->Show();
  auto* button = new RecordingFeature(nullptr, "button");
  button->SetPlane(dialog);
  button->Init();
  button->SetSize(640, 480);
  button->Show();
  // A button closes its dialog from its handler: nothing is deleted under it.
  button->onEvent = [dialog](qorEvent*) { dialog->Dispose(); };
  Mouse(MOUSE_UP, 10, 10);
  EXPECT_TRUE(dialog->IsDisposed());
  EXPECT_TRUE(dialog->IsHidden());
  EXPECT_TRUE(Room()->GetPlanes().Contains(dialog));
  EXPECT_TRUE(log_.empty());
  Frame();
  EXPECT_EQ(log_, (Log{"dialog deleted"}));
  EXPECT_FALSE(Room()->GetPlanes().Contains(dialog));

  log_.clear();
  auto* a = new LoggedPlane(&log_, "a");
  auto* b = new LoggedPlane(&log_, "b");
  auto* kept = new LoggedPlane(&log_, "kept");
  b->Dispose();
  a->Dispose();
  Frame();
  EXPECT_EQ(log_, (Log{"a deleted", "b deleted"}));
  EXPECT_EQ(Room()->GetTopPlane(), kept);
}

TEST_F(RoomTest, AModalPlaneFreezesEverythingElseUntilItGoes) {
  auto* room = static_cast<TestRoom*>(Room());
  MakeStrip(100, 16);
  room->SetScript(new LogScript(&log_, "room", nullptr, [](LogScript& s, int32_t) { s.WakeAfter(5); }));
  auto* floorProp = new qorProp();
  floorProp->SetView(100);
  floorProp->Init();
  floorProp->cycleSpeed = 1;
  floorProp->SetCycle(new qorForward(nullptr));
  Frame();
  EXPECT_EQ(log_, (Log{"room 0"}));

  auto* modal = new LoggedPlane(&log_, "modal", 1);
  auto* dialogProp = new qorProp();
  dialogProp->SetPlane(modal);
  dialogProp->SetView(100);
  dialogProp->Init();
  dialogProp->cycleSpeed = 1;
  dialogProp->SetCycle(new qorForward(nullptr));
  auto* disposed = new LoggedPlane(&log_, "disposed");
  disposed->Dispose();
  const int32_t starts = room->modalStarts;
  modal->Show();
  EXPECT_EQ(room->GetModalPlane(), modal);
  EXPECT_EQ(room->modalStarts, starts + 1);
  const int32_t floorCel = floorProp->GetCel();
  Frames(10);
  EXPECT_EQ(log_, (Log{"room 0"}));       // the room script's timer did not fire
  EXPECT_EQ(floorProp->GetCel(), floorCel);  // the room's props stood still
  EXPECT_EQ(dialogProp->GetCel(), 10);     // the modal plane's did not
  EXPECT_TRUE(room->GetPlanes().Contains(disposed));

  const int32_t ends = room->modalEnds;
  modal->Hide();
  EXPECT_EQ(room->GetModalPlane(), nullptr);
  EXPECT_EQ(room->modalEnds, ends + 1);
  Frame();
  // The timer ran out long ago: it fires in the first frame after.
  EXPECT_EQ(log_, (Log{"room 0", "room 1", "disposed deleted"}));
  EXPECT_EQ(floorProp->GetCel(), floorCel + 1);
}

TEST_F(RoomTest, ShowingAShownModalPlaneAgainKeepsTheModalChain) {
  auto* first = new qorPlane(1);
  auto* second = new qorPlane(1);
  first->Show();
  second->Show();
  EXPECT_EQ(Room()->GetModalPlane(), second);
  first->Show();  // raised, but the room's modal plane stays
  EXPECT_EQ(Room()->GetTopPlane(), first);
  EXPECT_EQ(Room()->GetModalPlane(), second);
  second->Hide();
  EXPECT_EQ(Room()->GetModalPlane(), first);
  first->Hide();
  EXPECT_EQ(Room()->GetModalPlane(), nullptr);
}

// A modal dialog that opened a second one and was closed meanwhile must not
// become the room's modal plane again: a hidden modal plane would take every
// event and step, and the room would be frozen for good.
TEST_F(RoomTest, ClosingAModalPlaneSkipsPreviousOnesThatWereClosedMeanwhile) {
  auto* options = new qorPlane(1);
  options->Show();
  auto* confirm = new qorPlane(1);
  confirm->Show();
  options->Dispose();  // closed from the confirmation's button
  confirm->Dispose();
  EXPECT_EQ(Room()->GetModalPlane(), nullptr);
  Frame();
  EXPECT_EQ(Room()->GetPlanes().Size(), 1);

  // Deleting the earlier one outright: the later one forgets it.
  auto* a = new qorPlane(1);
  a->Show();
  auto* b = new qorPlane(1);
  b->Show();
  delete a;
  b->Hide();
  EXPECT_EQ(Room()->GetModalPlane(), nullptr);
  delete b;
}

TEST_F(RoomTest, FeaturesNeverInitialisedDieAtTheNextRoomChange) {
  new LoggedFeature(&log_, "spare");
  auto* deletedEarly = new LoggedFeature(&log_, "early");
  auto* used = new LoggedFeature(&log_, "used");
  used->Init();
  delete deletedEarly;  // leaves the list, so it is not deleted twice
  EXPECT_EQ(log_, (Log{"early deleted"}));
  EnterRoom(2);
  EXPECT_TRUE(Has(log_, "spare deleted"));
  EXPECT_TRUE(Has(log_, "used deleted"));  // with its plane
  EXPECT_EQ(std::count(log_.begin(), log_.end(), "early deleted"), 1);
  EXPECT_TRUE(qorFeature::Uninitialised().IsEmpty());
}

// Everything a room made goes with it: the live-object count comes back to
// where it was before the room was entered.
TEST_F(RoomTest, LeavingARoomDeletesEverythingItOwned) {
  MakeStrip(100, 4);
  MakeLoops(101, {{{640, 480, 0, 0, 0x203040}}});
  Game().Register(4, [] {
    struct Busy : qorRoom {
      void Init() override {
        qorRoom::Init();
        SetPic(101);
        SetScript(new qorScript());
        for (int i = 0; i < 3; ++i) {
          auto* dialog = new qorPlane(i == 2);
          dialog->Show();
          for (int j = 0; j < 20; ++j) {
            auto* actor = new qorActor();
            actor->SetPlane(dialog);
            actor->SetView(100);
            actor->InitAt(j * 10, i * 10, j % 3);
            actor->SetScript(new qorScript(GetScript()));
            actor->SetCycle(new qorForwardWithCue(actor->GetScript()));
            actor->SetMotion(new qorMoveTo(GetScript(), 300, 300));
          }
          new qorView();  // never initialised
        }
        auto* gone = new qorPlane(0);
        gone->Dispose();
      }
    };
    return new Busy();
  });
  EnterRoom(2);
  const int32_t live = Object::GetLiveCount();
  EnterRoom(4);
  ResourceManager* resources = GetApplication()->GetDefaultResourceManager();
  EXPECT_GT(Object::GetLiveCount(), live + 60);
  EXPECT_NE(resources->FindNode(8, 100), nullptr);
  Frames(5);
  EnterRoom(2);
  EXPECT_EQ(Object::GetLiveCount(), live);
  // The pictures the room used were released with it and purged at the switch.
  EXPECT_EQ(resources->FindNode(8, 100), nullptr);
  EXPECT_EQ(resources->FindNode(8, 101), nullptr);
}

}  // namespace
}  // namespace world
