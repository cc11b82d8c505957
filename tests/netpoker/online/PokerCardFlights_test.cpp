// The poker client at the networked poker room on a session of the test's own
// library: the deal, the draw and the added cards fly onto the table one card
// after the other from the dealer's place, in the house's order; while they fly
// the table takes no server message, and those that came meanwhile follow in
// their order once the last card has landed.

#include <gtest/gtest.h>

#include <cstring>
#include <deque>
#include <functional>
#include <string>
#include <vector>

#include "casino/characters/BoardCharacter.h"
#include "framework/controls/EditBox.h"
#include "net/NetHooks.h"
#include "net/TableClientVELK.h"
#include "net/VELK.h"
#include "net/chat/ControlsDialog.h"
#include "net/proto/Frame.h"
#include "net/proto/PokerPlay.h"
#include "net/proto/Records.h"
#include "netpoker/KIVPokerDeck.h"
#include "netpoker/online/PokerCardScripts.h"
#include "netpoker/online/PokerVELK.h"
#include "tests/netpoker/room/NetPokerWorld.h"

namespace {

using namespace netpoker;
namespace pp = net::pokerplay;

// ---- the network library of the test ---------------------------------------------

struct Wire {
  std::deque<std::vector<uint8_t>> frames;  // from the server (player 0)
  std::string option = "Texas Hold'em $25";
  int me = 1;
  std::vector<std::vector<uint8_t>> sent;
};
Wire* g_wire = nullptr;

int Send(const void* frame, int32_t length) {
  const auto* b = static_cast<const uint8_t*>(frame);
  g_wire->sent.emplace_back(b, b + length);
  return 1;
}
int CheckAny() { return g_wire->frames.empty() ? 1 : 0; }
int Peek(void* buffer, int32_t size, int32_t player) {
  if (player != 0 || g_wire->frames.empty()) return -1;
  const auto& f = g_wire->frames.front();
  std::memcpy(buffer, f.data(), std::min<size_t>(size_t(size), f.size()));
  return static_cast<int>(f.size());
}
int Recv(void* buffer, int32_t size, int32_t player) {
  if (player != 0 || g_wire->frames.empty()) return 0;
  const auto f = g_wire->frames.front();
  g_wire->frames.pop_front();
  const size_t n = std::min<size_t>(size_t(size), f.size());
  std::memcpy(buffer, f.data(), n);
  return static_cast<int>(n);
}
int Status() { return 1; }
int Me() { return g_wire->me; }
int Name(char* slot, int16_t) {
  slot[0] = 0;
  return 0;
}
int Nobody(void*) { return 0; }
int NoStatus(int32_t) { return 0; }
void Option(const char*, char* buffer) { std::snprintf(buffer, VELK::kOptionBuffer, "%s", g_wire->option.c_str()); }
int Bank(void* buffer, int32_t size, const char*, int32_t) {
  return std::snprintf(static_cast<char*>(buffer), size_t(size), "500");
}

net::PokerPlayMessage Play(int32_t subCode, int32_t value, std::initializer_list<int> seatsInHand) {
  net::PokerPlayMessage m{};
  m.subCode = subCode;
  m.value = value;
  for (int s : seatsInHand) m.seats[s] = 1;
  return m;
}

/// A seat's card as it is appended to the seat's hand: which card, and when.
struct Dealt {
  int seat;
  uint8_t value;
  int32_t tick;
};

class PokerCardFlights : public netpoker_test::NetPokerWorld {
 protected:
  void Open(const std::string& option) {
    // The frame step polls the session, as the program's shell has it.
    netplay::InstallSessionHooks();
    TableClientVELK::ClearOutOfDateForTests();
    wire_.option = option;
    g_wire = &wire_;
    NetworkEntries e;
    e.SendTCPMessage = Send;
    e.CheckForAnyTCPMessage = CheckAny;
    e.PeekForTCPMessage = Peek;
    e.RecvTCPMessage = Recv;
    e.CheckGameConnectStatus = Status;
    e.GetMyPlayerNumber = Me;
    e.GetPlayerXName = Name;
    e.GetNumberOfPlayers = Nobody;
    e.CheckPlayerConnectStatus = NoStatus;
    e.GetGameOption = Option;
    e.GetUserGameData = Bank;
    session_ = new VELK(e);
    client_ = new PokerVELK(session_);
    session_->SetGame(client_);
    session_->RefreshPlayers();
    Persons({});
    game_->RequestRoom(kRoomPoker);
    Frames(2);
    ASSERT_NE(TheKIVRoom(), nullptr);
    ASSERT_EQ(client_->IsReadyForMessages(), 1);
  }
  void TearDown() override {
    TableClientVELK::ClearOutOfDateForTests();
    delete session_;
    netplay::RemoveSessionHooks();
    g_wire = nullptr;
    NetPokerWorld::TearDown();
  }
  void Deliver(const net::PokerPlayMessage& m) {
    client_->HandleServerMessage(0, 'Q', reinterpret_cast<const uint8_t*>(&m), sizeof m);
  }
  /// Persons at these seats, each with $500 (a player record from the server).
  void Seat(std::initializer_list<int> seats) {
    for (int s : seats) {
      net::PokerSeatRecord r{};
      r.head.seat = static_cast<int8_t>(s);
      r.head.present = 1;
      r.head.version = 20;
      std::snprintf(r.head.name, sizeof r.head.name, "P%d", s);
      r.bank = 500;
      r.seatBet = 0;
      r.lastAmount = r.lastRaise = -1;
      client_->HandleServerMessage(0, 'R', reinterpret_cast<const uint8_t*>(&r), sizeof r);
    }
  }
  /// The deck's values in its own order (as good a shuffle as any).
  std::vector<uint8_t> Deck() const {
    std::vector<uint8_t> v;
    for (int32_t i = 0; i < Table()->Deck()->Size(); ++i) v.push_back(Table()->Deck()->At(i)->GetValue());
    return v;
  }
  net::PokerPlayMessage DealMessage(int dealer, std::initializer_list<int> seats) {
    net::PokerPlayMessage m = Play(pp::kRequestDeal, dealer, seats);
    const auto deck = Deck();
    std::memcpy(m.deck, deck.data(), 52);
    return m;
  }
  /// Runs the frames until the table takes messages again (with a deadline),
  /// noting every card a seat's hand gains.
  std::vector<Dealt> RunFlights(int32_t deadline = 3000) {
    std::vector<Dealt> dealt;
    std::vector<std::vector<KIVPokerCard*>> before(8);
    for (int s = 0; s < 8; ++s) before[s] = Seat(s)->Hand();
    for (int32_t i = 0; i < deadline && !client_->IsReadyForMessages(); ++i) {
      Frames(1);
      for (int s = 0; s < 8; ++s) {
        const auto& now = Seat(s)->Hand();
        for (KIVPokerCard* c : now)
          if (std::find(before[s].begin(), before[s].end(), c) == before[s].end())
            dealt.push_back({s, c->GetValue(), game_->GetTime()});
        before[s] = now;
      }
    }
    return dealt;
  }
  static KIVPokerPlayer* Seat(int32_t seat) { return NetPokerWorld::Seat(seat); }
  /// A buy-in typed into the preferences and confirmed; what it sends is the
  /// only thing on the wire afterwards.
  void BuyIn(const char* entry) {
    ControlsDialog::Open();
    ControlsDialog* d = ControlsDialog::Current();
    ASSERT_TRUE(d && d->Entry());
    d->Entry()->SetText(entry);
    wire_.sent.clear();
    d->OkButton()->Activate();
  }
  /// The play messages sent to the server.
  std::vector<net::PokerPlayMessage> SentPlays() const {
    std::vector<net::PokerPlayMessage> plays;
    for (const auto& f : wire_.sent) {
      EXPECT_EQ(f.size(), net::kFrameHeaderSize + sizeof(net::PokerPlayMessage));
      EXPECT_EQ(f[net::kTypeOffset], net::kMyPlay);
      if (f.size() != net::kFrameHeaderSize + sizeof(net::PokerPlayMessage)) continue;
      net::PokerPlayMessage m;
      std::memcpy(&m, f.data() + net::kFrameHeaderSize, sizeof m);
      plays.push_back(m);
    }
    return plays;
  }

