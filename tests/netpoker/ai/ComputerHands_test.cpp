// Thousands of random hands of five-card draw between computer players only,
// played through the hand's pot manager the way the table plays them: every
// decision is an action the seat may take at that moment, every bet within the
// round's limits, every discard a card of the hand, no card dealt twice, and
// every chip put in comes out again.

#include <gtest/gtest.h>

#include <algorithm>
#include <numeric>
#include <random>
#include <set>
#include <vector>

#include "netpoker/ai/ComputerDecisions.h"
#include "tests/support/SeededRandom.h"

namespace {

using namespace netpoker;
using namespace netpoker::ai;

// Plays ten thousand seeded hands between computer players and checks the rules at each step. One
// hand runs through the deal, the antes, a betting round, the draw and a second round, and ends in
// a showdown or an uncontested win. The functions under test make the decisions, while the pot
// manager says whose turn it is and, by a negative result, that betting has ended. Chips move only
// between the banks and the pot manager, so the bank total must be the same before and after a
// hand.
constexpr int32_t kAnte = 5;
const KIVBetLimits kLimits{5, 50, 100};

// The pot manager speaks in betting positions, while bank, view, hands and players are indexed by
// seat, so a position must go through `seats` first: with seats {2, 5, 7}, position 1 is seat 5.
// The test initialises this aggregate by field order, so a field added or moved here must change
// there too. The players and action counts are references that outlive the hand; the bank is a
// copy.
struct Table {
  std::mt19937& random;
  std::vector<int32_t> seats;  // seat of each betting position
  std::array<int32_t, 8> bank{};
  std::array<KIVSeatView, 8> view{};
  std::array<std::vector<KIVCardValue>, 8> hands;
  std::array<std::unique_ptr<KIVComputerPlayer>, 8>& players;
  std::vector<KIVCardValue> deck, muck;
  KIVPotManager pot;
  int32_t playersIn = 0;
  std::array<int32_t, 5>& actions;

  int Pick(int a, int b) { return std::uniform_int_distribution<int>(a, b)(random); }
  int32_t N() const { return static_cast<int32_t>(seats.size()); }

  // An empty deck takes over the muck, reshuffled. Eight hands hold at most 40 of the 52 cards, so
  // deck and muck together keep at least 12.
  KIVCardValue DealOne() {
    if (deck.empty()) {
      deck.swap(muck);
      std::shuffle(deck.begin(), deck.end(), random);
    }
    EXPECT_FALSE(deck.empty()) << "no card left to deal";
    const KIVCardValue c = deck.back();
    deck.pop_back();
    return c;
  }

  // Draw applies flag i to card i of the hand, so the cards are added in hand order. The result
  // points at this table's pot and must not outlive it.
  KIVDrawTable TableFor(int32_t seat) {
    KIVDrawTable t;
    t.seats = view;
    t.currentSeat = seat;
    t.pot = &pot;
    for (const KIVCardValue& c : hands[static_cast<size_t>(seat)]) t.hand.Add(c);
    t.player = players[static_cast<size_t>(seat)].get();
    return t;
  }

  /// Every card is in exactly one place: a hand, the deck or the muck.
  void CheckCards() {
    // The multiset keeps duplicates, so the first check finds a lost or extra card and the second
    // finds one card standing in for another.
    std::multiset<int> all;
    for (const auto& h : hands)
      for (const KIVCardValue& c : h) all.insert(c.code);
    for (const KIVCardValue& c : deck) all.insert(c.code);
    for (const KIVCardValue& c : muck) all.insert(c.code);
    ASSERT_EQ(all.size(), 52u);
    ASSERT_EQ(std::set<int>(all.begin(), all.end()).size(), 52u) << "a card is in two places";
  }

