// The four phase dialogs of the networked table driven as a player drives
// them, by clicks and keys: the answers they leave in the room's slots, what
// the network client is asked to send, the play menu's commands reaching the
// make-play dialog, the bet dialog's chips within their limits and the
// discard dialog's marks.

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "casino/records/PlayerRecord.h"
#include "netpoker/NetPokerArt.h"
#include "platform/host/WinMessages.h"
#include "tests/netpoker/room/NetPokerWorld.h"

namespace {

using namespace netpoker;
using netpoker_test::NetPokerWorld;

/// The menu bar as the room sees it, keeping the play commands' captions and
/// states (the internet bar of this build has no play menu of its own).
class RecordingBar : public CasinoMenuBar {
 public:
  void SetBarView(int32_t) override {}
  void Init() override {}
  void MoveTo(int32_t, int32_t) override {}
  void Show() override {}
  void Hide() override {}
  bool IsShown() const override { return true; }
  void Refresh() override {}
  void CloseMenus() override {}
  void DisableButtons() override {}
  void EnableButtons() override {}
  void SetButtonEnabled(int32_t, bool) override {}
  void SetCommandEnabled(int32_t command, bool enabled) override { enabled_[command] = enabled; }
  void SetCommandChecked(int32_t, bool) override {}
  void SetCommandText(int32_t command, const char* text) override { texts_[command] = text; }
  const char* GetCommandText(int32_t command) const override {
    const auto it = texts_.find(command);
    return it == texts_.end() ? "" : it->second.c_str();
  }
  bool IsCommandEnabled(int32_t command) const override {
    const auto it = enabled_.find(command);
    return it != enabled_.end() && it->second;
  }
  void ShowPlayerName(Gambler*) override {}
  void ShowClock(bool) override {}

