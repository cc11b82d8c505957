/*
 * Picks the speech group for the stickman's lines from the bets, dice and point on the table.
 * Small tests each answer whether one kind of bet wins on this roll, and two tables pair them with
 * groups. ChooseStickmanCall searches those tables from a random start, so the call varies when
 * several bets win. It must run before the settlement, since the tests need the stakes and the old
 * point. The prompt, dice-out and roll calls choose their groups directly from the state passed
 * in.
 */
#include "games/craps/rules/StickmanCalls.h"

namespace craps {

namespace {

int32_t Total(const BetTable& t) { return t.GetRollTotal(); }
bool On(const BetTable& t, int32_t kind) { return t.IsKindOnTable(kind); }
// Gates the Place, Buy, Lay and Don't Place tests: on a come-out they hold only with the option
// on.
bool Working(const BetTable& t) { return t.GetPoint() != 0 || t.Options().allBetsWorking; }

// Some number n of the family starting at `firstKind` has a bet on the table
// and was rolled.
bool FamilyNumberWins(const BetTable& t, int32_t firstKind) {
  for (int32_t i = 0; i < 6; ++i) {
    // The kinds of a family must follow the order of kFamilyNumbers, as one index serves both.
    if (On(t, firstKind + i) && Total(t) == kFamilyNumbers[i]) return true;
  }
  return false;
}

bool AnyOfFamilyOnTable(const BetTable& t, int32_t firstKind) {
  for (int32_t i = 0; i < 6; ++i) {
    if (On(t, firstKind + i)) return true;
  }
  return false;
}

// Seats holding a Come point on the number rolled.
int32_t ComePointWinners(const BetTable& t) {
  // A total such as 7 has no slot; without the check a negative slot would select a kind outside
  // the Come points.
  int32_t slot = FamilySlot(Total(t));
  return slot < 0 ? 0 : t.CountSeatsWithKind(kComePoint4 + slot);
}

int32_t DontComePointHolders(const BetTable& t) {
  int32_t count = 0;
  // Summed per number, so a seat with Don't Come points on two numbers adds 2.
  for (int32_t i = 0; i < 6; ++i) count += t.CountSeatsWithKind(kDontComePoint4 + i);
  return count;
}

// The aces (2) or ace-deuce (3) came out with no Pass Line bet riding and a
// proposition or field bet to pay.
bool PropWins(const BetTable& t, int32_t total, int32_t numberKind) {
  if (t.GetPoint() != 0 || Total(t) != total || On(t, kPassLine)) return false;
  return FieldWins(t) || AnyCrapsWins(t) || HornWins(t) || On(t, numberKind);
}

}  // namespace

bool PassWins(const BetTable& t) {
  CrapsRoll r = t.GetRoll();
  return On(t, kPassLine) && (r.IsComeOutNatural() || r.IsPointMade());
}
bool DontPassWins(const BetTable& t) {
  CrapsRoll r = t.GetRoll();
  // A come-out 12 is craps too, but does not win for Don't Pass.
  bool comeOutTwoThree = r.point == 0 && (r.IsRoll(2) || r.IsRoll(3));
  return On(t, kDontPass) && (comeOutTwoThree || r.IsSevenOut());
}
bool ComeWins(const BetTable& t) { return On(t, kCome) && (Total(t) == 7 || Total(t) == 11); }
bool DontComeWins(const BetTable& t) { return On(t, kDontCome) && (Total(t) == 2 || Total(t) == 3); }
bool ComePointWinsOne(const BetTable& t) { return ComePointWinners(t) == 1; }
bool ComePointWinsMany(const BetTable& t) { return ComePointWinners(t) > 1; }
bool DontComePointWinsOne(const BetTable& t) { return Total(t) == 7 && DontComePointHolders(t) == 1; }
bool DontComePointWinsMany(const BetTable& t) { return Total(t) == 7 && DontComePointHolders(t) >= 2; }
// IsFieldRoll also holds for a total of 0, so the lower bound keeps the test false while no dice
// are out.
bool FieldWins(const BetTable& t) { return On(t, kField) && t.GetRoll().IsFieldRoll() && Total(t) >= 2; }
bool HardwayWins(const BetTable& t) {
  int32_t total = Total(t);
  // The list of totals is needed because 1-1 and 6-6 are pairs as well.
  bool hard = t.GetDie(0) == t.GetDie(1) && (total == 4 || total == 6 || total == 8 || total == 10);
  return hard && (On(t, kHard4) || On(t, kHard6) || On(t, kHard8) || On(t, kHard10));
}
bool AnyCrapsWins(const BetTable& t) {
  int32_t total = Total(t);
  return (total == 2 || total == 3 || total == 12) && On(t, kAnyCraps);
}
bool TwoWins(const BetTable& t) { return On(t, kTwo) && Total(t) == 2; }
bool ThreeWins(const BetTable& t) { return On(t, kThree) && Total(t) == 3; }
bool TwelveWins(const BetTable& t) { return On(t, kTwelve) && Total(t) == 12; }
bool AnySevenWins(const BetTable& t) { return On(t, kAnySeven) && Total(t) == 7; }
bool ElevenWins(const BetTable& t) { return On(t, kEleven) && Total(t) == 11; }
bool Big6Wins(const BetTable& t) { return On(t, kBig6) && Total(t) == 6; }
bool Big8Wins(const BetTable& t) { return On(t, kBig8) && Total(t) == 8; }
bool HornWins(const BetTable& t) {
  int32_t total = Total(t);
  return On(t, kHorn) && (total == 2 || total == 3 || total == 11 || total == 12);
}
bool PlaceWins(const BetTable& t) { return Working(t) && FamilyNumberWins(t, kPlace4); }
bool BuyWins(const BetTable& t) { return Working(t) && FamilyNumberWins(t, kBuy4); }
bool DontPlaceWins(const BetTable& t) {
  // A 7 wins for every number of the family, so there is no number to match as there is for Place
  // and Buy.
  return Working(t) && Total(t) == 7 && AnyOfFamilyOnTable(t, kDontPlace4);
}
bool LayWins(const BetTable& t) { return Working(t) && Total(t) == 7 && AnyOfFamilyOnTable(t, kLay4); }
bool HasNumberBets(const BetTable& t) {
  return AnyOfFamilyOnTable(t, kComePoint4) || AnyOfFamilyOnTable(t, kPlace4) || AnyOfFamilyOnTable(t, kBuy4);
}
bool SevenOutWrongWins(const BetTable& t) {
  // Holds back this call when the 7 also hits Come point, Place or Buy bets on the table.
  if (!t.GetRoll().IsSevenOut() || HasNumberBets(t)) return false;
  return LayWins(t) || DontPlaceWins(t) || DontComePointWinsOne(t) || DontComePointWinsMany(t);
}
bool AcesPropWins(const BetTable& t) { return PropWins(t, 2, kTwo); }
bool AceDeucePropWins(const BetTable& t) { return PropWins(t, 3, kThree); }

// A test may appear twice with different groups, and the start then decides between them. If only
// ComePointWinsOne holds, starts 0 to 4 reach the entry with 3450 first, while 5 to 7 wrap round
// to the one with 2025.
const StickmanCall kCallTableA[kCallTableACount] = {
    {ComePointWinsOne, 2025},    {DontComePointWinsOne, 3375}, {ComePointWinsMany, 2025},
    {DontComePointWinsMany, 3375}, {ComePointWinsMany, 3475},  {ComePointWinsOne, 3450},
    {PassWins, 2250},            {DontPassWins, 3350},
};

// The entries must number exactly kCallTableBCount: a shorter list would compile, but leave null
// tests for CallFromTable to call.
const StickmanCall kCallTableB[kCallTableBCount] = {
    {ComeWins, 2025},      {DontComeWins, 3375},     {FieldWins, 2050},         {HardwayWins, 2125},
    {AnyCrapsWins, 3100},  {TwoWins, 3150},          {ThreeWins, 3200},         {TwelveWins, 3175},
    {AnySevenWins, 3225},  {HornWins, 3525},         {Big6Wins, 2075},          {Big8Wins, 2100},
    {ElevenWins, 3125},    {PlaceWins, 2150},        {BuyWins, 3300},           {DontPlaceWins, 3275},
    {LayWins, 3325},       {SevenOutWrongWins, 3250}, {AcesPropWins, 3400},     {AceDeucePropWins, 3425},
};

int32_t PromptGroup(const PromptState& s, int32_t point) {
  if (!s.humanBetting) return -1;
  // The order sets the priority: a streak of 3 is praised even with the point on, and the
  // remaining cases concern the come-out only.
  if (s.shooterStreak >= 3) return 2225;
  if (point != 0) return 2000;
  // These numbers must stay in step with the Decision values of RoundState.
  bool winner = s.lastDecision == 1 || s.lastDecision == 4;  // point made, come-out natural
  if (s.sameShooter && s.activePlayers >= 2 && winner) return 3550;
  if (!s.sameShooter && s.shooterRolls == 0) return 2275;
  return 2000;
}

int32_t DiceOutGroup(int32_t point) {
  static const int32_t kByPoint[6] = {2575, 2675, 2750, 2850, 2950, 3025};
  int32_t slot = FamilySlot(point);
  // The groups stand in FamilySlot order; a point of 0 has no slot and gets the come-out line.
  return slot < 0 ? 2325 : kByPoint[slot];
}

int32_t RollCallGroup(const BetTable& bets) {
  // By the total: the come-out call, and the calls with the point on (the
  // second of a pair when the number came the hard way).
  static const int32_t kComeOut[13] = {-1, -1, 2375, 2425, 2550, 2650, 2725, 2175, 2825, 2925, 3000, 2200, 2475};
  static const int32_t kPointOn[13] = {-1, -1, 2350, 2400, 2525, 2625, 2700, 2300, 2800, 2900, 2975, 3075, 2450};
  static const int32_t kPointOnHard[13] = {-1, -1, -1, -1, 2600, -1, 2775, -1, 2875, -1, 3050, -1, -1};
  int32_t total = bets.GetRollTotal();
  // Also protects the lookups below, whose arrays end at index 12.
  if (total < 2 || total > 12) return -1;
  if (bets.GetPoint() == 0) return kComeOut[total];
  // Goes before the plain calls: with the point on, a 3 gives 2500 if a Come bet is down and 2400
  // otherwise.
  if ((total == 2 || total == 3 || total == 12) && bets.IsKindOnTable(kCome)) return 2500;
  // Pairs without a hard call, 1-1 and 6-6, hold -1 and fall through. An 8 gives 2875 as 4-4 but
  // 2800 as 5-3.
  if (bets.GetDie(0) == bets.GetDie(1) && kPointOnHard[total] >= 0) return kPointOnHard[total];
  return kPointOn[total];
}

bool StickmanTalks(bool voiceOn, bool alwaysTalk, int32_t attitude, uint32_t draw256) {
  if (!voiceOn) return false;
  if (alwaysTalk) return true;
  // Half as talkative as the attitude setting says: p = attitude / 16 / 2.
  double p = attitude / 16.0;
  // Takes off half of p. Attitude 8 goes from 0.5 to 0.25, so draws 0 to 64 speak, 65 of 256; at
  // attitude 0 a draw of 0 still does.
  p -= p * (0.5 - 0.25) / 0.5;
  return draw256 <= p * 256;
}

// `start` must lie in [0, count): the loop stops on coming back to it, so with any other value and
// no test holding it would never end.
int32_t CallFromTable(const StickmanCall* table, int32_t count, int32_t start, const BetTable& bets) {
  if (count <= 0) return -1;
  int32_t i = start;
  do {
    i = (i + 1) % count;
    if (table[i].test(bets)) return table[i].group;
  } while (i != start);
  return -1;
}

int32_t ChooseStickmanCall(const BetTable& bets, RandomSource& random) {
  int32_t group = CallFromTable(kCallTableA, kCallTableACount,
                                static_cast<int32_t>(random.Range(kCallTableACount)), bets);
  if (group >= 0) return group;
  // The second draw happens only when table A has no call, so a scripted source sees one or two
  // draws per roll.
  return CallFromTable(kCallTableB, kCallTableBCount, static_cast<int32_t>(random.Range(kCallTableBCount)), bets);
}

}  // namespace craps