  Wire wire_;
  VELK* session_ = nullptr;
  PokerVELK* client_ = nullptr;
};

TEST_F(PokerCardFlights, TheHoldemDealGoesRoundByRoundFromTheSeatAfterTheDealerToTheDealer) {
  Open("Texas Hold'em $25");
  Seat({1, 3, 5});
  const auto deck = Deck();
  Deliver(DealMessage(3, {1, 3, 5}));
  EXPECT_EQ(client_->IsReadyForMessages(), 0) << "the deal's flights hold the next message";
  for (int s : {1, 3, 5}) EXPECT_TRUE(Seat(s)->Hand().empty()) << "seat " << s << " is dealt by the flights";
  const std::vector<Dealt> dealt = RunFlights();
  ASSERT_EQ(client_->IsReadyForMessages(), 1) << "the deal never ended";
  // The cards were given seat after seat (1: bytes 0-1, 3: 2-3, 5: 4-5);
  // they fly round by round: byte 0 of 5, 1, 3, then byte 1 of 5, 1, 3.
  const std::vector<std::pair<int, uint8_t>> expected = {{5, deck[4]}, {1, deck[0]}, {3, deck[2]},
                                                         {5, deck[5]}, {1, deck[1]}, {3, deck[3]}};
  ASSERT_EQ(dealt.size(), expected.size());
  for (size_t i = 0; i < expected.size(); ++i) {
    EXPECT_EQ(dealt[i].seat, expected[i].first) << "card " << i;
    EXPECT_EQ(dealt[i].value, expected[i].second) << "card " << i;
  }
  for (int s : {0, 2, 4, 6, 7}) EXPECT_TRUE(Seat(s)->Hand().empty()) << "seat " << s << " is not in the hand";
  for (int s : {1, 3, 5}) EXPECT_EQ(Seat(s)->Hand().size(), 2u) << s;
  // With the sound effects on every card waits a quarter second after its
  // sound; passing over the three seats 6, 7 and 0 between seat 5 and seat 1
  // adds no such wait to the one between seat 1 and seat 3 (seat 2 passed).
  ASSERT_EQ(game_->SoundEffectsEnabled(), 1);
  const int32_t overThree = dealt[4].tick - dealt[3].tick, overOne = dealt[5].tick - dealt[4].tick;
  EXPECT_GE(dealt[1].tick - dealt[0].tick, kCardSoundTicks);
  EXPECT_LT(overThree - overOne, kCardSoundTicks) << overThree << " against " << overOne;
}

TEST_F(PokerCardFlights, EachCardStartsAtTheDealersPlaqueAndLandsInItsHand) {
  Open("5-Card Draw $25");
  Seat({1, 6});
  Deliver(DealMessage(6, {1, 6}));
  BoardCharacter* dealer = Seat(6)->Figure();
  ASSERT_NE(dealer, nullptr);
  // The first card (seat 1's) is in the air at the dealer's plaque.
  for (int32_t i = 0; i < 200 && Seat(1)->Hand().empty(); ++i) Frames(1);
  ASSERT_EQ(Seat(1)->Hand().size(), 1u);
  KIVPokerCardActor* first = Seat(1)->Hand()[0]->GetActor();
  EXPECT_EQ(first->GetX(), dealer->GetPlaqueX());
  EXPECT_EQ(first->GetY(), dealer->GetPlaqueY());
  EXPECT_TRUE(first->IsVisible());
  EXPECT_EQ(first->IsFaceUp(), 0) << "dealt face down";
  RunFlights();
  ASSERT_EQ(client_->IsReadyForMessages(), 1);
  // The whole hand is on the table: mine face up in its row.
  ASSERT_EQ(Seat(1)->Hand().size(), 5u);
  for (KIVPokerCard* c : Seat(1)->Hand()) EXPECT_EQ(c->GetActor()->IsFaceUp(), 1);
  EXPECT_EQ(Seat(6)->Hand().size(), 5u);
}

TEST_F(PokerCardFlights, ADrawOfThreeDealsBytesTwoToFourAndEndsAtFive) {
  Open("5-Card Draw $25");
  Seat({1, 4});
  Deliver(DealMessage(4, {1, 4}));
  RunFlights();
  ASSERT_EQ(client_->IsReadyForMessages(), 1);
  const auto deck = Deck();
  // Seat 1 holds deck bytes 0-4 and throws 1, 3 and 4 away; the
  // replacements come from the deck index 10 on.
  net::PokerPlayMessage d = Play(pp::kDiscard, 0, {1});
  d.value2 = 10;
  d.discards[0] = deck[1], d.discards[1] = deck[3], d.discards[2] = deck[4];
  std::memcpy(d.deck, deck.data(), 52);
  Deliver(d);
  EXPECT_EQ(client_->IsReadyForMessages(), 0);
  EXPECT_EQ(Seat(1)->Hand().size(), 2u) << "the kept cards stay";
  const std::vector<Dealt> dealt = RunFlights();
  ASSERT_EQ(client_->IsReadyForMessages(), 1) << "the draw never ended";
  ASSERT_EQ(dealt.size(), 3u);
  for (size_t i = 0; i < 3; ++i) {
    EXPECT_EQ(dealt[i].seat, 1);
    EXPECT_EQ(dealt[i].value, deck[10 + i]) << "byte " << 2 + i;
  }
  EXPECT_EQ(Seat(1)->Hand().size(), 5u);
  EXPECT_TRUE(Seat(4)->Hand().size() == 5u) << "the other hand is left alone";
}

TEST_F(PokerCardFlights, ADrawWhoseReplacementNamesNoCardStillEnds) {
  Open("5-Card Draw $25");
  Seat({1, 4});
  Deliver(DealMessage(4, {1, 4}));
  RunFlights();
  const auto deck = Deck();
  net::PokerPlayMessage d = Play(pp::kDiscard, 0, {1});
  d.value2 = 10;
  d.discards[0] = deck[0], d.discards[1] = deck[2];
  std::memcpy(d.deck, deck.data(), 52);
  d.deck[10] = 0x0F;  // rank 15: no card of the deck
  Deliver(d);
  const std::vector<Dealt> dealt = RunFlights();
  ASSERT_EQ(client_->IsReadyForMessages(), 1) << "a skipped card must not stall the draw";
  ASSERT_EQ(dealt.size(), 1u);
  EXPECT_EQ(dealt[0].value, deck[11]);
  EXPECT_EQ(Seat(1)->Hand().size(), 4u);
}

TEST_F(PokerCardFlights, TheBoardCardsLandAtTheBoardOneAfterTheOther) {
  Open("Texas Hold'em $25");
  Seat({1, 3, 5});
  Deliver(DealMessage(3, {1, 3, 5}));
  RunFlights();
  const auto deck = Deck();
  const int32_t places[3][2] = {{205, 201}, {218, 201}, {231, 201}};
  for (int k = 0; k < 3; ++k) {
    net::PokerPlayMessage a = Play(pp::kRequestAddCards, 3, {1, 3, 5});
    a.value2 = 6 + k;
    std::memcpy(a.deck, deck.data(), 52);
    Deliver(a);
    ASSERT_EQ(client_->IsReadyForMessages(), 0);
    KIVPokerCard* board = Table()->Deck()->FindCard(deck[6 + k]);
    ASSERT_NE(board, nullptr);
    std::vector<int> receivers;
    for (int32_t i = 0; i < 3000 && !client_->IsReadyForMessages(); ++i) Frames(1);
    ASSERT_EQ(client_->IsReadyForMessages(), 1) << "board card " << k;
    for (int s : {1, 3, 5}) {
      ASSERT_EQ(Seat(s)->Hand().size(), size_t(3 + k)) << s;
      EXPECT_EQ(Seat(s)->Hand().back(), board) << "every seat holds the same board card";
    }
    EXPECT_EQ(board->GetActor()->GetX(), places[k][0]) << "board card " << k;
    EXPECT_EQ(board->GetActor()->GetY(), places[k][1]) << "board card " << k;
  }
}

TEST_F(PokerCardFlights, ADealerThatIsNoSeatLaysTheCardsOutAtOnce) {
  Open("7-Card Stud $25");
  Seat({2, 3});
  for (int dealer : {-1, 8, 200}) {
    Deliver(DealMessage(dealer, {2, 3}));
    EXPECT_EQ(client_->IsReadyForMessages(), 1) << "dealer " << dealer;
    EXPECT_EQ(Seat(2)->Hand().size(), 3u) << "dealer " << dealer;
    EXPECT_EQ(Seat(3)->Hand().size(), 3u) << "dealer " << dealer;
  }
  net::PokerPlayMessage a = Play(pp::kRequestAddCards, 99, {2, 3});
  a.value2 = 6;
  const auto deck = Deck();
  std::memcpy(a.deck, deck.data(), 52);
  Deliver(a);
  EXPECT_EQ(client_->IsReadyForMessages(), 1);
  EXPECT_EQ(Seat(2)->Hand().size(), 4u);
}

TEST_F(PokerCardFlights, TheNextSeatedSeatGoesRoundTheTable) {
  Open("Texas Hold'em $25");
  Seat({1, 3, 5});
  Deliver(DealMessage(3, {1, 3, 5}));
  struct Case {
    int from, next;
  } cases[] = {{3, 5}, {5, 1}, {7, 1}, {0, 1}, {1, 3}, {-1, 1}, {8, 1}};
  for (const Case& c : cases) EXPECT_EQ(client_->NextSeatedSeat(c.from), c.next) << c.from;
  RunFlights();
}

TEST_F(PokerCardFlights, MessagesThatArriveDuringTheFlightsWaitAndFollowInTheirOrder) {
  Open("Texas Hold'em $25");
  Seat({1, 3});
  auto frame = [](const net::PokerPlayMessage& m) { return net::EncodeFrame(net::kPlay, &m, sizeof m); };
  // The deal, then seat 3 is asked to bet and bets 10, then seat 1 is asked.
  wire_.frames.push_back(frame(DealMessage(3, {1, 3})));
  net::PokerPlayMessage ask3 = Play(pp::kRequestBet, 5, {3});
  wire_.frames.push_back(frame(ask3));
  net::PokerPlayMessage bet3 = Play(pp::kBet, 10, {3});
  bet3.deck[0] = 1;
  wire_.frames.push_back(frame(bet3));
  wire_.frames.push_back(frame(Play(pp::kRequestBet, 5, {1})));
  // A chat line passes while the cards fly.
  const char chat[] = "good luck";
  wire_.frames.push_back(net::EncodeFrame(net::kChatText, chat, sizeof chat));
  std::vector<std::string> seen;
  size_t mostHeld = 0;
  bool chatHeld = false;
  for (int32_t i = 0; i < 4000 && client_->Table().seatToAct != 1; ++i) {
    Frames(1);
    session_->ReceiveMessages();
    const auto& t = client_->Table();
    size_t plays = 0;
    for (const auto& m : session_->Queue()) plays += m->type == net::kPlay;
    if (!client_->IsReadyForMessages()) {
      EXPECT_EQ(t.seatToAct, -1) << "a bet request was handled while the cards flew";
      mostHeld = std::max(mostHeld, plays);
      // Once every frame has been read, the chat line has gone its way.
      if (wire_.frames.empty() && plays == 3) {
        chatHeld = false;
        for (const auto& m : session_->Queue()) chatHeld = chatHeld || m->type == net::kChatText;
      }
    }
    const std::string state = std::to_string(t.phase) + "/" + std::to_string(t.seatToAct) + "/" +
                              std::to_string(t.seats[3].lastAmount);
    if (seen.empty() || seen.back() != state) seen.push_back(state);
  }
  EXPECT_EQ(mostHeld, 3u) << "the three play messages after the deal wait in the queue";
  EXPECT_FALSE(chatHeld) << "chat passes while the cards fly";
  EXPECT_EQ(client_->Table().seatToAct, 1) << "the held messages never followed";
  // After the deal (phase 2): seat 3 asked, its bet of 10, then seat 1 asked.
  const std::vector<std::string> order = {"2/-1/-1", "3/3/-1", "3/3/10", "3/1/10"};
  std::vector<std::string> tail(seen.end() - std::min(seen.size(), order.size()), seen.end());
  EXPECT_EQ(tail, order);
  EXPECT_TRUE(session_->Queue().empty());
}

}  // namespace

