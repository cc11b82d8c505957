// Many hands of the local game through the room's own deal and hand scripts,
// at tables of two to eight, the person playing each hand differently (sitting
// out, calling down, opening and raising, folding, throwing cards), with the
// money checked after every frame and no card in two live hands, until each
// game's standings.

#include <gtest/gtest.h>

#include "platform/system/Random.h"
#include "tests/netpoker/room/NetPokerLocalWorld.h"

namespace {

using namespace netpoker;
using netpoker_test::NetPokerLocalHand;

TEST_F(NetPokerLocalHand, GamesOfTwentyFiveHandsAtEveryTableSizeThroughTheScripts) {
  Random choices;
  choices.Seed(23);
  int32_t hands = 0, games = 0;
  for (int32_t players : {2, 3, 5, 8}) {
    KIVRoomPoker* room = EnterLocal(players, 1);
    ASSERT_NE(room, nullptr);
    const int64_t money = TableMoney();
    bool standings = false;
    for (int32_t hand = 0; hand < 30 && !standings; ++hand) {
      Person p;
      p.sitOut = choices.Range(6) == 0;
      const int16_t plays[] = {kAnswerCheckCall, kAnswerCheckCall, kAnswerOpenRaise, kAnswerFold};
      p.play = plays[choices.Range(4)];
      p.discards = static_cast<int32_t>(choices.Range(4));
      ASSERT_TRUE(PlayHand(room, p, money, &standings)) << players << " players, hand " << hand;
      ASSERT_EQ(TableMoney(), money) << players << " players, hand " << hand;
      if (!standings) ++hands;
    }
    EXPECT_TRUE(standings) << players << " players: the game did not end";
    ++games;
    game_->RequestRoom(kRoomCasinoFloor);
    Frames(2);
  }
  EXPECT_GE(hands, 4 * 2);
  EXPECT_EQ(games, 4);
}

}  // namespace