  /// One turn: the decision checked against what the books allow, then carried
  /// out as the hand script does (a bet or call the bank cannot cover goes all in).
  int16_t Turn(int32_t before) {
    const int16_t pos = pot.GetCurrentPosition();
    const int32_t seat = seats[static_cast<size_t>(pos)];
    const KIVDrawTable t = TableFor(seat);
    // Read before the decision and before the pot changes, so the checks below judge the action by
    // the moment it was chosen.
    const bool canCheck = pot.CanCheck() != 0, facesBet = pot.FacesBet() != 0, canRaise = pot.CanRaise() != 0;
    const KIVTurnDecision d = KIVDecideComputerTurn(t, kLimits, before, N(), playersIn);
    // The range test keeps an illegal action from indexing outside the array; the checks below
    // then report it.
    if (d.action >= 0 && d.action < 5) ++actions[static_cast<size_t>(d.action)];
    const int32_t maximum = before ? kLimits.maxBetBeforeDraw : kLimits.maxBetAfterDraw;
    EXPECT_GE(d.action, kKIVFold);
    EXPECT_LE(d.action, kKIVRaise);
    if (d.action == kKIVCheck || d.action == kKIVBet) { EXPECT_TRUE(canCheck) << "action " << d.action; }
    if (d.action == kKIVCall) { EXPECT_TRUE(facesBet); }
    if (d.action == kKIVRaise) { EXPECT_TRUE(facesBet && canRaise); }
    if (d.action == kKIVBet || d.action == kKIVRaise) {
      EXPECT_GE(d.amount, kLimits.minimumBet);
      EXPECT_LE(d.amount, maximum);
    } else {
      EXPECT_EQ(d.amount, 0);
    }
    int32_t& b = bank[static_cast<size_t>(seat)];
    KIVSeatView& v = view[static_cast<size_t>(seat)];
    const int32_t c = pot.GetAmountToCall();
    switch (d.action) {
      case kKIVCheck:
        return pot.Check();
      case kKIVBet:
        if (b < kLimits.minimumBet) return pot.Check();
        // A bank equal to the bet also goes all in, because a seat left with no chips must not be
        // asked to act again.
        if (b <= d.amount) {
          const int32_t all = b;
          b = 0, v.playState = 2;
          return pot.BetAllIn(all);
        }
        b -= d.amount;
        return pot.Bet(d.amount);
      case kKIVRaise:
        // With a bank of 60, 20 to call and a raise of 50, the 70 needed is too much, but 40
        // remain after the call, so the seat goes all in with a raise of 40. With a bank of 23
        // only 3 would remain, under the minimum of 5, and the raise becomes a plain call.
        if (c + d.amount < b) {
          b -= c + d.amount;
          return pot.Raise(d.amount);
        }
        if (c < b && b - c >= kLimits.minimumBet) {
          const int32_t all = b;
          b = 0, v.playState = 2;
          return pot.RaiseAllIn(all - c);
        }
        [[fallthrough]];
      case kKIVCall:
        if (c < b) {
          b -= c;
          return pot.Call();
        } else {
          const int32_t all = b;
          b = 0, v.playState = 2;
          return pot.CallAllIn(all);
        }
      default:
        v.playState = 3;
        --playersIn;
        // The folded cards move to the muck so that CheckCards still finds all 52.
        for (const KIVCardValue& card : hands[static_cast<size_t>(seat)]) muck.push_back(card);
        hands[static_cast<size_t>(seat)].clear();
        return pot.Fold();
    }
  }

  // Starts at the first seat in play state 1, passing over folded and all-in seats. The limit of
  // 200 turns makes endless betting a failure instead of a hang.
  int16_t Round(int32_t before) {
    int16_t first = 0;
    while (first < N() && view[static_cast<size_t>(seats[static_cast<size_t>(first)])].playState != 1) ++first;
    pot.StartBettingRound(first, 3);
    int16_t r = 0;
    for (int turns = 0; turns < 200; ++turns) {
      r = Turn(before);
      if (r < 0 || ::testing::Test::HasFailure()) return r;
    }
    ADD_FAILURE() << "the round does not end";
    return r;
  }

  void Draw() {
    for (int32_t seat : seats) {
      KIVSeatView& v = view[static_cast<size_t>(seat)];
      if (v.playState != 1 && v.playState != 2) continue;
      // The 7s are neither 0 nor 1, so a flag left unwritten fails the check below.
      int32_t flags[5] = {7, 7, 7, 7, 7};
      KIVChooseDrawDiscards(TableFor(seat), flags, playersIn);
      auto& hand = hands[static_cast<size_t>(seat)];
      int32_t thrown = 0;
      // Going from the last card down keeps the lower indexes valid after each erase.
      for (int i = 4; i >= 0; --i) {
        ASSERT_TRUE(flags[i] == 0 || flags[i] == 1) << flags[i];
        if (!flags[i]) continue;
        ++thrown;
        muck.push_back(hand[static_cast<size_t>(i)]);
        hand.erase(hand.begin() + i);
      }
      for (int i = 0; i < thrown; ++i) hand.push_back(DealOne());
      // Set only after the seat has drawn, so later seats and the second betting round see how
      // many cards it took.
      v.discardCount = thrown;
      ASSERT_EQ(hand.size(), 5u);
      CheckCards();
    }
  }

  void Showdown() {
    int levels = 0;
    while (pot.StartShowdown()) {
      ASSERT_LT(++levels, 20);
      for (int16_t p = pot.NextShowdownSeat(); p >= 0; p = pot.NextShowdownSeat()) {
        const int32_t seat = seats[static_cast<size_t>(p)];
        KIVCardSet set;
        for (const KIVCardValue& c : hands[static_cast<size_t>(seat)]) set.Add(c);
        pot.SetShownHand(p, set.EvaluateHigh());
        for (int32_t watcher : seats) players[static_cast<size_t>(watcher)]->RecordDrawShowdown(
            static_cast<int16_t>(seat), static_cast<int16_t>(N()));
      }
      // A position of 0 or more is a single winner of this part of the pot; otherwise the paid
      // seats are walked and each collects its own share.
      const int16_t w = pot.FindPotWinner(1);
      if (w >= 0) {
        bank[static_cast<size_t>(seats[static_cast<size_t>(w)])] += pot.GetWinnings(w);
      } else {
        for (int16_t p = pot.NextPaidSeat(); p >= 0; p = pot.NextPaidSeat())
          bank[static_cast<size_t>(seats[static_cast<size_t>(p)])] += pot.GetWinnings(p);
      }
    }
  }