namespace {

bool Lit(netpoker::KIVPokerPlayer* p) {
  BoardCharacter* figure = p ? p->Figure() : nullptr;
  return figure && figure->GetPlaqueObject() && figure->GetPlaqueObject()->GetHighlight() &&
         figure->GetPlaqueObject()->GetHighlight()->IsVisible();
}

TEST_F(PokerCardFlights, TheTurnHighlightIsOnTheSeatToActAlone) {
  Open("Texas Hold'em $25");
  Seat({1, 3, 5});
  struct Step {
    net::PokerPlayMessage m;
    int lit;  // -1: none
  } steps[] = {
      {Play(pp::kRequestBet, 5, {3}), 3},   // seat 3 asked to bet
      {Play(pp::kBet, 5, {3}), 3},   // its bet: still its turn until the next request
      {Play(pp::kRequestBet, 5, {5}), 5},   // seat 5 asked
      {Play(pp::kRequestDiscards, 0, {1}), 1},   // seat 1 asked to draw
      {Play(pp::kResetRound, 0, {}), -1},   // the betting round ends: nobody acts
  };
  steps[1].m.deck[0] = 2;
  for (const Step& st : steps) {
    Deliver(st.m);
    for (int s = 0; s < 8; ++s)
      EXPECT_EQ(Lit(Seat(s)), s == st.lit) << "sub-code " << st.m.subCode << " seat " << s;
  }
}

}  // namespace

