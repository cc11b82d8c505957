#include "games/craps/rules/BetSurvey.h"

#include "casino/money/Wallet.h"
#include "games/craps/rules/RoundState.h"
#include "platform/system/Random.h"

namespace craps {

namespace {
constexpr int32_t kSurveySeat = 0;
// Enough for a full table of bets at any unit; topped up before every roll,
// the tallies keep the count.
constexpr int32_t kSurveyBank = 1000000000;
constexpr TableLimits kHighStakes = {100, 1000000000};
}  // namespace

SurveyResult RunBetSurvey(const SurveyOptions& options) {
  BetTable table;
  RoundState round(table);
  Purse purse(MakeMoney(kSurveyBank, 0));
  TableSeat player;
  player.wallet = &purse;
  player.character = kCharacterHuman;
  player.chosenBet = MakeMoney(options.unit, 0);
  table.SetSeat(kSurveySeat, player);
  table.SetLimits(kHighStakes);
  table.SetOptions(TableOptions{options.freeOddsMultiple, true, options.allBetsWorking});
  round.ResetForNewTable();

  Random dice;
  dice.Seed(options.seed);
  SurveyResult result;
  for (int64_t n = 0; n < options.rolls; ++n) {
    purse.AddMoney(MoneySubtract(MakeMoney(kSurveyBank, 0), purse.GetMoney()));
    round.BeginBetting();
    table.SetCurrentSeat(kSurveySeat);
    table.SetBettingOpen(true);
    for (int32_t kind = 0; kind < kKindCount; ++kind) {
      if (IsComePointKind(kind) || IsDontComePointKind(kind)) continue;  // filled by the Come bets
      // Line bets go down on the come-out only: a Pass Line bet made after the
      // point is set is a different bet with a different return.
      if ((kind == kPassLine || kind == kDontPass) && table.GetPoint() != 0) continue;
      int32_t area = FirstAreaOfKind(kind);
      if (!table.IsAreaOpenFor(area, kSurveySeat) || table.PlayerHasBetOfKind(kSurveySeat, kind)) continue;
      table.PlaceBet(area, true, Money{}, true);
    }
    table.SetBettingOpen(false);
    int32_t die1 = static_cast<int32_t>(dice.Range(6)) + 1;
    int32_t die2 = static_cast<int32_t>(dice.Range(6)) + 1;
    round.Roll(die1, die2);
    round.SettleRoll();
  }
  for (int32_t kind = 0; kind < kKindCount; ++kind) result.kinds[kind] = table.Tally(kind);
  result.rolls = options.rolls;
  return result;
}

}  // namespace craps
