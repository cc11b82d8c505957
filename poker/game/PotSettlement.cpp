/*
 * Pays out a finished hand through the pay callback and settles which remark closes it. The paying
 * methods share a talk code and a talking seat; CheckTournament may turn that code into a remark
 * on the lead, and ChooseClosingRemark maps the result to a speaker and a remark. Payment
 * therefore comes first, since the standings depend on the seats' money, and the closing remark
 * last. Random draws vary the thresholds, the speakers and the wording.
 */
#include "poker/game/PotSettlement.h"

#include <utility>

#include "platform/system/Random.h"

namespace poker {
namespace {

// Answers 0 for an empty range without drawing, so RandomRange is not asked for a number out of
// nothing.
int32_t R(int32_t n) { return n > 0 ? static_cast<int32_t>(RandomRange(static_cast<uint32_t>(n))) : 0; }

HandCategory HighCategory(const PokerPlayer& p) { return p.GetHandSet().EvaluateHand(kHighRules).GetCategory(); }

}  // namespace

int32_t ClosingPauseTicks(int32_t playSpeed) {
  constexpr int32_t kTicksPerSecond = 60;
  // Speeds 0, 1 and 2 give 60, 120 and 180 ticks; any other value gives 180 too.
  return playSpeed >= 0 && playSpeed <= 2 ? (playSpeed + 1) * kTicksPerSecond : 3 * kTicksPerSecond;
}

bool IsComputerSeat(const PokerGame& game, int32_t seat) {
  const PokerPlayer* p = game.GetPlayer(seat);
  return p && game.IsPresent(seat) && p->GetKind() == kComputerPlayer;
}

int32_t DrawComputerSeat(const PokerGame& game, bool inHandOnly) {
  const auto counts = [&](int32_t s) {
    return IsComputerSeat(game, s) && (!inHandOnly || game.GetPlayer(s)->IsPlaying() == kInHand);
  };
  int32_t k = 0;
  for (int32_t s = 0; s < kSeatCount; ++s) k += counts(s) ? 1 : 0;
  if (k == 0) return -1;
  // Counts down through the matching seats: with seats 1, 4 and 6 matching and a pick of 2, seat 4
  // brings it to zero. Both passes must use the same test, or the countdown could miss.
  int32_t pick = R(k) + 1;
  for (int32_t s = 0; s < kSeatCount; ++s) {
    if (counts(s) && --pick == 0) return s;
  }
  return -1;
}

PotSettlement::PotSettlement(PokerGame& game, const EndTalkCodes& codes, int32_t& talk, int32_t& talkSeat,
                             int32_t players, bool firstLevel, PaySeat pay)
    : game_(game),
      codes_(codes),
      talk_(talk),
      talkSeat_(talkSeat),
      players_(players),
      firstLevel_(firstLevel),
      pay_(std::move(pay)) {}

void PotSettlement::SetPotTalk(int32_t units, int32_t otherwise) {
  talk_ = otherwise;
  // Levels after the first keep the plain remark whatever their size; an uncontested pot is
  // measured in either case.
  if (!firstLevel_ && otherwise != codes_.uncontested) return;
  const int32_t n = players_;
  // Each draw has its own statement because C++ does not fix the order in which operands are
  // evaluated, and a seeded run must repeat.
  const int32_t r1 = R(2 * n);
  const int32_t r2 = R(2 * n);
  // With 4 players and a late spread maximum of 20, the factor runs from 5 to 19, so the pot must
  // exceed somewhere between 100 and 380.
  if (units > (r1 + 5 + r2) * game_.GetSpreadLateMaximum()) {
    talk_ = codes_.bigPot;
    return;
  }
  // Below 8 players n / 4 is at most 1, both draws are 0 and the limit is exactly three early
  // bets; with 8 players it is three to five.
  const int32_t r3 = R(n / 4);
  const int32_t r4 = R(n / 4);
  if (units < (r3 + 3 + r4) * game_.GetEarlyBet()) talk_ = codes_.smallPot;
}

// Called for each tied winner in turn. The first computer takes the remark and each later one
// takes it over half the time, so three computers speak with chances 1/4, 1/4 and 1/2. A human
// silences the remark only while no computer has come up, and a computer after him restores it.
void PotSettlement::TieTalk(int32_t seat, bool computerSeen) {
  if (!IsComputerSeat(game_, seat)) {
    if (!computerSeen) talk_ = codes_.nothing;
    return;
  }
  if (!computerSeen) {
    talk_ = codes_.tiedPot;
    talkSeat_ = seat;
  } else if (R(2) == 0) {
    talkSeat_ = seat;
  }
}

// Tied winners of the level (or of its half) are paid one after another,
// lowest position first; with `talk` they make the tie's remark.
template <typename Marker>
void PotSettlement::PayTied(int32_t side, bool halves, Marker marker, bool talk) {
  PotManager& pot = game_.GetPotManager();
  bool computerSeen = false;
  for (int16_t p = halves ? pot.TakeHalfWinner(side) : pot.NextPaidSeat(); p >= 0;
       p = halves ? pot.TakeHalfWinner(side) : pot.NextPaidSeat()) {
    pay_(p, halves ? pot.GetHalfWinnings(p, side) : pot.GetWinnings(p));
    const int32_t seat = game_.SeatAtPosition(p);
    if (seat < 0) continue;
    marker(*game_.GetPlayer(seat));
    if (!talk) continue;
    TieTalk(seat, computerSeen);
    // Updated after TieTalk, which needs to know about earlier winners only.
    computerSeen = computerSeen || IsComputerSeat(game_, seat);
  }
}

int16_t PotSettlement::PayLevel(int32_t side) {
  PotManager& pot = game_.GetPotManager();
  const auto winner = [](PokerPlayer& p) { p.ShowWinnerMarker(); };
  const int16_t found = pot.FindPotWinner(side);
  // The tie is tested before the sign, so it cannot be taken for a level without a winner.
  if (found == kTie) {
    PayTied(side, false, winner, true);
    return found;
  }
  if (found < 0) return found;
  const int32_t seat = game_.SeatAtPosition(found);
  if (seat < 0) return found;
  const int32_t units = pot.GetWinnings(found);
  pay_(found, units);
  winner(*game_.GetPlayer(seat));
  SetPotTalk(units, codes_.potTaken);
  talkSeat_ = seat;
  return found;
}

void PotSettlement::PaySplitLevel(const SplitRules& rules) {
  PotManager& pot = game_.GetPotManager();
  const auto seatOf = [&](int32_t position) { return game_.SeatAtPosition(position); };
  const auto mark = [&](int32_t position, auto marker) {
    const int32_t seat = seatOf(position);
    if (seat >= 0) marker(*game_.GetPlayer(seat));
  };
  const auto winnings = [](PokerPlayer& p) { p.ShowWinningsMarker(); };
  const auto split = [](PokerPlayer& p) { p.ShowSplitMarker(0); };
  // The halves must be formed before their winners are counted and their winnings read.
  pot.SplitPot(rules.lowQualifier);
  const int16_t high = pot.CountHalfWinners(kHighSide);
  const int16_t low = pot.CountHalfWinners(kLowSide);
  if (high == kTie) {
    // When the low half is won too, the rule decides how the tie stays quiet. With loneHalfTalks
    // the talk code is left as it was; without it the tied winners still pick a speaker, and the
    // next line then clears the code.
    PayTied(kHighSide, true, winnings, !rules.loneHalfTalks || low == kNoWinner);
    if (!rules.loneHalfTalks && low != kNoWinner) talk_ = codes_.nothing;
  } else if (high >= 0) {
    const int32_t units = pot.GetHalfWinnings(high, kHighSide);
    pay_(high, units);
    mark(high, winnings);
    const int32_t seat = seatOf(high);
    if (low == kNoWinner) {
      SetPotTalk(units, codes_.potTaken);
      talkSeat_ = seat;
    } else if (low == kTie) {
      talk_ = codes_.nothing;
    } else if (low == high) {
      // One position won both halves. The low half is still paid separately below, so the player
      // gets two payments.
      talk_ = codes_.scoop;
      talkSeat_ = seat;
    } else {
      // Different halves' winners: a computer among them remarks on the split.
      const int32_t lowSeat = seatOf(low);
      const bool a = IsComputerSeat(game_, seat), b = IsComputerSeat(game_, lowSeat);
      talk_ = a || b ? codes_.splitHalves : codes_.nothing;
      if (a && b) {
        talkSeat_ = R(2) == 0 ? seat : lowSeat;
      } else if (a || b) {
        talkSeat_ = a ? seat : lowSeat;
      }
    }
  }
  if (low == kTie) {
    PayTied(kLowSide, true, split, rules.loneHalfTalks && high == kNoWinner);
  } else if (low >= 0) {
    const int32_t units = pot.GetHalfWinnings(low, kLowSide);
    pay_(low, units);
    mark(low, split);
    // A low half won alone is talked about like a whole pot, but only under this rule; otherwise
    // the code stays untouched.
    if (rules.loneHalfTalks && high == kNoWinner) {
      SetPotTalk(units, codes_.potTaken);
      talkSeat_ = seatOf(low);
    }
  }
}

int16_t PotSettlement::PayUncontested(const RecordWin& record) {
  PotManager& pot = game_.GetPotManager();
  const int16_t position = pot.FirstUnfoldedSeat();
  const int32_t seat = game_.SeatAtPosition(position);
  if (seat < 0) return position;
  game_.GetPlayer(seat)->ShowWinnerMarker();
  record(seat);
  // The whole pot is read before it is paid out. SetPotTalk may still replace the uncontested
  // remark with the one for a big or small pot.
  const int32_t units = pot.GetPot();
  pay_(position, units);
  SetPotTalk(units, codes_.uncontested);
  talkSeat_ = seat;
  return position;
}

bool PotSettlement::IsEndTalk(int32_t code) const {
  return code == codes_.potTaken || code == codes_.smallPot || code == codes_.bigPot ||
         code == codes_.uncontested || code == codes_.tiedPot || code == codes_.scoop || code == codes_.splitHalves;
}

// Answers the winner's seat, or a negative value when there is none, which includes a shared lead;
// outside a tournament it is -1.
int32_t PotSettlement::CheckTournament() {
  if (!game_.IsCasinoTournament()) return -1;
  int16_t place = 0;
  int32_t money = 0;
  const int32_t winner = game_.CheckTournamentOver(&place, &money);
  if (winner >= 0) return winner;
  // Only a remark about the pot can give way to one about the lead; a silent ending stays silent.
  if (IsComputerSeat(game_, talkSeat_) && IsEndTalk(talk_)) {
    int32_t gap = 0;
    game_.GetStanding(static_cast<int16_t>(talkSeat_), &place, &gap);
    // The gap is the best other seat's money minus this one's, so 1100 against 1300 gives -200. A
    // shared first place has gap 0 and does not count as leading.
    if (place == 1 && gap < 0 && R(2) == 0) talk_ = codes_.tournamentLead;
  }
  return winner;
}

RemarkChoice PotSettlement::ChooseClosingRemark(const StrongHands& strong) const {
  const int32_t t = talk_;
  const int32_t seat = talkSeat_;
  if (t == codes_.nothing) return {};
  if (t == codes_.tournamentLead) return {seat, TalkRemark::kTournamentLead};
  const PokerPlayer* commenter = seat >= 0 && game_.IsPresent(seat) ? game_.GetPlayer(seat) : nullptr;
  if (!commenter) return {};
  if (commenter->GetKind() == kComputerPlayer) {
    const auto orStrong = [&](TalkRemark otherwise) {
      // The coin is tossed only for a hand that is strong enough, so a weaker one uses up no
      // random number.
      return HighCategory(*commenter) >= strong.winner && R(2) == 0 ? TalkRemark::kWinStrongHand : otherwise;
    };
    if (t == codes_.potTaken) return {seat, orStrong(TalkRemark::kWinPot)};
    if (t == codes_.bigPot) return {seat, orStrong(TalkRemark::kWinBigPot)};
    if (t == codes_.smallPot) return {seat, orStrong(TalkRemark::kWinSmallPot)};
    if (t == codes_.uncontested) return {seat, TalkRemark::kWinUncontested};
    if (t == codes_.tiedPot) return {seat, TalkRemark::kShareHigh};
    if (t == codes_.scoop) return {seat, TalkRemark::kScoop};
    if (t == codes_.splitHalves) return {seat, TalkRemark::kSplitHighLow};
    return {};
  }
  // The human won: a computer still in the hand answers for the table, else
  // any computer seated.
  const int32_t inHand = DrawComputerSeat(game_, true);
  const int32_t bystander = DrawComputerSeat(game_, false);
  // Any computer still in the hand is also seated, so no bystander means nobody can answer.
  if (bystander < 0) return {};
  const bool humanStrong = HighCategory(*commenter) >= strong.humanWinner;
  // The tests run in order and each draws only if reached. A computer with a mere high card, below
  // the strong limit, says it lost with nothing half the time, gives the showdown remark in 1/6 of
  // cases and the fallback in 1/3. With no computer left in the hand, the bystander gives the
  // fallback.
  const auto reply = [&](TalkRemark fallback) -> RemarkChoice {
    if (inHand < 0) return {bystander, fallback};
    const HandCategory own = HighCategory(*game_.GetPlayer(inHand));
    if (own >= strong.loser && R(2) == 0) return {inHand, TalkRemark::kLostWithStrongHand};
    if (own == kHighCard && R(2) == 0) return {inHand, TalkRemark::kLostWithNothing};
    if (R(3) == 0) return {inHand, TalkRemark::kLostShowdown};
    return {inHand, fallback};
  };
  if (t == codes_.potTaken) return reply(humanStrong ? TalkRemark::kHumanWinsStrongHand : TalkRemark::kHumanWinsPot);
  if (t == codes_.bigPot) return reply(humanStrong ? TalkRemark::kHumanWinsStrongHand : TalkRemark::kHumanWinsBigPot);
  if (t == codes_.smallPot) return reply(TalkRemark::kHumanWinsSmallPot);
  if (t == codes_.uncontested) return {bystander, TalkRemark::kHumanWinsUncontested};
  if (t == codes_.scoop) return {inHand >= 0 ? inHand : bystander, TalkRemark::kHumanScoops};
  return {};
}

RemarkChoice PotSettlement::ChooseTournamentRemark(int32_t winnerSeat) const {
  if (IsComputerSeat(game_, winnerSeat)) return {winnerSeat, TalkRemark::kTournamentWin};
  bool anyComputer = false;
  for (int32_t s = 0; s < kSeatCount; ++s) anyComputer = anyComputer || IsComputerSeat(game_, s);
  if (!anyComputer) return {};
  int32_t seat = winnerSeat;
  while (!IsComputerSeat(game_, seat)) seat = R(kSeatCount);
  return {seat, TalkRemark::kTournamentLost};
}

}  // namespace poker