namespace {

/// A blackjack table's client that counts the seats it applies.
class BlackjackSeats : public TableClientVELK {
 public:
  explicit BlackjackSeats(VELK* s)
      : TableClientVELK(s, net::GameKind::kBlackjack, offsetof(net::BlackjackSeatRecord, partialBank)) {}
  bool ControllerExists() const override { return true; }
  bool ControllerReady() const override { return true; }
  const char* ProgramName() const override { return "Blackjack"; }
  void OnSeatApplied(int32_t seat) override { applied.push_back(seat); }
  std::vector<int32_t> applied;
};

TEST_F(PokerCardFlights, ANewerProgramAtThePokerTableLeavesEveryTableOfTheRunOutOfDate) {
  Open("Texas Hold'em $25");
  Seat({3});
  ASSERT_FALSE(TableClientVELK::IsOutOfDate());
  net::PokerSeatRecord newer{};
  newer.head.seat = 4;
  newer.head.present = 1;
  newer.head.version = 30;
  client_->HandleServerMessage(0, 'R', reinterpret_cast<const uint8_t*>(&newer), sizeof newer);
  EXPECT_TRUE(TableClientVELK::IsOutOfDate());
  EXPECT_EQ(session_->GetGame(), nullptr) << "the poker game is closed";
  client_ = nullptr;
  // Later in the run, at a blackjack table: a whole table is applied only up
  // to its first present seat, and that seat is not kept in the table's state.
  auto* blackjack = new BlackjackSeats(session_);
  session_->SetGame(blackjack);
  net::BlackjackTableState t{};
  for (int s = 0; s < 4; ++s) {
    t.seats[s].head.seat = static_cast<int8_t>(s);
    t.seats[s].head.present = 1;
    t.seats[s].head.version = 1;
    t.seats[s].bank = 100 + s;
  }
  blackjack->HandleServerMessage(0, 'P', reinterpret_cast<const uint8_t*>(&t), sizeof t);
  EXPECT_EQ(blackjack->applied, (std::vector<int32_t>{0}));
  EXPECT_TRUE(TableClientVELK::IsOutOfDate()) << "the flag stays for the run";
}

}  // namespace

