/*
 * Turns the state of a craps round into one Remark: a computer seat that speaks and the situation
 * numbers it speaks about. ChooseRemark draws a default talker from the present computer seats,
 * sets the importance for the occasion and passes the Remark by reference to ComputerBetRemark or
 * SettledRemark where the choice is longer. When no condition matches, both situations stay at -1
 * and the remark is silent. All chance comes from the RandomSource passed in, so adding or
 * reordering draws changes the remarks a given sequence produces.
 */
#include "games/craps/rules/TableTalk.h"

namespace craps {

namespace {

void Say(Remark& r, int32_t situation) { r.specific = r.generic = situation; }
void Say(Remark& r, int32_t specific, int32_t generic) {
  r.specific = specific;
  r.generic = generic;
}

// The remarks after a computer has bet: tournament standings, money troubles
// and a hot shooter.
void ComputerBetRemark(const RoundState& round, Remark& r, int32_t current, RandomSource& random,
                       const TalkContext& context) {
  const BetTable& table = round.Table();
  // Drawn before the tournament test because the money and shooter remarks below use the same
  // human.
  int32_t human = RandomHumanSeat(table, random);
  auto net = [&](int32_t seat) { return table.Seat(seat).lastNet.dollars; };
  // Five of the ten values (5 to 9) pass. The draw is made only while a tournament runs.
  if (context.tournamentRunning && random.Range(10) > 4) {
    int32_t situation = -1;
    // Standing and last result must agree: a leader who has just lost, or broken even, gets no
    // standings remark and the later tests go on.
    if (human >= 0 && round.IsLeading(human, context.bankroll) && net(human) > 0) {
      situation = 322;
    } else if (human >= 0 && round.IsTrailing(human, context.bankroll) && net(human) < 0) {
      situation = 324;
    } else if (current >= 0 && round.IsLeading(current, context.bankroll) && net(current) > 0) {
      situation = 321;
    } else if (current >= 0 && round.IsTrailing(current, context.bankroll) && net(current) < 0) {
      situation = 323;
    }
    if (situation >= 0) {
      Say(r, situation);
      r.importance = 1.0f;
      return;
    }
  }
  auto shortOf = [&](int32_t seat) {
    return seat >= 0 && round.IsShortOfMoney(seat, context.tournamentRunning, context.rounds);
  };
  int32_t shooter = round.GetShooterSeat();
  int32_t streak = round.GetShooterStreak();
  if (shortOf(human)) {
    Say(r, 336);
  } else if (shortOf(current)) {
    Say(r, 335);
  } else if (human >= 0 && human == shooter && streak >= 3 && current >= 0 && round.IsRightBettor(current) &&
             round.IsRightBettor(human)) {
    Say(r, random.Range(2) != 0 ? 309 : 320);
  } else if (current >= 0 && current == shooter && round.IsRightBettor(current) && streak >= 3) {
    // The lower chance applies to this generic line alone; the other branches keep the default
    // 0.5.
    Say(r, 308, 338);
    r.chance = 0.25f;
  }
}

// The remarks after a settlement: a cold shooter, a big winner or loser, a
// player running out of money.
void SettledRemark(const RoundState& round, Remark& r, RandomSource& random) {
  const BetTable& table = round.Table();
  int32_t minimum = table.Limits().minimum;
  int32_t shooter = round.GetShooterSeat();
  // A streak of -3 or lower. This test comes first, so a human's cold run hides even a big win or
  // loss.
  if (round.GetShooterStreak() < -2 && shooter >= 0 && table.Seat(shooter).IsHuman()) {
    Say(r, 337, 340);
    return;
  }
  int32_t winner = round.BiggestWinnerSeat();
  // Strictly more than five minimums: with a minimum of 5, a win of 25 is passed over, 26 is
  // remarked on and 51 also raises the importance to 1.0. A computer winner speaks for itself; a
  // human's win is left to the drawn talker.
  if (winner >= 0 && table.Seat(winner).lastNet.dollars > 5 * minimum) {
    if (table.Seat(winner).lastNet.dollars > 10 * minimum) r.importance = 1.0f;
    if (table.Seat(winner).IsHuman()) {
      Say(r, 316, 339);
    } else {
      r.talker = winner;
      Say(r, 315, 338);
    }
    return;
  }
  int32_t loser = round.BiggestLoserSeat();
  if (loser >= 0 && table.Seat(loser).lastNet.dollars < -5 * minimum) {
    if (table.Seat(loser).lastNet.dollars < -10 * minimum) r.importance = 1.0f;
    if (table.Seat(loser).IsHuman()) {
      Say(r, 318, 341);
    } else {
      r.talker = loser;
      Say(r, 317, 340);
    }
    return;
  }
  int32_t human = RandomHumanSeat(table, random);
  if (human >= 0 && round.IsShortOfMoney(human, false, 0)) {
    Money onTable;
    table.GetSeatTotal(human, &onTable);
    // Only the specific line is set, so there is no generic fallback. A human with no dollars on
    // the table or in the wallet gets no remark.
    if (onTable.dollars != 0 || table.Seat(human).wallet->GetMoney().dollars != 0) r.specific = 319;
  }
}

}  // namespace

int32_t RandomHumanSeat(const BetTable& table, RandomSource& random) {
  int32_t start = static_cast<int32_t>(random.Range(kSeatCount));
  // Tries the seat after the start first and the start itself last, so one draw covers the whole
  // table.
  for (int32_t i = 1; i <= kSeatCount; ++i) {
    int32_t seat = (start + i) % kSeatCount;
    if (table.Seat(seat).IsPresent() && table.Seat(seat).IsHuman()) return seat;
  }
  return -1;
}

Remark ChooseRemark(const RoundState& round, int32_t occasion, RandomSource& random, const TalkContext& context) {
  const BetTable& table = round.Table();
  int32_t candidates[kSeatCount];
  int32_t count = 0;
  for (int32_t seat = 0; seat < kSeatCount; ++seat) {
    if (table.Seat(seat).IsPresent() && !table.Seat(seat).IsHuman()) candidates[count++] = seat;
  }
  Remark r;
  // With no computer present nobody can talk, and the remark returns silent without a draw.
  if (count == 0) return r;
  r.talker = candidates[random.Range(static_cast<uint32_t>(count))];
  int32_t shooter = round.GetShooterSeat();
  // Between turns the shooter stands in for the current seat; the result can still be -1, hence
  // the tests further on.
  int32_t current = table.GetCurrentSeat() >= 0 ? table.GetCurrentSeat() : shooter;
  switch (occasion) {
    case kTalkBetsDown:
      r.importance = 0.5f;
      if (shooter >= 0) {
        if (!table.Seat(shooter).IsHuman()) {
          r.talker = shooter;
          Say(r, 306);
        } else if (round.IsRightBettor(r.talker)) {
          Say(r, 307);
        }
      }
      break;
    case kTalkComputerBet:
      r.importance = 0.5f;
      if (current >= 0) r.talker = current;
      ComputerBetRemark(round, r, current, random, context);
      break;
    case kTalkRollSettled:
      r.importance = 0.75f;
      SettledRemark(round, r, random);
      break;
    case kTalkTournamentOver:
      if (context.tournamentWinner >= 0 && table.Seat(context.tournamentWinner).IsPresent()) {
        if (table.Seat(context.tournamentWinner).IsHuman()) {
          Say(r, 326);
        } else {
          r.talker = context.tournamentWinner;
          Say(r, 325);
        }
        r.importance = 1.0f;
      }
      break;
    default:
      break;
  }
  return r;
}

}  // namespace craps
