// The four-seat tables' shared client behaviour on a session of the test's own
// library: the first-marked-seat rule, the version check, the character and
// partial-bank messages, the table code, my seat record, and the room's
// creators installed from above.

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "casino/CasinoRoom.h"
#include "casino/RoomNumbers.h"
#include "net/NetHooks.h"
#include "net/RoomVELK.h"
#include "net/TableClientVELK.h"
#include "net/VELK.h"
#include "net/proto/Frame.h"
#include "net/proto/Records.h"
#include "platform/host/WinMessages.h"
#include "tests/casino/characters/CharacterWorld.h"
#include "tests/net/fake_network.h"

namespace {

/// A client of the craps table's records that counts what the base calls.
class CountingClient : public TableClientVELK {
 public:
  // The base is given the place of partialBank as a byte offset, which lets its shared code reach
  // the field without knowing the craps record's type.
  explicit CountingClient(VELK* s) : TableClientVELK(s, net::GameKind::kCraps, offsetof(net::CrapsSeatRecord, partialBank)) {}
  bool ControllerExists() const override { return true; }
  bool ControllerReady() const override { return true; }
  // This name ends up in the out-of-date message, as in "Tavlo Internet Craps".
  const char* ProgramName() const override { return "Craps"; }
  // Counts whole-table updates; an update of one seat must leave it at 0.
  void BeginRebuild() override { ++rebuilds; }
  void OnSeatApplied(int32_t seat) override { applied.push_back(seat); }
  void OnSeatCleared(int32_t seat) override { cleared.push_back(seat); }
  void OnCharacterChanged(int32_t seat) override { changed.push_back(seat); }
  int rebuilds = 0;
  std::vector<int32_t> applied, cleared, changed;
};

std::vector<int32_t> g_boxesShown;
std::vector<std::string> g_boxes;
int32_t RecordBox(const char* text, const char* caption, uint32_t) {
  g_boxes.push_back(std::string(caption) + ": " + text);
  return host::IDOK;
}

const RoomTableEntry kRooms[] = {{kRoomNetworkWaiting, "network waiting room", nullptr}};

class TableClientTest : public characters_test::CharacterWorld {
 protected:
  TableClientTest() {
    // The frame step polls the session, as the program's shell has it.
    netplay::InstallSessionHooks();
    Game::SetRoomTable(kRooms, std::size(kRooms));
    CasinoRoom::SetMessageBoxHook(RecordBox);
    g_boxes.clear();
    wire_.me = 1;
    wire_.option = "Craps $100";
    // The out-of-date flag is static and outlives session and client. It is cleared before and
    // after each test, or one version test would change how later tests treat their records.
    TableClientVELK::ClearOutOfDateForTests();
    session_ = new VELK(wire_.Entries());
    client_ = new CountingClient(session_);
    session_->SetGame(client_);
    session_->RefreshPlayers();
    g_boxes.clear();  // the online bank's own questions
  }
  ~TableClientTest() override {
    delete session_;
    netplay::RemoveSessionHooks();
    CasinoRoom::SetMessageBoxHook(nullptr);
    TableClientVELK::ClearOutOfDateForTests();
  }
  // An empty table: seats numbered 0 to 3, nobody present, and a bank of -1, which is also what
  // the client reports for a seat without a player.
  static net::CrapsTableState Table() {
    net::CrapsTableState t{};
    for (int s = 0; s < 4; ++s) {
      t.seats[s].head.seat = static_cast<int8_t>(s);
      t.seats[s].bank = -1;
    }
    return t;
  }
  static void Sit(net::CrapsTableState& t, int seat, const char* name, int32_t bank, int8_t version = 1) {
    auto& r = t.seats[seat];
    r.head.present = 1;
    r.head.version = version;
    std::snprintf(r.head.name, sizeof r.head.name, "%s", name);
    r.bank = bank;
  }
  // Hands the record to the client directly, past wire and queue. The session must have a game at
  // this point; after a test has closed it, a new client has to be set first.
  void Deliver(char type, const void* payload, size_t length) {
    session_->GetGame()->HandleServerMessage(0, type, static_cast<const uint8_t*>(payload), int32_t(length));
  }
  net_test::FakeNetwork wire_;
  VELK* session_ = nullptr;
  CountingClient* client_ = nullptr;
};

// The client looks for the first marked seat in seat order. If it is not mine, only that seat is
// copied and later marks do not count, even one on my own seat. If it is mine, or no seat is
// marked, the whole table is taken. With marks on 0 and 1, seat 0 gets its bank of 100, the other
// seats stay at -1 and the phase stays 0.
TEST_F(TableClientTest, ATableStateWhoseFirstMarkIsAnotherSeatChangesThatSeatAloneElseTheWholeTable) {
  struct Case {
    const char* what;
    int firstMark, secondMark;
    bool whole;
  };
  const Case cases[] = {
      {"another's seat first, mine later", 0, 1, false},
      {"my seat first, another's later", 1, 3, true},
      {"no seat marked", -1, -1, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Puts the phase back to 0 and the banks to -1, so nothing from the case before can pass for a
    // change made by this one.
    client_->ResetTable();
    client_->rebuilds = 0;
    auto t = Table();
    t.phase = 3;
    // Each seat gets its own bank, 100 to 400, so a record copied to the wrong seat would show.
    for (int s = 0; s < 4; ++s) Sit(t, s, ("P" + std::to_string(s)).c_str(), 100 * (s + 1));
    if (c.firstMark >= 0) t.seats[c.firstMark].head.updateMarker = 1;
    if (c.secondMark >= 0) t.seats[c.secondMark].head.updateMarker = 1;
    Deliver('P', &t, sizeof t);
    EXPECT_EQ(client_->rebuilds, c.whole ? 1 : 0);
    EXPECT_EQ(client_->Phase(), c.whole ? 3 : 0);
    for (int s = 0; s < 4; ++s) {
      const bool changed = c.whole || s == c.firstMark;
      EXPECT_EQ(client_->Head(s).present, changed ? 1 : 0) << "seat " << s;
      EXPECT_EQ(client_->SeatBank(s), changed ? 100 * (s + 1) : -1) << "seat " << s;
    }
  }
}

TEST_F(TableClientTest, VersionTenIsAcceptedElevenClosesTheGameAndLaterRecordsAreShownButNotKept) {
  auto t = Table();
  Sit(t, 0, "Ten", 50, 10);
  Sit(t, 1, "Me", 70, 1);
  Deliver('P', &t, sizeof t);
  EXPECT_FALSE(TableClientVELK::IsOutOfDate());
  EXPECT_TRUE(g_boxes.empty());
  EXPECT_EQ(client_->SeatBank(0), 50);

  net::CrapsSeatRecord newer = t.seats[2];
  Sit(t, 2, "Eleven", 90, 11);
  newer = t.seats[2];
  // Type 'R' carries a single seat record, so the version check is shown to apply there as well as
  // to whole tables.
  Deliver('R', &newer, sizeof newer);
  EXPECT_TRUE(TableClientVELK::IsOutOfDate());
  ASSERT_EQ(g_boxes.size(), 1u);
  EXPECT_EQ(g_boxes[0],
            "Network Game: Your copy of Tavlo Internet Craps has an out-of-date version number.  Please update or "
            "reinstall.");
  EXPECT_EQ(game_->GetRequestedRoom(), kRoomNetworkWaiting);
  EXPECT_EQ(session_->GetGame(), nullptr) << "the game is closed";

  // A new client while the flag stays set: records reach the board, not the state.
  client_ = new CountingClient(session_);
  session_->SetGame(client_);
  net::CrapsSeatRecord later = t.seats[0];
  later.bank = 999;
  Deliver('R', &later, sizeof later);
  EXPECT_EQ(client_->applied, (std::vector<int32_t>{0}));
  EXPECT_EQ(client_->SeatBank(0), 999) << "applied to the seat";
  // A whole table stops after the first present seat.
  client_->applied.clear();
  // Seats 0, 1 and 2 are all present in this table, so a list holding only seat 0 shows that the
  // loop stopped early.
  Deliver('P', &t, sizeof t);
  EXPECT_EQ(client_->applied, (std::vector<int32_t>{0}));
}

TEST_F(TableClientTest, CharacterAndPartialBankChangeEverySeatFlagged) {
  auto t = Table();
  for (int s = 0; s < 4; ++s) Sit(t, s, "X", 500);
  Deliver('P', &t, sizeof t);
  // Any value but 0 marks a seat, so 2 and 9 flag seats 1 and 3. Only the low byte of the value is
  // the character: 0x127 becomes 0x27.
  net::PlayMessage character{net::kSubCharacter, 0x127, 0, {0, 2, 0, 9}};
  Deliver('Q', &character, sizeof character);
  EXPECT_EQ(client_->changed, (std::vector<int32_t>{1, 3}));
  EXPECT_EQ(client_->Head(1).character, 0x27);
  EXPECT_EQ(client_->Head(3).character, 0x27);
  EXPECT_EQ(client_->Head(0).character, 0);
  // The value replaces the bank of each flagged seat instead of being added: seats 0 and 2 go from
  // 500 to 120 and the others keep 500.
  net::PlayMessage partial{net::kSubPartialBank, 120, 0, {1, 0, 1, 0}};
  Deliver('Q', &partial, sizeof partial);
  for (int s = 0; s < 4; ++s) {
    EXPECT_EQ(client_->PartialBankOfSeat(s), s % 2 == 0 ? 1 : 0) << s;
    EXPECT_EQ(client_->SeatBank(s), s % 2 == 0 ? 120 : 500) << s;
  }
  EXPECT_EQ(client_->PartialBankOfSeat(7), 0) << "no seat there";
}

// My buy-in may be taken only once a round has let my money go: the reserve
// is then what my seat held beside the part the table took, whatever the
// preferences put there when I asked.
TEST_F(TableClientTest, MyBuyInTakenLeavesTheRestOfWhatMySeatHeldInTheReserve) {
  auto t = Table();
  Sit(t, 1, "Me", 5000);
  Sit(t, 2, "Other", 800);
  Deliver('P', &t, sizeof t);
  // Asked for with $5,000 on the table: the preferences' reckoning.
  session_->SetReserveBank(4940);
  session_->SaveOnlineBank(60);
  // The round lost $25 before the table took the part.
  net::CrapsSeatRecord after = t.seats[1];
  after.bank = 4975;
  Deliver('R', &after, sizeof after);
  net::PlayMessage taken{net::kSubPartialBank, 60, 0, {0, 1, 0, 0}};
  Deliver('Q', &taken, sizeof taken);
  EXPECT_EQ(client_->SeatBank(1), 60);
  // The reserve is worked out again from what the seat held when the part was taken: 4975 - 60 =
  // 4915. Keeping the earlier 4940 would give back the $25 lost in the round.
  EXPECT_EQ(session_->GetReserveBank(), 4915);
  EXPECT_EQ(session_->GetOnlineBank(), 60);
  // Another seat's buy-in is theirs alone.
  taken.seats[1] = 0, taken.seats[2] = 1, taken.value = 100;
  Deliver('Q', &taken, sizeof taken);
  EXPECT_EQ(session_->GetReserveBank(), 4915);
  EXPECT_EQ(session_->GetOnlineBank(), 60);
}

TEST_F(TableClientTest, MessagesOfAnotherSizeChangeNothing) {
  auto t = Table();
  Sit(t, 0, "A", 5);
  // The buffer itself is one byte short, not just the length passed with it, so the client has no
  // whole table to read.
  std::vector<uint8_t> shorter(sizeof t - 1);
  std::memcpy(shorter.data(), &t, shorter.size());
  Deliver('P', shorter.data(), shorter.size());
  Deliver('R', &t.seats[0], sizeof t.seats[0] - 1);
  // All four seats are flagged, so if the short message were accepted, the list of changed
  // characters could not stay empty.
  net::PlayMessage character{net::kSubCharacter, 3, 0, {1, 1, 1, 1}};
  Deliver('Q', &character, sizeof character - 1);
  EXPECT_EQ(client_->rebuilds, 0);
  EXPECT_TRUE(client_->applied.empty());
  EXPECT_TRUE(client_->changed.empty());
  EXPECT_EQ(client_->Head(0).present, 0);
}

TEST_F(TableClientTest, TableCodeFromTheOptionAndMySeatRecordWithTheOnlineBank) {
  struct Case {
    const char* option;
    char code;
    int32_t stakes;
  };
  // The stakes are read from the amount in the option text, with or without a comma, and each
  // level has its own table code. An option without an amount counts as the $25 table.
  const Case cases[] = {{"Craps $2,500", '?', 2500}, {"Craps $2500", '?', 2500}, {"Craps $500", '>', 500},
                        {"Craps $100", '=', 100},    {"Craps", '<', 25}};
  for (const Case& c : cases) {
    wire_.option = c.option;
    // A changed option on the wire has no effect on the client until it is read again here.
    client_->ReadTableOptions();
    EXPECT_EQ(client_->TableCode(), c.code) << c.option;
    EXPECT_EQ(client_->Stakes(), c.stakes) << c.option;
  }
  session_->SaveOnlineBank(1234);
  // Cleared after the save, so that the seat record is the only frame counted below.
  wire_.sent.clear();
  client_->SendMySeat();
  ASSERT_EQ(wire_.sent.size(), 1u);
  const auto& f = wire_.sent[0];
  ASSERT_EQ(f.size(), net::kFrameHeaderSize + sizeof(net::CrapsSeatRecord));
  EXPECT_EQ(f[net::kTypeOffset], net::kMySeat);
  net::CrapsSeatRecord r;
  // Copied out rather than cast, because the record follows the frame header and need not be
  // aligned for its type.
  std::memcpy(&r, f.data() + net::kFrameHeaderSize, sizeof r);
  EXPECT_EQ(r.head.seat, 1);
  EXPECT_EQ(r.head.version, 1);
  EXPECT_EQ(r.bank, 1234);
  EXPECT_EQ(r.partialBank, 0);
}

// Has the signature SetNetworkGameCreator takes; the new client is returned to the caller, who
// owns it from then on.
GameVELK* MakeCounting(VELK* s) { return new CountingClient(s); }

TEST_F(TableClientTest, AGameWithAnInstalledCreatorIsPlayable) {
  // Whatever the shell installed for the row goes first.
  SetNetworkGameCreator("Roulette", nullptr);
  EXPECT_EQ(IsKnownNetworkGame("Roulette $25"), 0);
  // The creator belongs to the game's name, while the lookup is given the full option with its
  // stakes: "Roulette $25" finds the row for "Roulette". A name without a row, such as
  // "Backgammon", is turned down, and a null creator makes a game unplayable again.
  ASSERT_TRUE(SetNetworkGameCreator("Roulette", &MakeCounting));
  EXPECT_EQ(IsKnownNetworkGame("Roulette $25"), 1);
  EXPECT_FALSE(SetNetworkGameCreator("Backgammon", &MakeCounting));
  // The creators are not part of the fixture, so the test takes its own out again before it ends.
  SetNetworkGameCreator("Roulette", nullptr);
  EXPECT_EQ(IsKnownNetworkGame("Roulette $25"), 0);
}

}  // namespace