namespace {

TEST_F(PokerCardFlights, ThePlayMenusCommandsAnswerMyTurnAtTheInternetTable) {
  Open("Texas Hold'em $25");
  Seat({1, 3});
  // The internet table's menu bar carries no play menu: its hot keys C, O and
  // F are the action dialog's, and the room's command handler presses the same
  // buttons.
  struct Case {
    int32_t command;
    char key;          // 0: the command through the room's handler
    int32_t toCall;    // what seat 3 put in before my turn
    uint8_t action;    // sent to the server: 0 check, 2 call, 4 fold
    int32_t amount;
  } cases[] = {
      {kCommandCheckCall, 0, 0, 0, 0},
      {kCommandCheckCall, 'c', 10, 2, 10},
      {kCommandFold, 'f', 10, 4, 0},
      {kCommandFold, 0, 0, 4, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.command);
    Deliver(Play(pp::kResetRound, 0, {}));  // a new betting round
    if (c.toCall > 0) {
      net::PokerPlayMessage bet = Play(pp::kBet, c.toCall, {3});
      bet.deck[0] = 1;
      Deliver(bet);
    }
    net::PokerPlayMessage ask = Play(pp::kRequestBet, 5, {1});
    ask.value2 = 100;
    ask.deck[0] = 1;
    Deliver(ask);
    KIVRoomPoker* room = TheKIVRoom();
    ASSERT_TRUE(room->MakePlayDialog() && room->MakePlayDialog()->IsShown());
    wire_.sent.clear();
    if (c.key) Key(c.key);
    else EXPECT_TRUE(room->DoGameAction(c.command));
    ASSERT_EQ(wire_.sent.size(), 1u);
    const auto& f = wire_.sent[0];
    ASSERT_EQ(f.size(), net::kFrameHeaderSize + sizeof(net::PokerPlayMessage));
    EXPECT_EQ(f[net::kTypeOffset], net::kMyPlay);
    net::PokerPlayMessage m;
    std::memcpy(&m, f.data() + net::kFrameHeaderSize, sizeof m);
    EXPECT_EQ(m.subCode, pp::kBet);
    EXPECT_EQ(m.deck[0], c.action);
    EXPECT_EQ(m.value, c.amount);
    EXPECT_FALSE(room->MakePlayDialog()->IsShown());
    // My bet as the server echoes it, so that the next case starts afresh.
    net::PokerPlayMessage echo = Play(pp::kBet, c.amount, {1});
    echo.deck[0] = c.action;
    Deliver(echo);
  }
}

}  // namespace

