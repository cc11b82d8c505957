// The end of a stud hand: the showdown level by level, the payout (the hi-lo
// split, ties, side pots), a pot taken without a showdown, the tournament's end
// and the closing remark.

#include "poker/stud/StudHand.h"
#include "poker/stud/StudStates.h"

namespace poker {

using namespace studstate;

void StudHand::ShowHand(int16_t position) {
  const int32_t seat = Game().SeatAtPosition(position);
  if (seat < 0) return;
  PokerPlayer& p = *Game().GetPlayer(seat);
  PotManager& pot = Game().GetPotManager();
  Record(kRecordShowdown, seat);
  const CardSet cards = p.GetHandSet();
  const HandValue high = cards.EvaluateHand(kHighRules);
  p.ShowHandName(high.GetCategory());
  if (HiLo()) {
    const HandValue low = cards.EvaluateHand(kLowAceEitherRules);
    p.ShowSecondHandCaption(low);
    pot.SetShownHands(position, high, low, 0);
  } else {
    pot.SetShownHand(position, high);
  }
  View().ShowCards(seat, true);
  p.MarkCards(p.GetHoleCards(), 3);
}

void StudHand::PaySeat(int32_t position, int32_t units) {
  const int32_t seat = Game().SeatAtPosition(position);
  if (seat < 0 || units <= 0) return;
  PayFromPot(seat, units * Game().GetBetUnit());
  Game().GetPlayer(seat)->OnMoneyChanged();
}

// The pot-size rule on a winner's amount: big, small (only while the hand went
// to its showdown, or for a pot taken without one), else `otherwise`.
void StudHand::SetPotTalk(int32_t units, int32_t otherwise) {
  hand_.talkCode = otherwise;
  if (!hand_.wentToShowdown && otherwise != kStudTalkUncontested) return;
  const int32_t n = hand_.playersDealt;
  const int32_t r1 = StudR(2 * n);
  const int32_t r2 = StudR(2 * n);
  if (units > (r1 + 5 + r2) * Game().GetSpreadLateMaximum()) {
    hand_.talkCode = kStudTalkBigPot;
    return;
  }
  const int32_t r3 = StudR(n / 4);
  const int32_t r4 = StudR(n / 4);
  if (units < (r3 + 3 + r4) * Game().GetEarlyBet()) hand_.talkCode = kStudTalkSmallPot;
}

void StudHand::TieTalk(int32_t seat, bool computerSeen) {
  if (!IsComputer(seat)) {
    if (!computerSeen) hand_.talkCode = kStudTalkNothing;
    return;
  }
  if (!computerSeen) {
    hand_.talkCode = kStudTalkTiedPot;
    hand_.talkSeat = seat;
  } else if (StudR(2) == 0) {
    hand_.talkSeat = seat;
  }
}

void StudHand::PayLevel() {
  PotManager& pot = Game().GetPotManager();
  const auto seatOf = [&](int32_t position) { return Game().SeatAtPosition(position); };
  const auto mark = [&](int32_t position, auto marker) {
    const int32_t seat = seatOf(position);
    if (seat >= 0) marker(*Game().GetPlayer(seat));
  };
  const auto winner = [](PokerPlayer& p) { p.ShowWinnerMarker(); };
  const auto winnings = [](PokerPlayer& p) { p.ShowWinningsMarker(); };
  const auto split = [](PokerPlayer& p) { p.ShowSplitMarker(0); };
  // Tied winners are paid one after another, lowest position first; `talk`
  // lets the first computer among them remark.
  const auto payTie = [&](int32_t side, bool halves, auto marker, bool talk) {
    bool computerSeen = false;
    for (int16_t p = halves ? pot.TakeHalfWinner(side) : pot.NextPaidSeat(); p >= 0;
         p = halves ? pot.TakeHalfWinner(side) : pot.NextPaidSeat()) {
      PaySeat(p, halves ? pot.GetHalfWinnings(p, side) : pot.GetWinnings(p));
      mark(p, marker);
      const int32_t seat = seatOf(p);
      if (!talk || seat < 0) continue;
      TieTalk(seat, computerSeen);
      computerSeen = computerSeen || IsComputer(seat);
    }
  };
  if (!HiLo()) {
    const int16_t found = pot.FindPotWinner(1);
    if (found == kTie) {
      payTie(1, false, winner, true);
    } else if (found >= 0) {
      const int32_t units = pot.GetWinnings(found);
      PaySeat(found, units);
      mark(found, winner);
      SetPotTalk(units, kStudTalkPotTaken);
      hand_.talkSeat = seatOf(found);
    }
    return;
  }
  pot.SplitPot(kWorstLowValue);  // every five-card low qualifies
  const int16_t high = pot.CountHalfWinners(1);
  const int16_t low = pot.CountHalfWinners(0);
  if (high == kTie) {
    payTie(1, true, winnings, low == kNoWinner);
  } else if (high >= 0) {
    const int32_t units = pot.GetHalfWinnings(high, 1);
    PaySeat(high, units);
    mark(high, winnings);
    const int32_t seat = seatOf(high);
    if (low == kNoWinner) {
      SetPotTalk(units, kStudTalkPotTaken);
      hand_.talkSeat = seat;
    } else if (low == kTie) {
      hand_.talkCode = kStudTalkNothing;
    } else if (low == high) {
      hand_.talkCode = kStudTalkScoop;
      hand_.talkSeat = seat;
    } else {
      const int32_t lowSeat = seatOf(low);
      const bool a = IsComputer(seat), b = IsComputer(lowSeat);
      hand_.talkCode = a || b ? kStudTalkSplitHalves : kStudTalkNothing;
      if (a && b) hand_.talkSeat = StudR(2) == 0 ? seat : lowSeat;
      else if (a || b) hand_.talkSeat = a ? seat : lowSeat;
    }
  }
  if (low == kTie) {
    payTie(0, true, split, high == kNoWinner);
  } else if (low >= 0) {
    const int32_t units = pot.GetHalfWinnings(low, 0);
    PaySeat(low, units);
    mark(low, split);
    if (high == kNoWinner) {
      SetPotTalk(units, kStudTalkPotTaken);
      hand_.talkSeat = seatOf(low);
    }
  }
}

void StudHand::PayUncontested() {
  PotManager& pot = Game().GetPotManager();
  const int16_t position = pot.FirstUnfoldedSeat();
  const int32_t seat = Game().SeatAtPosition(position);
  if (seat < 0) return;
  Game().GetPlayer(seat)->ShowWinnerMarker();
  Record(kRecordUncontested, seat);
  const int32_t units = pot.GetPot();
  PaySeat(position, units);
  SetPotTalk(units, kStudTalkUncontested);
  hand_.talkSeat = seat;
}

void StudHand::ClosingRemark() {
  PokerGame& game = Game();
  SetNextState(kPause);
  if (game.IsCasinoTournament()) {
    int16_t place = 0;
    int32_t money = 0;
    hand_.tournamentWinner = game.CheckTournamentOver(&place, &money);
    if (hand_.tournamentWinner >= 0) {
      SetNextState(kTournamentEnd);
      WakeAfter(0);
      return;
    }
    const int32_t t = hand_.talkCode;
    if (IsComputer(hand_.talkSeat) && (t == 7 || t == 9 || t == 10 || t == 11 || t == 12 || t == 13 || t == 15)) {
      int32_t gap = 0;
      game.GetStanding(static_cast<int16_t>(hand_.talkSeat), &place, &gap);
      if (place == 1 && gap < 0 && StudR(2) == 0) hand_.talkCode = kStudTalkTournamentLead;
    }
  }
  const int32_t t = hand_.talkCode;
  const int32_t seat = hand_.talkSeat;
  const PokerPlayer* speaker = seat >= 0 && game.IsPresent(seat) ? game.GetPlayer(seat) : nullptr;
  if (t == kStudTalkNothing || !speaker) {
    WakeAfter(1);
    return;
  }
  if (t == kStudTalkTournamentLead) {
    Say(seat, TalkRemark::kTournamentLead);
    return;
  }
  const auto category = [](const PokerPlayer& p) { return p.GetHandSet().EvaluateHand(kHighRules).GetCategory(); };
  if (speaker->GetKind() == kComputerPlayer) {
    const auto strong = [&] { return category(*speaker) >= kFullHouse && StudR(2) == 0; };
    switch (t) {
      case kStudTalkUncontested: Say(seat, TalkRemark::kWinUncontested); return;
      case kStudTalkTiedPot: Say(seat, TalkRemark::kShareHigh); return;
      case kStudTalkScoop: Say(seat, TalkRemark::kScoop); return;
      case kStudTalkSplitHalves: Say(seat, TalkRemark::kSplitHighLow); return;
      case kStudTalkPotTaken: Say(seat, strong() ? TalkRemark::kWinStrongHand : TalkRemark::kWinPot); return;
      case kStudTalkSmallPot: Say(seat, strong() ? TalkRemark::kWinStrongHand : TalkRemark::kWinSmallPot); return;
      case kStudTalkBigPot: Say(seat, strong() ? TalkRemark::kWinStrongHand : TalkRemark::kWinBigPot); return;
      default: WakeAfter(1); return;
    }
  }
  // The human won: a computer player answers for the table.
  const int32_t inHand = DrawComputer(true);
  const int32_t anyone = DrawComputer(false);
  if (anyone < 0) {
    WakeAfter(1);
    return;
  }
  const bool humanStrong = category(*speaker) >= kFlush;
  const auto reply = [&](TalkRemark lastResort) {
    if (inHand < 0) {
      Say(anyone, lastResort);
      return;
    }
    const HandCategory own = category(*game.GetPlayer(inHand));
    TalkRemark remark = lastResort;
    if (own >= kFullHouse && StudR(2) == 0) remark = TalkRemark::kLostWithStrongHand;
    else if (own == kHighCard && StudR(2) == 0) remark = TalkRemark::kLostWithNothing;
    else if (StudR(3) == 0) remark = TalkRemark::kLostShowdown;
    Say(inHand, remark);
  };
  switch (t) {
    case kStudTalkUncontested: Say(anyone, TalkRemark::kHumanWinsUncontested); return;
    case kStudTalkScoop: Say(inHand >= 0 ? inHand : anyone, TalkRemark::kHumanScoops); return;
    case kStudTalkSmallPot: reply(TalkRemark::kHumanWinsSmallPot); return;
    case kStudTalkBigPot: reply(humanStrong ? TalkRemark::kHumanWinsStrongHand : TalkRemark::kHumanWinsBigPot); return;
    case kStudTalkPotTaken: reply(humanStrong ? TalkRemark::kHumanWinsStrongHand : TalkRemark::kHumanWinsPot); return;
    default: WakeAfter(1); return;
  }
}

void StudHand::TournamentRemark() {
  SetNextState(kPause);
  const int32_t winner = hand_.tournamentWinner;
  if (IsComputer(winner)) {
    Say(winner, TalkRemark::kTournamentWin);
    return;
  }
  bool anyComputer = false;
  for (int32_t s = 0; s < kSeatCount; ++s) anyComputer = anyComputer || IsComputer(s);
  if (!anyComputer) {
    WakeAfter(0);
    return;
  }
  int32_t seat = winner;
  while (!IsComputer(seat)) seat = StudR(kSeatCount);
  Say(seat, TalkRemark::kTournamentLost);
}

void StudHand::EnterEndState(int32_t state) {
  PokerGame& game = Game();
  PotManager& pot = game.GetPotManager();
  switch (state) {
    case kLevelStart:
      MarkShowdown();
      for (int32_t seat = 0; seat < kSeatCount; ++seat) game.GetPlayer(seat)->HideActionCaption();
      SetNextState(pot.StartShowdown() == 0 ? kEndOfHand : kShowNext);
      WakeAfter(0);
      return;
    case kShowNext: {
      const int16_t position = pot.NextShowdownSeat();
      if (position < 0) {
        SetNextState(kPayLevel);
        WakeAfter(10);
        return;
      }
      ShowHand(position);
      SetNextState(kShowNext);
      WakeAfter(30);
      return;
    }
    case kPayLevel:
      PayLevel();
      hand_.wentToShowdown = 0;  // side pots never make the small- or big-pot remark
      SetNextState(kLevelStart);
      WakeAfter(30);
      return;
    case kUncontested:
      PayUncontested();
      SetNextState(kEndOfHand);
      WakeAfter(45);
      return;
    case kEndOfHand:
      ClosingRemark();
      return;
    case kTournamentEnd:
      TournamentRemark();
      return;
    case kPause: {
      const int32_t speed = View().GetPlaySpeed();
      SetNextState(kToEnd);
      WakeAfter(speed >= 0 && speed <= 2 ? (speed + 1) * kStudTicksPerSecond : 3 * kStudTicksPerSecond);
      return;
    }
    case kToEnd:
      SetNextState(kHandOver);
      WakeAfter(0);
      return;
    default:  // kHandOver: the hand is banked
      game.SetActing(false);
      game.EndHand();
      Finish();
      return;
  }
}

}  // namespace poker