 private:
  std::map<int32_t, std::string> texts_;
  std::map<int32_t, bool> enabled_;
};

std::unique_ptr<CasinoMenuBar> MakeRecordingBar(CasinoRoom*) { return std::make_unique<RecordingBar>(); }

class NetPokerDialogs : public NetPokerWorld {
 protected:
  KIVRoomPoker* room_ = nullptr;
  ~NetPokerDialogs() override { SetCasinoMenuBarFactory(nullptr); }
  void SetUp() override {
    SetCasinoMenuBarFactory(&MakeRecordingBar);
    room_ = Enter();
    ASSERT_NE(room_, nullptr);
    for (int32_t s : {1, 3, 5}) SeatPerson(s, 5000);
  }
  /// The make-play dialog as the client shows it for a bet of `toCall` to call.
  KIVMakePlayDialog* OpenMakePlay(int32_t bank, int32_t toCall, int32_t raiseAllowed = 1) {
    room_->ShowPhaseDialog(kPhaseMakePlay);
    KIVMakePlayDialog* d = room_->MakePlayDialog();
    d->Setup(bank, toCall, raiseAllowed, toCall == 0, raiseAllowed ? -1 : 0, 0, 0, 0, 100, 1000);
    Frames(1);
    return d;
  }
  CasinoMenuBar* Bar() const { return room_->GetMenuBar(); }
};

TEST_F(NetPokerDialogs, AnteAndSitOutByClickAndKey) {
  room_->ShowPhaseDialog(kPhaseAnte);
  KIVAnteDialog* ante = room_->AnteDialog();
  ASSERT_NE(ante, nullptr);
  EXPECT_TRUE(ante->IsShown());
  EXPECT_EQ(room_->GetAnswer(kPhaseAnte), kAnswerPending);
  Shot("netpoker_ante_dialog");
  ClickOn(ante, ante->AnteButton());
  EXPECT_FALSE(ante->IsShown());
  EXPECT_EQ(room_->GetAnswer(kPhaseAnte), kAnswerAnte);
  ASSERT_EQ(client_.antes.size(), 1u);
  EXPECT_EQ(client_.antes[0], kAnswerAnte);  // the slot was written before the client read it
  EXPECT_EQ(ante->IsAnswered(), 1u);
  EXPECT_EQ(Table()->GetHandsPlayed(), 1);
  struct Case {
    char key;
    int16_t answer;
  } keys[] = {{27, kAnswerSitOut}, {' ', kAnswerAnte}, {'s', kAnswerSitOut}, {'a', kAnswerAnte}};
  for (const Case& c : keys) {
    room_->ShowPhaseDialog(kPhaseAnte);
    EXPECT_EQ(room_->GetAnswer(kPhaseAnte), kAnswerPending);
    Key(c.key);
    EXPECT_EQ(room_->GetAnswer(kPhaseAnte), c.answer) << int(c.key);
    EXPECT_EQ(client_.antes.back(), c.answer) << int(c.key);
    EXPECT_EQ(ante->IsAnswered(), 1u);
  }
  EXPECT_EQ(client_.antes.size(), 5u);
  // Online nothing starts locally: the table waits for the server.
  EXPECT_EQ(room_->GetScript()->GetSubScript(), nullptr);
}

TEST_F(NetPokerDialogs, MakePlayCallsAndTheMenuFollowsIt) {
  KIVMakePlayDialog* d = OpenMakePlay(5000, 250);
  ASSERT_TRUE(d->IsShown());
  EXPECT_EQ(room_->GetAnswer(kPhaseMakePlay), 0);
  EXPECT_EQ(TextOf(d->CheckCallButton()->GetLabelText()), "Call");
  EXPECT_EQ(TextOf(d->RaiseOpenButton()->GetLabelText()), "Raise...");
  EXPECT_EQ(TextOf(d->CallText()), "$250");
  EXPECT_EQ(TextOf(d->BankText()), "$5,000");
  EXPECT_TRUE(d->CallLabel()->IsVisible());
  EXPECT_EQ(d->CheckCallButton()->GetY(), 101);
  EXPECT_STREQ(Bar()->GetCommandText(kCommandCheckCall), "Call");
  EXPECT_STREQ(Bar()->GetCommandText(kCommandOpenRaise), "Raise");
  EXPECT_TRUE(Bar()->IsCommandEnabled(kCommandFold));
  Shot("netpoker_make_play_dialog");
  ClickOn(d, d->CheckCallButton());
  EXPECT_FALSE(d->IsShown());
  EXPECT_EQ(room_->GetAnswer(kPhaseMakePlay), kAnswerCheckCall);
  ASSERT_EQ(client_.messages.size(), 1u);
  EXPECT_EQ(client_.bets[0], kAnswerCheckCall);
  // Afterwards the menu is greyed with its neutral captions.
  EXPECT_STREQ(Bar()->GetCommandText(kCommandCheckCall), "Check/Call");
  EXPECT_STREQ(Bar()->GetCommandText(kCommandOpenRaise), "Open/Raise");
  EXPECT_FALSE(Bar()->IsCommandEnabled(kCommandCheckCall));

  // Nothing to call: "Check" and "Open..." one row up, no call row.
  d = OpenMakePlay(5000, 0);
  EXPECT_EQ(TextOf(d->CheckCallButton()->GetLabelText()), "Check");
  EXPECT_EQ(TextOf(d->RaiseOpenButton()->GetLabelText()), "Open...");
  EXPECT_EQ(d->FoldButton()->GetY(), 74);
  EXPECT_FALSE(d->CallLabel()->IsVisible());
  EXPECT_STREQ(Bar()->GetCommandText(kCommandCheckCall), "Check");
  EXPECT_STREQ(Bar()->GetCommandText(kCommandOpenRaise), "Open");
  // The menu's Fold reaches the dialog's button.
  EXPECT_TRUE(room_->DoGameAction(kCommandFold));
  EXPECT_EQ(room_->GetAnswer(kPhaseMakePlay), kAnswerFold);
  EXPECT_EQ(client_.messages.back().kind, KIVBetMessage::kFold);
  // A disabled button is not pressed by its menu command.
  d = OpenMakePlay(120, 100);  // after calling, 20 is below the minimum bet
  EXPECT_FALSE(d->RaiseOpenButton()->IsEnabled());
  room_->DoGameAction(kCommandOpenRaise);
  EXPECT_TRUE(d->IsShown());
  EXPECT_EQ(room_->GetAnswer(kPhaseMakePlay), 0);
  // A bet larger than the bank: the amount to call shown is the bank.
  d = OpenMakePlay(700, 2000);
  EXPECT_EQ(TextOf(d->CallText()), "$700");
  d = OpenMakePlay(5000000, 1234567, 0);
  EXPECT_EQ(TextOf(d->CallText()), "$1,234,567");
  Key('c');
  EXPECT_EQ(room_->GetAnswer(kPhaseMakePlay), kAnswerCheckCall);
}

TEST_F(NetPokerDialogs, RaiseOpensTheBetDialogAndItsOkSendsTheRaise) {
  client_.mirror.betToCall = 250;
  client_.mirror.roundMoney = 250;
  client_.mirror.seatToAct = 5;
  client_.mirror.bank[5] = 5000;
  KIVMakePlayDialog* d = OpenMakePlay(5000, 250);
  ClickOn(d, d->RaiseOpenButton());
  EXPECT_EQ(room_->GetAnswer(kPhaseMakePlay), kAnswerOpenRaise);
  EXPECT_TRUE(client_.bets.empty());  // the raise button sends nothing itself
  KIVBetDialog* bet = room_->BetDialog();
  ASSERT_NE(bet, nullptr);
  ASSERT_TRUE(bet->IsShown());
  EXPECT_EQ(TextOf(bet->ModeLabel()), "Raise Amount:");
  EXPECT_EQ(bet->GetMoneyLeft(), 4750);
  // Minimum 100: the first chip lifts the amount to the minimum.
  ClickOn(bet, bet->Chip(1));
  EXPECT_EQ(bet->GetAmount(), 100);
  EXPECT_EQ(TextOf(bet->AmountText()), "$100 (Min)");
  Shot("netpoker_bet_dialog");
  ClickOn(bet, bet->Chip(3));
  EXPECT_EQ(bet->GetAmount(), 200);
  EXPECT_EQ(TextOf(bet->MoneyLeftText()), "$4,550");
  // A right click takes a chip away; below the minimum the amount drops to 0.
  ClickOn(bet, bet->Chip(3), true);
  EXPECT_EQ(bet->GetAmount(), 100);
  ClickOn(bet, bet->Chip(0), true);
  EXPECT_EQ(bet->GetAmount(), 0);
  EXPECT_EQ(TextOf(bet->AmountText()), "");
  ClickOn(bet, bet->OkButton());  // nothing chosen: OK is ignored
  EXPECT_TRUE(bet->IsShown());
  Key('5');  // the $500 chip by its key
  Key('6');  // the $1,000 chip stops at the maximum
  EXPECT_EQ(bet->GetAmount(), 1000);
  EXPECT_EQ(TextOf(bet->AmountText()), "$1,000 (Max)");
  ClickOn(bet, bet->OkButton());
  EXPECT_FALSE(bet->IsShown());
  EXPECT_EQ(room_->GetAnswer(kPhaseBet), kAnswerAccepted);
  ASSERT_EQ(client_.messages.size(), 1u);
  EXPECT_EQ(client_.messages[0].kind, KIVBetMessage::kRaise);
  EXPECT_EQ(client_.messages[0].amount, 1250);
  EXPECT_EQ(client_.messages[0].raise, 1000);
}

TEST_F(NetPokerDialogs, BetChipsKeepToTheLimitsAndCancelGoesBack) {
  room_->ShowPhaseDialog(kPhaseBet);
  KIVBetDialog* bet = room_->BetDialog();
  struct Case {
    const char* name;
    int32_t available, minimum, maximum, preset;
    std::vector<int32_t> chips;  // a negative value: a right click on that chip
    int32_t amount, left;
    const char* text;
  } cases[] = {
      {"lifted to the minimum", 5000, 100, 1000, 0, {5}, 100, 4900, "$100 (Min)"},
      {"capped at the maximum", 5000, 0, 2500, 2000, {1000, 1000}, 2500, 2500, "$2,500 (Max)"},
      {"cut to the money left", 300, 0, 0, 0, {500}, 300, 0, "$300"},
      {"minimum and maximum at once", 5000, 250, 250, 0, {1}, 250, 4750, "$250 (Max)"},
      {"below the minimum drops to nothing", 5000, 100, 0, 150, {-100}, 0, 5000, ""},
      {"the preset cut to what is there", 80, 0, 0, 500, {}, 80, 0, "$80"},
  };
  for (const Case& c : cases) {
    bet->SetBetMode();
    bet->Open(c.available, c.minimum, c.maximum, c.preset);
    for (int32_t chip : c.chips) {
      for (int32_t i = 0; i < KIVBetDialog::kChips; ++i) {
        if (art::kChipButtonValues[i] == (chip < 0 ? -chip : chip)) ClickOn(bet, bet->Chip(i), chip < 0);
      }
    }
    EXPECT_EQ(bet->GetAmount(), c.amount) << c.name;
    EXPECT_EQ(bet->GetMoneyLeft(), c.left) << c.name;
    EXPECT_EQ(bet->GetAmount() + bet->GetMoneyLeft(), std::min(c.available, std::max(c.available, 0))) << c.name;
    EXPECT_EQ(TextOf(bet->AmountText()), c.text) << c.name;
  }
  // Clear, then Cancel: back to the make-play dialog, nothing sent.
  client_.mirror.betToCall = 500;
  client_.mirror.roundMoney = 500;
  client_.mirror.seatToAct = 5;
  client_.mirror.bank[5] = 3000;
  bet->Open(2500, 100, 1000, 0);
  ClickOn(bet, bet->Chip(4));
  ClickOn(bet, bet->ClearButton());
  EXPECT_EQ(bet->GetAmount(), 0);
  EXPECT_EQ(bet->GetMoneyLeft(), 2500);
  Key(27);
  EXPECT_FALSE(bet->IsShown());
  EXPECT_EQ(room_->GetAnswer(kPhaseBet), kAnswerCancelled);
  EXPECT_TRUE(client_.bets.empty());
  KIVMakePlayDialog* d = room_->MakePlayDialog();
  ASSERT_NE(d, nullptr);
  EXPECT_TRUE(d->IsShown());
  EXPECT_EQ(TextOf(d->CallText()), "$500");
  EXPECT_EQ(d->GetMinRaise(), 100);
  EXPECT_EQ(d->GetMaxRaise(), 1000);
}

TEST_F(NetPokerDialogs, DiscardMarksAtMostThreeAndOkSendsThem) {
  KIVPokerGame* g = Table();
  KIVPokerPlayer* me = Seat(5);
  for (uint8_t v : {0x4C, 0x3B, 0x2A, 0x19, 0x18}) me->MutableHand().push_back(g->Deck()->FindCard(v));
  me->LayOutHand(1);
  room_->ShowPhaseDialog(kPhaseDiscard);
  KIVDiscardDialog* d = room_->DiscardDialog();
  ASSERT_NE(d, nullptr);
  d->ShowCards(me, 5, nullptr);
  ASSERT_TRUE(d->IsShown());
  // Button i shows hand card 4 - i; the leftmost is the first card of the hand.
  EXPECT_EQ(d->CardButton(4)->GetCel(), KIVFaceCel(0x4C));
  EXPECT_LT(d->CardButton(4)->GetX(), d->CardButton(0)->GetX());
  for (int32_t i = 0; i < 5; ++i) EXPECT_EQ(TextOf(d->Caption(i)), "Hold");
  ClickOn(d, d->CardButton(0));
  Key('1');  // the leftmost card, button 4
  Key('3');
  EXPECT_EQ(d->GetMarkedCount(), 3);
  EXPECT_EQ(TextOf(d->Caption(4)), "Discard");
  EXPECT_TRUE(d->Mark(4)->IsVisible());
  Shot("netpoker_discard_dialog");
  // A fourth mark is refused, even with five allowed; unmarking frees a place.
  Key('2');
  EXPECT_EQ(d->GetMarkedCount(), 3);
  EXPECT_EQ(room_->GetDiscardMark(3), 0u);
  EXPECT_EQ(room_->GetAnswer(kPhaseDiscard), 3);  // the last card that took a mark
  Key('1');
  EXPECT_EQ(d->GetMarkedCount(), 2);
  EXPECT_EQ(room_->GetDiscardMark(4), 0u);
  Key('2');
  EXPECT_EQ(room_->GetDiscardMark(3), 1u);
  ClickOn(d, d->OkButton());
  EXPECT_FALSE(d->IsShown());
  EXPECT_EQ(room_->GetAnswer(kPhaseDiscard), kAnswerAccepted);
  ASSERT_EQ(client_.discards.size(), 1u);
  // Hand cards 1 (button 3), 2 (button 2) and 4 (button 0), in hand order.
  EXPECT_EQ(client_.discards[0], (std::vector<uint8_t>{0x3B, 0x2A, 0x18}));
  // OK with nothing marked stands pat; the next showing clears the old marks.
  room_->ShowPhaseDialog(kPhaseDiscard);
  d->ShowCards(me, 5, nullptr);
  for (int32_t i = 0; i < 5; ++i) EXPECT_EQ(room_->GetDiscardMark(i), 0u);
  Key(' ');
  ASSERT_EQ(client_.discards.size(), 2u);
  EXPECT_TRUE(client_.discards[1].empty());
}

TEST_F(NetPokerDialogs, LocallyTheAnteSeatsThePersonAndCountsTheHand) {
  // Without a client the room plays its local game: the ante question comes first.
  netpoker::SetPokerClient(nullptr);
  game_->RequestRoom(kRoomCasinoFloor);
  Frames(2);
  KIVRoomPoker* room = Enter(false);
  ASSERT_NE(room, nullptr);
  ASSERT_NE(room->AnteDialog(), nullptr);
  EXPECT_TRUE(room->AnteDialog()->IsShown());
  EXPECT_EQ(room->CanLeaveNow(), 1);
  Key(27);
  EXPECT_EQ(room->GetAnswer(kPhaseAnte), kAnswerSitOut);
  EXPECT_EQ(Seat(kLocalHumanSeat)->IsPlaying(), kOutOfHand);
  EXPECT_EQ(Table()->GetHandsPlayed(), 1);
  EXPECT_EQ(room->CanLeaveNow(), 0);
  EXPECT_TRUE(client_.antes.empty());
}

}  // namespace

