// The internet session on a library of the test's own: the frames it sends, the
// order it queues and dispatches in, what it refuses from the wire, the players'
// own messages and the online bank's cases.

#include <gtest/gtest.h>

#include <cstring>
#include <deque>
#include <string>
#include <vector>

#include "casino/CasinoRoom.h"
#include "casino/RoomNumbers.h"
#include "net/GameVELK.h"
#include "net/NetHooks.h"
#include "net/VELK.h"
#include "net/proto/Frame.h"
#include "net/proto/Params.h"
#include "net/proto/Protocol.h"
#include "platform/host/WinMessages.h"
#include "tests/casino/characters/CharacterWorld.h"
#include "tests/net/fake_network.h"

namespace {

/// A client that records what reaches it.
class RecordingClient : public ClientVELK {
 public:
  using ClientVELK::ClientVELK;
  int32_t IsGameActive() override { return 1; }
  // Tests set ready to 0 to hold game messages in the session's queue, where their order can be
  // read, and back to 1 to let them through.
  int32_t IsReadyForMessages() override { return ready; }
  int16_t IsSharedTurn() override { return 0; }
  int32_t IsInPlay() override { return 1; }
  void OnPlayersKnown() override {}
  int32_t OnPlayerJoined(int32_t) override { return 0; }
  int32_t OnPlayerLeft(int32_t) override { return 0; }
  // The session writes this code into the header of outgoing frames; 'L' is what the play message
  // test finds in the fourth byte.
  int16_t TableCode() override { return 'L'; }
  void HandleServerMessage(int32_t from, char type, const uint8_t*, int32_t length) override {
    // Each entry is sender, type character and length run together: a type 'P' message of 4 bytes
    // from player 0 becomes "0P4".
    seen.push_back(std::to_string(from) + type + std::to_string(length));
  }
  void Detach() override {}
  int32_t ready = 1;
  std::vector<std::string> seen;
};

std::vector<std::string> g_boxes;
int32_t g_boxAnswer = host::IDOK;
// Takes the place of the message box, so no test waits for a click. The answer comes from
// g_boxAnswer, which a test must set before the call that asks.
int32_t RecordBox(const char* text, const char* caption, uint32_t) {
  g_boxes.push_back(std::string(caption) + ": " + text);
  return g_boxAnswer;
}

std::vector<uint8_t> FrameOf(uint8_t type, std::vector<uint8_t> payload) {
  return net::EncodeFrame(type, payload.data(), payload.size());
}

// Values are passed as text, numbers too, because that is how the parameter builder takes them.
std::vector<uint8_t> Params(std::initializer_list<std::pair<const char*, std::string>> pairs) {
  net::ParamBuilder b;
  for (const auto& [name, value] : pairs) b.Add(name, value.c_str());
  return b.Payload();
}

/// Rooms the session asks for: none is built here, the request is what counts.
const RoomTableEntry kSessionRooms[] = {
    {kRoomCasinoFloor, "casino floor", nullptr},
    {kRoomNetworkWaiting, "network waiting room", nullptr},
};

class SessionTest : public characters_test::CharacterWorld {
 protected:
  SessionTest() {
    // The frame step polls the session, as the program's shell has it.
    netplay::InstallSessionHooks();
    Game::SetRoomTable(kSessionRooms, std::size(kSessionRooms));
    CasinoRoom::SetMessageBoxHook(RecordBox);
    g_boxes.clear();
    g_boxAnswer = host::IDOK;
    lib_.status = 1;
    lib_.names[0] = "Alice";
    lib_.names[1] = "Bob";
    lib_.names[3] = "Dave";
    People(2);
    session_ = new VELK(lib_.EntriesWithStore());
    client_ = new RecordingClient(session_);
    // The fixture hands the client over here and does not delete it. Once the session has closed
    // its game, client_ must not be used until a new client is set.
    session_->SetGame(client_);
    // The names set in the library reach the session's own player list through this call, so a
    // test that changes lib_.names calls it again.
    session_->RefreshPlayers();
  }
  ~SessionTest() override {
    // Tests that end the session themselves set session_ to null, which makes this delete do
    // nothing.
    delete session_;
    netplay::RemoveSessionHooks();
    CasinoRoom::SetMessageBoxHook(nullptr);
  }
  /// Seven ticks of frames: the frame step polls the session once.
  void Poll() {
    Frames(VELK::kPollTicks);
    // This direct call comes on top of the poll made by the frame step, so what a test expects
    // after Poll must hold for both reads together.
    session_->ReceiveMessages();
  }
  std::vector<std::string> QueueText() const {
    std::vector<std::string> out;
    // Types come out as decimal numbers, not characters: a table state, 'P' in the other tests,
    // reads as 80, a play message as 81 and a seat record as 82.
    for (const auto& m : session_->Queue()) out.push_back(std::to_string(m->from) + ":" + std::to_string(m->type));
    return out;
  }

