// The local table's draw decisions follow the offline draw players' rules for
// a spread-limit game whose pot was never passed. Random hands are played into
// both tables' books side by side; before every decision both start from the
// same generator state, and both must choose the same action, bet-size mode,
// plan, class and strength, draw the same random numbers and throw the same
// cards.

#include <gtest/gtest.h>

#include <deque>
#include <random>

#include "netpoker/ai/ComputerDecisions.h"
#include "platform/system/Random.h"
#include "poker/players/CardCodes.h"
#include "poker/players/DrawDecisions.h"

namespace {

using namespace netpoker;
using namespace netpoker::ai;

// Plays random hands on two tables at once and compares them decision by decision. Hand deals,
// runs Round before the draw, lets each remaining seat discard, then runs Round again; Round calls
// Turn until the betting ends or the hand has to stop. The generator mt chooses hands and seeds,
// while random is the application generator that both deciders draw from, so reseeding it replays
// the same numbers for the second one. Players, seat records and observation counters live on from
// hand to hand, so each event must be entered on both sides or later decisions drift apart.
struct Lockstep {
  std::mt19937 mt;
  Random random;
  int32_t n = 0;
  // The offline table.
  std::array<poker::PokerPlayer, 8> offline;
  // The offline players are given pointers to these cards. A deque keeps existing elements at
  // their addresses when it grows at the end, where a vector could move them. Nothing is removed
  // during the run.
  std::deque<poker::Card> cards;
  poker::PotManager offlinePot;
  poker::DrawTable offlineTable;
  // This table.
  std::array<std::unique_ptr<KIVComputerPlayer>, 8> players;
  KIVPotManager pot;
  KIVDrawTable table;
  // The table holds only the acting seat's cards, so every seat's hand is kept here and copied in
  // by Point.
  std::array<KIVCardSet, 8> hands;
  // compared counts decisions checked on both sides, bets and discards alike; stopped counts hands
  // given up because the books parted or the deck ran out.
  int32_t compared = 0, stopped = 0;

  // Each seat gets one personality from 1 to 10, loaded into both modules of both players, since a
  // difference there would show up as a difference in the decisions.
  explicit Lockstep(uint32_t seed) : mt(seed) {
    SetApplicationRandom(&random);
    for (int32_t s = 0; s < 8; ++s) {
      const auto personality = static_cast<int16_t>(mt() % 10 + 1);
      offline[s].SetSeat(s);
      offline[s].InitModule(poker::PokerAIModule::kDraw, personality);
      offline[s].InitModule(poker::PokerAIModule::kBetSize, personality);
      offlineTable.seats[s] = &offline[s];
      players[s] = std::make_unique<KIVComputerPlayer>();
      players[s]->InitDrawAI(personality);
      players[s]->InitBetSizeAI(personality);
    }
    offlineTable.pot = &offlinePot;
    offlineTable.spreadLimit = true;
    table.pot = &pot;
    // These seat records live outside this object, so both sets are cleared to start from the same
    // state.
    poker::DrawSeats().fill(poker::DrawSeatState{});
    KIVClearDrawSeats();
  }
  // The registered generator is a member of this object, so it must be unregistered before it is
  // destroyed.
  ~Lockstep() { SetApplicationRandom(nullptr); }

  void Give(int32_t seat, const std::vector<uint8_t>& codes) {
    poker::PokerPlayer& p = offline[seat];
    p.ClearCards();
    hands[seat] = KIVCardSet();
    for (uint8_t c : codes) hands[seat].Add(KIVCardValue::FromByte(c));
    // The offline player receives the cards last to first, while the set is filled first to last.
    // Discard flags are later compared position by position, so these two orders belong together.
    for (int i = static_cast<int>(codes.size()) - 1; i >= 0; --i) {
      cards.emplace_back();
      cards.back().SetValue(poker::CardCodeToNumber(poker::CardCode::FromByte(codes[static_cast<size_t>(i)])));
      p.AddCard(&cards.back());
    }
  }

  void SetState(int32_t seat, int32_t playState) {
    offline[seat].SetPlaying(playState);
    table.seats[seat].playState = playState;
  }

  // Compares what can be checked, called or raised, the amounts, the acting position, and the
  // raise, call and check counts of each position for the round and for the hand.
  bool BooksAgree() const {
    if (pot.CanCheck() != static_cast<uint32_t>(offlinePot.CanCheck()) ||
        pot.FacesBet() != static_cast<uint32_t>(offlinePot.FacesBet()) ||
        pot.CanRaise() != static_cast<uint32_t>(offlinePot.CanRaise()) ||
        pot.GetAmountToCall() != offlinePot.GetAmountToCall() || pot.GetPot() != offlinePot.GetPot() ||
        pot.GetCurrentPosition() != offlinePot.GetCurrentPosition())
      return false;
    for (int16_t p = 0; p < n; ++p) {
      if (pot.GetRoundRaises(p) != offlinePot.GetRoundRaises(p) || pot.GetRoundCalls(p) != offlinePot.GetRoundCalls(p) ||
          pot.GetRoundChecks(p) != offlinePot.GetRoundChecks(p) || pot.GetHandRaises(p) != offlinePot.GetHandRaises(p) ||
          pot.GetHandCalls(p) != offlinePot.GetHandCalls(p) || pot.GetHandChecks(p) != offlinePot.GetHandChecks(p))
        return false;
    }
    return true;
  }

