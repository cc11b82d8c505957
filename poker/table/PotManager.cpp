/*
 * Keeps one hand's money and turn order by position. After Init come the ante round and the
 * betting rounds, where each action works on current_ and answers the next position to act or a
 * negative code for how the round ended. bets_ holds what a position has put in over the whole
 * hand, and each change to it is made to pot_ too. The showdown works down from the highest bet:
 * StartShowdown sets the level, NextShowdownSeat names who shows, and FindPotWinner or SplitPot
 * cuts that level out of the pot and shares it.
 */
#include "poker/table/PotManager.h"

#include <algorithm>

namespace poker {

void PotManager::Init(int16_t n) {
  count_ = std::clamp<int16_t>(n, 0, kMaxPotPositions);
  folded_ = {};
  allIn_ = {};
  acted_ = {};
  shown_ = {};
  highWin_ = {};
  lowWin_ = {};
  // Nobody is owed a tied share before a level is split.
  tiePending_.fill(1);
  bets_ = {};
  winnings_ = {};
  highWinnings_ = {};
  lowWinnings_ = {};
  highValue_.fill(kWorstHighValue);
  lowValue_.fill(kWorstLowValue);
  declaration_ = {};
  roundRaises_ = roundCalls_ = roundChecks_ = {};
  ResetHandCounters();
  for (int16_t p = 0; p < kMaxPotPositions; ++p) aggression_[p] = p;
  // Numbering goes on above the starting values, so a real bet outranks them. With four positions
  // these are 0 to 3 and the first bet gets 4; if nobody bets, the highest position counts as the
  // last aggressor.
  nextAggression_ = count_;
  current_ = 0;
  pot_ = 0;
  betToMatch_ = 0;
  levelBets_ = 0;
  returnedBet_ = 0;
  returnedBetPosition_ = -1;
  firstToShow_ = -1;
  raisesLeft_ = 0;
  roundOpen_ = 0;
  anteRoundOpen_ = 0;
  initialised_ = 1;
}

void PotManager::ResetHandCounters() {
  handRaises_ = {};
  handCalls_ = {};
  handChecks_ = {};
}

// --- Helpers ---

void PotManager::Put(int32_t amount) {
  pot_ += amount;
  bets_[current_] += amount;
}

void PotManager::CountAction(Counts& round, Counts& hand) {
  ++round[current_];
  ++hand[current_];
}

// Numbers only grow, so the greater of two always marks the later bet or raise.
void PotManager::TakeAggression() { aggression_[current_] = nextAggression_++; }

int16_t PotManager::CountActive() const {
  int16_t n = 0;
  for (int16_t p = 0; p < count_; ++p) n += Active(p) ? 1 : 0;
  return n;
}

int16_t PotManager::CountUnfolded() const {
  int16_t n = 0;
  // Unlike CountActive, this looks at folding alone, so a position that is all in still counts.
  for (int16_t p = 0; p < count_; ++p) n += folded_[p] ? 0 : 1;
  return n;
}

int16_t PotManager::FirstUnfoldedSeat() const {
  for (int16_t p = 0; p < count_; ++p) {
    if (!folded_[p]) return p;
  }
  return -1;
}

int16_t PotManager::CloseAndReturn() {
  roundOpen_ = 0;
  ReturnUncalledBet();
  return kNoMoreBetting;
}

int16_t PotManager::AdvanceToNextActor() {
  const int16_t start = current_;
  // The search starts after current_ and never tests current_ itself. On success current_ has
  // moved, so callers must finish their bookkeeping for the acting position first.
  for (int16_t p = (start + 1) % count_; p != start; p = (p + 1) % count_) {
    if (Active(p)) {
      current_ = p;
      return p;
    }
  }
  roundOpen_ = 0;
  // One position left takes the pot without a showdown; with more, the betting is over but the
  // hands must still be compared.
  if (CountUnfolded() == 1) return kOnePlayerLeft;
  return CloseAndReturn();
}

int16_t PotManager::RoundCompleteTest(int16_t next) {
  // Both tests are needed: a position yet to act may already match the bet, and one that has acted
  // may owe more after a raise.
  if (acted_[next] && bets_[next] == betToMatch_) {
    roundOpen_ = 0;
    return kRoundComplete;
  }
  return next;
}

void PotManager::ReturnUncalledBet() {
  // Every answer -3 reports what this return gave back, nothing of an earlier
  // one: a stale amount would be paid out twice.
  returnedBet_ = 0;
  returnedBetPosition_ = -1;
  // The top position and the second: the greatest bets among those not
  // folded, the lower position between equals.
  int16_t top = -1, second = -1;
  for (int16_t p = 0; p < count_; ++p) {
    if (!folded_[p] && (top < 0 || bets_[p] > bets_[top])) top = p;
  }
  for (int16_t p = 0; p < count_; ++p) {
    if (!folded_[p] && p != top && (second < 0 || bets_[p] > bets_[second])) second = p;
  }
  if (second < 0) return;  // nobody to have called: nothing is uncalled
  // With bets of 100 and 60 still in and a folded 80, the top gets 40 back and drops to 60. The
  // folded bet then gives up 20 more, so 60 is returned and the pot goes from 240 to 180.
  int32_t returned = bets_[top] - bets_[second];
  bets_[top] -= returned;
  pot_ -= returned;
  // Folded bets above what is left of the top's go back with it: the top was
  // the only one still in at that height.
  for (int16_t p = 0; p < count_; ++p) {
    if (folded_[p] && bets_[p] > bets_[top]) {
      const int32_t excess = bets_[p] - bets_[top];
      bets_[p] -= excess;
      pot_ -= excess;
      returned += excess;
    }
  }
  returnedBet_ = returned;
  returnedBetPosition_ = top;
}

// --- Ante round ---

void PotManager::StartAnteRound(int32_t amount, int16_t first) {
  anteRoundOpen_ = 1;
  current_ = Valid(first) ? first : 0;
  acted_ = {};
  anteAmount_ = amount;
}

int16_t PotManager::AdvanceAnteSeat() {
  int16_t next = current_;
  for (int16_t p = (current_ + 1) % count_; p != current_; p = (p + 1) % count_) {
    if (Active(p)) {
      next = p;
      break;
    }
  }
  // Meeting a position that has paid closes the circle. If no other position is active, next is
  // still current_, which has just paid, so the round ends as well.
  if (acted_[next]) {
    anteRoundOpen_ = 0;
    if (CountActive() < 2) {
      ReturnUncalledBet();
      return kNoMoreBetting;
    }
    return kRoundComplete;
  }
  current_ = next;
  return next;
}

int16_t PotManager::PostAnte() {
  if (!Valid(current_)) return kRoundComplete;
  Put(anteAmount_);
  acted_[current_] = 1;
  return AdvanceAnteSeat();
}

int16_t PotManager::PostAnteAllIn(int32_t amount) {
  if (!Valid(current_)) return kRoundComplete;
  // An amount of 0 stands for the full ante. A smaller one leaves this position's bet below the
  // others', which later makes a side pot.
  Put(amount != 0 ? amount : anteAmount_);
  acted_[current_] = 1;
  allIn_[current_] = 1;
  return AdvanceAnteSeat();
}

int16_t PotManager::MarkAllIn(int16_t position) {
  if (!Valid(position)) return kRoundComplete;
  // Sets the flag without taking money or moving current_.
  allIn_[position] = 1;
  if (CountActive() == 1) {
    ReturnUncalledBet();
    return kNoMoreBetting;
  }
  return kRoundComplete;
}

// --- Betting ---

void PotManager::StartBettingRound(int16_t first, int16_t mostRaises) {
  roundOpen_ = 1;
  current_ = Valid(first) ? first : 0;
  // Bets carry over from earlier rounds, so the level starts at what the first position has in,
  // not at 0. With 30 in, a bet of 10 makes it 40, and another position with 30 owes 10.
  betToMatch_ = bets_[current_];
  acted_ = {};
  roundRaises_ = {};
  roundCalls_ = {};
  roundChecks_ = {};
  raisesLeft_ = mostRaises;
}

int16_t PotManager::Check() {
  if (!Valid(current_)) return kRoundComplete;
  acted_[current_] = 1;
  CountAction(roundChecks_, handChecks_);
  const int16_t next = AdvanceToNextActor();
  return next < 0 ? next : RoundCompleteTest(next);
}

int16_t PotManager::OpenBet(int32_t amount, Kind kind) {
  if (!Valid(current_)) return kRoundComplete;
  Put(amount);
  // Only the amount itself goes in and the level rises by as much, so this fits a position that
  // owes nothing; RaiseBy covers the call first.
  betToMatch_ += amount;
  Mark(kind);
  TakeAggression();
  // No test for a complete round is needed, since the raised level leaves the next position
  // something to answer.
  return AdvanceToNextActor();
}

int16_t PotManager::RaiseBy(int32_t amount, Kind kind) {
  if (!Valid(current_)) return kRoundComplete;
  // The amount to call must be read before the level moves. At level 40 with 30 in, a raise by 20
  // puts in 30 and makes the level 60.
  Put(GetAmountToCall() + amount);
  betToMatch_ = bets_[current_];
  Mark(kind);
  TakeAggression();
  // The cap is tested in CanRaise, not here, so the count can pass below 0.
  --raisesLeft_;
  return AdvanceToNextActor();
}

void PotManager::Mark(Kind kind) {
  switch (kind) {
    case Kind::kPlain:
      acted_[current_] = 1;
      break;
    case Kind::kAllIn:
      allIn_[current_] = 1;
      break;
    case Kind::kRaiseAllIn:
      acted_[current_] = 1;
      allIn_[current_] = 1;
      break;
    case Kind::kBlind:
      acted_[current_] = 1;
      return;  // a blind is no raise in the counters
    case Kind::kBlindReopen:
      // With acted_ cleared, RoundCompleteTest gives this position another turn even if nobody
      // raises.
      acted_[current_] = 0;
      return;
  }
  // Opening bets are counted here along with raises.
  CountAction(roundRaises_, handRaises_);
}

int16_t PotManager::Bet(int32_t amount) { return OpenBet(amount, Kind::kPlain); }
int16_t PotManager::BetAllIn(int32_t amount) { return OpenBet(amount, Kind::kAllIn); }
int16_t PotManager::Raise(int32_t amount) { return RaiseBy(amount, Kind::kPlain); }
int16_t PotManager::RaiseAllIn(int32_t amount) { return RaiseBy(amount, Kind::kRaiseAllIn); }

int16_t PotManager::BlindBet(int32_t amount, int32_t reopen) {
  return OpenBet(amount, reopen ? Kind::kBlindReopen : Kind::kBlind);
}

int16_t PotManager::BlindRaise(int32_t amount, int32_t reopen) {
  return RaiseBy(amount, reopen ? Kind::kBlindReopen : Kind::kBlind);
}

int16_t PotManager::Call() {
  if (!Valid(current_)) return kRoundComplete;
  Put(GetAmountToCall());
  acted_[current_] = 1;
  CountAction(roundCalls_, handCalls_);
  const int16_t next = AdvanceToNextActor();
  if (next < 0) return next;
  if (acted_[next] && bets_[next] == betToMatch_) {
    if (CountActive() == 1) return CloseAndReturn();
    roundOpen_ = 0;
    return kRoundComplete;
  }
  return next;
}

int16_t PotManager::CallAllIn(int32_t amount) {
  if (!Valid(current_)) return kRoundComplete;
  // An amount of 0 stands for the full call. A short call leaves betToMatch_ as it is, so the
  // others still answer the whole bet.
  Put(amount != 0 ? amount : GetAmountToCall());
  allIn_[current_] = 1;
  CountAction(roundCalls_, handCalls_);
  const int16_t next = AdvanceToNextActor();
  if (next < 0) return next;
  if (bets_[next] == betToMatch_) {
    // The next position has matched and has nobody left to bet against, so it gets no turn. If it
    // bet 50 and the caller went all in for 30, it gets 20 back.
    if (CountActive() < 2) return CloseAndReturn();
    if (acted_[next]) {
      roundOpen_ = 0;
      return kRoundComplete;
    }
  }
  return next;
}

int16_t PotManager::Fold() {
  if (!Valid(current_)) return kRoundComplete;
  // The bets of a folded position stay in bets_, where SplitSidePot collects them level by level.
  folded_[current_] = 1;
  const int16_t next = AdvanceToNextActor();
  if (next < 0) return next;
  if (CountUnfolded() == 1) {
    roundOpen_ = 0;
    return kOnePlayerLeft;
  }
  if (CountActive() <= 1) {
    if (bets_[next] != betToMatch_) return next;  // it must still answer the bet
    return CloseAndReturn();
  }
  return RoundCompleteTest(next);
}

// --- Queries ---

int32_t PotManager::GetAmountToCall() const {
  return Valid(current_) ? betToMatch_ - bets_[current_] : 0;
}

int32_t PotManager::CanCheck() const { return roundOpen_ && GetAmountToCall() == 0 ? 1 : 0; }

int32_t PotManager::FacesBet() const { return roundOpen_ && GetAmountToCall() > 0 ? 1 : 0; }

int32_t PotManager::CanRaise() const {
  if (!roundOpen_ || GetAmountToCall() <= 0) return 0;
  const int16_t active = CountActive();
  // Heads up there is no cap: raises left may go below 0.
  if (raisesLeft_ == 0 && active > 2) return 0;
  if (active == 1) return 0;
  return 1;
}

int32_t PotManager::GetBetTotal(int16_t position) const {
  // Once the round is closed this answers 0, though bets_ still holds the money.
  return initialised_ && roundOpen_ && Valid(position) ? bets_[position] : 0;
}

// --- Showdown ---

int32_t PotManager::StartShowdown() {
  int32_t level = 0;
  for (int16_t p = 0; p < count_; ++p) {
    // Each call takes the highest unfolded bet still left, so after a level has been cut away the
    // next call finds the one below. When nothing is left, the hand's books are closed.
    if (!folded_[p]) level = std::max(level, bets_[p]);
  }
  levelBets_ = level;
  if (level < 1) {
    initialised_ = 0;
    return 0;
  }
  firstToShow_ = -1;
  return 1;
}

int16_t PotManager::NextShowdownSeat() {
  auto atLevel = [this](int16_t p) { return !folded_[p] && bets_[p] == levelBets_; };
  if (firstToShow_ < 0) {
    for (int16_t p = 0; p < count_; ++p) {
      // The last to bet or raise at this level shows first, and the rest follow in order from
      // there. At a lower level that position may have shown already, and then only the others are
      // asked.
      if (atLevel(p) && (firstToShow_ < 0 || aggression_[p] > aggression_[firstToShow_])) {
        firstToShow_ = p;
      }
    }
    if (firstToShow_ < 0) return -1;
    if (!shown_[firstToShow_]) return firstToShow_;
  }
  for (int16_t p = (firstToShow_ + 1) % count_; p != firstToShow_; p = (p + 1) % count_) {
    if (atLevel(p) && !shown_[p]) return p;
  }
  return -1;
}

void PotManager::SetShownHand(int16_t position, HandValue value) {
  // One value fills both sides, so FindPotWinner can compare it as high or low.
  SetShownHands(position, value, value, 0);
}

void PotManager::SetShownHands(int16_t position, HandValue high, HandValue low,
                               int32_t declaration) {
  if (!Valid(position)) return;
  shown_[position] = 1;
  highValue_[position] = high;
  lowValue_[position] = low;
  declaration_[position] = declaration;
}

int32_t PotManager::SplitSidePot() {
  int32_t below = 0;
  for (int16_t p = 0; p < count_; ++p) {
    // The cut stops at the highest bet that has not been shown. With 60, 60 and 30, the first two
    // show and 30 comes off each, giving 60; after the third shows, the last 30 of each makes 90.
    if (!folded_[p] && !shown_[p]) below = std::max(below, bets_[p]);
  }
  int32_t amount = 0;
  for (int16_t p = 0; p < count_; ++p) {
    // Amounts from the level before are cleared here, so they must be paid out before the next
    // level is split.
    if (shown_[p]) winnings_[p] = highWinnings_[p] = lowWinnings_[p] = 0;
    if (bets_[p] > below) {
      const int32_t excess = bets_[p] - below;
      bets_[p] -= excess;
      pot_ -= excess;
      amount += excess;
    }
  }
  return amount;
}

int16_t PotManager::LastAggressor(const Flags& among) const {
  int16_t last = -1;
  for (int16_t p = 0; p < count_; ++p) {
    if (among[p] && (last < 0 || aggression_[p] > aggression_[last])) last = p;
  }
  return last;
}

int16_t PotManager::FindPotWinner(int32_t side) {
  const bool high = side != 0;
  HandValue best = high ? kWorstHighValue : kWorstLowValue;
  int16_t count = 0, winner = -1;
  tiePending_.fill(1);
  Flags competing{};
  for (int16_t p = 0; p < count_; ++p) {
    if (folded_[p] || bets_[p] != levelBets_) continue;
    // Noted now because SplitSidePot lowers bets_, after which the level test above would no
    // longer find these positions.
    competing[p] = 1;
    const HandValue v = high ? highValue_[p] : lowValue_[p];
    // The first hand is taken whatever its value, so even one equal to the worst starting value
    // can win.
    if (count == 0 || (high ? v > best : v < best)) {
      best = v;
      winner = p;
      count = 1;
    } else if (v == best) {
      ++count;
    }
  }
  if (count == 0) return -1;  // nobody at this level: nothing is cut away
  const int32_t amount = SplitSidePot();
  if (count == 1) {
    winnings_[winner] = amount;
    return winner;
  }
  // A tie: the shares and the odd chips go to exactly the co-winners counted,
  // the odd chips to the last of them to bet or raise.
  Flags coWinners{};
  for (int16_t p = 0; p < count_; ++p) {
    if (competing[p] && (high ? highValue_[p] : lowValue_[p]) == best) {
      coWinners[p] = 1;
      winnings_[p] += amount / count;
      tiePending_[p] = 0;
    }
  }
  // A pot of 100 among three gives 33 each, and the 1 left over goes here.
  winnings_[LastAggressor(coWinners)] += amount % count;
  return kTie;
}

void PotManager::SplitPot(HandValue lowQualifier) {
  HandValue bestHigh = kWorstHighValue;
  // Starting from the qualifier means a low equal to it still counts, while a worse one never
  // matches bestLow and wins nothing.
  HandValue bestLow = lowQualifier;
  highWin_ = {};
  lowWin_ = {};
  for (int16_t p = 0; p < count_; ++p) {
    if (folded_[p] || !shown_[p]) continue;
    if (highValue_[p] > bestHigh) bestHigh = highValue_[p];
    if (lowValue_[p] < bestLow) bestLow = lowValue_[p];
  }
  int32_t highCount = 0, lowCount = 0;
  for (int16_t p = 0; p < count_; ++p) {
    if (folded_[p] || !shown_[p]) continue;
    if (highValue_[p] == bestHigh) {
      highWin_[p] = 1;
      ++highCount;
    }
    if (lowValue_[p] == bestLow) {
      lowWin_[p] = 1;
      ++lowCount;
    }
  }
  if (highCount == 0) return;  // nobody has shown: the level stays in the pot
  const int32_t amount = SplitSidePot();
  const int16_t lastHigh = LastAggressor(highWin_);
  // No low qualified, so the high side shares the whole amount.
  if (lowCount == 0) {
    for (int16_t p = 0; p < count_; ++p) {
      if (highWin_[p]) highWinnings_[p] = amount / highCount;
    }
    highWinnings_[lastHigh] += amount % highCount;
    return;
  }
  const int32_t half = amount / 2;
  int32_t highHalf = half;
  int32_t lowHalf = half;
  // Of 103 with one high and two low winners, each half is 51. The low half drops to 50 to divide
  // evenly, and the 2 odd chips make the high half 53.
  const int32_t oddChips = amount % 2 + lowHalf % lowCount;
  lowHalf -= lowHalf % lowCount;
  int32_t oddToLow = 0;
  if (lowCount == 1 && highCount > 1) {
    // Of 103 with one low and two high winners, the low gets 52 and the highs share 51 as 25 and
    // 26.
    oddToLow = oddChips;
  } else {
    highHalf += oddChips;
  }
  for (int16_t p = 0; p < count_; ++p) {
    if (highWin_[p]) highWinnings_[p] = highHalf / highCount;
    // oddToLow is other than 0 only with a single low winner, so it is never paid twice.
    if (lowWin_[p]) lowWinnings_[p] = lowHalf / lowCount + oddToLow;
  }
  highWinnings_[lastHigh] += highHalf % highCount;
}

int32_t PotManager::GetHalfWinnings(int16_t position, int32_t side) const {
  if (!Valid(position)) return 0;
  return side ? highWinnings_[position] : lowWinnings_[position];
}

int16_t PotManager::NextPaidSeat() {
  for (int16_t p = 0; p < count_; ++p) {
    // Here 0 means a share is still owed; setting 1 makes each tied position come up once.
    if (tiePending_[p] == 0) {
      tiePending_[p] = 1;
      return p;
    }
  }
  return -1;
}

int16_t PotManager::CountHalfWinners(int32_t side) const {
  const Flags& wins = side ? highWin_ : lowWin_;
  int16_t found = -1, n = 0;
  for (int16_t p = 0; p < count_; ++p) {
    if (!folded_[p] && shown_[p] && wins[p]) {
      if (n++ == 0) found = p;
    }
  }
  if (n == 0) return kNoWinner;
  // A single winner is answered by position, several as kTie. Ask before TakeHalfWinner, which
  // removes winners from the same flags.
  return n == 1 ? found : static_cast<int16_t>(kTie);
}

int16_t PotManager::TakeHalfWinner(int32_t side) {
  Flags& wins = side ? highWin_ : lowWin_;
  for (int16_t p = 0; p < count_; ++p) {
    if (!folded_[p] && shown_[p] && wins[p]) {
      // Clearing the flag lets repeated calls walk through the winners until -1; the amounts stay
      // readable through GetHalfWinnings.
      wins[p] = 0;
      return p;
    }
  }
  return -1;
}

}  // namespace poker