  net_test::FakeNetwork lib_;
  VELK* session_ = nullptr;
  RecordingClient* client_ = nullptr;
};

TEST_F(SessionTest, APlayMessageGoesOutAsOneFrameWithTheTableCode) {
  const uint8_t play[16] = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16};
  session_->SendToServer(net::kMyPlay, play, sizeof play);
  ASSERT_EQ(lib_.sent.size(), 1u);
  const auto& f = lib_.sent[0];
  // Five header bytes and 16 of payload make 21. The header begins with the payload length, low
  // byte first, then has the client's table code and last the message type.
  ASSERT_EQ(f.size(), 21u);
  EXPECT_EQ(std::vector<uint8_t>(f.begin(), f.begin() + 5), (std::vector<uint8_t>{16, 0, 0, 'L', 0x42}));
  EXPECT_EQ(0, std::memcmp(f.data() + 5, play, 16));
}

TEST_F(SessionTest, FramesAreQueuedOnePerScanLowerPlayersFirstAndPurgedByPlayer) {
  client_->ready = 0;  // nothing is dispatched: the queue shows the order
  lib_.queues[2].push_back(FrameOf(net::kPlay, std::vector<uint8_t>(16)));
  lib_.queues[2].push_back(FrameOf(net::kSeat, {}));
  lib_.queues[0].push_back(FrameOf(net::kTableState, {}));
  lib_.queues[3].push_back(FrameOf(net::kAuxMessage, {}));
  Poll();
  // Each scan takes one frame from the lowest player who has one and then starts over. Player 2's
  // second frame therefore comes before player 3's only one; a round of one frame per player would
  // have given 0, 2, 3, 2.
  EXPECT_EQ(QueueText(), (std::vector<std::string>{"0:80", "2:81", "2:82", "3:23"}));
  // A frame without payload is a valid message and is queued with an empty payload, not refused.
  EXPECT_TRUE(session_->Queue()[0]->payload.empty());
  // A player number drops that player's messages and keeps the order of the rest; -1 drops
  // everyone's.
  session_->PurgeMessages(2);
  EXPECT_EQ(QueueText(), (std::vector<std::string>{"0:80", "3:23"}));
  session_->PurgeMessages(-1);
  EXPECT_TRUE(session_->Queue().empty());
}

TEST_F(SessionTest, GameMessagesWaitUntilTheClientIsReadyWhileSessionMessagesGoFirst) {
  client_->ready = 0;
  lib_.queues[0].push_back(FrameOf(net::kTableState, std::vector<uint8_t>(4)));
  // The ping is put behind the table record on purpose: it can be answered only if the session
  // looks past a game message that has to wait.
  lib_.queues[0].push_back(FrameOf(net::kPing, Params({{net::kParamPlayer, "1"}})));
  Poll();
  ASSERT_EQ(lib_.sent.size(), 1u) << "the ping behind the waiting table record is answered";
  EXPECT_EQ(lib_.sent[0][4], net::kPingAnswer);
  EXPECT_TRUE(client_->seen.empty());
  client_->ready = 1;
  Poll();
  // The table record was kept during the wait and is delivered once. The ping is absent from the
  // list because the session handles it without passing it to the client.
  EXPECT_EQ(client_->seen, (std::vector<std::string>{"0P4"}));
}

TEST_F(SessionTest, AFrameLongerThanTheBoundIsRefusedAndTheNextPlayersAreStillRead) {
  client_->ready = 0;
  // The length bytes claim far more than the three bytes that follow, so a reader that trusted
  // them would allocate or copy out of bounds.
  std::vector<uint8_t> huge = {0xff, 0xff, 0xff, 0x7f, net::kPlay, 1, 2, 3};
  lib_.queues[0].push_back(huge);
  std::vector<uint8_t> lying = FrameOf(net::kPlay, std::vector<uint8_t>(16));
  lying.resize(10);  // says 16 bytes, brings 5
  lib_.queues[1].push_back(lying);
  // A good frame from a higher seat shows that refusing the two before it does not end the scan.
  lib_.queues[4].push_back(FrameOf(net::kSeat, std::vector<uint8_t>(8)));
  Poll();
  EXPECT_EQ(session_->RefusedFrames(), 2);
  EXPECT_EQ(QueueText(), (std::vector<std::string>{"4:82"}));
  ASSERT_EQ(g_boxes.size(), 2u);
  EXPECT_EQ(g_boxes[0], "Tavlo Casino 4: Incorrect size of incoming message.");
}