  // Must run before each decision, and again after Give, because the table's hand is a copy.
  void Point(int32_t seat) {
    offlineTable.currentSeat = seat;
    table.currentSeat = seat;
    table.hand = hands[seat];
    table.player = players[seat].get();
  }

  // Pairs the fields of the two seat records, whose names partly differ. The checks don't abort,
  // so one run lists every field that differs; the callers then test for failure.
  void ExpectSameSeat(int32_t seat, const char* what) {
    const poker::DrawSeatState& o = poker::DrawSeats()[seat];
    const KIVDrawSeatState& m = KIVGetDrawSeat(seat);
    EXPECT_EQ(m.plan, o.plan) << what;
    EXPECT_EQ(m.handClass, o.handClass) << what;
    EXPECT_EQ(m.drawingClass, o.drawingFlag) << what;
    EXPECT_EQ(m.offset, o.handOffset) << what;
    EXPECT_DOUBLE_EQ(m.strength, o.winEstimate) << what << " seat " << seat;
    EXPECT_DOUBLE_EQ(m.luck, o.handLuck) << what;
    EXPECT_EQ(m.patBluff, o.patBluff) << what;
    EXPECT_EQ(m.oneCardBluff, o.oneCardBluff) << what;
  }

  /// One betting turn on both tables; false when the books part (the two
  /// tables' raise caps differ heads-up) and the hand stops there.
  bool Turn(int32_t before, int32_t stillIn, int16_t* result) {
    // Checked before deciding, because with different books a different action would say nothing
    // about the rules.
    if (!BooksAgree()) {
      ++stopped;
      return false;
    }
    const int16_t pos = pot.GetCurrentPosition();
    const int32_t seat = pos;  // seats 0..n-1 at positions 0..n-1
    Point(seat);
    const uint32_t s = mt();
    random.Seed(s);
    const int32_t offlineAction = poker::DecideDrawAction(offlineTable, before, n, stillIn, 1);
    // One more number is drawn after the decision. If the two deciders used up different amounts
    // of random numbers, these values differ almost surely, given the range of 2 to the power 30.
    const uint32_t offlineNext = RandomRange(1u << 30);
    random.Seed(s);
    const int32_t action = KIVDecideDrawBet(table, before, n, stillIn);
    const uint32_t next = RandomRange(1u << 30);
    ++compared;
    EXPECT_EQ(action, offlineAction) << "seat " << seat << " before " << before;
    EXPECT_EQ(next, offlineNext) << "the random numbers drawn differ";
    EXPECT_EQ(players[seat]->GetBetSizeMode(), offline[seat].GetBetSizeMode());
    ExpectSameSeat(seat, "betting");
    // Leaves before the action is entered, so the first mismatch isn't followed by others that it
    // caused.
    if (::testing::Test::HasFailure()) return false;
    switch (action) {
      case kKIVCheck: *result = pot.Check(); offlinePot.Check(); break;
      // Bets and raises are always 10 here. The size a player would choose isn't part of the
      // comparison, only the mode that governs it.
      case kKIVBet: *result = pot.Bet(10); offlinePot.Bet(10); break;
      case kKIVCall: *result = pot.Call(); offlinePot.Call(); break;
      case kKIVRaise: *result = pot.Raise(10); offlinePot.Raise(10); break;
      default:
        SetState(seat, 3);
        *result = pot.Fold();
        offlinePot.Fold();
        break;
    }
    return true;
  }

  bool Round(int32_t before, int32_t* stillIn) {
    int16_t first = 0;
    while (first < n && table.seats[first].playState != 1) ++first;
    pot.StartBettingRound(first, 3);
    offlinePot.StartBettingRound(first, 3);
    for (int turns = 0; turns < 100; ++turns) {
      int16_t r = 0;
      // Read before Turn, which moves the pot on to the next position; afterwards the seat that
      // just folded could no longer be found this way.
      const int32_t seat = pot.GetCurrentPosition();
      if (!Turn(before, *stillIn, &r)) return false;
      if (table.seats[seat].playState == 3) --*stillIn;
      if (r == kUncontested) {
        // Everyone notes the pot taken without a showdown.
        const auto winner = static_cast<int16_t>(pot.FirstUnfoldedSeat());
        // Every player dealt in notes the win, folded ones included, and on both sides, since
        // these counters carry over into later hands.
        for (int32_t w = 0; w < n; ++w) {
          offline[w].RecordUncontestedWin(poker::OpponentBlock::kDraw, winner, static_cast<int16_t>(n));
          players[w]->RecordDrawUncontestedWin(winner, static_cast<int16_t>(n));
        }
        return false;
      }
      // A negative result ends the betting with players left, which is the only way to return true
      // and let the hand go on.
      if (r < 0) return true;
    }
    return false;
  }