namespace {

using namespace netpoker;

/// The local table's deal: Alice at seat 5 and computer players in the first
/// seats of the table's order, the ante question answered by a click.
class NetPokerLocalDeal : public netpoker_test::NetPokerWorld {
 protected:
  KIVRoomPoker* EnterLocal(int32_t players) { return NetPokerWorld::EnterLocal(players, 1); }
  bool DealDone(KIVRoomPoker* room) {
    return room->GetScript()->GetSubScript() == nullptr && Seat(kLocalHumanSeat)->Hand().size() + Seat(0)->Hand().size() >= 10;
  }
};

TEST_F(NetPokerLocalDeal, TheAnteStartsTheDealOfFiveCardsEachFromTheSeatAfterTheDealer) {
  KIVRoomPoker* room = EnterLocal(4);
  ASSERT_NE(room, nullptr);
  KIVPokerGame* g = Table();
  const std::vector<int32_t> seated{0, 1, 2, 5};
  for (int32_t s = 0; s < 8; ++s) {
    const bool in = std::find(seated.begin(), seated.end(), s) != seated.end();
    EXPECT_EQ(Seat(s)->GetPlayerKind() != kEmptySeat, in) << s;
  }
  Seat(2)->SetBank(g->GetAnte());  // exactly the ante: all in
  ClickOn(room->AnteDialog(), room->AnteDialog()->AnteButton());
  ASSERT_NE(room->GetScript()->GetSubScript(), nullptr);
  const int32_t frames = RunUntil([&] { return DealDone(room); }, 3000);
  ASSERT_LT(frames, 3000);
  std::set<uint8_t> dealt;
  for (int32_t s : seated) {
    EXPECT_EQ(Seat(s)->Hand().size(), 5u) << s;
    for (const KIVPokerCard* c : Seat(s)->Hand()) EXPECT_TRUE(dealt.insert(c->GetValue()).second) << "dealt twice";
    EXPECT_EQ(Seat(s)->IsPlaying(), s == 2 ? kAllIn : kInHand) << s;
  }
  EXPECT_EQ(g->GetDealIndex(), 20);
  // Every ante in the pot, the all-in one's whole bank; each bank paid once.
  EXPECT_EQ(g->PotManager().GetPot(), 4 * g->GetAnte());
  EXPECT_EQ(Seat(0)->GetBank(), 5000 - g->GetAnte());
  EXPECT_EQ(Seat(2)->GetBank(), 0);
  EXPECT_EQ(TextOf(Seat(2)->CaptionLine(1)), "All-In");
  EXPECT_EQ(TextOf(g->PotText()), "$400");
  EXPECT_GT(g->PotChipCount(), 0);
  EXPECT_EQ(TextOf(g->TitleText()), "Hand 1 of 25");
  // The first card went to the first seat in the hand after the dealer, the
  // second to the seat after it (the hands are sorted once dealt).
  const int32_t first = g->FirstPlayingSeatAfter(g->GetDealer());
  const int32_t second = g->FirstPlayingSeatAfter(first);
  auto holds = [&](int32_t seat, const KIVPokerCard* card) {
    const auto& hand = Seat(seat)->Hand();
    return std::find(hand.begin(), hand.end(), card) != hand.end();
  };
  EXPECT_TRUE(holds(first, g->Deck()->At(0)));
  EXPECT_TRUE(holds(second, g->Deck()->At(1)));
  EXPECT_TRUE(holds(first, g->Deck()->At(4)));  // one round is four cards
  Shot("netpoker_local_deal");
}

TEST_F(NetPokerLocalDeal, SittingOutDealsAmongTheComputerPlayers) {
  KIVRoomPoker* room = EnterLocal(3);
  ASSERT_NE(room, nullptr);
  Key(27);  // "Sit Out"
  RunUntil([&] { return room->GetScript()->GetSubScript() == nullptr && Seat(0)->Hand().size() == 5; }, 3000);
  EXPECT_TRUE(Seat(kLocalHumanSeat)->Hand().empty());
  EXPECT_EQ(Seat(kLocalHumanSeat)->GetBettingPosition(), -1);
  EXPECT_EQ(Seat(0)->Hand().size(), 5u);
  EXPECT_EQ(Seat(1)->Hand().size(), 5u);
  EXPECT_EQ(Table()->PotManager().GetPot(), 2 * Table()->GetAnte());
  EXPECT_EQ(Seat(kLocalHumanSeat)->GetBank(), 5000);
}

}  // namespace

