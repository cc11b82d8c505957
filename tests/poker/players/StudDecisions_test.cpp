// The stud family's computer players on states built in the tests: the up-card
// analyses, the show levels, the baselines, the seven-card stud state machine,
// Baseball's pot match, the split games' and five-card stud's decisions, and the
// guards against seats and streets out of range.

#include "poker/players/StudDecisions.h"

#include <gtest/gtest.h>

#include <string>

#include "poker/eval/CardMask.h"
#include "tests/poker/players/StudTest_support.h"

namespace poker {
namespace {

using test::ParseCard;
using test::ParseCards;
using test::StudFixture;

// A spade counts as seen only when it lies face up, so the queen in seat 0's hole is still
// "unseen" to the table. In the last case the up cards hold A K Q J, then 10 9 8 7, then 6 5 4 3,
// which leaves only the deuce.
TEST(StudUpCards, TheHighestUnseenSpadeSkipsEveryShowingSpade) {
  struct Case {
    const char* name;
    const char* seats[3];   // deal order: two down, then up
    int32_t folded;         // seat that folded (-1 none)
    const char* want;
  } cases[] = {
      {"ace and king showing, queen in a hole", {"Qs 2h As 5d", "3c 4c Ks 9h", "7d 8d Th Jc"}, -1, "Qs"},
      {"a folded player's ace still blocks it", {"2h 3h As", "4c 5c Kd", "6d 7d 8h"}, 0, "Ks"},
      {"every spade from the three up shows", {"2h 2d As Ks Qs Js", "3h 4h Ts 9s 8s 7s", "5h 6h 6s 5s 4s 3s"}, -1,
       "2s"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    StudFixture f;
    f.Seat(3, 1);
    for (int s = 0; s < 3; ++s) f.Deal(f.players[s], c.seats[s]);
    // The seat folds after its cards are dealt, so its up cards stay on the table. The ace of seat
    // 0 therefore still blocks the ace, and the answer drops to the king, because the king that
    // shows is a diamond.
    if (c.folded >= 0) f.players[c.folded].SetPlaying(kFoldedPlaying);
    FindHighestUnseenSpade(f.Table());
    // The answer is read from the shared StudShowing() block, which Seat() resets for each case,
    // so nothing carries over from the case before.
    EXPECT_EQ(StudShowing().highestUnseenSpade.code, ParseCard(c.want).code);
  }
}

// Each seat is rated by its up cards alone plus the best card still unseen. K K 4 becomes three
// kings with the king of spades. K 9 8 can reach no more than a pair of kings, so seat 0 must rank
// above seat 1.
TEST(StudUpCards, PotentialIsTheBestHandOneMoreCardMakesAndLowestOutOfTheHand) {
  StudFixture f;
  f.Seat(3, 1);
  // With two hole cards the king of diamonds would be hidden and three kings out of reach, so the
  // structure has to be set before the potentials are estimated.
  f.context.structure = kStructureFiveStud;
  f.Deal(f.players[0], "2h Kd Kh 4c");  // one hole card, then K K 4 showing
  f.Deal(f.players[1], "3h Kc 9d 8d");
  f.Deal(f.players[2], "5h Ah Ad Ac");
  f.players[2].SetPlaying(kAllInPlaying);
  EstimateUpCardPotentials(f.Table());
  const auto& v = StudShowing().upCardPotential;
  EXPECT_EQ(v[0].GetCategory(), kThreeOfAKind);  // the king of spades is unseen
  EXPECT_EQ(v[0].GetTopRank().value, 13);
  EXPECT_EQ(v[2], HandValue(kHighCard, kHandRankNone));  // all in: not in the hand
  EXPECT_EQ(v[5], HandValue(kHighCard, kHandRankNone));  // empty seat
  EXPECT_GT(v[0], v[1]);
}

// The level depends on the street as well as on the cards: a pair of kings is worth 10 on fifth
// street but 5 on sixth. Four cards in sequence (7 8 9 10) give 10, while the same count with a
// gap (7 8 10 J) gives 5. In the row with a previous level of 6, a small pair on sixth street
// keeps that 6.
TEST(StudShowLevel, UpCardsByStreet) {
  struct Case {
    const char* up;
    int32_t street;
    bool baseball;
    int16_t previous;
    int16_t want;
  } cases[] = {
      {"Ah", 3, false, 0, 4},          {"Kh", 3, false, 0, 1},          {"Qh", 3, false, 0, 0},
      {"Jh Jd", 4, false, 0, 10},      {"7h 7d", 4, false, 0, 7},       {"4h 4d", 4, false, 0, 5},
      {"Ah Kd", 4, false, 0, 0},       {"9h 9d 9c", 5, false, 0, 10},   {"Kh Kd 2c", 5, false, 0, 10},
      {"Th Td 2c", 5, false, 0, 7},    {"4h 4d 2c", 5, false, 0, 4},    {"2h 7h Jh", 5, false, 0, 7},
      {"8c 9h Td", 5, false, 0, 5},    {"2c 7h Jd", 5, false, 0, 0},    {"7c 8h 9d Ts", 6, false, 0, 10},
      {"7c 8h Td Js", 6, false, 0, 5}, {"2s 7s 9s Ks", 6, false, 0, 10}, {"4h 4d Qc Qs", 7, false, 0, 10},
      {"Kh Kd 2c 7s", 6, false, 0, 5}, {"Th Td 2c 7s", 6, false, 0, 2}, {"4h 4d 2c 7s", 6, false, 6, 6},
      {"2h 7h Jh 5c", 6, false, 0, 4}, {"2h 7c Jh 4d", 6, false, 0, 0}, {"3h", 3, true, 0, 10},
      {"Kh", 3, true, 0, 0},           {"3h Ad", 4, true, 0, 10},       {"3h Kd", 4, true, 0, 5},
      {"Kh Kd", 4, true, 0, 3},        {"Kh Qd", 4, true, 0, 0},        {"9h Ad 2c", 5, true, 0, 3},     {"9h 3d Kc", 5, true, 0, 8},
      {"9h Kd 2c", 5, true, 0, 3},     {"3h 9d Kc Kd", 6, true, 0, 10}, {"3h Kd Kc 2d", 6, true, 0, 6},  {"3h Ad Ac 2d", 6, true, 0, 10},
      {"3h Qd Qc 2d", 7, true, 0, 6}, {"Qh Qd 2c 5d", 6, true, 0, 0},  {"3h Ad 2c 7d", 7, true, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.up << " street " << c.street << (c.baseball ? " baseball" : ""));
    // Baseball reads the up cards with threes and nines wild.
    CardSet up = ParseCards(c.up);
    // The substitution is made here, before the call, so "3h Kd" goes in as one wild card and a
    // king, and "9h 3d Kc" as two wild cards and a king.
    if (c.baseball) {
      CardSet wild;
      for (int i = 0; i < up.GetCount(); ++i) {
        const CardCode card = up.GetCard(i);
        const bool isWild = card.GetRank() == kRankThree || card.GetRank() == kRankNine;
        wild.Add(isWild ? CardCode(kRankWild, kSuitWild) : card);
      }
      up = wild;
    }
    EXPECT_EQ(stud::SevenStudShowLevel(up, c.street, c.baseball, c.previous), c.want);
  }
}

// The plain baselines are the exact shares of the hands of five cards: counted
// here over all 2,598,960 of them with the project's evaluator.
TEST(StudBaseline, ThirdStreetSharesAreTheFiveCardHandFrequencies) {
  // The index chain below yields 1 to 9, so slot 0 stays at zero and the comparison also requires
  // shares[0] to be 0.
  std::array<int64_t, 10> counts{};
  CardCode deck[52];
  // The remainder picks the rank and the quotient the suit: i = 14 gives the second rank of the
  // second suit. Each of the 52 cards comes out once.
  for (int i = 0; i < 52; ++i) deck[i] = CardCode(CardRank(static_cast<uint8_t>(i % 13)), kNaturalSuits[i / 13]);
  CardSet hand;
  for (int a = 0; a < 52; ++a)
    for (int b = a + 1; b < 52; ++b)
      for (int c = b + 1; c < 52; ++c)
        for (int d = c + 1; d < 52; ++d)
          for (int e = d + 1; e < 52; ++e) {
            // One CardSet is reused for all the hands, so it must be emptied first or the cards of
            // earlier hands would pile up in it.
            hand.Clear();
            for (int k : {a, b, c, d, e}) hand.Add(deck[k]);
            const HandCategory cat = hand.EvaluateHand(kHighRules).GetCategory();
            // Slots run from the strongest category to the weakest: straight flush at 1, one pair
            // at 8, and whatever matches none of the names at 9. The order has to be that of the
            // baseline table, since the two are compared slot by slot.
            const int index = cat == kStraightFlush ? 1 : cat == kFourOfAKind ? 2 : cat == kFullHouse ? 3
                              : cat == kFlush ? 4 : cat == kStraight ? 5 : cat == kThreeOfAKind ? 6
                              : cat == kTwoPair ? 7 : cat == kPair ? 8 : 9;
            ++counts[index];
          }
  const auto& shares = stud::SevenStudBaseline(3, false);
  // 2,598,960 is the number of ways to choose 5 cards from 52. One pair, for example, occurs
  // 1,098,240 times, a share of about 0.4226 in slot 8.
  for (int i = 0; i < 10; ++i) EXPECT_DOUBLE_EQ(shares[i], counts[i] / 2598960.0) << "category " << i;
  // The seven-card table's pair and two pair as the house tables give them.
  EXPECT_DOUBLE_EQ(stud::SevenStudBaseline(7, false)[8], 0.4382254574070431);
  // The tolerance of 1e-15 is a little wider than the four units in the last place that
  // EXPECT_DOUBLE_EQ allows, which near 0.235 come to about 1.1e-16.
  EXPECT_NEAR(stud::SevenStudBaseline(7, false)[7], 0.23495536405695844, 1e-15);
  // The shares of a street must cover every outcome. Adding ten doubles gathers rounding error,
  // hence a tolerance and not an exact 1.
  double sum = 0.0;
  for (double s : stud::SevenStudBaseline(4, false)) sum += s;
  EXPECT_NEAR(sum, 1.0, 1e-12);
}

// The chances are whole percentages and the halves truncate: 75 / 2 is 37, so the first line
// expects 25 + 37 = 62. The same seat on sixth street gets only the 25.
TEST(SevenStudBetChance, SeventhStreetCheckingAndBaseballFacingABet) {
  StudFixture f;
  f.Seat(3, 1);
  f.NewRound(3, 0, 3);
  EXPECT_EQ(stud::AdjustedSevenStudBetChance(f.Table(), 7, 1), 62);  // 25 + 75 / 2
  EXPECT_EQ(stud::AdjustedSevenStudBetChance(f.Table(), 6, 1), 25);
  f.Act("b");
  f.table.wildRule = kStudBaseball;
  // The halving applies on fourth street but no longer on fifth, where the full 75 returns. The
  // bet made by Act("b") stays in the books for both calls.
  EXPECT_EQ(stud::AdjustedSevenStudBetChance(f.Table(), 4, 3), 37);  // 75 / 2
  EXPECT_EQ(stud::AdjustedSevenStudBetChance(f.Table(), 5, 3), 75);
}

// A seat whose street is already analysed acts from its state: the table of
// states against what it may answer.
TEST(SevenStudDecision, ActsByItsStateOnTheStreet) {
  struct Case {
    const char* name;
    int16_t state;
    const char* acts;  // before the deciding seat (position 2 of three, or 1 when one acted)
    // The raises the round still permits. With 0 the seat can only call or fold, which is how the
    // "may not raise" rows are made.
    int16_t raises;
    std::initializer_list<int32_t> allowed;
  } cases[] = {
      {"bluff facing a bet it may not raise folds", kStudBluffHigh, "cb", 0, {kFold}},
      {"value high facing a bet it may not raise calls", kStudValueHigh, "cb", 0, {kCall}},
      {"call down keeps calling", kStudCallDown, "cb", 3, {kCall}},
      {"unbeatable with everyone checked bets", kStudUnbeatable, "cc", 3, {kBet}},
      {"unbeatable facing a bet raises", kStudUnbeatable, "cb", 3, {kRaise}},
      {"near lock facing a bet raises", kStudNearLock, "cb", 3, {kRaise}},
      {"near lock with a bet it may not raise calls", kStudNearLock, "cb", 0, {kCall}},
  };
  for (const Case& c : cases) {
    // The decision draws random numbers, so each row is repeated over thirty seeds. The listed
    // answer has to hold whatever is drawn.
    for (uint32_t seed = 1; seed <= 30; ++seed) {
      SCOPED_TRACE(testing::Message() << c.name << " seed " << seed);
      StudFixture f(seed);
      f.Seat(3, 1);
      for (int s = 0; s < 3; ++s) f.Deal(f.players[s], "2h 3d 7c 8s Jd Qh");
      f.NewRound(3, 0, c.raises);
      f.Act(c.acts);
      StudSeatMemory& m = f.Memory();
      // Act() has moved currentSeat on to the deciding seat, so Memory() must be taken after it. A
      // lastStreet and lastPlayersIn equal to the arguments of the call below mark the street as
      // analysed, so the planted state is used and not replaced.
      m.lastStreet = 6, m.lastPlayersIn = 3, m.decisionState = c.state;
      // Outcomes in which the opponents lose, so that the estimate taken from these counts favours
      // the deciding seat.
      m.versusLoses = {5, 5, 5, 5, 5, 5, 5, 5};
      const int32_t a = DecideSevenStudAction(f.Table(), 6, 3, 3, 1);
      bool ok = false;
      for (int32_t w : c.allowed) ok = ok || a == w;
      EXPECT_TRUE(ok) << "answered " << a;
    }
  }
}

// About 4000 / 8 = 500 checks are expected. The standard deviation is near 21, so a margin of 150
// is about seven of them, wide enough to allow for chance yet far from a rate of one in four or of
// none.
TEST(SevenStudDecision, UnbeatableChecksOneTimeInEightWhenOthersHaveNotAllChecked) {
  int checks = 0;
  constexpr int kTrials = 4000;
  for (int i = 0; i < kTrials; ++i) {
    // Each trial has its own fixture and its own fixed seed, so the trials share no state and the
    // count is the same on every run.
    StudFixture f(500 + i);
    f.Seat(3, 1);
    for (int s = 0; s < 3; ++s) f.Deal(f.players[s], "2h 3d 7c 8s Jd Qh Ks");
    f.NewRound(3, 0, 3);  // position 0 acts first: nobody has checked
    StudSeatMemory& m = f.Memory();
    m.lastStreet = 7, m.lastPlayersIn = 3, m.decisionState = kStudUnbeatable;
    const int32_t a = DecideSevenStudAction(f.Table(), 7, 3, 3, 1);
    ASSERT_TRUE(a == kCheck || a == kBet) << a;
    checks += a == kCheck;
    // The bet-size mode is set to 3 even in the trials where the seat checks, so for this state
    // the mode does not tell a check from a bet.
    EXPECT_EQ(f.players[0].GetBetSizeMode(), 3);
  }
  EXPECT_NEAR(checks, kTrials / 8, 150);
}

// The fold is noticed by comparing lastPlayersIn, 3, with the 2 players now in. Value Mid is
// dropped to Undecided and then folds on its poor odds, while Call Down survives the change and
// calls.
TEST(SevenStudDecision, AFoldSinceTheLastCallResetsAllButTheStickyStates) {
  // With a win estimate of 0 an Undecided seat facing a bet folds; Value Mid
  // would bet, raise or call, Call Down calls.
  struct Case {
    int16_t state;
    int32_t want;
    int16_t after;
  } cases[] = {{kStudValueMid, kFold, kStudUndecided}, {kStudCallDown, kCall, kStudNone}};  // Call Down may reset after its call
  for (const Case& c : cases) {
    for (uint32_t seed = 1; seed <= 20; ++seed) {
      SCOPED_TRACE(testing::Message() << "state " << c.state << " seed " << seed);
      StudFixture f(seed);
      f.Seat(3, 1);
      for (int s = 0; s < 3; ++s) f.Deal(f.players[s], "2h 3d 7c 8s Jd");
      f.NewRound(3, 0, 3);
      // Seat 0 bets and seat 1 folds, so seat 2 decides. The call below passes 3 and then 2 for
      // this reason.
      f.Act("bf");  // position 1 folds: two players left
      StudSeatMemory& m = f.Memory();
      // A handLuck of 0 brings the win estimate down to 0, so a fold or a call here comes from the
      // state alone and not from the cards.
      m.lastStreet = 5, m.lastPlayersIn = 3, m.decisionState = c.state, m.handLuck = 0.0;
      EXPECT_EQ(DecideSevenStudAction(f.Table(), 5, 3, 2, 1), c.want);
      // kStudNone in the table means that the state afterwards is not checked.
      if (c.after != kStudNone) { EXPECT_EQ(m.decisionState, c.after); }
      // The reset stores the new count of 2. The Call Down path leaves the remembered 3 in place.
      EXPECT_EQ(m.lastPlayersIn, c.state == kStudCallDown ? 3 : 2);
    }
  }
}

// Having paid to match the pot on this street, the seat gives up only when a draw from seven
// values comes out 0. That makes 2000 x 6 / 7, or 1714, calls, and the margin of 80 is about five
// standard deviations.
TEST(SevenStudDecision, AMatchedPotOnThisStreetCallsBadOddsUnlessTheDrawIsZero) {
  int calls = 0;
  constexpr int kTrials = 2000;
  for (int i = 0; i < kTrials; ++i) {
    StudFixture f(900 + i);
    f.Seat(2, 1);
    f.table.wildRule = kStudBaseball;
    for (int s = 0; s < 2; ++s) f.Deal(f.players[s], "2h 4d 7c");
    // Position 1 opens, so that after its bet the turn comes to seat 0.
    f.NewRound(2, 1, 3);
    f.Act("b");
    StudSeatMemory& m = f.Memory();
    // matchStreet equal to the street being played is what marks the pot as matched now. A match
    // on an earlier street would not be this case.
    m.lastStreet = 3, m.lastPlayersIn = 2, m.decisionState = kStudUndecided, m.matchStreet = 3;
    m.handLuck = 0.0;  // a win estimate of 0: the odds are bad
    const int32_t a = DecideSevenStudAction(f.Table(), 3, 2, 2, 1);
    ASSERT_TRUE(a == kCall || a == kFold) << a;
    calls += a == kCall;
  }
  EXPECT_NEAR(calls, kTrials * 6 / 7, 80);  // R(7) != 0
}

TEST(SevenStudDecision, TheFirstCallOfAStreetAnalysesAndASecondOnlyRefreshes) {
  StudFixture f(11);
  f.Seat(3, 1);
  f.Deal(f.players[0], "Ah Ad Ac Kd 5s");
  f.Deal(f.players[1], "2h 3d 9c Td 4h");
  f.Deal(f.players[2], "6h 7d 8c Jh 2s");
  f.NewRound(3, 0, 3);
  DecideSevenStudAction(f.Table(), 5, 3, 3, 1);
  // This is a reference into the shared block, so the checks after the second call see what that
  // call wrote.
  StudSeatMemory& m = StudMemory()[0];
  EXPECT_EQ(m.lastStreet, 5);
  int32_t total = 0;
  for (int16_t n : m.outcomeCounts) total += n;
  EXPECT_EQ(total, 820);  // pairs of the 41 cards seat 0 has not seen
  // Both values are copied before the second call. It comes on the same street with the same
  // players in, so it must leave the bluff offset and the counted outcomes as they are.
  const int16_t bluff = m.bluffOffset;
  const auto counts = m.outcomeCounts;
  // Set again so that the second call is certain to be for the seat whose memory is being
  // compared.
  f.table.currentSeat = 0;
  DecideSevenStudAction(f.Table(), 5, 3, 3, 1);
  EXPECT_EQ(m.bluffOffset, bluff);
  EXPECT_EQ(m.outcomeCounts, counts);
  // winEstimate is on a scale of 0 to 100, unlike the result of EstimateSevenStudStrength, which a
  // test below expects as 0.75.
  EXPECT_GE(m.winEstimate, 0.0);
  EXPECT_LE(m.winEstimate, 100.0);
}

// The memory is fresh, so the call analyses the hand itself. The rival shows 4 5 6 7 of mixed
// suits and can hold no more than a straight, so nothing beats or ties the royal flush. A hand
// this strong would suit Near Lock too, but Unbeatable must be what remains.
TEST(SevenStudDecision, SeventhStreetUnbeatableOverridesNearLock) {
  StudFixture f(3);
  f.Seat(2, 1);
  f.Deal(f.players[0], "Ah Kh Qh Jh 2c 3d Th");  // a royal flush
  f.Deal(f.players[1], "2h 3h 4c 5d 6s 7d 8c");
  f.NewRound(2, 0, 3);
  DecideSevenStudAction(f.Table(), 7, 2, 2, 1);
  EXPECT_EQ(StudMemory()[0].decisionState, kStudUnbeatable);
}

TEST(SevenStudEstimate, ALooseOpponentCountsWithWeightOneWhateverItBet) {
  // Personality 1 with no history: the opponent is loose only when the factor
  // rolled for him is above 1.25 (0.8 x factor > 1.0).
  struct Case {
    double factor;
    bool loose;
  } cases[] = {{1.2, false}, {1.3, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.factor);
    StudFixture f(3);
    f.Seat(2, 1);
    f.Deal(f.players[0], "2h 3d 7c 8s Jd");
    f.Deal(f.players[1], "4h 5d Kc Ks Qd");
    // Nine raises are allowed, so the raise and the raise after it both fit into the round.
    f.NewRound(2, 1, 9);
    f.Act("br");  // the opponent bets, seat 0 raises,
    f.pot.Raise(1);  // and the opponent raises again
    f.table.currentSeat = 0;
    StudSeatMemory& m = StudMemory()[0];
    // With the 0.8 given above, 1.2 makes 0.96, just short of 1.0, and 1.3 makes 1.04, just past
    // it. The two cases stand on either side of the limit.
    m.opponentLuck[1] = c.factor;
    m.handLuck = 1.0;
    // Here versusBeats counts the outcomes in which the opponent wins: 1 of 1 + 0 + 3 = 4. At
    // weight one the estimate is 1 - 1/4 = 0.75.
    m.versusBeats[1] = 1, m.versusTies[1] = 0, m.versusLoses[1] = 3;
    // The estimate is called directly, so the luck factors and counts planted above are used
    // without an analysis that could replace them.
    const double estimate = stud::EstimateSevenStudStrength(f.Table(), 5, 2, 2);
    if (c.loose) {
      EXPECT_DOUBLE_EQ(estimate, 0.75);  // 1 - 1 x 1/4
    } else {
      EXPECT_LT(estimate, 0.75);  // his raises weigh
    }
  }
}

TEST(SevenStudAnalysis, AnAllInOpponentIsNotComparedButHisUpCardsAreSeen) {
  StudFixture f(4);
  f.Seat(3, 1);
  f.Deal(f.players[0], "2h 3d 7c 8s Jd");
  f.Deal(f.players[1], "4h 5d Kc Ks Qd");
  f.Deal(f.players[2], "6h 9d Ac As Ad");
  f.players[2].SetPlaying(kAllInPlaying);
  f.NewRound(3, 0, 3);
  StudSeatMemory& m = StudMemory()[0];
  m.versusBeats[2] = 77;  // stale: never rewritten for a seat out of the betting
  DecideSevenStudAction(f.Table(), 5, 3, 3, 1);
  int32_t total = 0;
  for (int16_t n : m.outcomeCounts) total += n;
  EXPECT_EQ(total, 820);  // pairs of the 52 - 5 - 3 - 3 = 41 unseen cards (946 if his were unseen)
  EXPECT_EQ(m.versusBeats[2], 77);
  // Seat 1 was compared in the same call, which shows that the untouched 77 comes from skipping
  // seat 2 and not from an analysis that never ran.
  EXPECT_GT(m.versusBeats[1] + m.versusTies[1] + m.versusLoses[1], 0);
}

TEST(SevenStudDecision, TheThirdStreetDamperHoldsBackFixedLimitAggressionOnly) {
  // A Value High seat on third street facing the bring-in: the damper of 4
  // (personality 1) sends it to passive play three times in four in a
  // fixed-limit game, never in a spread-limit one. An aggressive turn sets the
  // bet-size mode.
  std::array<int, 2> aggressive{};
  constexpr int kTrials = 3000;
  for (int spread = 0; spread < 2; ++spread) {
    for (int i = 0; i < kTrials; ++i) {
      // Both runs go through the same seeds, so the limit type is the only difference in their
      // setup.
      StudFixture f(7000 + i);
      f.Seat(3, 1);
      f.table.spreadLimit = spread == 1;
      for (int s = 0; s < 3; ++s) f.Deal(f.players[s], "2h 3d 7c");
      f.NewRound(3, 0, 3);
      f.Act("b");
      StudSeatMemory& m = f.Memory();
      m.lastStreet = 3, m.lastPlayersIn = 3, m.decisionState = kStudValueHigh, m.showLevel = 0;
      m.versusLoses = {5, 5, 5, 5, 5, 5, 5, 5};
      DecideSevenStudAction(f.Table(), 3, 3, 3, 1);
      // Seat 1 decides, as seat 0 made the opening bet. Its mode is read instead of the returned
      // action, because the mode shows that the aggressive branch was taken.
      aggressive[spread] += f.players[1].GetBetSizeMode() == 3 ? 1 : 0;
    }
  }
  // Past the damper the bet chance (75) decides alike in both.
  EXPECT_NEAR(aggressive[1], kTrials * 75 / 100, 120);
  // One time in four past the damper and then 75 in 100 gives 3000 x 0.1875, about 562, against
  // 2250 in the spread-limit run.
  EXPECT_NEAR(aggressive[0], kTrials * 75 / 400, 80);
}

// A bad seat must give a fold, or 0 for the pot match, before any per-seat block is indexed. Seats
// -1, 8 and 42 lie outside the eight seats, while 3 is a valid index with no player.
TEST(StudDecisions, SeatsAndStreetsOutOfRangeAreGuarded) {
  StudFixture f;
  f.Seat(2, 1);
  f.Deal(f.players[0], "Ah Kh Qh");
  f.Deal(f.players[1], "2h 3h 4c");
  f.NewRound(2, 0, 3);
  for (int32_t seat : {-1, 8, 42, 3}) {  // seat 3 is empty
    SCOPED_TRACE(seat);
    f.table.currentSeat = seat;
    EXPECT_EQ(DecideSevenStudAction(f.Table(), 3, 2, 2, 1), kFold);
    EXPECT_EQ(DecideSevenStudVariantAction(f.Table(), 3, 2, 2, 1), kFold);
    EXPECT_EQ(DecideFiveStudAction(f.Table(), 2, 2, 2), kFold);
    EXPECT_EQ(DecideBaseballPotMatch(f.Table(), 3), 0);
  }
  // A copy, so clearing its pot pointer leaves the fixture's own table with its books for the
  // calls that follow.
  StudTable noBooks = f.Table();
  noBooks.currentSeat = 0;
  noBooks.pot = nullptr;
  EXPECT_EQ(DecideSevenStudAction(noBooks, 3, 2, 2, 1), kFold);
  // The seat loop left currentSeat at the empty seat 3. Without this line the street checks would
  // all end in the seat guard.
  f.table.currentSeat = 0;
  // With a valid seat, an odd street need not fold but must still give a real action, from kFold
  // to kRaise. Street 2 is out of range for the seven-card games only, as five-card stud bets on
  // it.
  for (int32_t street : {-5, 0, 2, 8, 99}) {
    SCOPED_TRACE(street);
    const int32_t a = DecideSevenStudAction(f.Table(), street, 2, 2, 1);
    EXPECT_TRUE(a >= kFold && a <= kRaise);
    const int32_t v = DecideSevenStudVariantAction(f.Table(), street, 2, 2, 1);
    EXPECT_TRUE(v >= kFold && v <= kRaise);
    const int32_t five = DecideFiveStudAction(f.Table(), street, 2, 2);
    EXPECT_TRUE(five >= kFold && five <= kRaise);
  }
}

// The first two cards of each hand are down, so only the rest counts as showing. In the last case
// the wild three makes seat 0 a pair of jacks, which the three kings face up already beat.
TEST(BaseballPotMatch, ThreeShowingDecisions) {
  struct Case {
    const char* name;
    const char* own;
    const char* other;
    int32_t street;
    bool always;  // matches (or folds) whatever the draws
    int32_t want;
  } cases[] = {
      {"nobody else shows a three or nine: match", "2h 5d 3c", "4h 6d Kc", 3, true, 1},
      {"nobody else shows one on fourth street", "2h 5d 3c 7s", "4h 6d Kc Qd", 4, true, 1},
      {"a pair of aces clears the bar against one wild", "Ah Ad 3c", "4h 6d 9c", 3, true, 1},
      {"up cards alone beating the hand fold on fifth", "2h 5d 3c 7s Jd", "4h 6d Kc Kd Ks", 5, true, 0},
  };
  for (const Case& c : cases) {
    for (uint32_t seed = 1; seed <= 20; ++seed) {
      SCOPED_TRACE(testing::Message() << c.name << " seed " << seed);
      StudFixture f(seed);
      f.Seat(2, 1);
      f.table.wildRule = kStudBaseball;
      f.Deal(f.players[0], c.own);
      f.Deal(f.players[1], c.other);
      f.NewRound(2, 0, 3);
      EXPECT_EQ(DecideBaseballPotMatch(f.Table(), c.street), c.want);
      // The street is recorded whether the answer is 1 or 0. DecideSevenStudAction later compares
      // this field with its own street.
      EXPECT_EQ(StudMemory()[0].matchStreet, c.street);
    }
  }
}

// Seat 0 shows the ace of spades and must bet with bet-size mode 4 for every seed. Seat 1 then has
// to hold back because of that same card.
TEST(SevenStudVariantDecision, MurderAceOfSpadesShowingAndShowingOpposite) {
  for (uint32_t seed = 1; seed <= 20; ++seed) {
    SCOPED_TRACE(seed);
    StudFixture f(seed);
    f.Seat(3, 1);
    f.table.splitRule = kStudMurder;
    f.table.wildRule = kStudSpadeQueenWild;
    f.Deal(f.players[0], "2h 5d As 7c");
    f.Deal(f.players[1], "3h 6d Kc 8c");
    f.Deal(f.players[2], "4h 9d Tc Jd");
    f.NewRound(3, 0, 3);
    EXPECT_EQ(DecideSevenStudVariantAction(f.Table(), 4, 3, 3, 1), kBet);
    EXPECT_EQ(f.players[0].GetBetSizeMode(), 4);
    // The next seat sees the ace opposite: from a planned bet it checks or calls.
    f.Act("b");
    // Taken after Act("b"), when currentSeat is seat 1. Before it, this would be seat 0's memory.
    StudSeatMemory& m = f.Memory();
    DecideSevenStudVariantAction(f.Table(), 4, 3, 3, 1);
    EXPECT_EQ(m.rivalShowsAceOfSpades, 1);
    // The state is planted after the first call, because that call analyses the new street and
    // chooses a state of its own. The second call finds the street analysed and works from Value
    // High.
    m.decisionState = kStudValueHigh;
    const int32_t a = DecideSevenStudVariantAction(f.Table(), 4, 3, 3, 1);
    EXPECT_NE(a, kRaise);
    EXPECT_NE(a, kBet);
  }
}

// The four games run over every street from third to seventh with 21 different cards, so the count
// of unseen cards is consistent. The checks are on ranges only and not on a particular action.
TEST(SevenStudVariantDecision, EstimatesStayBetweenZeroAndAHundredInEveryGame) {
  const struct Game {
    const char* name;
    int32_t split, wild;
  } games[] = {{"hi-lo", kStudNoSplit, kStudNoWild},
               {"The Bitch", kStudSpadeQueenSplits, kStudNoWild},
               {"High Chicago", kStudHighChicago, kStudNoWild},
               {"Murder", kStudMurder, kStudSpadeQueenWild}};
  for (const Game& g : games) {
    for (int32_t street = 3; street <= 7; ++street) {
      SCOPED_TRACE(testing::Message() << g.name << " street " << street);
      StudFixture f(street);
      f.Seat(3, 4);
      f.table.splitRule = g.split;
      f.table.wildRule = g.wild;
      const std::string a = "Ah 2d 3c 4s 5h Kd 9c", b = "Th Jd Qc Ks 8h 7d 6c", c = "2h 2c 7s 7h Ts Js Qh";
      // A card takes two characters and a space, so n cards take 3n - 1: third street uses 8
      // characters, "Ah 2d 3c", and seventh all 20.
      f.Deal(f.players[0], a.substr(0, street * 3 - 1));
      f.Deal(f.players[1], b.substr(0, street * 3 - 1));
      f.Deal(f.players[2], c.substr(0, street * 3 - 1));
      f.NewRound(3, 0, 3);
      // This must follow the deal and come before the decision, since it fills the shared block
      // from the up cards and Seat() has just cleared it.
      FindHighestUnseenSpade(f.Table());
      const int32_t action = DecideSevenStudVariantAction(f.Table(), street, 3, 3, 1);
      EXPECT_TRUE(action >= kFold && action <= kRaise);
      const StudSeatMemory& m = StudMemory()[0];
      EXPECT_GE(m.winEstimate, 0.0);
      EXPECT_LE(m.winEstimate, 100.0);
      EXPECT_GE(m.firstHalfChance, 0.0);
      EXPECT_GE(m.secondHalfChance, 0.0);
    }
  }
}

// Both hands hold the same ranks, so they tie. The planted Sure Split state is used as it stands,
// because lastStreet and lastPlayersIn match the call.
TEST(SevenStudVariantDecision, SeventhStreetWithASureSplitRaisesOnlyWhileItsRaisesAreFew) {
  StudFixture f(5);
  f.Seat(2, 1);
  f.Deal(f.players[0], "2h 3d 7c 8s Jd Qh Ks");
  f.Deal(f.players[1], "2d 3h 7s 8c Jh Qd Kc");
  f.NewRound(2, 1, 9);
  f.Act("b");
  StudSeatMemory& m = f.Memory();
  m.lastStreet = 7, m.lastPlayersIn = 2, m.decisionState = kStudSureSplit;
  EXPECT_EQ(DecideSevenStudVariantAction(f.Table(), 7, 2, 2, 1), kRaise);  // no raise of its own yet
  EXPECT_EQ(f.players[0].GetBetSizeMode(), 3);
}

// Seat 0 has four aces with three of them showing. The rival's 7 9 J 4 of mixed suits allows
// neither a straight nor a flush, so a pair is the most he can hold.
TEST(FiveStudDecision, FifthStreetNobodyCanBeatIsUnbeatable) {
  StudFixture f(9);
  f.Seat(2, 1);
  f.context.structure = kStructureFiveStud;
  f.Deal(f.players[0], "Ah As Ad Ac Kd");
  f.Deal(f.players[1], "2h 7d 9c Jh 4s");
  f.NewRound(2, 0, 3);
  // The potentials are put in the shared block that Seat() cleared, so they must be estimated
  // after the deal and before the decision.
  EstimateUpCardPotentials(f.Table());
  const int32_t a = DecideFiveStudAction(f.Table(), 5, 2, 2);
  EXPECT_EQ(StudMemory()[0].decisionState, kStudUnbeatable);
  // Either answer is accepted, so the test does not depend on a random draw; the state is what it
  // pins down.
  EXPECT_TRUE(a == kBet || a == kCheck);
  EXPECT_EQ(StudMemory()[0].rivalMayOutdraw, 0);
}

// The comparison uses up cards only. A deuce can become a pair of deuces and a king a pair of
// kings, so the rival is noted although seat 0's hidden ace has him beaten at the moment. A lone
// deuce also gives a show level of 0.
TEST(FiveStudDecision, ARivalWithTheBetterPotentialIsNoted) {
  StudFixture f(9);
  f.Seat(2, 1);
  f.context.structure = kStructureFiveStud;
  f.Deal(f.players[0], "Ah 2c");
  f.Deal(f.players[1], "2h Kc");
  f.NewRound(2, 0, 3);
  EstimateUpCardPotentials(f.Table());
  DecideFiveStudAction(f.Table(), 2, 2, 2);
  EXPECT_EQ(StudMemory()[0].rivalMayOutdraw, 1);
  EXPECT_EQ(StudMemory()[0].showLevel, 0);
}

// These levels differ from the seven-card ones even for equal cards: two sevens as the only up
// cards give 8 here and 7 there. On fifth street a small pair keeps the previous level, 3 in the
// table. An unbroken run of four gives 6 and one with a gap 3.
TEST(FiveStudShowLevel, UpCardsByStreet) {
  struct Case {
    const char* up;
    int32_t street;
    int16_t previous, want;
  } cases[] = {{"Ah", 2, 0, 4},          {"Kh", 2, 0, 1},          {"Jh Jd", 3, 0, 10},      {"7h 7d", 3, 0, 8},
               {"4h 4d", 3, 0, 6},       {"9h 9d 9c", 4, 0, 10},   {"Th Td 2c", 4, 0, 8},    {"2h 7h Jh", 4, 0, 4},
               {"4h 4d 2c 7s", 5, 3, 3}, {"7c 8h 9d Ts", 5, 0, 6}, {"7c 8h Td Js", 5, 0, 3}, {"2s 7s 9s Ks", 5, 0, 7}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.up << " street " << c.street);
    EXPECT_EQ(stud::FiveStudShowLevel(ParseCards(c.up), c.street, c.previous), c.want);
  }
}

}  // namespace
}  // namespace poker