  void Hand() {
    // Gives 2 to 8 players.
    n = static_cast<int32_t>(mt() % 7 + 2);
    std::vector<uint8_t> deck;
    for (int s = 0x10; s <= 0x40; s += 0x10)
      for (int r = 0; r < 13; ++r) deck.push_back(static_cast<uint8_t>(s | r));
    std::shuffle(deck.begin(), deck.end(), mt);
    table.seats = {};
    for (int32_t s = 0; s < 8; ++s) {
      offline[s].SetKind(s < n ? poker::kComputerPlayer : poker::kEmptySeat);
      offline[s].SetPlaying(s < n ? poker::kInHand : poker::kNotPlaying);
      offline[s].SetBettingPosition(s < n ? s : -1);
      offline[s].SetCardsDrawn(-1);
      offline[s].SetOpenedPot(0);
      if (s < n) {
        table.seats[s] = KIVSeatView{1, 1, s, -1, 0};
        // Seat s takes the five cards from 5 * s, so with 8 players 40 cards are dealt and 12
        // remain for the draw.
        Give(s, std::vector<uint8_t>(deck.begin() + 5 * s, deck.begin() + 5 * s + 5));
        for (int32_t w = 0; w < n; ++w) {
          offline[w].RecordDeal(poker::OpponentBlock::kDraw, static_cast<int16_t>(s), static_cast<int16_t>(n));
          players[w]->RecordDrawDeal(static_cast<int16_t>(s), static_cast<int16_t>(n));
        }
        poker::ResetDrawPhase(s);
        KIVResetDrawSeat(s);
      }
    }
    pot.Init(static_cast<int16_t>(n));
    offlinePot.Init(static_cast<int16_t>(n));
    int32_t stillIn = n;
    if (!Round(1, &stillIn)) return;
    // The draw, seat by seat, with the cards each throws replaced from the deck.
    size_t next = static_cast<size_t>(5 * n);
    for (int32_t seat = 0; seat < n; ++seat) {
      if (table.seats[seat].playState != 1) continue;
      Point(seat);
      const uint32_t s = mt();
      int32_t offlineFlags[5], flags[5];
      random.Seed(s);
      poker::ComputerDrawDiscards(offlineTable, offlineFlags, stillIn);
      const uint32_t offlineNext = RandomRange(1u << 30);
      random.Seed(s);
      KIVChooseDrawDiscards(table, flags, stillIn);
      const uint32_t mine = RandomRange(1u << 30);
      ++compared;
      EXPECT_EQ(std::vector<int32_t>(flags, flags + 5), std::vector<int32_t>(offlineFlags, offlineFlags + 5));
      EXPECT_EQ(mine, offlineNext) << "the random numbers drawn differ";
      ExpectSameSeat(seat, "discards");
      if (::testing::Test::HasFailure()) return;
      // Kept cards stay in order and the replacements follow them. Both tables get this same list
      // through Give.
      std::vector<uint8_t> kept;
      int32_t thrown = 0;
      for (int i = 0; i < 5; ++i) {
        if (flags[i]) ++thrown;
        else kept.push_back(hands[seat].GetCard(i).code);
      }
      if (next + static_cast<size_t>(thrown) > deck.size()) {
        ++stopped;  // the deck is out: the muck's reshuffle is no decision's business
        return;
      }
      for (int i = 0; i < thrown; ++i) kept.push_back(deck[next++]);
      Give(seat, kept);
      // The number thrown is entered on both tables so that decisions in the second round start
      // from the same information.
      table.seats[seat].discardCount = thrown;
      offline[seat].SetCardsDrawn(thrown);
    }
    Round(0, &stillIn);
  }
};

TEST(OfflineEquivalence, BettingAndDiscardsMatchTheOfflineDrawPlayers) {
  Lockstep l(60);
  // Ends at the first failure, since the two sides may no longer match after it.
  for (int hand = 0; hand < 3000 && !::testing::Test::HasFailure(); ++hand) l.Hand();
  // Guards against a run that passes because its hands ended before much was compared. The limit
  // below allows one stopped hand per 20 decisions, so 500 for 10000.
  EXPECT_GT(l.compared, 10000);
  // Heads-up the two tables' raise caps differ; the hands rarely get there.
  EXPECT_LT(l.stopped, l.compared / 20);
}

}  // namespace
