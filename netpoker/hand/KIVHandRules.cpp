// The money and talk rules of a hand of the local table.

#include "netpoker/hand/KIVHandRules.h"

#include "platform/system/Random.h"

namespace netpoker {

namespace {

// A count of zero or less gives 0 without asking the generator, which KIVIsSmallPot relies on: 3
// players make 3 / 4 = 0.
int32_t Draw(int32_t n) { return n > 0 ? static_cast<int32_t>(RandomRange(static_cast<uint32_t>(n))) : 0; }

int32_t DefaultAmount(const KIVHandLimits& limits, bool afterDraw) {
  // The round bets are kept in dollars, so they become units before they meet a bank or the pot.
  return limits.Units(afterDraw ? limits.secondRoundBet : limits.firstRoundBet);
}

/// The seat puts `units` in: the bank goes down and the outcome says so.
void Pay(KIVSeatMoney& seat, const KIVHandLimits& limits, int32_t units, KIVActionOutcome& out) {
  // Whole units only: at unit 5 a bank of 23 counts as 4 units, so even an all-in pays 20 and
  // leaves 3 in the bank.
  out.paid = units * limits.SafeUnit();
  seat.bank -= out.paid;
}

void AllIn(KIVSeatMoney& seat, const KIVHandLimits& limits, int32_t units, KIVActionOutcome& out) {
  Pay(seat, limits, units, out);
  out.caption = caption::kAllIn;
  seat.playState = kAllIn;
}

bool IsWinSituation(int32_t s) {
  // In these situations the hand is decided, so KIVPlanTalk first looks for a broke computer
  // player.
  return s == situation::kWinPot || s == situation::kHumanWinsPot || s == situation::kWinUncontested ||
         s == situation::kHumanWinsUncontested || s == situation::kLoseStrongHand;
}

bool Valid(int32_t seat) { return seat >= 0 && seat < kHandSeats; }

struct LimitRow {
  int32_t ante, minimum, maxBeforeDraw, maxAfterDraw;
};
// The fixed limits of levels 1..4; the round bets are multiples of the level.
constexpr LimitRow kLimits[4] = {{100, 50, 250, 500}, {200, 100, 500, 1000}, {300, 200, 1000, 2000},
                                 {500, 500, 2500, 5000}};
constexpr int32_t kFirstRoundStep = 250, kSecondRoundStep = 500;
constexpr int64_t kLevelTwoAbove = 6000, kLevelThreeAbove = 8000, kLevelFourAbove = 10000;

}  // namespace

KIVHandLimits KIVLimitsOfLevel(int32_t level) {
  // Clamping to level 1 keeps the row index within 0..3. Level 3 reads row 2 (ante 300, minimum
  // 200) and gets round bets of 750 and 1500.
  const int32_t l = level >= 2 && level <= 4 ? level : 1;
  const LimitRow& row = kLimits[l - 1];
  KIVHandLimits limits;
  limits.unit = 1;
  limits.ante = row.ante;
  limits.minimumBet = row.minimum;
  limits.firstRoundBet = l * kFirstRoundStep;
  limits.secondRoundBet = l * kSecondRoundStep;
  limits.maxBeforeDraw = row.maxBeforeDraw;
  limits.maxAfterDraw = row.maxAfterDraw;
  return limits;
}

int32_t KIVLimitLevelFor(int64_t average) {
  // The bounds are exclusive: an average of exactly 8000 is still level 2, and 8001 is level 3.
  return average > kLevelFourAbove ? 4 : average > kLevelThreeAbove ? 3 : average > kLevelTwoAbove ? 2 : 1;
}

KIVActionOutcome KIVRuleAnte(KIVSeatMoney& seat, KIVPotManager& pot, const KIVHandLimits& limits, int32_t multiplier) {
  KIVActionOutcome out;
  const int32_t a = limits.ante * multiplier;
  const int32_t u = limits.Units(seat.bank);
  // An ante equal to the bank fails this test and counts as all in, since nothing would be left to
  // play with.
  if (a < u) {
    Pay(seat, limits, a, out);
    out.result = pot.PostBlind();
  } else {
    // The ante takes the whole bank: all in with what there is.
    AllIn(seat, limits, u, out);
    out.result = pot.PostBlindAllIn(u);
  }
  return out;
}

KIVActionOutcome KIVRuleCheck(KIVPotManager& pot) {
  KIVActionOutcome out;
  out.result = pot.Check();
  out.caption = caption::kCheck;
  out.remarkKind = remark::kCheck;
  return out;
}

KIVActionOutcome KIVRuleBet(KIVSeatMoney& seat, KIVPotManager& pot, const KIVHandLimits& limits, bool afterDraw,
                            bool dryRun, int32_t amount) {
  KIVActionOutcome out;
  out.remarkKind = remark::kBet;
  const int32_t a = amount < 1 ? DefaultAmount(limits, afterDraw) : amount;
  const int32_t u = limits.Units(seat.bank);
  // A dry run leaves before seat or pot changes; the outcome keeps kDryRun as its result and
  // carries only the remark kind.
  if (dryRun) return out;
  if (u <= a) {
    AllIn(seat, limits, u, out);
    out.result = pot.BetAllIn(u);
  } else {
    Pay(seat, limits, a, out);
    out.caption = caption::kOpen;
    out.captionAmount = out.paid;
    out.result = pot.Bet(a);
  }
  return out;
}

KIVActionOutcome KIVRuleCall(KIVSeatMoney& seat, KIVPotManager& pot, const KIVHandLimits& limits, bool dryRun) {
  KIVActionOutcome out;
  out.remarkKind = remark::kCall;
  if (dryRun) return out;
  // The amount to call is read before the pot records the call, because it decides both the
  // payment and the all-in case.
  const int32_t c = pot.GetAmountToCall();
  const int32_t u = limits.Units(seat.bank);
  if (c < u) {
    Pay(seat, limits, c, out);
    out.caption = caption::kCall;
    out.result = pot.Call();
  } else {
    AllIn(seat, limits, u, out);
    out.result = pot.CallAllIn(u);
  }
  return out;
}

KIVActionOutcome KIVRuleRaise(KIVSeatMoney& seat, KIVPotManager& pot, const KIVHandLimits& limits, bool afterDraw,
                              bool dryRun, int32_t amount) {
  const bool chosen = amount > 0;
  const int32_t a = chosen ? amount : DefaultAmount(limits, afterDraw);
  const int32_t c = pot.GetAmountToCall();
  const int32_t u = limits.Units(seat.bank);
  // With nothing left beyond the call there is no raise. Both handovers stand before the dry-run
  // exit, so a dry run also reports the call's remark kind here.
  if (c >= u) return KIVRuleCall(seat, pot, limits, dryRun);
  // Applies only to an amount the caller chose. At level 1, with bank 280, 250 to call and a raise
  // of 100, the 30 left is under the minimum 50, so the seat calls and keeps 30. A default raise
  // would go all in instead.
  if (c + a >= u && chosen && u - c < limits.Units(limits.minimumBet)) return KIVRuleCall(seat, pot, limits, dryRun);
  KIVActionOutcome out;
  out.remarkKind = remark::kRaise;
  if (dryRun) return out;
  if (c + a < u) {
    // The seat pays call and raise together, while the caption and the pot get the raise alone:
    // 250 to call and a raise of 500 pay 750 but show 500.
    Pay(seat, limits, c + a, out);
    out.caption = caption::kRaise;
    out.captionAmount = a * limits.SafeUnit();
    out.result = pot.Raise(a);
  } else {
    // What is left after calling goes in as the raise.
    AllIn(seat, limits, u, out);
    // For example, bank 600 with 250 to call and a default raise of 500 goes all in, and the pot
    // is told a raise of 350.
    out.result = pot.RaiseAllIn(u - c);
  }
  return out;
}

bool KIVIsBigPot(int32_t pot, int32_t players, const KIVHandLimits& limits) {
  const int32_t first = Draw(2 * players);
  const int32_t second = Draw(2 * players);
  // If both draws give 2, the factor is 9, so at level 1 the pot must exceed 4500. The product is
  // taken in 64 bits.
  return static_cast<int64_t>(pot) > static_cast<int64_t>(first + 5 + second) * limits.maxAfterDraw;
}

bool KIVIsSmallPot(int32_t pot, int32_t players, const KIVHandLimits& limits) {
  // Below four players both draws are 0 and the bound is fixed: three first-round bets, 750 at
  // level 1.
  const int32_t first = Draw(players / 4);
  const int32_t second = Draw(players / 4);
  return static_cast<int64_t>(pot) < static_cast<int64_t>(first + 3 + second) * limits.firstRoundBet;
}

int32_t KIVPotRemarkKind(int32_t pot, int32_t players, const KIVHandLimits& limits, bool showdown) {
  // The size of the pot outranks how it was won; `showdown` matters only for a pot that is neither
  // big nor small.
  if (KIVIsBigPot(pot, players, limits)) return remark::kBigPot;
  if (KIVIsSmallPot(pot, players, limits)) return remark::kSmallPot;
  return showdown ? remark::kShowdown : remark::kUncontested;
}

KIVTalkPlan KIVPlanTalk(const KIVTalkTable& table, int32_t talker, int32_t s, double importance) {
  KIVTalkPlan plan;
  if (!Valid(talker)) return plan;
  if (IsWinSituation(s)) {
    // A broke computer player still at the table has the last word on any pot.
    for (int32_t seat = 0; seat < kHandSeats; ++seat) {
      const KIVTalkSeat& t = table[static_cast<size_t>(seat)];
      // The first such seat in seat order speaks, whoever was asked. Winnings must already be in
      // the bank, or a computer winner who went all in would count as broke.
      if (t.playState != kOutOfHand && !t.person && t.bank == 0) return {seat, situation::kBroke, -1, 0.0, 1.0};
    }
  }
  if (s == situation::kWinPot) {
    // A boast changes the situation, which also rules out the grumble and the kWinPotAgain variant
    // below.
    if (table[static_cast<size_t>(talker)].farAhead && Draw(2) != 0) s = situation::kFarAheadWin;
    if (s == situation::kWinPot && Draw(4) == 0) {
      for (int32_t seat = 0; seat < kHandSeats; ++seat) {
        const KIVTalkSeat& t = table[static_cast<size_t>(seat)];
        // All-in seats are passed over. If no seat fits, the talker keeps the remark.
        if ((t.playState == kInHand || t.playState == kFolded) && seat != talker && !t.person && t.farBehind)
          return {seat, situation::kFarBehindGrumble, -1, 0.0, importance};
      }
    }
  }
  if (s == situation::kHumanWinsPot) {
    const KIVTalkSeat& human = table[static_cast<size_t>(kLocalHumanSeat)];
    if (human.farAhead && Draw(2) != 0) s = situation::kFarAheadHumanWin;
    if (human.farBehind && Draw(2) != 0) s = situation::kFarBehindHumanWin;
  }
  int32_t fallback = situation::kNone;
  if (s == situation::kWinUncontested) fallback = situation::kWinPot;
  if (s == situation::kHumanWinsUncontested) fallback = situation::kHumanWinsPot;
  if (s == situation::kLoseStrongHand) fallback = situation::kBroke;
  // Tested after the fallbacks are set, so an uncontested win still falls back to plain kWinPot.
  if (s == situation::kWinPot && Draw(2) == 0) s = situation::kWinPotAgain;
  if (s == situation::kNone) return plan;
  return {talker, s, fallback, 0.1, importance};
}

KIVLeaderRemark KIVChooseLeaderRemark(const std::array<int32_t, kHandSeats>& kinds,
                                      const std::array<int32_t, kHandSeats>& banks, int32_t randomSeat) {
  constexpr int32_t kClosePerPlayer = 300;
  auto seated = [&](int32_t seat) { return kinds[static_cast<size_t>(seat)] != kEmptySeat; };
  auto bank = [&](int32_t seat) { return banks[static_cast<size_t>(seat)]; };
  int32_t leader = -1, count = 0;
  for (int32_t seat = 0; seat < kHandSeats; ++seat) {
    if (!seated(seat)) continue;
    ++count;
    // The strict comparison leaves a tie with the earlier seat.
    if (leader < 0 || bank(seat) > bank(leader)) leader = seat;
  }
  KIVLeaderRemark r;
  for (int32_t seat = 0; leader >= 0 && seat < kHandSeats; ++seat) {
    const int64_t top = bank(leader);
    // With three seated and a leader at 5000 the margin is 900: 4101 is close, 4100 is not, and
    // neither is a tie at 5000.
    if (seat != leader && seated(seat) && bank(seat) != top && bank(seat) > top - int64_t{kClosePerPlayer} * count)
      r.close = true;
  }
  if (leader >= 0 && leader != kLocalHumanSeat) {
    r.speaker = leader;
    r.leading = true;
    return r;
  }
  int32_t seat = Valid(randomSeat) ? randomSeat : 0;
  // At most eight steps, wrapping from seat 7 to 0, so the search ends even when nobody qualifies;
  // the check after it then leaves the speaker at -1.
  for (int32_t i = 0; i < kHandSeats && (seat == kLocalHumanSeat || !seated(seat)); ++i)
    seat = seat >= kHandSeats - 1 ? 0 : seat + 1;
  if (seat != kLocalHumanSeat && seated(seat)) r.speaker = seat;
  return r;
}

std::array<int16_t, kHandSeats> KIVSortSeatsByBank(const std::array<int32_t, kHandSeats>& kinds,
                                                   const std::array<int32_t, kHandSeats>& banks) {
  std::array<int16_t, kHandSeats> order{};
  for (int16_t seat = 0; seat < kHandSeats; ++seat) order[static_cast<size_t>(seat)] = kinds[static_cast<size_t>(seat)] == kEmptySeat ? -1 : seat;
  auto bank = [&](int16_t seat) { return banks[static_cast<size_t>(seat)]; };
  // Each pass carries the lowest remaining entry to the end, so eight passes are enough for eight
  // seats.
  for (int32_t pass = 0; pass < kHandSeats; ++pass) {
    for (size_t j = 0; j + 1 < order.size(); ++j) {
      const int16_t a = order[j], b = order[j + 1];
      // Empty seats are tested first because -1 must not index the banks. Equal banks are not
      // swapped, which keeps seat order. With seat 0 at 500, seat 1 empty and seat 2 at 900, the
      // order 0, -1, 2 becomes 0, 2, -1 and then 2, 0, -1.
      if (b != -1 && (a == -1 || bank(a) < bank(b))) std::swap(order[j], order[j + 1]);
    }
  }
  return order;
}

}  // namespace netpoker