TEST_F(SessionTest, ALibraryThatClaimsFramesItNeverDeliversDoesNotHoldThePoll) {
  // The read has to stop when no frame was fetched, whatever the library claims. If it went by the
  // claim alone, this test would hang instead of failing.
  lib_.phantom = true;
  Poll();  // returns: the scan found nothing
  EXPECT_TRUE(session_->Queue().empty());
}

TEST_F(SessionTest, TheLibraryIsReadAtMostEverySevenTicks) {
  client_->ready = 0;
  // RunUntil returns the frames it used, so a result below the limit of 30 means the condition was
  // met. Plain frames are run here instead of Poll, whose extra direct read would disturb the
  // timing.
  auto queued = [&](size_t n) { return RunUntil([&] { return session_->Queue().size() == n; }, 30) < 30; };
  lib_.queues[0].push_back(FrameOf(net::kSeat, {}));
  ASSERT_TRUE(queued(1));
  const int32_t first = game_->GetTime();
  // This frame is ready straight after a read, so it waits the whole interval and the difference
  // in game time is exactly kPollTicks.
  lib_.queues[0].push_back(FrameOf(net::kSeat, {}));
  ASSERT_TRUE(queued(2));
  EXPECT_EQ(game_->GetTime() - first, VELK::kPollTicks);
}

// The players' own messages: what is answered, what is refused.
struct SessionCase {
  const char* name;
  int from;
  uint8_t type;
  std::vector<std::pair<const char*, std::string>> params;
  int sentType;  // -1: nothing is sent
  bool ejected;
};

// The messages go straight to the handler, without wire or queue. A request is answered only when
// it names my seat, 1; a missing player parameter counts as 0 and so is not me. An ejection needs
// both the captain as sender and me as target. The remote debug request gets no reply even from
// the captain.
TEST_F(SessionTest, SessionMessagesAreAnsweredOnlyAsTheirRulesAllow) {
  const SessionCase cases[] = {
      {"version asked of me", 0, net::kVersionRequest, {{net::kParamPlayer, "1"}}, net::kVersionReply, false},
      {"version asked of another", 0, net::kVersionRequest, {{net::kParamPlayer, "3"}}, -1, false},
      {"ping of me", 3, net::kPing, {{net::kParamPlayer, "1"}}, net::kPingAnswer, false},
      {"ping without a player reads player 0", 3, net::kPing, {}, -1, false},
      {"remote debug request", 0, net::kRemoteDebugRequest, {{net::kParamPlayer, "1"}}, -1, false},
      {"ejection by someone not the captain", 3, net::kEject, {{net::kParamPlayer, "1"}}, -1, false},
      {"ejection of another player", 0, net::kEject, {{net::kParamPlayer, "3"}}, -1, false},
      {"ejection of me in the captain's name", 0, net::kEject, {{net::kParamPlayer, "1"}, {net::kParamCount, "1"}},
       -1, true},
  };
  for (const SessionCase& c : cases) {
    SCOPED_TRACE(c.name);
    // A case that ejects me leaves the session without a game, so the case after it needs a fresh
    // client.
    if (!session_->GetGame()) {
      client_ = new RecordingClient(session_);
      session_->SetGame(client_);
    }
    lib_.sent.clear();
    g_boxes.clear();
    std::vector<uint8_t> payload;
    {
      net::ParamBuilder b;
      for (const auto& [n, v] : c.params) b.Add(n, v.c_str());
      payload = b.Payload();
    }
    Message m;
    m.from = c.from;
    m.type = c.type;
    m.payload = payload;
    session_->HandleSessionMessage(&m);
    if (c.sentType < 0) {
      EXPECT_TRUE(lib_.sent.empty());
    } else {
      ASSERT_EQ(lib_.sent.size(), 1u);
      EXPECT_EQ(lib_.sent[0][4], c.sentType);
    }
    // Checked after every case: no message from another player may set a remote debug target.
    EXPECT_EQ(session_->GetRemoteDebugTarget(), -1);
    EXPECT_EQ(session_->GetGame() == nullptr, c.ejected);
    if (c.ejected) {
      ASSERT_EQ(g_boxes.size(), 1u);
      EXPECT_EQ(g_boxes[0], "Network Game: You have been removed from the game by Alice.");
      EXPECT_EQ(game_->GetRequestedRoom(), kRoomNetworkWaiting);
    }
  }
}

