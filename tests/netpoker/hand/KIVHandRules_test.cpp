// The money and talk rules of a hand of the local table: the ante, bet, call
// and raise of the seat to act with their all-in edges, the pot sizes of the
// remarks, whom a remark falls to, the standings order and the limit levels.

#include <gtest/gtest.h>

#include <set>

#include "netpoker/hand/KIVHandRules.h"
#include "tests/support/SeededRandom.h"

namespace {

using namespace netpoker;

using tavlotest::SeededRandom;

/// Two positions; position 0 has put `toCall` in, position 1 is to act.
KIVPotManager Facing(int32_t toCall) {
  KIVPotManager pot;
  pot.Init(2);
  pot.StartBettingRound(0, 3);
  if (toCall > 0) pot.Bet(toCall);
  else pot.Check();
  return pot;
}

TEST(KIVHandRules, BetsCallsAndRaisesGoAllInWhenTheBankDoesNotCoverThem) {
  const KIVHandLimits limits = KIVLimitsOfLevel(1);  // minimum 50, round bets 250 / 500
  enum Kind { kBet, kCall, kRaise, kAnte };
  struct Case {
    const char* what;
    Kind kind;
    int32_t bank, toCall, amount;
    bool afterDraw;
    int32_t paid, caption, captionAmount, remarkKind, playState;
  };
  const Case cases[] = {
      {"an opening bet", kBet, 1000, 0, 100, false, 100, caption::kOpen, 100, remark::kBet, kInHand},
      {"the default bet before the draw", kBet, 1000, 0, 0, false, 250, caption::kOpen, 250, remark::kBet, kInHand},
      {"the default bet after the draw", kBet, 1000, 0, 0, true, 500, caption::kOpen, 500, remark::kBet, kInHand},
      {"a bet of the whole bank", kBet, 100, 0, 100, false, 100, caption::kAllIn, 0, remark::kBet, kAllIn},
      {"a call", kCall, 1000, 200, 0, false, 200, caption::kCall, 0, remark::kCall, kInHand},
      {"a call of exactly the bank", kCall, 200, 200, 0, false, 200, caption::kAllIn, 0, remark::kCall, kAllIn},
      {"a call short of the bet", kCall, 150, 200, 0, false, 150, caption::kAllIn, 0, remark::kCall, kAllIn},
      {"a raise", kRaise, 1000, 100, 100, false, 200, caption::kRaise, 100, remark::kRaise, kInHand},
      {"a raise the bank only calls", kRaise, 100, 100, 100, false, 100, caption::kAllIn, 0, remark::kCall, kAllIn},
      {"a raise leaving less than the minimum", kRaise, 140, 100, 100, false, 100, caption::kCall, 0, remark::kCall,
       kInHand},
      {"a raise of what is left after calling", kRaise, 180, 100, 100, false, 180, caption::kAllIn, 0,
       remark::kRaise, kAllIn},
      {"an ante", kAnte, 101, 0, 0, false, 100, caption::kNone, 0, remark::kNone, kInHand},
      {"an ante of exactly the bank", kAnte, 100, 0, 0, false, 100, caption::kAllIn, 0, remark::kNone, kAllIn},
      {"an ante short of the bank", kAnte, 60, 0, 0, false, 60, caption::kAllIn, 0, remark::kNone, kAllIn},
  };
  for (const Case& c : cases) {
    KIVPotManager pot;
    if (c.kind == kAnte) {
      pot.Init(2);
      pot.StartBlinds(limits.ante, 0);
    } else {
      pot = Facing(c.toCall);
    }
    const int32_t before = pot.GetUnawarded();
    KIVSeatMoney seat{c.bank, kInHand};
    KIVActionOutcome out;
    switch (c.kind) {
      case kBet: out = KIVRuleBet(seat, pot, limits, c.afterDraw, false, c.amount); break;
      case kCall: out = KIVRuleCall(seat, pot, limits, false); break;
      case kRaise: out = KIVRuleRaise(seat, pot, limits, c.afterDraw, false, c.amount); break;
      case kAnte: out = KIVRuleAnte(seat, pot, limits, 1); break;
    }
    EXPECT_EQ(out.paid, c.paid) << c.what;
    EXPECT_EQ(seat.bank, c.bank - c.paid) << c.what;
    // The pot takes what the bank gave, less what it hands back uncalled.
    EXPECT_EQ(pot.GetUnawarded() - before + pot.GetReturnedBet(), c.paid) << c.what;
    EXPECT_EQ(out.caption, c.caption) << c.what;
    EXPECT_EQ(out.captionAmount, c.captionAmount) << c.what;
    EXPECT_EQ(out.remarkKind, c.remarkKind) << c.what;
    EXPECT_EQ(seat.playState, c.playState) << c.what;
    EXPECT_NE(out.result, kDryRun) << c.what;
  }
}

TEST(KIVHandRules, ADryRunOnlyNamesTheRemark) {
  const KIVHandLimits limits = KIVLimitsOfLevel(2);
  KIVPotManager pot = Facing(100);
  const int32_t before = pot.GetUnawarded();
  KIVSeatMoney seat{150, kInHand};
  // 150 after a call of 100 leaves 50, below the minimum of 100: the raise is remarked on as a call.
  EXPECT_EQ(KIVRuleRaise(seat, pot, limits, false, true, 200).remarkKind, remark::kCall);
  EXPECT_EQ(KIVRuleRaise(seat, pot, limits, false, true, 0).remarkKind, remark::kRaise);
  EXPECT_EQ(KIVRuleCall(seat, pot, limits, true).result, kDryRun);
  EXPECT_EQ(KIVRuleBet(seat, pot, limits, false, true, 0).remarkKind, remark::kBet);
  EXPECT_EQ(seat.bank, 150);
  EXPECT_EQ(seat.playState, kInHand);
  EXPECT_EQ(pot.GetUnawarded(), before);
  EXPECT_EQ(pot.GetAmountToCall(), 100);
}

TEST(KIVHandRules, ABetUnitOfZeroCountsAsOne) {
  KIVHandLimits limits = KIVLimitsOfLevel(1);
  limits.unit = 0;
  KIVPotManager pot = Facing(0);
  KIVSeatMoney seat{1000, kInHand};
  EXPECT_EQ(KIVRuleBet(seat, pot, limits, false, false, 100).paid, 100);
  EXPECT_EQ(limits.Units(700), 700);
}

TEST(KIVHandRules, BigAndSmallPotsFollowTheirThresholds) {
  SeededRandom seeded(5);
  const KIVHandLimits limits = KIVLimitsOfLevel(1);
  // Four players: big above 500 x (5..19), small below 3 x 250.
  for (int32_t i = 0; i < 200; ++i) {
    EXPECT_TRUE(KIVIsBigPot(9501, 4, limits));
    EXPECT_FALSE(KIVIsBigPot(2500, 4, limits));
    EXPECT_TRUE(KIVIsSmallPot(749, 4, limits));
    EXPECT_FALSE(KIVIsSmallPot(750, 4, limits));
    EXPECT_TRUE(KIVIsSmallPot(749, 3, limits));
    EXPECT_FALSE(KIVIsSmallPot(750, 2, limits));
    EXPECT_EQ(KIVPotRemarkKind(9501, 4, limits, true), remark::kBigPot);
    EXPECT_EQ(KIVPotRemarkKind(100, 4, limits, false), remark::kSmallPot);
  }
  std::set<bool> seen;
  for (int32_t i = 0; i < 400; ++i) seen.insert(KIVIsBigPot(6000, 4, limits));
  EXPECT_EQ(seen.size(), 2u) << "a pot between the thresholds is big only sometimes";
  for (int32_t i = 0; i < 100; ++i) {
    EXPECT_EQ(KIVPotRemarkKind(2000, 4, limits, true), remark::kShowdown);
    EXPECT_EQ(KIVPotRemarkKind(2000, 4, limits, false), remark::kUncontested);
  }
}

KIVTalkTable Computers(int32_t seats) {
  KIVTalkTable table;
  for (int32_t s = 0; s < seats; ++s) table[static_cast<size_t>(s)] = {kInHand, false, 4000, false, false};
  table[kLocalHumanSeat] = {kInHand, true, 4000, false, false};
  return table;
}

TEST(KIVHandRules, TheTalkFallsToTheRightSpeaker) {
  SeededRandom seeded(9);
  namespace s = situation;
  struct Case {
    const char* what;
    int32_t situation;
    int32_t brokeSeat, brokeState;
    int32_t speaker, spoken, fallback;
  };
  const Case cases[] = {
      {"nothing to say wakes at once", s::kNone, -1, 0, -1, -1, -1},
      {"a fold", s::kFold, -1, 0, 1, s::kFold, -1},
      {"a broke player has the word on any pot", s::kWinPot, 3, kInHand, 3, s::kBroke, -1},
      {"even all in", s::kHumanWinsPot, 2, kAllIn, 2, s::kBroke, -1},
      {"even folded", s::kWinUncontested, 2, kFolded, 2, s::kBroke, -1},
      {"but not on a fold", s::kFold, 3, kInHand, 1, s::kFold, -1},
      {"nor from outside the hand", s::kHumanWinsPot, 3, kOutOfHand, 1, s::kHumanWinsPot, -1},
      {"an uncontested pot falls back to the ordinary one", s::kWinUncontested, -1, 0, 1, s::kWinUncontested,
       s::kWinPot},
      {"the person's uncontested pot likewise", s::kHumanWinsUncontested, -1, 0, 1, s::kHumanWinsUncontested,
       s::kHumanWinsPot},
      {"a lost strong hand falls back to the broke line", s::kLoseStrongHand, -1, 0, 1, s::kLoseStrongHand,
       s::kBroke},
  };
  for (const Case& c : cases) {
    KIVTalkTable table = Computers(5);
    if (c.brokeSeat >= 0) table[static_cast<size_t>(c.brokeSeat)] = {c.brokeState, false, 0, false, false};
    const KIVTalkPlan plan = KIVPlanTalk(table, 1, c.situation, 0.5);
    EXPECT_EQ(plan.speaker, c.speaker) << c.what;
    if (c.speaker < 0) continue;
    EXPECT_EQ(plan.situation, c.spoken) << c.what;
    EXPECT_EQ(plan.fallback, c.fallback) << c.what;
    EXPECT_DOUBLE_EQ(plan.importance, c.brokeSeat >= 0 && plan.speaker == c.brokeSeat ? 1.0 : 0.5) << c.what;
  }
  // A person's seat never speaks, broke or not.
  KIVTalkTable table = Computers(5);
  table[kLocalHumanSeat].bank = 0;
  EXPECT_EQ(KIVPlanTalk(table, 1, s::kWinPot, 1.0).speaker, 1);
}

TEST(KIVHandRules, WinnersBoastOrTheFarBehindGrumble) {
  SeededRandom seeded(3);
  namespace s = situation;
  KIVTalkTable table = Computers(5);
  table[1].farAhead = true;
  table[2] = {kFolded, false, 300, false, true};   // folded far behind: may grumble
  table[3] = {kAllIn, false, 300, false, true};    // all in far behind: never
  std::set<int32_t> spoken, speakers;
  for (int32_t i = 0; i < 2000; ++i) {
    const KIVTalkPlan plan = KIVPlanTalk(table, 1, s::kWinPot, 1.0);
    spoken.insert(plan.situation);
    speakers.insert(plan.speaker);
    if (plan.speaker == 2) { EXPECT_EQ(plan.situation, s::kFarBehindGrumble); }
  }
  EXPECT_EQ(spoken, (std::set<int32_t>{s::kFarAheadWin, s::kFarBehindGrumble, s::kWinPot, s::kWinPotAgain}));
  EXPECT_EQ(speakers, (std::set<int32_t>{1, 2}));
  // The person far ahead: the reaction sometimes says so; never when not.
  table = Computers(5);
  table[kLocalHumanSeat].farAhead = true;
  std::set<int32_t> reactions;
  for (int32_t i = 0; i < 400; ++i) reactions.insert(KIVPlanTalk(table, 1, s::kHumanWinsPot, 1.0).situation);
  EXPECT_EQ(reactions, (std::set<int32_t>{s::kHumanWinsPot, s::kFarAheadHumanWin}));
  table[kLocalHumanSeat].farAhead = false;
  for (int32_t i = 0; i < 100; ++i) EXPECT_EQ(KIVPlanTalk(table, 1, s::kHumanWinsPot, 1.0).situation, s::kHumanWinsPot);
}

TEST(KIVHandRules, StandingsRichestFirstTiesInSeatOrderEmptySeatsLast) {
  const std::array<int32_t, kHandSeats> kinds{kComputerPlayer, kComputerPlayer, kComputerPlayer, kEmptySeat,
                                              kEmptySeat,      kHumanPlayer,    kEmptySeat,      kEmptySeat};
  const std::array<int32_t, kHandSeats> banks{3000, 9000, 3000, 99999, 0, 5000, 0, 0};
  EXPECT_EQ(KIVSortSeatsByBank(kinds, banks), (std::array<int16_t, kHandSeats>{1, 5, 0, 2, -1, -1, -1, -1}));
}

TEST(KIVHandRules, TheLeaderBoastsOrATrailingPlayerGrumbles) {
  constexpr int32_t E = kEmptySeat, C = kComputerPlayer, H = kHumanPlayer;
  struct Case {
    const char* what;
    std::array<int32_t, kHandSeats> kinds, banks;
    int32_t randomSeat;
    int32_t speaker;
    bool leading, close;
  };
  const Case cases[] = {
      // Three seated: close is within 900 of the leader.
      {"a computer leads a close race", {C, C, E, E, E, H, E, E}, {9000, 8200, 0, 0, 0, 3000, 0, 0}, 0, 0, true, true},
      {"a computer leads by far", {C, C, E, E, E, H, E, E}, {9000, 8100, 0, 0, 0, 3000, 0, 0}, 0, 0, true, false},
      {"equal money is no race", {C, C, E, E, E, H, E, E}, {9000, 9000, 0, 0, 0, 0, 0, 0}, 3, 0, true, false},
      {"the person leads: the next seated from the draw", {C, E, C, E, E, H, E, E}, {100, 0, 200, 0, 0, 9000, 0, 0},
       1, 2, false, false},
      {"past the person's own seat", {C, E, E, E, E, H, E, C}, {100, 0, 0, 0, 0, 9000, 0, 8500}, 5, 7, false, true},
      {"from the last seat round to the first", {C, E, E, E, E, H, E, E}, {100, 0, 0, 0, 0, 9000, 0, 0}, 7, 0, false,
       false},
      {"the person alone: nobody speaks", {E, E, E, E, E, H, E, E}, {0, 0, 0, 0, 0, 9000, 0, 0}, 2, -1, false, false},
      {"nobody seated", {E, E, E, E, E, E, E, E}, {}, 4, -1, false, false},
  };
  for (const Case& c : cases) {
    const KIVLeaderRemark r = KIVChooseLeaderRemark(c.kinds, c.banks, c.randomSeat);
    EXPECT_EQ(r.speaker, c.speaker) << c.what;
    EXPECT_EQ(r.leading, c.leading) << c.what;
    EXPECT_EQ(r.close, c.close) << c.what;
  }
}

TEST(KIVHandRules, LimitLevelsByTheAverageBank) {
  struct Case {
    int64_t average;
    int32_t level, ante, minimum, first, second, before, after;
  };
  for (const Case& c : {Case{0, 1, 100, 50, 250, 500, 250, 500}, Case{6000, 1, 100, 50, 250, 500, 250, 500},
                        Case{6001, 2, 200, 100, 500, 1000, 500, 1000}, Case{8001, 3, 300, 200, 750, 1500, 1000, 2000},
                        Case{10001, 4, 500, 500, 1000, 2000, 2500, 5000}}) {
    EXPECT_EQ(KIVLimitLevelFor(c.average), c.level) << c.average;
    const KIVHandLimits l = KIVLimitsOfLevel(c.level);
    EXPECT_EQ(std::vector<int32_t>({l.ante, l.minimumBet, l.firstRoundBet, l.secondRoundBet, l.maxBeforeDraw,
                                    l.maxAfterDraw}),
              std::vector<int32_t>({c.ante, c.minimum, c.first, c.second, c.before, c.after}))
        << c.level;
  }
  EXPECT_EQ(KIVLimitsOfLevel(9).ante, 100);
}

}  // namespace
