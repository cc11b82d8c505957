// The blackjack table's network client in the room, on a session of the
// test's own library: what it answers the table's insurance and bet requests
// with, and the bank it shows after the showdown.

#include <cstring>
#include <string>
#include <vector>

#include "casino/CasinoRoom.h"
#include "games/blackjack/BjDialogs.h"
#include "games/blackjack/net/BlackjackVELK.h"
#include "net/VELK.h"
#include "net/proto/BlackjackPlay.h"
#include "net/proto/Frame.h"
#include "platform/host/WinMessages.h"
#include "tests/games/blackjack/BjWorld.h"

namespace {

using bjworld::BjWorld;
using bjworld::Options;
namespace bp = net::bjplay;

// The library entries are plain functions without a context argument, so Send finds the fixture's
// `sent_` through this pointer. It must be set before the session can send, as Send does not check
// it.
std::vector<std::vector<uint8_t>>* g_sent = nullptr;
std::vector<std::string> g_questions;
int32_t g_answer = host::IDNO;

// Copies the bytes, since the frame belongs to the caller and may not outlive the call.
int Send(const void* frame, int32_t length) {
  const auto* b = static_cast<const uint8_t*>(frame);
  g_sent->emplace_back(b, b + length);
  return 1;
}
int Nothing() { return 1; }
// Gives -1 every time, so nothing arrives through the library; the tests hand their messages
// straight to the client.
int Peek(void*, int32_t, int32_t) { return -1; }
int Status() { return 1; }
// The player number matches seat 1, the seat that Seated, Showdown and the flag lists treat as
// mine.
int Me() { return 1; }
int Name(char* slot, int16_t) {
  slot[0] = 0;
  return 0;
}
void Option(const char*, char* buffer) { std::snprintf(buffer, VELK::kOptionBuffer, "Blackjack $25"); }
int GetBank(void* buffer, int32_t size, const char*, int32_t) {
  return std::snprintf(static_cast<char*>(buffer), size_t(size), "500");
}
// Stands in for the message box: it notes the question as "caption: text" and answers at once with
// `g_answer`, which a test sets beforehand.
int32_t Ask(const char* text, const char* caption, uint32_t) {
  g_questions.push_back(std::string(caption) + ": " + text);
  return g_answer;
}

class BjClientTest : public BjWorld {
 protected:
  void SetUp() override {
    BjWorld::SetUp();
    // A skip in the base SetUp only returns from that function, so it is checked again here;
    // otherwise Open would run without the data.
    if (IsSkipped()) return;
    g_sent = &sent_;
    g_questions.clear();
    Open(Options{});
    CasinoRoom::SetMessageBoxHook(Ask);
    NetworkEntries e;
    e.SendTCPMessage = Send;
    e.CheckForAnyTCPMessage = Nothing;
    e.PeekForTCPMessage = Peek;
    e.CheckGameConnectStatus = Status;
    e.GetMyPlayerNumber = Me;
    e.GetPlayerXName = Name;
    e.GetGameOption = Option;
    e.GetUserGameData = GetBank;
    // The session and its client are joined before Enter, so the room finds the network game
    // already there when it is built.
    session_ = new VELK(e);
    client_ = new BlackjackVELK(session_);
    session_->SetGame(client_);
    session_->RefreshPlayers();
    Enter();
    ASSERT_NE(B(), nullptr) << "room " << game_->GetCurrentRoom() << " asked " << game_->GetRequestedRoom()
                            << " client " << session_->GetGame();
  }
  void TearDown() override {
    // The session goes first, while the game and `g_sent` still exist, so a frame sent on the way
    // out still has somewhere to go. After a skip the pointer is null and the delete does nothing.
    delete session_;
    CasinoRoom::SetMessageBoxHook(nullptr);
    g_sent = nullptr;
    BjWorld::TearDown();
  }
  /// Me at seat 1 with this bank after a bet of `bet`, dealt 10 and 7 against
  /// the dealer's ace.
  void Seated(int32_t bank, int8_t cents, int32_t bet) {
    // Card bytes hold suit + 1 in the high four bits and rank - 1 in the low four: 0x10 is an ace,
    // 0x19 a ten, 0x26 a seven. My hand is therefore 17.
    net::BlackjackTableState t{};
    t.tableCode = '2';
    t.phase = bp::kPhaseDealing;
    t.currentSeat = -1;
    t.dealer[0] = net::kHiddenCard;
    t.dealer[1] = 0x10;
    for (int s = 0; s < 4; ++s) t.seats[s].head.seat = static_cast<int8_t>(s), t.seats[s].bank = -1;
    auto& me = t.seats[1];
    me.head.present = 1;
    me.head.version = 1;
    std::snprintf(me.head.name, sizeof me.head.name, "Petra");
    me.bank = bank;
    me.bankCents = cents;
    me.bet = bet;
    me.hands[0][0] = 0x19;
    me.hands[0][1] = 0x26;
    me.head.updateMarker = 1;
    client_->HandleServerMessage(0, 'P', reinterpret_cast<const uint8_t*>(&t), sizeof t);
  }
  // The position in `flags` is the seat, so {0, 1, 0, 0} addresses seat 1. Seats left out stay 0,
  // and an empty list addresses nobody.
  void Play(int32_t subCode, int32_t value, std::initializer_list<uint8_t> flags) {
    net::PlayMessage p{subCode, value, 0, {}};
    int i = 0;
    for (uint8_t f : flags) p.seats[i++] = f;
    client_->HandleServerMessage(0, 'Q', reinterpret_cast<const uint8_t*>(&p), sizeof p);
  }
  /// The showdown of the table as it stands: the dealer's hole card a ten, my
  /// hand won, my bank this. Returns the record sent.
  net::BlackjackTableState Showdown(int32_t bank, int8_t cents) {
    // Starts from the client's own table, so the cards and names of Seated carry over and only the
    // result changes. It goes out under 'Q' like a play message, but with a whole table as its
    // body.
    net::BlackjackTableState t = client_->Table();
    t.subCode = bp::kRequestShowdown;
    t.dealer[0] = 0x19;
    t.seats[1].handState[0] = bp::kWin;
    t.seats[1].bank = bank;
    t.seats[1].bankCents = cents;
    client_->HandleServerMessage(0, 'Q', reinterpret_cast<const uint8_t*>(&t), sizeof t);
    return t;
  }
  /// The last play message sent: {sub-code, value}.
  std::pair<int32_t, int32_t> LastPlay() {
    // Searches from the newest frame back and passes over other message types. The body is copied
    // out because a byte buffer need not be aligned for the struct. {-1, -1} means that no play
    // was sent.
    for (auto it = sent_.rbegin(); it != sent_.rend(); ++it) {
      if ((*it)[net::kTypeOffset] != net::kMyPlay) continue;
      net::PlayMessage p;
      std::memcpy(&p, it->data() + net::kFrameHeaderSize, sizeof p);
      return {p.subCode, p.value};
    }
    return {-1, -1};
  }
  std::vector<std::vector<uint8_t>> sent_;
  VELK* session_ = nullptr;
  BlackjackVELK* client_ = nullptr;
};

TEST_F(BjClientTest, EveryProgramAnswersInsuranceYesOnlyWhenAskedCoveredAndWanted) {
  struct Case {
    const char* what;
    int32_t bank;
    int8_t cents;
    bool flagged;
    int32_t answer;
    bool asked;
    int32_t sent;
  };
  // Insurance costs half the bet, $12.50 on $25. With $12.49 the client is one cent short and
  // answers 0 without asking; an unflagged seat is answered 0 in the same way, so the table gets a
  // reply in every case.
  const Case cases[] = {
      {"covered and wanted", 13, 0, true, host::IDYES, true, 1},
      {"$12.50 covers half of $25", 12, 50, true, host::IDYES, true, 1},
      {"$12.49 does not", 12, 49, true, host::IDYES, false, 0},
      {"declined", 500, 0, true, host::IDNO, true, 0},
      {"not asked", 500, 0, false, host::IDYES, false, 0},
  };
  for (const Case& c : cases) {
    Seated(c.bank, c.cents, 25);
    g_questions.clear();
    g_answer = c.answer;
    Play(bp::kRequestInsurance, 0, {0, uint8_t(c.flagged ? 1 : 0), 0, 0});
    EXPECT_EQ(g_questions.size(), c.asked ? 1u : 0u) << c.what;
    if (c.asked && !g_questions.empty()) { EXPECT_EQ(g_questions[0], "Insurance?: Do you want to take Insurance?"); }
    EXPECT_EQ(LastPlay(), std::make_pair(bp::kInsurance, c.sent)) << c.what;
  }
}

TEST_F(BjClientTest, ATableThatTakesNoBetsIsAnsweredWithNothingAtOnceFlaggedOrNot) {
  for (uint8_t flagged : {uint8_t(0), uint8_t(1)}) {
    Seated(500, 0, 0);
    // Emptied so that LastPlay can find only the answer to this request. The request's value 1
    // says that no bets are taken; 0, further down, says that they are.
    sent_.clear();
    Play(bp::kRequestBet, 1, {0, flagged, 0, 0});
    EXPECT_EQ(LastPlay(), std::make_pair(bp::kBet, 0));
    EXPECT_STREQ(client_->WaitingFor(), "");
  }
  // Bets are taken: the person is asked, and nothing is sent for them.
  sent_.clear();
  Play(bp::kRequestBet, 0, {0, 1, 0, 0});
  EXPECT_STREQ(client_->WaitingFor(), "my-bet");
  EXPECT_EQ(LastPlay().first, -1);
}

TEST_F(BjClientTest, TheShowdownsBankIsShownAndKeptAsTheOnlineBank) {
  Seated(475, 0, 25);
  Showdown(525, 50);
  // The shown bank is in cents, $525.50 as 52550, while the session's online bank keeps whole
  // dollars, 525.
  EXPECT_EQ(client_->ShownBankCents(), 525'50);
  EXPECT_EQ(session_->GetOnlineBank(), 525);
  EXPECT_EQ(B()->GetTable().GetSeat(1).GetHand().MarkerOf(0), bj::kMarkerWin);
}

TEST_F(BjClientTest, TheEndOfAHandShowsTheShowdownWhileTheNextMessagesWait) {
  Seated(475, 0, 25);
  // The record is kept so that the same showdown can be sent again for the second hand.
  const net::BlackjackTableState t = Showdown(525, 0);
  const bj::Hand& mine = B()->GetTable().GetSeat(1).GetHand();
  ASSERT_EQ(client_->IsReadyForMessages(), 1);
  // The next hand's reset: my seat was applied, so the end-of-hand dialog asks.
  Play(bp::kResetRound, 0, {});
  EXPECT_EQ(client_->IsReadyForMessages(), 0) << "the next messages wait";
  EXPECT_STREQ(client_->WaitingFor(), "end-of-hand");
  BjDoneDialog* done = B()->GetDoneDialog();
  ASSERT_TRUE(done && done->IsShown());
  // Far more frames than a pause on its own might need: the dialog must not close by itself.
  Frames(300);
  EXPECT_EQ(client_->IsReadyForMessages(), 0) << "the dialog waits for Continue";
  EXPECT_EQ(mine.MarkerOf(0), bj::kMarkerWin) << "the showdown stays on the table";
  EXPECT_EQ(mine.CardCount(), 2);
  // The box is ticked before Continue, because Continue closes the dialog; the tick is what turns
  // the next hand's end into a plain pause.
  ClickButton(done, done->GetCheckBox());
  ClickButton(done, done->GetContinue());
  ASSERT_TRUE(RunUntil([&] { return client_->IsReadyForMessages() == 1; }, 60));
  EXPECT_FALSE(done->IsShown());
  EXPECT_STREQ(client_->WaitingFor(), "");
  // The reset arrived while the showdown was held, and clears the cards only now that the wait is
  // over.
  EXPECT_EQ(B()->GetTable().GetSeat(1).GetHand().CardCount(), 0) << "the reset table";
  // "Don't ask me again": the next hand's end is a pause that lets the
  // messages go on by itself, though the server sends my seat again with the
  // bank it settled, as it does after every hand.
  client_->HandleServerMessage(0, 'Q', reinterpret_cast<const uint8_t*>(&t), sizeof t);
  net::BlackjackSeatRecord again = client_->Table().seats[1];
  // A bank other than the showdown's 525, so that 530'00 below can come only from this seat
  // record.
  again.bank = 530;
  client_->HandleServerMessage(0, 'R', reinterpret_cast<const uint8_t*>(&again), sizeof again);
  ASSERT_EQ(client_->ShownBankCents(), 530'00) << "the seat record was taken";
  ASSERT_EQ(mine.MarkerOf(0), bj::kMarkerWin);
  Play(bp::kResetRound, 0, {});
  EXPECT_EQ(client_->IsReadyForMessages(), 0);
  EXPECT_STREQ(client_->WaitingFor(), "") << "no dialog";
  EXPECT_FALSE(done->IsShown());
  // Checked on both sides: after 20 frames the showdown is still held, and within 1000 more the
  // client goes on without a click.
  Frames(20);
  EXPECT_EQ(client_->IsReadyForMessages(), 0) << "the pause has not passed yet";
  EXPECT_EQ(B()->GetTable().GetSeat(1).GetHand().MarkerOf(0), bj::kMarkerWin);
  ASSERT_TRUE(RunUntil([&] { return client_->IsReadyForMessages() == 1; }, 1000));
  EXPECT_EQ(B()->GetTable().GetSeat(1).GetHand().CardCount(), 0);
}

}  // namespace