namespace {

TEST_F(PokerCardFlights, OutOfDateSinceAnotherTableThePokerTableShowsItsFirstPersonAndKeepsNothing) {
  Open("Texas Hold'em $25");
  TableClientVELK::MarkOutOfDate();  // as a blackjack table found earlier in the run
  net::PokerTableState t{};
  t.dealer = t.seatToAct = -1;
  for (int s = 0; s < 8; ++s) t.seats[s].head.seat = static_cast<int8_t>(s), t.seats[s].bank = -1;
  for (int s : {1, 3}) {
    t.seats[s].head.present = 1;
    t.seats[s].head.version = 20;
    std::snprintf(t.seats[s].head.name, sizeof t.seats[s].head.name, "P%d", s);
    t.seats[s].bank = 700 + s;
  }
  client_->HandleServerMessage(0, 'P', reinterpret_cast<const uint8_t*>(&t), sizeof t);
  EXPECT_EQ(TextOf(Seat(1)->BankText()), "$701") << "the first person reaches the board";
  EXPECT_EQ(Seat(3)->GetPlayerKind(), kEmptySeat) << "the rest of the table is not applied";
  for (int s : {1, 3}) EXPECT_EQ(client_->Table().seats[s].head.present, 0) << "seat " << s << " is not kept";
  net::PokerSeatRecord later = t.seats[3];
  client_->HandleServerMessage(0, 'R', reinterpret_cast<const uint8_t*>(&later), sizeof later);
  EXPECT_EQ(TextOf(Seat(3)->BankText()), "$703");
  EXPECT_EQ(client_->Table().seats[3].head.present, 0);
}

}  // namespace