TEST_F(SessionTest, StoodUpWhileIAmTheCaptainTheBoxNamesTheTableServerNotMe) {
  lib_.names[0] = nullptr;  // Alice gone: I (Bob, 1) am the lowest present player
  session_->RefreshPlayers();
  ASSERT_EQ(session_->CaptainPlayer(), 1);
  net::ParamBuilder b;
  b.Add(net::kParamPlayer, "1");
  b.Add(net::kParamCount, "0");
  Message m;
  m.from = 1;
  m.type = net::kEject;
  m.payload = b.Payload();
  session_->HandleSessionMessage(&m);
  EXPECT_EQ(session_->GetGame(), nullptr);
  ASSERT_EQ(g_boxes.size(), 1u);
  EXPECT_EQ(g_boxes[0], "Network Game: You have been removed from the game by the table server.");
}

TEST_F(SessionTest, APingIsAnsweredOnceAndTimedOnce) {
  // With true the call sends a ping to the named player; with false it is a request to eject.
  session_->EjectPlayerByName("Dave", true);
  ASSERT_EQ(lib_.sent.size(), 1u);
  EXPECT_EQ(lib_.sent[0][4], net::kPing);
  host_->Sleep(120);
  Message answer;
  answer.from = 3;
  answer.type = net::kPingAnswer;
  answer.payload = {0};
  session_->HandleSessionMessage(&answer);
  EXPECT_EQ(session_->LastShownLine(), "Ping: 120 ms");
  // The first answer ends the measurement. If the start time were kept, the second answer would
  // show 170 ms, 120 and 50 together.
  host_->Sleep(50);
  session_->HandleSessionMessage(&answer);
  EXPECT_EQ(session_->LastShownLine(), "Ping: 120 ms");
  lib_.sent.clear();
  session_->EjectPlayerByName("Bob", true);  // my own seat: nothing
  session_->EjectPlayerByName("Bob", false);
  EXPECT_TRUE(lib_.sent.empty());
}

TEST_F(SessionTest, OnlyTheCaptainAsksToEjectAndTheCountLeavesTwoOut) {
  session_->EjectPlayerByName("Dave", false);
  ASSERT_EQ(g_boxes.size(), 1u);
  EXPECT_EQ(g_boxes[0], "Eject Player: Only the game captain can initiate player ejection.");
  lib_.names[0] = nullptr;
  session_->RefreshPlayers();
  EXPECT_EQ(session_->CaptainPlayer(), 1);
  // The captain's request goes out after a yes, so the recorded box has to answer IDYES here
  // instead of the fixture's IDOK.
  g_boxAnswer = host::IDYES;
  session_->EjectPlayerByName("Dave", false);
  ASSERT_EQ(lib_.sent.size(), 1u);
  const auto& f = lib_.sent[0];
  EXPECT_EQ(f[4], net::kEject);
  EXPECT_EQ(net::GetIntParameter(f.data() + 5, f.size() - 5, net::kParamPlayer, -1, 8), 3);
  // Bob and Dave are the two players left, and two less two gives 0. The default of -9 tells a
  // count of 0 from a missing parameter.
  EXPECT_EQ(net::GetIntParameter(f.data() + 5, f.size() - 5, net::kParamCount, -9, 8), 0);
}

// The online bank.
struct BankCase {
  const char* name;
  // What the library returns on successive asks: a positive number is the length of the text, 0
  // means no answer yet, -1 means no account, and another negative number is an error.
  std::vector<int> answers;
  std::string text;
  int32_t answer;  // to "Create Bank Account?"
  int32_t bank;
  // The texts saved during the load; empty where the stored amount is taken as it is.
  std::vector<std::string> stored;
  bool backToWaitingRoom;
};

