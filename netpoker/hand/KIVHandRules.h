#pragma once
// The money and talk rules of one hand of the local five-card draw table,
// without pictures: the ante, bet, call and raise of the seat to act (all in
// when the bank does not cover it), the sizes of a pot for the remarks, whom a
// character's remark falls to, and the standings order. The table's scripts
// and the computer-only simulation play through the same rules.

#include <array>
#include <cstdint>

#include <utility>

#include "netpoker/pot/KIVPotManager.h"

namespace netpoker {

inline constexpr int32_t kHandSeats = 8;

enum KIVPlayerKind : int32_t { kEmptySeat = 0, kComputerPlayer = 1, kHumanPlayer = 2 };
enum KIVPlayState : int32_t { kOutOfHand = 0, kInHand = 1, kAllIn = 2, kFolded = 3 };

/// The seat the person plays from at the local table.
inline constexpr int32_t kLocalHumanSeat = 5;

/// The action caption codes the seats show.
namespace caption {
inline constexpr int32_t kNone = 0;
inline constexpr int32_t kOpen = 1;
inline constexpr int32_t kRaise = 2;
inline constexpr int32_t kCall = 3;
inline constexpr int32_t kFold = 4;
inline constexpr int32_t kCheck = 5;
inline constexpr int32_t kBlindOpen = 6;
inline constexpr int32_t kBlindRaise = 7;
inline constexpr int32_t kAllIn = 9;
inline constexpr int32_t kMatchPot = 10;
inline constexpr int32_t kThinking = 99;
inline constexpr int32_t kStandPat = 100;
inline constexpr int32_t kDrawOne = 101;
inline constexpr int32_t kDrawFive = 105;
inline constexpr int32_t kImIn = 200;
inline constexpr int32_t kSitOut = 201;
inline constexpr int32_t kFirstGameName = 1007;
inline constexpr int32_t kLastGameName = 1022;
}  // namespace caption

/// The betting actions of a turn.
enum KIVAction : int32_t { kActFold = 0, kActCheck = 1, kActBet = 2, kActCall = 3, kActRaise = 4, kActAskHuman = 5 };

/// What the closing remark of a hand, or a remark on an action, is about.
namespace remark {
inline constexpr int32_t kNone = 0;
inline constexpr int32_t kFold = 1, kCheck = 2, kCall = 3, kBet = 4, kRaise = 6;
inline constexpr int32_t kShowdown = 8, kSmallPot = 10, kBigPot = 11, kUncontested = 12, kSplit = 13;
}  // namespace remark

/// The pot manager's answer of a dry run.
inline constexpr int16_t kDryRun = -99;

/// The limits of the hand (dollars) and the bet unit amounts are counted in.
struct KIVHandLimits {
  int32_t unit = 1;
  int32_t ante = 0, minimumBet = 0, firstRoundBet = 0, secondRoundBet = 0, maxBeforeDraw = 0, maxAfterDraw = 0;
  /// Dollars as whole bet units; a unit below 1 counts as 1.
  int32_t Units(int32_t dollars) const { return dollars / SafeUnit(); }
  int32_t SafeUnit() const { return unit > 0 ? unit : 1; }
};

/// The limits of a limit level 1..4 (any other level: level 1's), bet unit 1.
KIVHandLimits KIVLimitsOfLevel(int32_t level);
/// The level the table's average bank asks for: above 6,000 level 2, above
/// 8,000 level 3, above 10,000 level 4, else 1.
int32_t KIVLimitLevelFor(int64_t averageBank);

/// The part of a seat an action changes.
struct KIVSeatMoney {
  int32_t bank = 0;  // dollars
  int32_t playState = kInHand;
};

/// What an action did: the pot manager's answer, the remark kind of the action,
/// the caption to show with its amount, and the dollars that went into the pot.
struct KIVActionOutcome {
  int16_t result = kDryRun;
  int32_t remarkKind = remark::kNone;
  int32_t caption = caption::kNone;
  int32_t captionAmount = 0;
  int32_t paid = 0;
};

/// The seat to act posts its ante (the ante times the multiplier); all in when
/// that takes the whole bank.
KIVActionOutcome KIVRuleAnte(KIVSeatMoney& seat, KIVPotManager& pot, const KIVHandLimits& limits, int32_t multiplier);
/// An opening bet of `amount` units (below 1: the round's default), all in when it takes the bank.
KIVActionOutcome KIVRuleBet(KIVSeatMoney& seat, KIVPotManager& pot, const KIVHandLimits& limits, bool afterDraw,
                            bool dryRun, int32_t amount);
KIVActionOutcome KIVRuleCall(KIVSeatMoney& seat, KIVPotManager& pot, const KIVHandLimits& limits, bool dryRun);
/// A raise of `amount` units above the call; a plain call when the bank does not
/// reach past it, or when what is left after calling is below the minimum bet.
KIVActionOutcome KIVRuleRaise(KIVSeatMoney& seat, KIVPotManager& pot, const KIVHandLimits& limits, bool afterDraw,
                              bool dryRun, int32_t amount);
/// The check of the seat to act.
KIVActionOutcome KIVRuleCheck(KIVPotManager& pot);

/// A pot of `players` dealt in is big above (R(2n) + 5 + R(2n)) maximum bets
/// after the draw, and small below (R(n/4) + 3 + R(n/4)) first-round bets; each
/// test draws its own numbers.
bool KIVIsBigPot(int32_t pot, int32_t players, const KIVHandLimits& limits);
bool KIVIsSmallPot(int32_t pot, int32_t players, const KIVHandLimits& limits);
/// The remark kind of a pot taken by a single winner.
int32_t KIVPotRemarkKind(int32_t pot, int32_t players, const KIVHandLimits& limits, bool showdown);

// --- talk ------------------------------------------------------------------------
/// A seat as the talk rules see it.
struct KIVTalkSeat {
  int32_t playState = kOutOfHand;
  bool person = true;  // a person's character never speaks for the table
  int32_t bank = 0;
  bool farAhead = false, farBehind = false;
};
using KIVTalkTable = std::array<KIVTalkSeat, kHandSeats>;

/// Who says what: the speaker's seat (-1: nobody, the caller goes on at once),
/// the situation, its fallback, the chance of the fallback and the importance.
struct KIVTalkPlan {
  int32_t speaker = -1;
  int32_t situation = -1;
  int32_t fallback = -1;
  double fallbackChance = 0.0;
  double importance = 0.0;
};

/// Speech situations of the table.
namespace situation {
inline constexpr int32_t kNone = -1;
inline constexpr int32_t kLeading = 10, kTrailing = 11, kFarAheadWin = 12, kFarAheadHumanWin = 13;
inline constexpr int32_t kFarBehindGrumble = 16, kFarBehindHumanWin = 17;
inline constexpr int32_t kWinPot = 207, kHumanWinsPot = 208, kCloseLeading = 209, kCloseTrailing = 210;
inline constexpr int32_t kWinPotAgain = 225, kBroke = 226;
inline constexpr int32_t kFold = 228, kCheck = 229, kBet = 230, kRaise = 231, kCall = 232;
inline constexpr int32_t kWinUncontested = 233, kHumanWinsUncontested = 234, kLoseStrongHand = 235;
inline constexpr int32_t kWinBothStrong = 236;
}  // namespace situation

/// What a character at `talker` asked to speak `situation` ends up as: a broke
/// computer player or a far-behind one may speak instead, a far-ahead winner
/// boasts, and a few situations carry a fallback.
KIVTalkPlan KIVPlanTalk(const KIVTalkTable& table, int32_t talker, int32_t situation, double importance);

/// The remark on the standings when a local game ends: the leader (the richest
/// seated player, the first in seat order) boasts; when that is the person, or
/// nobody is seated, another seated player grumbles about being behind, found
/// from seat `randomSeat` onwards past the person and the empty seats. The race
/// is close when another player's money differs from the leader's and is within
/// 300 per seated player of it. speaker -1: nobody speaks.
struct KIVLeaderRemark {
  int32_t speaker = -1;
  bool leading = false;
  bool close = false;
};
KIVLeaderRemark KIVChooseLeaderRemark(const std::array<int32_t, kHandSeats>& kinds,
                                      const std::array<int32_t, kHandSeats>& banks, int32_t randomSeat);

/// The seats in standings order: richest first, equal money in seat order,
/// -1 for the empty seats at the end.
std::array<int16_t, kHandSeats> KIVSortSeatsByBank(const std::array<int32_t, kHandSeats>& kinds,
                                                   const std::array<int32_t, kHandSeats>& banks);

/// The seat at place `place` (0-based) among the seats that `match` accepts, in
/// seat order; -1 when there are not that many.
template <typename Match>
int32_t KIVNthSeat(int32_t place, Match match) {
  for (int32_t seat = 0; seat < kHandSeats; ++seat) {
    if (match(seat) && place-- == 0) return seat;
  }
  return -1;
}

}  // namespace netpoker