namespace {

TEST_F(PokerCardFlights, FacingABetThePersonMayRaiseWhileTheServerAllowsIt) {
  Open("Texas Hold'em $25");
  Seat({1, 3});
  KIVRoomPoker* room = TheKIVRoom();
  // Seat 3 bets; the server asks me, with raises left or with the cap reached.
  struct Case {
    uint8_t permission;
    bool raiseOn;
  } cases[] = {{1, true}, {0, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(int(c.permission));
    Deliver(Play(pp::kResetRound, 0, {}));
    // Seat 3 puts in what leaves me $25 to call.
    const auto& seats = client_->Table().seats;
    net::PokerPlayMessage open = Play(pp::kBet, seats[1].seatBet + 25 - seats[3].seatBet, {3});
    open.deck[0] = seats[3].seatBet > 0 ? 3 : 1;
    Deliver(open);
    net::PokerPlayMessage ask = Play(pp::kRequestBet, 25, {1});
    ask.value2 = 100;
    ask.deck[0] = c.permission;
    Deliver(ask);
    KIVMakePlayDialog* d = room->MakePlayDialog();
    ASSERT_TRUE(d && d->IsShown());
    EXPECT_EQ(TextOf(d->RaiseOpenButton()->GetLabelText()), "Raise...");
    EXPECT_EQ(d->RaiseOpenButton()->IsEnabled(), c.raiseOn);
    if (!c.raiseOn) {
      Key('f');
      continue;
    }
    // The raise goes out as the call and the raise on top of it.
    wire_.sent.clear();
    Key('r');
    KIVBetDialog* bet = room->BetDialog();
    ASSERT_TRUE(bet && bet->IsShown());
    Key('3');  // the $25 chip: the least raise
    ASSERT_EQ(bet->GetAmount(), 25);
    ClickOn(bet, bet->OkButton());
    const auto sent = SentPlays();
    ASSERT_EQ(sent.size(), 1u);
    const net::PokerPlayMessage& m = sent[0];
    EXPECT_EQ(m.subCode, pp::kBet);
    EXPECT_EQ(m.deck[0], 3) << "a raise";
    EXPECT_EQ(m.value, 50);
    EXPECT_EQ(m.value2, 25);
    net::PokerPlayMessage echo = Play(pp::kBet, 50, {1});
    echo.deck[0] = 3;
    echo.value2 = 25;
    Deliver(echo);
  }
}

}  // namespace

namespace {

TEST_F(PokerCardFlights, ABuyInInThePreferencesGoesToTheServerAndTheTableShowsItsEcho) {
  Open("Texas Hold'em $25");
  Seat({1, 3});
  session_->SaveOnlineBank(500);
  // $60 of my $500 to the table, between hands: the request goes to the server
  // with my picture; the table's money is the server's, not the dialog's.
  BuyIn("60");
  EXPECT_EQ(session_->GetReserveBank(), 440);
  std::vector<int32_t> subCodes;
  int32_t brought = -1;
  for (const net::PokerPlayMessage& m : SentPlays()) {
    subCodes.push_back(m.subCode);
    if (m.subCode == net::kSubPartialBank) brought = m.value;
  }
  EXPECT_EQ(subCodes, (std::vector<int32_t>{net::kSubPartialBank, net::kSubCharacter}));
  EXPECT_EQ(brought, 60);
  EXPECT_EQ(TextOf(Seat(1)->BankText()), "$500") << "nothing moves before the server answers";
  net::PokerPlayMessage echo = Play(net::kSubPartialBank, 60, {1});
  Deliver(echo);
  EXPECT_EQ(TextOf(Seat(1)->BankText()), "$60");
  EXPECT_EQ(client_->IsPartialBankSet(1), 1u);
}

}  // namespace

namespace {

TEST_F(PokerCardFlights, ABuyInAskedForDuringAHandWaitsForItsEndAndTheReserveIsWhatTheTableHeldBeside) {
  Open("Texas Hold'em $25");
  session_->SaveOnlineBank(500);
  // I am in a hand (the betting), $20 of my $500 in the pot: the server would
  // refuse a buy-in now.
  auto state = [](int8_t phase, int32_t myBank) {
    net::PokerTableState t{};
    t.dealer = t.seatToAct = -1;
    t.phase = phase;
    for (int s = 0; s < 8; ++s) t.seats[s].head.seat = static_cast<int8_t>(s), t.seats[s].bank = -1;
    for (int s : {1, 3}) {
      t.seats[s].head.present = pp::kStateInHand;
      t.seats[s].head.version = 20;
      std::snprintf(t.seats[s].head.name, sizeof t.seats[s].head.name, "P%d", s);
      t.seats[s].bank = s == 1 ? myBank : 700;
    }
    return t;
  };
  auto partialBanksSent = [&] {
    std::vector<int32_t> values;
    for (const net::PokerPlayMessage& m : SentPlays())
      if (m.subCode == net::kSubPartialBank) values.push_back(m.value);
    return values;
  };
  net::PokerTableState betting = state(pp::kPhaseBetting, 480);
  client_->HandleServerMessage(0, 'P', reinterpret_cast<const uint8_t*>(&betting), sizeof betting);
  BuyIn("60");
  EXPECT_TRUE(partialBanksSent().empty()) << "not while the hand holds my money";
  // The hand is settled (I lost $100 in it): the showdown's state, and the buy-in goes.
  net::PokerTableState settled = state(pp::kPhaseShowdown, 400);
  client_->HandleServerMessage(0, 'P', reinterpret_cast<const uint8_t*>(&settled), sizeof settled);
  EXPECT_EQ(partialBanksSent(), (std::vector<int32_t>{60}));
  // The server takes it: $60 at the table, the other $340 in the reserve.
  Deliver(Play(net::kSubPartialBank, 60, {1}));
  EXPECT_EQ(TextOf(Seat(1)->BankText()), "$60");
  EXPECT_EQ(session_->GetOnlineBank(), 60);
  EXPECT_EQ(session_->GetReserveBank(), 340);
  wire_.sent.clear();
  client_->HandleServerMessage(0, 'P', reinterpret_cast<const uint8_t*>(&settled), sizeof settled);
  EXPECT_TRUE(partialBanksSent().empty()) << "sent once";
}

}  // namespace