TEST_F(SessionTest, TheOnlineBankLoadsByTheHouseRules) {
  // A positive amount other than 5000 is used and not written back. Zero, a debt, a text that is
  // no number and a library error all end in a bank of 5000, which is saved. Declining a new
  // account leaves the bank at 0, saves nothing and asks for the waiting room.
  const BankCase cases[] = {
      {"a stored amount", {5}, "12345", host::IDOK, 12345, {}, false},
      {"a stored zero", {1}, "0", host::IDOK, 5000, {"5000"}, false},
      {"a stored debt", {3}, "-50", host::IDOK, 5000, {"5000"}, false},
      {"the starting amount", {4}, "5000", host::IDOK, 5000, {"5000"}, false},
      {"a text that is no number", {5}, "12a45", host::IDOK, 5000, {"5000"}, false},
      {"an answer after a wait", {0, 0, 4}, "7000", host::IDOK, 7000, {}, false},
      {"a library error", {-7}, "", host::IDOK, 5000, {"5000"}, false},
      {"no account, one is opened", {-1}, "", host::IDOK, 5000, {"5000"}, false},
      {"no account, none is wanted", {-1}, "", host::IDCANCEL, 0, {}, true},
  };
  for (const BankCase& c : cases) {
    SCOPED_TRACE(c.name);
    lib_.bankAnswers = c.answers;
    lib_.bankText = c.text;
    lib_.bankAsks = 0;
    lib_.saved.clear();
    g_boxAnswer = c.answer;
    // The qualified name calls qorGame's own version and passes by any override. The -1 clears the
    // request left by an earlier row, so the last check sees only what this row asked for.
    game_->qorGame::RequestRoom(-1);
    session_->Reset();
    session_->LoadOnlineBank();
    EXPECT_EQ(session_->GetOnlineBank(), c.bank);
    EXPECT_EQ(lib_.saved, c.stored);
    EXPECT_EQ(game_->GetRequestedRoom() == kRoomNetworkWaiting, c.backToWaitingRoom);
  }
}

TEST_F(SessionTest, TheReserveIsStoredWithTheBankAndComesBackWhole) {
  lib_.bankAnswers = {3};
  lib_.bankText = "300";
  session_->LoadOnlineBank();
  session_->SetReserveBank(700);
  session_->SaveOnlineBank(250);
  // One amount is stored for both parts, 250 + 700 = 950. The split is not stored, so the next
  // load puts all 950 in the bank and leaves the reserve at 0.
  EXPECT_EQ(lib_.saved, (std::vector<std::string>{"950"}));
  lib_.bankText = "950";
  lib_.bankAsks = 0;
  session_->LoadOnlineBank();
  EXPECT_EQ(session_->GetOnlineBank(), 950);
  EXPECT_EQ(session_->GetReserveBank(), 0);
}

TEST_F(SessionTest, AServiceThatNeverAnswersTheBankIsALostConnectionNotAHang) {
  lib_.bankAnswers = {0};
  session_->LoadOnlineBank();
  // One first ask and one more for each wait step; after that the silence is treated as a lost
  // connection.
  EXPECT_EQ(lib_.bankAsks, VELK::kBankWaitSteps + 1);
  EXPECT_FALSE(session_->IsConnected());
  EXPECT_EQ(session_->GetGame(), nullptr);
  ASSERT_EQ(g_boxes.size(), 1u);
  EXPECT_EQ(g_boxes[0], "Network Error: The connection to the table server was lost.");
  // The session has closed its game, so the fixture's pointer is dropped with it.
  client_ = nullptr;
}

TEST_F(SessionTest, ALostConnectionAtTheTableLeavesForTheWaitingRoom) {
  lib_.status = -1;
  Poll();
  // Poll runs frames, so the request may already have been carried out by now; either state is
  // right. The box must appear once although the status stays at -1 through both reads.
  EXPECT_TRUE(game_->GetRequestedRoom() == kRoomNetworkWaiting || game_->GetCurrentRoom() == kRoomNetworkWaiting);
  ASSERT_EQ(g_boxes.size(), 1u);
  EXPECT_EQ(g_boxes[0], "Network Error: The connection to the table server was lost.");
}

TEST_F(SessionTest, EndingTheSessionRestoresTheOfflineRecordsByteForByte) {
  // The fixture's session has to end first, so that the copy below is taken from the offline
  // records.
  delete session_;
  session_ = nullptr;
  std::vector<uint8_t> before(sizeof(PlayerRecord) * 8);
  std::memcpy(before.data(), game_->GetPlayerRecords(), before.size());
  session_ = new VELK(lib_.EntriesWithStore());
  EXPECT_TRUE(game_->IsInternetMode());
  // All eight records are overwritten, so any seat the session failed to put back would show in
  // the byte comparison.
  for (int32_t seat = 0; seat < 8; ++seat) {
    game_->GetPlayerRecord(seat)->kind = kRecordEmpty;
    game_->GetPlayerRecord(seat)->bank = Money{1, 1};
  }
  game_->RequestRoom(kRoomCasinoFloor);
  EXPECT_EQ(game_->GetRequestedRoom(), kRoomNetworkWaiting) << "the floor is the waiting room while online";
  delete session_;
  session_ = nullptr;
  EXPECT_FALSE(game_->IsInternetMode());
  EXPECT_EQ(0, std::memcmp(before.data(), game_->GetPlayerRecords(), before.size()));
  EXPECT_EQ(VELK::Current(), nullptr);
}

}  // namespace