  void Play() {
    deck.clear();
    muck.clear();
    // Four high nibbles with thirteen low ones give 52 distinct codes, which CheckCards relies on.
    for (int s = 0x10; s <= 0x40; s += 0x10)
      for (int r = 0; r < 13; ++r) deck.push_back(KIVCardValue::FromByte(static_cast<uint8_t>(s | r)));
    std::shuffle(deck.begin(), deck.end(), random);
    for (auto& h : hands) h.clear();
    view = {};
    pot.Init(static_cast<int16_t>(N()));
    for (int32_t i = 0; i < N(); ++i) {
      const int32_t seat = seats[static_cast<size_t>(i)];
      view[static_cast<size_t>(seat)] = KIVSeatView{1, 1, i, -1, 0};
      KIVResetDrawSeat(seat);
      for (int32_t watcher : seats)
        players[static_cast<size_t>(watcher)]->RecordDrawDeal(static_cast<int16_t>(seat), static_cast<int16_t>(N()));
      for (int k = 0; k < 5; ++k) hands[static_cast<size_t>(seat)].push_back(DealOne());
    }
    playersIn = N();
    pot.StartBlinds(kAnte, 0);
    int16_t r = 0;
    for (int32_t i = 0; i < N() && r >= 0; ++i) {
      int32_t& b = bank[static_cast<size_t>(seats[static_cast<size_t>(pot.GetCurrentPosition())])];
      // A bank of exactly 5 antes all in, like a smaller one. The position is read before posting,
      // since posting moves the turn on.
      if (b > kAnte) {
        b -= kAnte;
        r = pot.PostBlind();
      } else {
        view[static_cast<size_t>(seats[static_cast<size_t>(pot.GetCurrentPosition())])].playState = 2;
        const int32_t all = b;
        b = 0;
        r = pot.PostBlindAllIn(all);
      }
    }
    // Antes alone can end the betting when too few seats have chips left; the hand then goes
    // straight to the draw.
    if (r != kBettingOver) r = Round(1);
    if (::testing::Test::HasFailure()) return;
    if (r == kUncontested) return TakeUncontested();
    if (r == kBettingOver) ReturnUncalled();
    Draw();
    if (::testing::Test::HasFailure()) return;
    // The second round needs two seats still able to bet; otherwise the hands are shown right
    // after the draw.
    if (r != kBettingOver && pot.CountActive() >= 2) {
      r = Round(0);
      if (r == kUncontested) return TakeUncontested();
      if (r == kBettingOver) ReturnUncalled();
    }
    Showdown();
  }

  void ReturnUncalled() {
    if (pot.GetReturnedBet() > 0)
      bank[static_cast<size_t>(seats[static_cast<size_t>(pot.GetReturnedBetSeat())])] += pot.GetReturnedBet();
  }

  void TakeUncontested() {
    const int16_t p = pot.FirstUnfoldedSeat();
    const int32_t seat = seats[static_cast<size_t>(p)];
    for (int32_t watcher : seats)
      players[static_cast<size_t>(watcher)]->RecordDrawUncontestedWin(static_cast<int16_t>(seat),
                                                                     static_cast<int16_t>(N()));
    bank[static_cast<size_t>(seat)] += pot.GetPot();
  }
};

TEST(ComputerHands, TenThousandHandsKeepToTheRules) {
  tavlotest::SeededRandom seeded(60);
  std::mt19937 random(60);
  KIVClearDrawSeats();
  // The players are kept for the whole run, so what they record about each other builds up from
  // hand to hand.
  std::array<std::unique_ptr<KIVComputerPlayer>, 8> players;
  for (auto& p : players) {
    p = std::make_unique<KIVComputerPlayer>();
    p->InitAI();
  }
  std::array<int32_t, 8> bank{};
  std::array<int32_t, 5> actions{};
  for (int hand = 0; hand < 10000 && !::testing::Test::HasFailure(); ++hand) {
    Table t{random, {}, bank, {}, {}, players, {}, {}, {}, 0, actions};
    // A few seats with small banks make all-ins common.
    std::vector<int32_t> all = {0, 1, 2, 3, 4, 5, 6, 7};
    std::shuffle(all.begin(), all.end(), random);
    all.resize(static_cast<size_t>(t.Pick(2, 8)));
    std::sort(all.begin(), all.end());
    t.seats = all;
    // About one seat in five gets 1 to 60 chips. Seats left out keep 0, so the total covers just
    // the seats in play.
    for (int32_t seat : t.seats) t.bank[static_cast<size_t>(seat)] = t.Pick(0, 4) == 0 ? t.Pick(1, 60) : t.Pick(61, 2000);
    const int32_t before = std::accumulate(t.bank.begin(), t.bank.end(), 0);
    t.Play();
    ASSERT_EQ(std::accumulate(t.bank.begin(), t.bank.end(), 0), before) << "hand " << hand;
    for (int32_t b : t.bank) ASSERT_GE(b, 0) << "hand " << hand;
  }
  // Every kind of action was taken, many times over.
  for (int32_t n : actions) EXPECT_GT(n, 1000);
}

}  // namespace