namespace {

using namespace netpoker;

class NetPokerLocalGame : public netpoker_test::NetPokerWorld {
 protected:
  static std::string Over(uint32_t* wins = nullptr) {
    char text[64];
    const uint32_t over = Table()->IsGameOver(text, sizeof text, wins);
    return over ? text : "";
  }
};

TEST_F(NetPokerLocalGame, WhenTheGameIsOverAndWithWhatText) {
  ASSERT_NE(EnterLocal(3, 1), nullptr);
  KIVPokerGame* g = Table();
  uint32_t wins = 7;
  EXPECT_EQ(Over(&wins), "");
  EXPECT_EQ(wins, 0u);
  Seat(0)->SetBank(0);
  Seat(1)->SetBank(0);
  EXPECT_EQ(Over(&wins), "You Win!");  // every computer player broke, long before the end
  EXPECT_EQ(wins, 1u);
  Seat(0)->SetBank(6000);
  Seat(kLocalHumanSeat)->SetBank(0);
  EXPECT_EQ(Over(&wins), "You are Out of Money -- Game Over");
  EXPECT_EQ(wins, 0u);
  // A 25-hand game ends after exactly 25 antes; a tie with the richest wins.
  Seat(kLocalHumanSeat)->SetBank(6000);
  for (int32_t i = 0; i < 24; ++i) g->CountHandPlayed();
  EXPECT_EQ(g->CheckGameOver(), 0u);
  g->CountHandPlayed();
  EXPECT_EQ(Over(&wins), "You Win!");
  Seat(0)->SetBank(6001);
  EXPECT_EQ(Over(&wins), "Game Over");
  EXPECT_EQ(wins, 0u);
  g->CountHandPlayed();
  EXPECT_EQ(g->CheckGameOver(), 0u);  // the length is reached exactly, never passed
  // Far ahead and far behind by a third.
  Seat(1)->SetBank(4000);
  Seat(kLocalHumanSeat)->SetBank(8100);
  EXPECT_EQ(g->IsFarAhead(Seat(kLocalHumanSeat)), 1u);  // 8100 - 6001 > 6001 / 3
  EXPECT_EQ(g->IsFarBehind(Seat(0)), 0u);  // the poorest of the others has less
  EXPECT_EQ(g->IsFarBehind(Seat(1)), 1u);  // 6001 - 4000 > 4000 / 3
  Seat(1)->SetBank(4400);
  Seat(kLocalHumanSeat)->SetBank(3000);
  EXPECT_EQ(g->IsFarBehind(Seat(kLocalHumanSeat)), 1u);
  EXPECT_EQ(g->IsFarAhead(nullptr), 0u);
}

TEST_F(NetPokerLocalGame, OnlineTheGameIsNeverOver) {
  Enter();
  Seat(client_.ownSeat)->SetBank(0);
  EXPECT_EQ(Table()->CheckGameOver(), 0u);
}

TEST_F(NetPokerLocalGame, ANewGameAsksOnceAHandWasPlayedAndNoKeepsTheGame) {
  KIVRoomPoker* room = EnterLocal(4, 0);
  ASSERT_NE(room, nullptr);
  Key(' ');  // "Ante": the deal starts and the game has a hand played
  Seat(0)->SetBank(123);
  room_test::Messages().clear();
  room->ResetTable();  // the hook answers the question with 1, which is no Yes
  ASSERT_EQ(room_test::Messages().size(), 1u);
  EXPECT_EQ(room_test::Messages()[0], "Poker: Are you sure you want to start\na new game?");
  EXPECT_EQ(Seat(0)->GetBank(), 123);
  EXPECT_EQ(Table()->GetHandsPlayed(), 1);
  CasinoRoom::SetMessageBoxHook([](const char*, const char*, uint32_t) { return static_cast<int32_t>(host::IDYES); });
  room->ResetTable();
  CasinoRoom::SetMessageBoxHook(room_test::RecordMessage);
  EXPECT_EQ(Table()->GetHandsPlayed(), 0);
  EXPECT_EQ(Seat(0)->GetBank(), 5000);
  EXPECT_EQ(room->GetScript()->GetSubScript(), nullptr);  // the deal was stopped
  EXPECT_TRUE(room->AnteDialog()->IsShown());
  EXPECT_TRUE(Seat(0)->Hand().empty());
}

TEST_F(NetPokerLocalGame, MessageRecordsApplyShufflesBetsAndDiscards) {
  ASSERT_NE(EnterLocal(3, 0), nullptr);
  KIVPokerGame* g = Table();
  KIVPokerDeck& deck = *g->Deck();
  // A shuffle record carries the deck's values: applied, the order stands.
  std::vector<uint8_t> before;
  for (int32_t i = 0; i < 52; ++i) before.push_back(deck.At(i)->GetValue());
  g->PostShuffleMessage(KIVPokerGame::kMessageShuffle, 7);
  EXPECT_EQ(g->GetDealIndex(), 7);
  for (int32_t i = 0; i < 52; ++i) EXPECT_EQ(deck.At(i)->GetValue(), before[static_cast<size_t>(i)]);
  // A damaged one (a card twice, a deal index past the deck) is ignored.
  uint8_t record[KIVPokerGame::kMessageSize] = {KIVPokerGame::kMessageShuffle, 3};
  for (int32_t i = 0; i < 52; ++i) record[6 + i] = before[static_cast<size_t>((i + 5) % 52)];
  record[6 + 9] = record[6 + 10];
  g->ApplyMessage(record);
  EXPECT_EQ(g->GetDealIndex(), 7);
  EXPECT_EQ(deck.At(0)->GetValue(), before[0]);
  record[6 + 9] = before[14];
  record[1] = 60;
  g->ApplyMessage(record);
  EXPECT_EQ(deck.At(0)->GetValue(), before[0]);
  record[1] = 3;
  g->ApplyMessage(record);
  EXPECT_EQ(deck.At(0)->GetValue(), before[5]);
  EXPECT_EQ(g->GetDealIndex(), 3);
  // A bet record: the current seat's last action and amount.
  g->SetCurrentSeat(kLocalHumanSeat);
  g->PostBetMessage(KIVPokerGame::kMessageBet, 1250, 4);
  EXPECT_EQ(Seat(kLocalHumanSeat)->lastAction, 4);
  EXPECT_EQ(Seat(kLocalHumanSeat)->lastAmount, 1250);
  // A discard record: flag i throws the i-th card dealt (the list keeps the newest first).
  KIVPokerPlayer* me = Seat(kLocalHumanSeat);
  for (int32_t i = 0; i < 5; ++i) me->MutableHand().insert(me->MutableHand().begin(), deck.At(20 + i));
  const uint8_t flags[5] = {1, 0, 1, 0, 0};
  g->PostMessage(KIVPokerGame::kMessageDiscard, flags);
  EXPECT_EQ(me->discardCount, 2);
  ASSERT_EQ(me->Hand().size(), 3u);
  EXPECT_EQ(g->Muck().size(), 2u);
  EXPECT_EQ(g->Muck()[0], deck.At(20));
  EXPECT_EQ(g->Muck()[1], deck.At(22));
  EXPECT_EQ(me->Hand()[0]->GetActor()->IsFaceUp(), 1);  // the person's kept cards face up
}

}  // namespace
