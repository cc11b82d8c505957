// Keno in the game object: drawings, the history file, settlement of every
// player's tickets (seated or on file), pending winnings and their collection.

#include <algorithm>
#include <cmath>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "casino/records/PlayerFile.h"

#include "tests/casino/CasinoTestSupport.h"

namespace casinotest {
namespace {

class KenoTest : public GameTest {
 protected:
  /// Sets the numbers of the next game (20 distinct, `first` among them) and
  /// closes that game as the keno room does when its drawing ends.
  void CloseGameWith(uint8_t first) {
    KenoHistory& h = G().GetKenoHistory();
    uint8_t* row = h.draws[h.nextGame];
    row[0] = first;
    int n = 80;
    for (int i = 1; i < kKenoDrawn; ++i, --n) {
      if (n == first) --n;
      row[i] = static_cast<uint8_t>(n);
    }
    G().NextKenoGame();
  }
  static KenoTicketRecord OnePick(uint8_t number, uint32_t firstGame, int games) {
    KenoTicketRecord t;
    t.kind = kKenoPicked;
    t.price = 1;
    t.games = static_cast<int8_t>(games);
    t.firstGame = firstGame;
    t.net = 0;
    t.picks[0] = number;
    return t;
  }
};

TEST_F(KenoTest, ADrawingHasTwentyDifferentNumbersAndIsKept) {
  G().GetKenoHistory().nextGame = 1000;
  G().DrawKenoGame();
  EXPECT_EQ(G().GetKenoGameNumber(), 1);
  EXPECT_EQ(G().PreviousKenoGame(), 1000);
  const uint8_t* row = G().GetKenoDraw(1000);
  bool seen[81] = {};
  for (int i = 0; i < 20; ++i) {
    ASSERT_TRUE(row[i] >= 1 && row[i] <= 80);
    EXPECT_FALSE(seen[row[i]]);
    seen[row[i]] = true;
  }
  // The history file holds what the game holds.
  std::vector<uint8_t> image(kKenoHistorySize);
  EncodeKenoHistory(G().GetKenoHistory(), image.data());
  EXPECT_EQ(ReadBytes("zq9kn.hst"), image);
  // A new game object reads it back.
  KenoHistory loaded;
  ASSERT_TRUE(LoadKenoHistoryFile(Folder() + "zq9kn.hst", &loaded));
  EXPECT_EQ(loaded.nextGame, 1u);
  EXPECT_EQ(0, std::memcmp(loaded.draws[1000], row, 20));
}

TEST_F(KenoTest, DrawingsFollowTheHypergeometricOdds) {
  // 1,500 background drawings: every number comes up about equally often, and
  // the catches of a 10-spot ticket follow the hypergeometric distribution.
  const int kDrawings = 1500;
  int counts[81] = {};
  int catches[11] = {};
  for (int d = 0; d < kDrawings; ++d) {
    G().DrawKenoGame();
    const uint8_t* row = G().GetKenoDraw(G().PreviousKenoGame());
    int caught = 0;
    for (int i = 0; i < 20; ++i) {
      ++counts[row[i]];
      if (row[i] >= 31 && row[i] <= 40) ++caught;
    }
    ++catches[caught];
  }
  double chi = 0;
  const double expected = kDrawings * 20.0 / 80.0;
  for (int n = 1; n <= 80; ++n) chi += (counts[n] - expected) * (counts[n] - expected) / expected;
  EXPECT_LT(chi, 135.0) << "79 degrees of freedom: beyond this happens once in 10,000 runs";
  auto choose = [](int n, int k) {
    double r = 1;
    for (int i = 1; i <= k; ++i) r = r * (n - k + i) / i;
    return r;
  };
  double chiCatches = 0;
  double pooled = 0, pooledExpected = 0;
  for (int c = 0; c <= 10; ++c) {
    const double e = kDrawings * choose(10, c) * choose(70, 20 - c) / choose(80, 20);
    if (e < 5) {  // the rare high counts are pooled into one cell
      pooled += catches[c];
      pooledExpected += e;
      continue;
    }
    chiCatches += (catches[c] - e) * (catches[c] - e) / e;
  }
  chiCatches += (pooled - pooledExpected) * (pooled - pooledExpected) / pooledExpected;
  EXPECT_LT(chiCatches, 30.0) << "at most 7 degrees of freedom";
}

TEST_F(KenoTest, ATicketRunsAcrossTheWrapAndIsPaidOncePerGame) {
  PlayerRecord* ann = Seat(0, "Ann", kRecordPerson, 100, 1);
  ann->kenoTickets[0] = OnePick(7, 995, 10);
  ann->kenoTickets[1] = OnePick(9, 3, 1);  // plays game 3 only
  ASSERT_EQ(G().SaveSeat(0), 1);
  PlayerRecord zed = OnFile("Zed", 100, 2);
  zed.kenoTickets[0] = OnePick(7, 995, 10);
  ASSERT_TRUE(SavePlayerFile(zed, Folder() + "user2.log"));

  G().GetKenoHistory().nextGame = 994;
  CloseGameWith(7);  // game 994: before the run
  EXPECT_EQ(ann->kenoPending, 0u);
  for (int game = 995; game <= 1004; ++game) {
    CloseGameWith(7);
    const int played = game - 994;
    EXPECT_EQ(ann->kenoPending, 3u * played) << "game " << game;
    EXPECT_EQ(ann->kenoTickets[0].net, 3 * played);
    EXPECT_EQ(ann->kenoTickets[0].done, game == 1004 ? 1 : 0);
    EXPECT_EQ(LoadFile(2).kenoPending, 3u * played) << "the player on file is settled in the file";
  }
  EXPECT_EQ(G().PreviousKenoGame(), 4);
  EXPECT_EQ(ann->kenoTickets[1].net, 0) << "game 3 did not draw a 9";
  EXPECT_EQ(ann->kenoTickets[1].done, 1);
  // Done tickets are never paid again, even when their numbers come round.
  G().GetKenoHistory().nextGame = 995;
  CloseGameWith(7);
  EXPECT_EQ(ann->kenoPending, 30u);
  EXPECT_EQ(LoadFile(2).kenoPending, 30u);
  EXPECT_EQ(LoadFile(1).kenoPending, 30u) << "the seated person's file follows";
}

TEST_F(KenoTest, ALostHistoryNeverPaysATicketAgainForAGame) {
  // Zed's ten-game ticket has played games 10..14 when the history is lost:
  // the next game object goes on past them, and even numbering set back to 10
  // pays none of those five games again. A history that is there but cannot be
  // read is told once; a missing one (a first start) is not.
  struct Case {
    const char* what;
    void (*lose)(const std::string& path);
    bool told;
  };
  const Case cases[] = {
      {"missing", [](const std::string& p) { std::filesystem::remove(p); }, false},
      {"cut short", [](const std::string& p) { std::filesystem::resize_file(p, 100); }, true},
      {"empty", [](const std::string& p) { std::filesystem::resize_file(p, 0); }, true},
      {"a folder",
       [](const std::string& p) {
         std::filesystem::remove(p);
         std::filesystem::create_directory(p);
       },
       true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    for (int n = 0; n < kPlayerFileCount; ++n) std::filesystem::remove(Folder() + PlayerFileName(n));
    std::filesystem::remove_all(Folder() + "zq9kn.hst");
    Rebuild();
    PlayerRecord zed = OnFile("Zed", 100, 2);
    zed.kenoTickets[0] = OnePick(7, 10, 10);
    ASSERT_TRUE(SavePlayerFile(zed, Folder() + "user2.log"));
    G().GetKenoHistory().nextGame = 10;
    for (int game = 10; game <= 14; ++game) CloseGameWith(7);
    ASSERT_EQ(LoadFile(2).kenoPending, 15u);
    EXPECT_EQ(LoadFile(2).kenoTickets[0].settled, 5);

    c.lose(Folder() + "zq9kn.hst");
    fileErrors_.clear();
    Rebuild();
    EXPECT_EQ(G().GetKenoGameNumber(), 15) << "numbering goes on past the games already settled";
    Frame();
    Frame();
    ASSERT_EQ(fileErrors_.size(), c.told ? 1u : 0u);
    if (c.told) { EXPECT_NE(fileErrors_[0].find("zq9kn.hst"), std::string::npos) << fileErrors_[0]; }
    std::filesystem::remove_all(Folder() + "zq9kn.hst");

    // Numbering set back to the ticket's first game: its five played games pay nothing.
    G().GetKenoHistory().nextGame = 10;
    for (int game = 10; game <= 14; ++game) CloseGameWith(7);
    EXPECT_EQ(LoadFile(2).kenoPending, 15u) << "games 10..14 were paid before the history was lost";
    for (int game = 15; game <= 20; ++game) CloseGameWith(7);
    const PlayerRecord after = LoadFile(2);
    EXPECT_EQ(after.kenoPending, 30u) << "ten games paid, each once";
    EXPECT_EQ(after.kenoTickets[0].done, 1);
    EXPECT_EQ(after.kenoTickets[0].net, 30);
  }
}

TEST_F(KenoTest, AHistoryThatCannotBeSavedIsToldOnceAndPlayGoesOn) {
  PlayerRecord* ann = Seat(0, "Ann", kRecordPerson, 100, 1);
  ann->kenoTickets[0] = OnePick(7, 10, 3);
  ASSERT_EQ(G().SaveSeat(0), 1);
  std::filesystem::remove_all(Folder() + "zq9kn.hst");
  std::filesystem::create_directory(Folder() + "zq9kn.hst");  // the writer never replaces a folder
  fileErrors_.clear();
  G().GetKenoHistory().nextGame = 10;
  for (int game = 10; game <= 12; ++game) CloseGameWith(7);
  ASSERT_EQ(fileErrors_.size(), 1u) << "one message for three failed saves";
  EXPECT_NE(fileErrors_[0].find("zq9kn.hst"), std::string::npos);
  EXPECT_EQ(ann->kenoPending, 9u) << "the tickets are settled all the same";
  std::filesystem::remove_all(Folder() + "zq9kn.hst");
  CloseGameWith(7);  // saved again: a later failure is told again
  std::filesystem::remove_all(Folder() + "zq9kn.hst");
  std::filesystem::create_directory(Folder() + "zq9kn.hst");
  CloseGameWith(7);
  EXPECT_EQ(fileErrors_.size(), 2u);
  std::filesystem::remove_all(Folder() + "zq9kn.hst");
}

TEST_F(KenoTest, BackgroundGamesSettleEveryRecordOnceAGame) {
  // Two seated persons and thirty players on file, each with a one-pick ticket
  // on 7 for games 10..14 and one that starts later; every game draws a 7.
  constexpr int kOnFile = 30;
  PlayerRecord* ann = Seat(0, "Ann", kRecordPerson, 100, 1);
  PlayerRecord* bea = Seat(3, "Bea", kRecordPerson, 100, 40);
  for (PlayerRecord* r : {ann, bea}) {
    r->kenoTickets[0] = OnePick(7, 10, 5);
    r->kenoTickets[1] = OnePick(7, 13, 1);
  }
  ASSERT_EQ(G().SaveSeat(0), 1);
  ASSERT_EQ(G().SaveSeat(3), 1);
  for (int n = 2; n < 2 + kOnFile; ++n) {
    PlayerRecord r = OnFile(("Player " + std::to_string(n)).c_str(), 100, n);
    r.kenoTickets[0] = OnePick(7, 10, 5);
    r.kenoTickets[1] = OnePick(7, 13, 1);
    ASSERT_TRUE(SavePlayerFile(r, Folder() + "user" + std::to_string(n) + ".log"));
  }
  G().GetKenoHistory().nextGame = 10;
  for (int game = 10; game <= 15; ++game) {
    CloseGameWith(7);
    const int first = std::min(game, 14) - 9;       // games of the first ticket so far
    const int second = game >= 13 ? 1 : 0;          // the second plays game 13 only
    const uint32_t pending = 3u * static_cast<uint32_t>(first + second);
    SCOPED_TRACE("after game " + std::to_string(game));
    for (PlayerRecord* r : {ann, bea}) {
      EXPECT_EQ(r->kenoPending, pending) << r->name;
      EXPECT_EQ(r->kenoTickets[0].net, 3 * first) << r->name;
    }
    for (int n = 2; n < 2 + kOnFile; ++n) {
      const PlayerRecord r = LoadFile(n);
      ASSERT_EQ(r.kenoPending, pending) << r.name;
      ASSERT_EQ(r.kenoTickets[0].net, 3 * first) << r.name;
      ASSERT_EQ(r.kenoTickets[1].net, 3 * second) << r.name;
      ASSERT_EQ(r.kenoTickets[0].done, game >= 14 ? 1 : 0) << r.name;
    }
  }
  EXPECT_EQ(LoadFile(40).kenoPending, ann->kenoPending) << "a seated person's file follows the seat";
}

TEST_F(KenoTest, OnlyTheOwnFileOfAPersonIsSettled) {
  // A second file under the same name (a copy) must not pay its tickets into
  // the first file again.
  PlayerRecord zed = OnFile("Zed", 100, 2);
  zed.kenoTickets[0] = OnePick(7, 10, 1);
  ASSERT_TRUE(SavePlayerFile(zed, Folder() + "user2.log"));
  CopyRecordText(zed.fileName, kFileNameSize, "user5.log");
  ASSERT_TRUE(SavePlayerFile(zed, Folder() + "user5.log"));
  G().GetKenoHistory().nextGame = 10;
  CloseGameWith(7);
  EXPECT_EQ(LoadFile(2).kenoPending, 3u);
  EXPECT_EQ(LoadFile(5).kenoPending, 0u);
}

TEST_F(KenoTest, ATicketsNetNeverWrapsHoweverLargeItGrew) {
  // A ticket whose net is near the top of its range keeps winning: the net
  // stays at the largest a ticket holds instead of turning negative.
  PlayerRecord* ann = Seat(0, "Ann", kRecordPerson, 100, 1);
  ann->kenoTickets[0] = OnePick(7, 20, 5);
  ann->kenoTickets[0].net = 2147483646;
  ann->kenoTickets[1] = OnePick(7, 20, 5);
  ann->kenoTickets[1].net = kKenoTicketNetCap - 4;
  ASSERT_EQ(G().SaveSeat(0), 1);
  G().GetKenoHistory().nextGame = 20;
  for (int i = 0; i < 3; ++i) CloseGameWith(7);
  EXPECT_EQ(ann->kenoTickets[0].net, kKenoTicketNetCap);
  EXPECT_EQ(ann->kenoTickets[1].net, kKenoTicketNetCap);
  // A file holding such a net is mended as it is read.
  PlayerRecord zed = OnFile("Zed", 100, 2);
  zed.kenoTickets[0] = OnePick(7, 20, 5);
  for (const int32_t net : {2147483647, -2147483647 - 1}) {
    zed.kenoTickets[0].net = net;
    ASSERT_TRUE(SavePlayerFile(zed, Folder() + "user2.log"));
    PlayerRecord read;
    ASSERT_EQ(LoadPlayerFile(Folder() + "user2.log", &read), FileLoad::kLoaded);
    EXPECT_EQ(read.kenoTickets[0].net, net > 0 ? kKenoTicketNetCap : -kKenoTicketNetCap) << net;
  }
}

TEST_F(KenoTest, ADamagedFileOfSomeoneAwayWaitsForItsOwnerUntouched) {
  PlayerRecord zed = OnFile("Zed", 100, 2);
  zed.kenoTickets[0] = OnePick(7, 30, 1);
  zed.speed = 200;  // out of range: mended when read, so the file is damaged
  ASSERT_TRUE(SavePlayerFile(zed, Folder() + "user2.log"));
  const std::vector<uint8_t> before = ReadBytes("user2.log");
  G().GetKenoHistory().nextGame = 30;
  CloseGameWith(7);
  EXPECT_EQ(ReadBytes("user2.log"), before) << "the background drawing leaves the file as it is";
  // Once Zed sits down, his record (mended on loading) is his own to play and save.
  PlayerRecord* seated = Seat(0, "Zed", kRecordPerson, 100, 2);
  ASSERT_TRUE(G().LoadPlayer(seated, "user2.log"));
  seated->seat = 0;
  seated->kenoTickets[0] = OnePick(7, 31, 1);
  ASSERT_EQ(G().SaveSeat(0), 1);
  G().GetKenoHistory().nextGame = 31;
  CloseGameWith(7);
  EXPECT_EQ(seated->kenoPending, 3u);
  EXPECT_EQ(LoadFile(2).kenoPending, 3u) << "settled and saved for the seated owner";
}

TEST_F(KenoTest, PendingWinningsStopAtABillion) {
  PlayerRecord* ann = Seat(0, "Ann", kRecordPerson, 100, 1);
  ann->kenoPending = 999999990;
  EXPECT_EQ(G().StoreKenoTicket("Ann", &ann->kenoTickets[0], 0, 100), 1);
  EXPECT_EQ(ann->kenoPending, 1000000000u);
  EXPECT_EQ(G().StoreKenoTicket("Ann", &ann->kenoTickets[0], 100, 5), 0) << "no slot 100";
  EXPECT_EQ(G().StoreKenoTicket("Ann", &ann->kenoTickets[0], -1, 5), 0);
}

TEST_F(KenoTest, CollectingWinningsRepaysALoanAndPromotes) {
  Enter(kRoomKeno);
  PlayerRecord* ann = Seat(0, "Ann", kRecordPerson, 9000, 1);
  ann->loanOut = 1;
  ann->kenoPending = 111000;  // 120,000 in all: the loan of $2,500 goes first
  Room().ticketsOpen = true;
  G().CollectKenoWinnings(0);
  EXPECT_EQ(ann->kenoPending, 0u);
  EXPECT_EQ(ann->bank.dollars, 120000 - 2500);
  EXPECT_EQ(ann->loanOut, 0);
  EXPECT_EQ(ann->creditLevel, 3);
  EXPECT_EQ(ann->games[kGameKeno].GetMoney(0).dollars, 111000) << "winnings count in the keno net";
  const std::vector<std::string> expected{"repay Ann", "credit Ann", "refresh tickets"};
  EXPECT_EQ(Room().log, expected);
  EXPECT_EQ(LoadFile(1).bank.dollars, 117500);
  // Nothing for a computer character or without winnings.
  Room().log.clear();
  PlayerRecord* rick = Seat(1, "Rick", kRecordComputer, 10);
  rick->kenoPending = 50;
  G().CollectKenoWinnings(1);
  G().CollectKenoWinnings(0);
  EXPECT_EQ(rick->bank.dollars, 10);
  EXPECT_TRUE(Room().log.empty());
}

TEST_F(KenoTest, TheKenoRoomTakesOverTheDrawingUnlessTheTicketsAreOpen) {
  Enter(kRoomKeno);
  PlayerRecord* ann = Seat(0, "Ann", kRecordPerson, 100, 1);
  ann->kenoPending = 40;
  G().GetKenoHistory().nextGame = 50;
  G().DrawKenoGame();
  EXPECT_EQ(Room().drawingsBegun, 1);
  EXPECT_EQ(G().GetKenoGameNumber(), 50) << "the room closes the game when its drawing ends";
  EXPECT_EQ(ann->kenoPending, 40u);
  Room().ticketsOpen = true;
  G().DrawKenoGame();
  EXPECT_EQ(Room().drawingsBegun, 1);
  EXPECT_EQ(G().GetKenoGameNumber(), 51);
  EXPECT_EQ(ann->kenoPending, 0u) << "seated persons collect in the keno room";
  EXPECT_EQ(ann->bank.dollars, 140);
  ASSERT_GE(Room().log.size(), 2u);
  EXPECT_EQ(Room().log[0], "reload tickets");
}

TEST_F(KenoTest, DeletingATicketMovesTheLaterOnesUp) {
  PlayerRecord* ann = Seat(0, "Ann", kRecordPerson, 100, 1);
  for (int i = 0; i < kKenoTicketCount; ++i) ann->kenoTickets[i] = OnePick(static_cast<uint8_t>(1 + i % 80), 1 + i, 1);
  G().DeleteKenoTicket("Ann", 10);
  EXPECT_EQ(ann->kenoTickets[9].firstGame, 10u);
  EXPECT_EQ(ann->kenoTickets[10].firstGame, 12u);
  EXPECT_EQ(ann->kenoTickets[98].firstGame, 100u);
  EXPECT_EQ(ann->kenoTickets[99].firstGame, 0u);
  EXPECT_EQ(ann->kenoTickets[99].kind, -1);
  EXPECT_EQ(ann->kenoTickets[99].net, -1000);
  EXPECT_EQ(LoadFile(1).kenoTickets[10].firstGame, 12u);
  KenoTicketRecord copy[kKenoTicketCount];
  G().CopyKenoTickets("Ann", copy, -1);
  EXPECT_EQ(copy[98].firstGame, 100u);
  KenoTicketRecord one;
  G().CopyKenoTickets("Ann", &one, 3);
  EXPECT_EQ(one.firstGame, 4u);
  G().DeleteKenoTicket("Ann", 100);  // no such slot: nothing happens
  EXPECT_EQ(ann->kenoTickets[98].firstGame, 100u);
  EXPECT_EQ(G().GetKenoInterval(), 2);
}

TEST_F(KenoTest, ChatSettingsLiveBesideThePlayerFiles) {
  ChatSettings s;
  s.logShown = 1;
  s.logPosition[2] = {120, 300};
  G().SaveChatSettings(&s);
  EXPECT_EQ(ReadBytes("chatinfo.log").size(), kChatSettingsSize);
  ChatSettings back;
  G().LoadChatSettings(&back);
  EXPECT_EQ(back.logShown, 1u);
  EXPECT_TRUE(back.IsPlaced(2));
  EXPECT_EQ(back.logPosition[2].y, 300);
}

}  // namespace
}  // namespace casinotest
