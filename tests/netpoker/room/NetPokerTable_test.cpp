// The networked poker room built headless while a session exists, driven as
// the network client drives it: seats filled, cards dealt and laid out, the
// pot and its chips, captions and bank texts; what a damaged server message
// could carry is ignored; the muck reshuffle pauses without stopping the frames.

#include <gtest/gtest.h>

#include <map>
#include <set>

#include "casino/characters/BoardCharacter.h"
#include "netpoker/NetPokerArt.h"
#include "platform/resources/ResourceAudit.h"
#include "tests/netpoker/room/NetPokerWorld.h"
#include "tests/support/Redrawn.h"

namespace {

using namespace netpoker;
using netpoker_test::NetPokerWorld;
using test_redraw::ChipsOneByOne;
using test_redraw::Redrawn;

class NetPokerTable : public NetPokerWorld {};

/// The deck's cards in the order of these value bytes, then the rest as they were.
std::vector<uint8_t> OrderStartingWith(const KIVPokerDeck& deck, std::vector<uint8_t> first) {
  std::vector<uint8_t> order = first;
  for (int32_t i = 0; i < deck.Size(); ++i) {
    const uint8_t v = deck.At(i)->GetValue();
    if (std::find(first.begin(), first.end(), v) == first.end()) order.push_back(v);
  }
  return order;
}

TEST_F(NetPokerTable, OnlineTheRoomWaitsForTheClientWithEverySeatUnknown) {
  KIVRoomPoker* room = Enter();
  ASSERT_NE(room, nullptr);
  ASSERT_NE(Table(), nullptr);
  EXPECT_EQ(client_.resets, 1);
  EXPECT_EQ(client_.seatsSent, 1);
  EXPECT_EQ(client_.chatLogs, 1);
  EXPECT_EQ(client_.balloons, 8);
  EXPECT_EQ(Table()->IsReadyForMessages(), 1u);
  // The script stays in its first state: no ante question of its own.
  Frames(10);
  EXPECT_TRUE(room->AnteDialog() == nullptr || !room->AnteDialog()->IsShown());
  EXPECT_EQ(room->CanLeaveNow(), 0);
  EXPECT_EQ(Seat(5)->GetPlayerKind(), kHumanPlayer);
  EXPECT_EQ(Seat(2)->GetPlayerKind(), kEmptySeat);
  for (int32_t s = 0; s < 8; ++s) EXPECT_EQ(Seat(s)->GetBank(), -1) << s;
  // A person seated before the bank arrives shows "???" in the plain font.
  SeatPerson(3, -1);
  EXPECT_EQ(TextOf(Seat(3)->BankText()), "???");
  EXPECT_EQ(Seat(3)->BankText()->GetFont(), art::kTextFont);
  client_.partialSeat = 4;
  SeatPerson(4, 1234);
  EXPECT_EQ(TextOf(Seat(4)->BankText()), "$1,234");
  EXPECT_EQ(Seat(4)->BankText()->GetFont(), art::kPartialBankFont);
}

TEST_F(NetPokerTable, SeatsStandByThePlaqueOfTheirCharacter) {
  Enter();
  for (int32_t s = 0; s < 8; ++s) {
    KIVPokerPlayer* p = Seat(s);
    BoardCharacter* figure = p->Figure();
    ASSERT_NE(figure, nullptr) << s;
    const int32_t px = figure->GetPlaque()->GetX(), py = figure->GetPlaque()->GetY();
    const bool right = s >= 2 && s <= 5;
    EXPECT_EQ(p->IsRightHandSeat(), right) << s;
    EXPECT_EQ(p->HandPosition().x, right ? px - 72 : px + 101) << s;
    EXPECT_EQ(p->HandPosition().y, py - 79) << s;
    EXPECT_EQ(p->CaptionAnchor().x, right ? px - 89 : px + 102) << s;
    EXPECT_EQ(p->MarkerSpot(0).x, right ? px + 3 : px + 98) << s;
    EXPECT_EQ(p->MarkerSpot(2).x, p->MarkerSpot(0).x + (right ? 40 : -40)) << s;
  }
  // Every person is a character: each seated person shows a figure.
  for (int32_t s = 0; s < 8; ++s) SeatPerson(s, 1000 * (s + 1));
  Frames(2);
  for (int32_t s = 0; s < 8; ++s) {
    ASSERT_NE(Seat(s)->Figure()->GetBodyProp(), nullptr) << s;
    EXPECT_FALSE(Seat(s)->Figure()->GetBodyProp()->IsHidden()) << s;
  }
}

TEST_F(NetPokerTable, CaptionsAndBankTexts) {
  Enter();
  SeatPerson(1, 0);
  KIVPokerPlayer* p = Seat(1);
  struct Case {
    int32_t code, amount;
    const char *line1, *line2;
  } cases[] = {
      {caption::kRaise, 999, "Raise :", "$999"},   {caption::kRaise, 1000, "Raise :", "$1,000"},
      {caption::kRaise, 1005, "Raise :", "$1,005"}, {caption::kRaise, 1000000, "Raise :", "$1,000,000"},
      {caption::kRaise, 1234567, "Raise :", "$1,234,567"},
      {0, 50, "Open :", "$50"},                     {1, 50, "Open :", "$50"},
      {8, 50, "Open :", "$50"},                     {caption::kCall, 50, "Call", ""},
      {caption::kThinking, 0, "Thinking...", ""},  {103, 0, "Draw 3", ""},
      {caption::kSitOut, 0, "Sit Out", ""},        {1022, 0, "Pass The", "Trash"},
  };
  for (const Case& c : cases) {
    p->ShowActionCaption(c.code, c.amount);
    EXPECT_EQ(TextOf(p->CaptionLine(1)), c.line1) << c.code;
    EXPECT_EQ(TextOf(p->CaptionLine(2)), c.line2) << c.code;
    EXPECT_TRUE(p->CaptionLine(1)->IsVisible());
  }
  // A hand text and an action caption are never shown together.
  p->ShowHandText("Two Pair");
  EXPECT_TRUE(p->HandTextView()->IsVisible());
  EXPECT_FALSE(p->CaptionLine(1)->IsVisible());
  p->ShowActionCaption(caption::kFold, 0);
  EXPECT_FALSE(p->HandTextView()->IsVisible());
  EXPECT_TRUE(p->CaptionLine(1)->IsVisible());
  // The bank: "$0 (All-In)" only with cards and the hint.
  p->UpdateBankText(1);
  EXPECT_EQ(TextOf(p->BankText()), "$0");
  p->MutableHand().push_back(Table()->Deck()->At(0));
  p->UpdateBankText(1);
  EXPECT_EQ(TextOf(p->BankText()), "$0 (All-In)");
  p->UpdateBankText(0);
  EXPECT_EQ(TextOf(p->BankText()), "$0");
  // An empty seat keeps its bank text as it was shown, with no text.
  p->SetPlayerKind(kEmptySeat);
  p->UpdateBankText(0);
  EXPECT_EQ(TextOf(p->BankText()), "");
  // A high-card caption moves its ace to the end; the second caption keeps it first.
  KIVPokerPlayer* q = Seat(2);
  const KIVHandValue aceHigh(kKIVHighCard, KIVHandRank(14), KIVHandRank(7), KIVHandRank(5), KIVHandRank(3),
                             KIVHandRank(2));
  q->ShowHandCaption(aceHigh);
  q->ShowSecondHandCaption(aceHigh);
  EXPECT_EQ(TextOf(q->HandTextView()), "7-5-3-2-A");
  EXPECT_EQ(TextOf(q->SecondCaptionView()), "A-7-5-3-2");
}

TEST_F(NetPokerTable, SortsAndLayouts) {
  Enter();
  KIVPokerDeck& deck = *Table()->Deck();
  KIVPokerPlayer* p = Seat(6);
  auto hand = [&](std::vector<uint8_t> values) {
    p->ClearCards();
    for (uint8_t v : values) p->MutableHand().push_back(deck.FindCard(v));
  };
  auto values = [&] {
    std::vector<uint8_t> out;
    for (const KIVPokerCard* c : p->Hand()) out.push_back(c->GetValue());
    return out;
  };
  hand({0x25, 0x4C, 0x10, 0x15, 0x3B});  // 7 (0x20), A, 2, 7 (0x10), K
  p->SortCards(0);
  EXPECT_EQ(values(), (std::vector<uint8_t>{0x10, 0x15, 0x25, 0x3B, 0x4C}));
  hand({0x1C, 0x20, 0x31, 0x42, 0x13});  // A 2 3 4 5
  p->SortCards(1);
  EXPECT_EQ(values(), (std::vector<uint8_t>{0x13, 0x42, 0x31, 0x20, 0x1C}));
  hand({0x1B, 0x27, 0x3C, 0x41, 0x16});  // K 9 A 3 8
  p->SortCards(1);
  EXPECT_EQ(values(), (std::vector<uint8_t>{0x1B, 0x27, 0x16, 0x41, 0x3C}));

  p->LayOutHand(1);
  for (int32_t i = 0; i < 5; ++i) {
    KIVPokerCardActor* a = p->Hand()[static_cast<size_t>(i)]->GetActor();
    EXPECT_EQ(a->GetPriority(), 99 + i);
    EXPECT_EQ(a->GetX(), p->HandPosition().x + 13 * i);
    EXPECT_EQ(a->IsFaceUp(), 1);
  }
  p->LayOutHandAfterDiscard(0);
  for (int32_t i = 0; i < 5; ++i) {
    EXPECT_EQ(p->Hand()[static_cast<size_t>(i)]->GetActor()->GetPriority(), 8 + i);
    EXPECT_EQ(p->Hand()[static_cast<size_t>(i)]->GetActor()->IsFaceUp(), 0);
  }
  // Stud: the first two and the seventh face down; shown, with markers under them.
  hand({0x10, 0x11, 0x12, 0x13, 0x14, 0x15, 0x16});
  p->LayOutStudHand(0, 0);
  const std::vector<int32_t> down{1, 1, 0, 0, 0, 0, 1};
  for (int32_t i = 0; i < 7; ++i) EXPECT_EQ(p->Hand()[static_cast<size_t>(i)]->GetActor()->IsFaceUp(), 1 - down[static_cast<size_t>(i)]) << i;
  p->LayOutStudHand(1, 0);
  for (int32_t k = 0; k < 3; ++k) EXPECT_TRUE(p->DownCardMarker(k)->IsVisible()) << k;
  EXPECT_EQ(p->DownCardMarker(2)->GetX(), p->Hand()[6]->GetActor()->GetX() + 5);
  p->LayOutStudHand(1, 1);
  for (int32_t k = 0; k < 3; ++k) EXPECT_FALSE(p->DownCardMarker(k)->IsVisible()) << k;
  // Hold'em: the flop at the board's place, face up; the hole cards down.
  hand({0x10, 0x11, 0x22, 0x33, 0x44});
  p->LayOutHoldemHand(0);
  for (int32_t i = 2; i < 5; ++i) {
    EXPECT_EQ(p->Hand()[static_cast<size_t>(i)]->GetActor()->GetX(), 205 + 13 * (i - 2));
    EXPECT_EQ(p->Hand()[static_cast<size_t>(i)]->GetActor()->GetY(), 201);
  }
  EXPECT_EQ(p->Hand()[0]->GetActor()->IsFaceUp(), 0);
}

TEST_F(NetPokerTable, DeckOrderShuffleAndFindCard) {
  Enter();
  KIVPokerDeck fresh(1);
  EXPECT_EQ(fresh.At(0)->GetValue(), 0x4C);  // the ace of spades first
  EXPECT_EQ(fresh.At(51)->GetValue(), 0x10);
  EXPECT_EQ(fresh.FindCard(255), nullptr);
  EXPECT_EQ(fresh.FindCard(0x5D), nullptr);
  // Two decks seeded from the system's random source deal differently.
  KIVPokerDeck a, b;
  a.Shuffle();
  b.Shuffle();
  int same = 0;
  for (int32_t i = 0; i < 52; ++i) same += a.At(i)->GetValue() == b.At(i)->GetValue() ? 1 : 0;
  EXPECT_LT(same, 20);
  // Uniform: every card as likely in the first place, and a card may stay put.
  KIVPokerDeck deck(7);
  std::map<uint8_t, int> first;
  int stayed = 0;
  constexpr int kShuffles = 52000;
  for (int n = 0; n < kShuffles; ++n) {
    const uint8_t before = deck.At(10)->GetValue();
    deck.Shuffle();
    ++first[deck.At(0)->GetValue()];
    stayed += deck.At(10)->GetValue() == before ? 1 : 0;
  }
  double chi = 0;
  for (const auto& [card, count] : first) chi += (count - 1000.0) * (count - 1000.0) / 1000.0;
  EXPECT_EQ(first.size(), 52u);
  EXPECT_LT(chi, 110.0);  // 51 degrees of freedom: far beyond 99.99 %
  EXPECT_GT(stayed, 700);  // about 1 in 52
  // A server's order is taken only when it is the 52 cards once each.
  std::vector<uint8_t> order = OrderStartingWith(deck, {0x22, 0x33});
  EXPECT_TRUE(deck.SetOrder(order.data(), 52));
  EXPECT_EQ(deck.At(0)->GetValue(), 0x22);
  order[5] = order[6];
  EXPECT_FALSE(deck.SetOrder(order.data(), 52));
  order[5] = 0x5D;
  EXPECT_FALSE(deck.SetOrder(order.data(), 52));
  EXPECT_EQ(deck.At(0)->GetValue(), 0x22);
}

TEST_F(NetPokerTable, BadValuesFromTheServerAreIgnored) {
  Enter();
  KIVPokerGame* g = Table();
  EXPECT_EQ(g->GetPlayer(8), nullptr);
  EXPECT_EQ(g->GetPlayer(-1), nullptr);
  g->SetCurrentSeat(3);
  g->SetCurrentSeat(11);
  EXPECT_EQ(g->GetCurrentSeat(), 3);
  g->SetDealer(2);
  g->SetDealer(40);
  EXPECT_EQ(g->GetDealer(), 2);
  g->ShowHands(12, 1, 0);
  g->AddPotChips(-500);
  EXPECT_EQ(g->PotChipCount(), 0);
  EXPECT_EQ(g->DealCards(nullptr, 5, 1, nullptr, 0, 0, 0), 0);
  EXPECT_EQ(KIVGameTitle(23), std::string());
  EXPECT_EQ(KIVGameTitle(-4), std::string());
  EXPECT_EQ(KIVGameTitle(21), std::string("   Criss Cross"));
  EXPECT_EQ(KIVPokerGame::NextSeat(7), 0);
  EXPECT_EQ(KIVPokerGame::NextSeat(99), 0);
}

TEST_F(NetPokerTable, PotChipsAndTheTitle) {
  Enter();
  KIVPokerGame* g = Table();
  g->AddPotChips(1234);
  ASSERT_EQ(g->PotChipCount(), 9);
  const PotPile* pot = g->Pot();
  ASSERT_NE(pot, nullptr);
  ASSERT_EQ(pot->ChipCount(), 9);
  EXPECT_TRUE(pot->IsVisible());
  const int32_t cels[9] = {21, 15, 15, 9, 3, 0, 0, 0, 0};
  for (int32_t i = 0; i < 9; ++i) {
    EXPECT_GE(pot->ChipCel(i), cels[i]) << i;
    EXPECT_LT(pot->ChipCel(i), cels[i] + 3) << i;
    const qorRECT chip = pot->ChipRect(i);
    EXPECT_GE(chip.left, 200);
    EXPECT_LE(chip.right, 440);
    EXPECT_GE(chip.top, 170);
    EXPECT_LE(chip.bottom, 295);
  }
  for (int32_t i = 0; i < 300; ++i) g->AddPotChips(5);
  EXPECT_EQ(g->PotChipCount(), kMaxPotChips);
  EXPECT_EQ(pot->ChipCount(), kMaxPotChips);
  g->ClearPotChips();
  EXPECT_EQ(g->PotChipCount(), 0);
  EXPECT_EQ(pot->ChipCount(), 0);
  EXPECT_FALSE(pot->IsVisible());
  g->ShowPotText(12345);
  EXPECT_EQ(TextOf(g->PotText()), "$12,345");  // online the amount given
  g->ShowGameTitle(5);
  EXPECT_EQ(TextOf(g->TitleText()), "5-Card Draw");
  EXPECT_TRUE(g->PotPanel()->IsVisible());
}

TEST_F(NetPokerTable, ThePotsPileDrawsAsItsChipsDrawnOneByOne) {
  Enter();
  KIVPokerGame* g = Table();
  g->ShowGameTitle(5);
  g->ShowPotText(4321);
  // A small pot, a large one, and one of the most chips, piled high.
  for (const int32_t amount : {1234, 987654, 5000000}) {
    g->ClearPotChips();
    for (int32_t i = 0; i < 40; ++i) g->AddPotChips(amount / 40 + i);
    Frames(2);
    auto& pile = const_cast<PotPile&>(*g->Pot());
    ASSERT_GT(pile.ChipCount(), 0);
    const std::vector<uint32_t> piled = Redrawn();
    const auto chips = ChipsOneByOne(pile, art::kPotChipPicture);
    EXPECT_TRUE(Redrawn() == piled) << amount << ": " << pile.ChipCount() << " chips";
    for (const auto& chip : chips) chip->Hide();
    pile.Show();
    EXPECT_TRUE(Redrawn() == piled) << amount << " again";
  }
}

TEST_F(NetPokerTable, DealtCardsFlyToTheHandsAndTheMuckReshufflesWithoutStoppingFrames) {
  Enter();
  for (int32_t s = 0; s < 8; ++s) SeatPerson(s, 5000);
  KIVPokerGame* g = Table();
  g->SetDealer(0);
  g->ShuffleDeck(0);
  // Six cards to each of the eight seats: 48 from the deck.
  for (int32_t round = 0; round < 6; ++round)
    for (int32_t s = 0; s < 8; ++s) g->DealCards(Seat(s), 1, s == 5, nullptr, 0, 0, 0);
  RunUntil([&] { return Seat(7)->Hand().front()->GetActor()->GetMotion() == nullptr; }, 300);
  KIVPokerPlayer* me = Seat(5);
  ASSERT_EQ(me->Hand().size(), 6u);
  EXPECT_EQ(me->Hand().front()->GetActor()->GetX(), me->HandPosition().x + 5 * 13);
  EXPECT_EQ(me->Hand().front()->GetActor()->IsFaceUp(), 1);
  EXPECT_EQ(Seat(4)->Hand().front()->GetActor()->IsFaceUp(), 0);
  // Discards go on the muck; the deck's last four cards start its reshuffle.
  for (int32_t s = 0; s < 8; ++s) {
    g->AddToMuck(Seat(s)->Hand().back());
    Seat(s)->MutableHand().pop_back();
  }
  for (int32_t i = 0; i < 4; ++i) g->DealCards(Seat(i), 1, 0, nullptr, 0, 0, 0);
  EXPECT_EQ(g->GetDealIndex(), 52);
  ASSERT_GT(g->ReshufflePauseLeft(), 0);
  // Asked during the pause, a deal waits for it; the frames go on meanwhile.
  characters_test::Waiter cue;
  g->DealCards(Seat(4), 1, 0, &cue, 0, 0, 0);
  EXPECT_EQ(Seat(4)->Hand().size(), 5u);
  const int32_t start = GetGame()->GetTime();
  Frames(5);
  EXPECT_GE(GetGame()->GetTime(), start + 4);
  EXPECT_EQ(Seat(4)->Hand().size(), 5u);
  const int32_t waited = RunUntil([&] { return Seat(4)->Hand().size() == 6u; }, 400);
  EXPECT_LT(waited, 400);
  const std::set<uint8_t> mucked = [&] {
    std::set<uint8_t> v;
    for (const KIVPokerCard* c : g->Muck()) v.insert(c->GetValue());
    return v;
  }();
  EXPECT_EQ(mucked.count(Seat(4)->Hand().front()->GetValue()), 1u);  // dealt from the shuffled muck
  RunUntil([&] { return cue.cues > 0; }, 300);
  EXPECT_EQ(cue.cues, 1);
}

TEST_F(NetPokerTable, AFullTableAsThePlayerSeesIt) {
  Enter();
  KIVPokerGame* g = Table();
  const int32_t banks[8] = {4200, 12500, 980, 0, 25000, 5000, 730, 1800};
  for (int32_t s = 0; s < 8; ++s) SeatPerson(s, banks[s]);
  g->SetDealer(2);
  g->ShowDealerButton();
  g->ShuffleDeck(0);
  for (int32_t round = 0; round < 5; ++round)
    for (int32_t s = 0; s < 8; ++s) g->DealCards(Seat(s), 1, 0, nullptr, 0, 0, 0);
  RunUntil([&] { return Seat(7)->Hand().front()->GetActor()->GetMotion() == nullptr; }, 300);
  Seat(5)->ShowDrawHand(0);
  for (int32_t s = 0; s < 8; ++s) {
    if (s != 5) Seat(s)->LayOutHandAfterDiscard(0);
  }
  Seat(0)->ShowActionCaption(caption::kRaise, 500);
  Seat(1)->ShowActionCaption(caption::kCall, 0);
  Seat(2)->ShowActionCaption(caption::kFold, 0);
  Seat(3)->ShowActionCaption(caption::kAllIn, 0);
  Seat(3)->UpdateBankText(1);
  Seat(4)->ShowActionCaption(caption::kThinking, 0);
  Seat(6)->ShowActionCaption(102, 0);
  Seat(7)->ShowHandText("Two Pair");
  Seat(1)->ShowSeatMarker();
  g->AddPotChips(3750);
  g->ShowPotText(3750);
  g->ShowGameTitle(kGameDraw);
  Shot("netpoker_full_table");
  EXPECT_EQ(TextOf(Seat(3)->BankText()), "$0 (All-In)");
  EXPECT_EQ(TextOf(Seat(1)->BankText()), "$12,500");
}

/// The room's missing-resource audit: the room, every seat's views, the four
/// dialogs, the markers and the layouts ask only for what the data build makes.
TEST_F(NetPokerTable, EveryPictureSoundAndFontOfTheRoomIsBuilt) {
  resource_audit::Clear();
  resource_audit::Enable(true);
  Enter();
  KIVRoomPoker* room = TheKIVRoom();
  KIVPokerGame* g = Table();
  for (int32_t s = 0; s < 8; ++s) SeatPerson(s, 100 * s);
  g->ShuffleDeck(1);
  for (int32_t s = 0; s < 8; ++s) g->DealCards(Seat(s), 7, 1, nullptr, 0, 0, 0);
  Frames(5);
  Seat(0)->LayOutStudHand(1, 0);
  for (int32_t s = 0; s < 8; ++s) {
    Seat(s)->ShowSeatMarker();
    Seat(s)->ShowLowHalfMarker(static_cast<uint16_t>(s % 2));
    Seat(s)->ShowHighHalfMarker();
    Seat(s)->ShowActionCaption(caption::kRaise, 10);
    Seat(s)->ShowSecondHandCaption(KIVHandValue());
  }
  g->AddPotChips(1666666);
  g->ShowPotText(1);
  g->ShowGameTitle(0);
  g->ShowHints();
  g->ShowDealerButton();
  room->ShowPhaseDialog(kPhaseAnte);
  room->ShowPhaseDialog(kPhaseMakePlay);
  room->MakePlayDialog()->Setup(1000, 0, 1, 1, -1, 0, 0, 0, 10, 100);
  room->MakePlayDialog()->Setup(1000, 50, 1, 0, -1, 0, 0, 0, 10, 100);
  room->ShowPhaseDialog(kPhaseBet);
  room->BetDialog()->Open(1000, 10, 100, 0);
  room->ShowPhaseDialog(kPhaseDiscard);
  room->DiscardDialog()->ShowCards(Seat(5), 3, nullptr);
  Key('1');
  Shot("netpoker_audit");
  resource_audit::Enable(false);
  EXPECT_EQ(resource_audit::Report(), "");
  resource_audit::Clear();
}

TEST_F(NetPokerTable, ADealWithNothingLeftToGiveStillWakesItsScript) {
  Enter();
  for (int32_t s = 0; s < 8; ++s) SeatPerson(s, 5000);
  KIVPokerGame* g = Table();
  g->ShuffleDeck(0);
  // All 52 cards dealt and none thrown in: deck and muck are empty.
  for (int32_t round = 0; round < 7; ++round)
    for (int32_t s = 0; s < 8 && g->GetDealIndex() < 52; ++s) g->DealCards(Seat(s), 1, 0, nullptr, 0, 0, 0);
  RunUntil([&] { return g->ReshufflePauseLeft() == 0; }, 300);
  Frames(2);
  ASSERT_EQ(g->GetDealIndex(), 52);
  ASSERT_TRUE(g->Muck().empty());
  characters_test::Waiter cue;
  const size_t held = Seat(0)->Hand().size();
  g->DealCards(Seat(0), 1, 0, &cue, 0, 0, 0);
  RunUntil([&] { return cue.cues > 0; }, 300);
  EXPECT_EQ(cue.cues, 1) << "the waiting script is woken";
  EXPECT_EQ(Seat(0)->Hand().size(), held);
}

}  // namespace

/// The room shares the offline table's felt, whose printed rules line is not
/// this table's: the networked table's plate covers it, online and locally.
TEST_F(NetPokerTable, TheOfflineTablesRulesLineDoesNotShow) {
  for (const bool online : {true, false}) {
    Enter(online);
    Shot(online ? "netpoker_rules_online" : "netpoker_rules_local");
    // The offline line is light lettering on the mid-blue felt (blue above
    // 120 there); the plate is dark with gold lettering.
    int64_t blue = 0, count = 0;
    for (int32_t y = 226; y <= 232; ++y) {
      for (int32_t x = 240; x <= 400; ++x) {
        blue += host_->Screen()[static_cast<size_t>(y) * 640 + static_cast<size_t>(x)] & 0xff;
        ++count;
      }
    }
    EXPECT_LT(blue / count, 100) << (online ? "online" : "locally") << ": the felt and its rules line show";
    game_->RequestRoom(kRoomCasinoFloor);
    Frames(2);
  }
}
