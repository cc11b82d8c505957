// A person's saved face at a seat: made once for the face named in the
// person's record, put where the portrait stood and at its priority, hidden
// and moved with the seat, and gone with the name; without a face (none made)
// the standard portrait stays.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "tests/casino/characters/CharacterWorld.h"

namespace characters_test {
namespace {

struct FaceLog {
  std::vector<std::string> made;
  int32_t alive = 0;
  int32_t x = -1, y = -1, priority = -1;
  bool shown = false;
  bool refuse = false;
};
FaceLog& Log() {
  static FaceLog log;
  return log;
}

class FakeFace : public SeatFace {
 public:
  FakeFace() { ++Log().alive; }
  ~FakeFace() override { --Log().alive; }
  void Place(int32_t x, int32_t y, int32_t priority) override {
    Log().x = x;
    Log().y = y;
    Log().priority = priority;
    Log().shown = true;
  }
  void Hide() override { Log().shown = false; }
};

std::unique_ptr<SeatFace> MakeFake(const char* name, qorPlane*, Character*) {
  Log().made.push_back(name);
  if (Log().refuse) return nullptr;
  return std::make_unique<FakeFace>();
}

class SeatFaceTest : public CharacterWorld {
 protected:
  SeatFaceTest() {
    Log() = FaceLog{};
    SetSeatFaceMaker(&MakeFake);
    People(1);
    std::snprintf(game_->GetPlayerRecord(0)->faceName, kFaceNameSize, "%s", "Alice.fac");
  }
  ~SeatFaceTest() override { SetSeatFaceMaker(nullptr); }
  BoardCharacter* Alice() {
    return dynamic_cast<BoardCharacter*>(game_->GetPlayerRecord(0)->character);
  }
};

TEST_F(SeatFaceTest, TheFaceTakesThePortraitsPlaceAndFollowsTheSeat) {
  Enter(kRoomBlackjack, {{120, 300}, {320, 300}});
  BoardCharacter* alice = Alice();
  ASSERT_NE(alice, nullptr);
  alice->ApplyLook();
  ASSERT_EQ(Log().made, std::vector<std::string>{"Alice.fac"});
  EXPECT_TRUE(alice->HasSeatFace());
  EXPECT_TRUE(Log().shown);
  EXPECT_EQ(Log().x, alice->GetSeatX());
  EXPECT_EQ(Log().y, alice->GetSeatY());
  EXPECT_EQ(Log().priority, alice->GetBodyProp()->GetPriority());
  EXPECT_FALSE(alice->GetBodyProp()->IsVisible());

  alice->ApplyLook();  // a second look keeps the same face
  EXPECT_EQ(Log().made.size(), 1u);
  alice->SetSeatPosition(150, 310);
  EXPECT_EQ(Log().x, 150);
  EXPECT_EQ(Log().y, 310);
  alice->HideFigure(1);
  EXPECT_FALSE(Log().shown);
  alice->SetSeatPosition(160, 310);  // a hidden face stays hidden
  EXPECT_FALSE(Log().shown);
  alice->ApplyLook();
  EXPECT_TRUE(Log().shown);

  alice->SetFace("");
  EXPECT_EQ(Log().alive, 0);
  alice->ApplyLook();
  EXPECT_FALSE(alice->HasSeatFace());
  EXPECT_TRUE(alice->GetBodyProp()->IsVisible());
}

TEST_F(SeatFaceTest, WithoutASavedFaceThePortraitStays) {
  Log().refuse = true;
  Enter(kRoomBlackjack, {{120, 300}});
  BoardCharacter* alice = Alice();
  ASSERT_NE(alice, nullptr);
  alice->ApplyLook();
  EXPECT_FALSE(alice->HasSeatFace());
  EXPECT_TRUE(alice->GetBodyProp()->IsVisible());
  EXPECT_EQ(Log().alive, 0);
}

}  // namespace
}  // namespace characters_test
