/*
 * Keeps the chips and turns of one poker hand and pays its pots out level by level. After Init,
 * each action works on the position in current_, moves the turn on and answers with the next
 * position or a negative code that says how the round ended. Stakes add up over the whole hand,
 * and a round closes when the next position has acted and matched betToMatch_. A hand with one
 * position left ends in AwardUncontested. Otherwise StartShowdown, the showing of hands and
 * FindPotWinner repeat for each level of stakes until StartShowdown answers 0.
 */
#include "netpoker/pot/KIVPotManager.h"

namespace netpoker {

void KIVPotManager::Init(int16_t n) {
  FreeArrays();
  initialised_ = 1;
  roundOpen_ = blindRoundOpen_ = showdownOpen_ = 0;
  pot_ = antePool_ = levelBets_ = levelAntes_ = betToMatch_ = 0;
  returnedBet_ = 0;
  returnedBetPosition_ = 0;
  current_ = 0;
  firstShower_ = -1;
  // A count outside the table's seats makes a hand without positions, on which
  // every action answers that the round is over.
  count_ = n >= 1 && n <= kMaxPositions ? n : 0;
  positions_.assign(static_cast<size_t>(count_), Position{});
  // The starting orders lie below count_ and the counter begins at it, so a raiseOrder of count_
  // or more means the position has bet or raised. With four positions they start at 0 to 3 and the
  // first bet gets 4.
  for (int16_t i = 0; i < count_; ++i) at(i).raiseOrder = i;
  raiseCounter_ = count_;
}

void KIVPotManager::FreeArrays() {
  positions_.clear();
  count_ = 0;
}

// --- counting --------------------------------------------------------------------------

int16_t KIVPotManager::CountActive() const {
  int16_t n = 0;
  for (int16_t i = 0; i < count_; ++i) n += Active(i) ? 1 : 0;
  return n;
}

int16_t KIVPotManager::CountUnfolded() const {
  int16_t n = 0;
  for (int16_t i = 0; i < count_; ++i) n += at(i).folded ? 0 : 1;
  return n;
}

int16_t KIVPotManager::FirstUnfoldedSeat() const {
  for (int16_t i = 0; i < count_; ++i) {
    if (!at(i).folded) return i;
  }
  return -1;
}

int32_t KIVPotManager::GetAmountToCall() const { return HasActor() ? betToMatch_ - at(current_).bets : 0; }

// Nothing to call, or less than nothing, is a check; FacesBet takes amounts from 1 up, so in an
// open round with an actor exactly one of the two holds.
uint32_t KIVPotManager::CanCheck() const { return roundOpen_ && HasActor() && GetAmountToCall() <= 0 ? 1 : 0; }

uint32_t KIVPotManager::FacesBet() const { return roundOpen_ && HasActor() && GetAmountToCall() >= 1 ? 1 : 0; }

uint32_t KIVPotManager::CanRaise() const {
  if (!FacesBet()) return 0;
  const int16_t active = CountActive();
  // Heads-up the raising has no cap.
  if (raisesLeft_ <= 0 && active > 2) return 0;
  // With one active position left nobody could answer a raise.
  return active == 1 ? 0 : 1;
}

// --- moving round the table ------------------------------------------------------------

int16_t KIVPotManager::CloseRound(int16_t result) {
  roundOpen_ = 0;
  // Only here can a stake stand above what the others could match with no more betting to come. An
  // uncontested pot goes to one position whole, so nothing needs separating there.
  if (result == kBettingOver) ReturnUncalledBet();
  return result;
}

int16_t KIVPotManager::AdvanceToNextActor() {
  const int16_t start = current_;
  int16_t p = start;
  do {
    p = static_cast<int16_t>(p + 1 < count_ ? p + 1 : 0);
  } while (p != start && !Active(p));
  // Finding another active position does not mean that the round goes on: the callers still
  // compare its acted flag and its stake. Coming back to the start means nobody else can act, and
  // the round is closed here, so a negative answer must be passed on untouched.
  if (p != start) {
    current_ = p;
    return p;
  }
  if (CountUnfolded() == 1) return CloseRound(kUncontested);
  if (CountActive() < 2) return CloseRound(kBettingOver);
  return kUncontested;
}

int16_t KIVPotManager::AdvanceBlindSeat() {
  const int16_t start = current_;
  int16_t p = start;
  do {
    p = static_cast<int16_t>(p + 1 < count_ ? p + 1 : 0);
  } while (p != start && !Active(p));
  // Unlike AdvanceToNextActor this closes nothing and may answer the starting position itself;
  // PostForced then finds that one already marked as acted and ends the blind round.
  current_ = p;
  return p;
}

// --- the blind round -------------------------------------------------------------------

void KIVPotManager::StartBlinds(int32_t amount, int16_t firstPosition) {
  blindRoundOpen_ = 1;
  current_ = Valid(firstPosition) ? firstPosition : 0;
  // PostForced knows that it has gone round the table by meeting a position that has acted, so the
  // marks of earlier play must go first.
  for (Position& p : positions_) p.acted = 0;
  blindAmount_ = amount;
}

int16_t KIVPotManager::PostForced(int32_t amount, bool allIn) {
  if (!HasActor()) return kRoundComplete;
  Position& p = at(current_);
  pot_ += amount;
  // The stake grows but betToMatch_ does not; StartBettingRound reads it from the first position's
  // stake.
  p.bets += amount;
  p.acted = 1;
  if (allIn) p.allIn = 1;
  const int16_t next = AdvanceBlindSeat();
  if (!at(next).acted) return next;
  blindRoundOpen_ = 0;
  if (CountActive() > 1) return kRoundComplete;
  ReturnUncalledBet();
  return kBettingOver;
}

int16_t KIVPotManager::PostBlind() { return PostForced(blindAmount_, false); }

// An amount of 0 stands for the full blind.
int16_t KIVPotManager::PostBlindAllIn(int32_t amount) { return PostForced(amount != 0 ? amount : blindAmount_, true); }

// --- a betting round -------------------------------------------------------------------

void KIVPotManager::StartBettingRound(int16_t firstPosition, uint16_t maxRaises) {
  raisesLeft_ = static_cast<int16_t>(maxRaises);
  roundOpen_ = 1;
  current_ = Valid(firstPosition) ? firstPosition : 0;
  // Stakes carry over from earlier rounds, so the level to match starts at what the first position
  // has in: with 20 in from everyone it is 20, and nobody owes anything. That position must
  // therefore hold a full stake.
  betToMatch_ = HasActor() ? at(current_).bets : 0;
  for (Position& p : positions_) {
    p.acted = 0;
    p.roundBets = p.roundCalls = p.roundChecks = 0;
  }
}

void KIVPotManager::CountBetOrRaise(Position& p) {
  p.raiseOrder = raiseCounter_++;
  ++p.roundBets;
  ++p.handBets;
}

int16_t KIVPotManager::Check() {
  if (!HasActor()) return kRoundComplete;
  Position& p = at(current_);
  p.acted = 1;
  ++p.roundChecks;
  ++p.handChecks;
  const int16_t next = AdvanceToNextActor();
  if (next < 0) return next;
  // Equal stakes alone do not end the round, since all are equal before anyone has spoken. With
  // three positions checking, the third one's successor has acted and matches, and the round is
  // complete.
  if (at(next).acted && at(next).bets == betToMatch_) return CloseRound(kRoundComplete);
  return next;
}

int16_t KIVPotManager::PutIn(int32_t amount, bool raise, bool allIn) {
  if (!HasActor()) return kRoundComplete;
  Position& p = at(current_);
  CountBetOrRaise(p);
  if (raise) {
    --raisesLeft_;
    // A raise is given as the part above the call. With 100 to match, 40 in and a raise of 50, the
    // position puts in 60 + 50 = 110, and 150 becomes the stake to match.
    amount += betToMatch_ - p.bets;  // the call first, then the raise
  }
  pot_ += amount;
  p.bets += amount;
  betToMatch_ = raise ? p.bets : betToMatch_ + amount;
  // An all-in bet is not marked as acted: the all-in flag takes it out of the turns.
  if (raise || !allIn) p.acted = 1;
  if (allIn) p.allIn = 1;
  // No test for the end of the round: those who acted before now have less in than betToMatch_,
  // and that difference alone brings them back to act.
  return AdvanceToNextActor();
}

int16_t KIVPotManager::Bet(int32_t amount) { return PutIn(amount, false, false); }

int16_t KIVPotManager::BetAllIn(int32_t amount) { return PutIn(amount, false, true); }

int16_t KIVPotManager::PostBlindBet(int32_t amount, bool raise, uint32_t reopen) {
  if (!HasActor()) return kRoundComplete;
  // PutIn moves current_ on, so the poster is remembered before it.
  const int16_t poster = current_;
  const int16_t result = PutIn(amount, raise, false);
  // A blind is no bet of the poster's own choosing: the counters take it back.
  Position& p = at(poster);
  --p.roundBets;
  --p.handBets;
  // Leaves the poster a turn of its own. If a blind of 20 is called all round, the poster's stake
  // matches but it has not acted, so Call answers with it instead of closing the round.
  if (reopen) p.acted = 0;
  return result;
}

int16_t KIVPotManager::BlindBet(int32_t amount, uint32_t reopen) { return PostBlindBet(amount, false, reopen); }

int16_t KIVPotManager::Call() {
  if (!HasActor()) return kRoundComplete;
  Position& p = at(current_);
  const int32_t c = betToMatch_ - p.bets;
  pot_ += c;
  p.bets += c;
  p.acted = 1;
  ++p.roundCalls;
  ++p.handCalls;
  const int16_t next = AdvanceToNextActor();
  if (next < 0) return next;
  if (!at(next).acted || at(next).bets != betToMatch_) return next;
  return CloseRound(CountActive() != 1 ? kRoundComplete : kBettingOver);
}

int16_t KIVPotManager::CallAllIn(int32_t amount) {
  if (!HasActor()) return kRoundComplete;
  Position& p = at(current_);
  // An amount of 0 means the whole call. A smaller one leaves betToMatch_ as it was, so the others
  // still owe the full bet.
  const int32_t put = amount != 0 ? amount : betToMatch_ - p.bets;
  pot_ += put;
  p.bets += put;
  p.allIn = 1;
  ++p.roundCalls;
  ++p.handCalls;
  const int16_t next = AdvanceToNextActor();
  if (next < 0) return next;
  // The debt is tested before the count of active positions: the last one able to act must still
  // call or fold if it owes chips. With A in for 100 and B calling all-in for 60, A owes nothing,
  // the betting is over and 40 goes back to A.
  if (at(next).bets != betToMatch_) return next;
  if (CountActive() < 2) return CloseRound(kBettingOver);
  if (!at(next).acted) return next;
  return CloseRound(kRoundComplete);
}

int16_t KIVPotManager::Raise(int32_t amount) { return PutIn(amount, true, false); }

int16_t KIVPotManager::RaiseAllIn(int32_t amount) { return PutIn(amount, true, true); }

int16_t KIVPotManager::BlindRaise(int32_t amount, uint32_t reopen) { return PostBlindBet(amount, true, reopen); }

int16_t KIVPotManager::Fold() {
  if (!HasActor()) return kRoundComplete;
  // The chips stay in the pot and in the position's bets; ReturnUncalledBet and SplitSidePot count
  // them later.
  at(current_).folded = 1;
  const int16_t next = AdvanceToNextActor();
  if (next < 0) return next;
  if (CountUnfolded() == 1) return CloseRound(kUncontested);
  if (CountActive() < 2) {
    // One active position against all-ins still has to answer a bet: with 40 in against an all-in
    // of 100 it gets its turn.
    if (!at(next).folded && at(next).bets != betToMatch_) return next;
    return CloseRound(kBettingOver);
  }
  if (!at(next).acted || at(next).bets != betToMatch_) return next;
  return CloseRound(kRoundComplete);
}

void KIVPotManager::SetFolded(int16_t position) {
  // Folds a position out of turn: current_ stays where it is and the round is not closed, even
  // when only one position is left.
  if (Valid(position)) at(position).folded = 1;
}

void KIVPotManager::ReturnUncalledBet() {
  returnedBet_ = 0;
  int16_t top = -1;
  for (int16_t i = 0; i < count_; ++i) {
    if (at(i).folded) continue;
    // The highest stake still in the hand; among equal bets the larger ante decides.
    if (top < 0 || at(i).bets > at(top).bets || (at(i).bets == at(top).bets && at(i).antes > at(top).antes)) top = i;
  }
  if (top < 0 || (at(top).bets <= 0 && at(top).antes <= 0)) return;
  // What the best of the others put in (nothing when none of them put in anything).
  int32_t secondBets = 0, secondAntes = 0;
  for (int16_t i = 0; i < count_; ++i) {
    if (i == top || at(i).folded) continue;
    if (at(i).bets > secondBets || (at(i).bets == secondBets && at(i).antes > secondAntes)) {
      secondBets = at(i).bets;
      secondAntes = at(i).antes;
    }
  }
  Position& t = at(top);
  returnedBetPosition_ = top;
  // With 100 against a best other stake of 60, 40 comes back. The sum is only taken out of the pot
  // and kept in returnedBet_ with its position; it is not added to winnings here.
  const int32_t returned = t.bets > secondBets ? t.bets - secondBets : 0;
  t.bets -= returned;
  pot_ -= returned;
  returnedBet_ = returned;
  const int32_t antes = t.antes > secondAntes ? t.antes - secondAntes : 0;
  t.antes -= antes;
  pot_ -= antes;
  antePool_ -= antes;
  returnedBet_ += antes;
  // Only the top position was still in above that level: it collects what the
  // folded positions put in there as well.
  for (int16_t i = 0; i < count_; ++i) {
    // Continuing with 100 against 60: a folded position with 80 in gives up the 20 above 60, so
    // returnedBet_ becomes 60 and the pot keeps 60 from each of the three.
    Position& p = at(i);
    if (!p.folded || p.bets <= t.bets) continue;
    const int32_t excess = p.bets - t.bets;
    pot_ -= excess;
    returnedBet_ += excess;
    p.bets = t.bets;
  }
}

// --- the showdown ----------------------------------------------------------------------

int32_t KIVPotManager::AwardUncontested() {
  if (!initialised_) return 0;
  // Taken before the pot is cleared. Clearing initialised_ as well makes a second call answer 0
  // instead of paying again.
  const int32_t pot = pot_;
  const int16_t winner = FirstUnfoldedSeat();
  if (Valid(winner)) at(winner).winnings += pot;
  pot_ = antePool_ = 0;
  roundOpen_ = blindRoundOpen_ = showdownOpen_ = 0;
  initialised_ = 0;
  return pot;
}

uint32_t KIVPotManager::StartShowdown() {
  int32_t bets = 0, antes = 0;
  bool any = false;
  for (int16_t i = 0; i < count_; ++i) {
    const Position& p = at(i);
    if (p.folded) continue;
    if (!any || p.bets > bets || (p.bets == bets && p.antes > antes)) bets = p.bets, antes = p.antes;
    any = true;
  }
  // No stake is left among the unfolded positions, as after the last level has been split off:
  // this answer ends the caller's round of levels.
  if (bets < 1 && antes < 1) {
    initialised_ = 0;
    showdownOpen_ = 0;
    return 0;
  }
  levelBets_ = bets;
  levelAntes_ = antes;
  showdownOpen_ = 1;
  firstShower_ = -1;
  return 1;
}

int16_t KIVPotManager::NextShowdownSeat() {
  if (!showdownOpen_ || count_ == 0) return -1;
  auto atLevel = [&](int16_t i) {
    return !at(i).folded && at(i).bets == levelBets_ && at(i).antes == levelAntes_;
  };
  if (firstShower_ < 0) {
    // The position that bet or raised last in the hand shows first.
    for (int16_t i = 0; i < count_; ++i) {
      // When nobody has bet or raised, the starting orders decide and the highest position at the
      // level shows first.
      if (atLevel(i) && (firstShower_ < 0 || at(i).raiseOrder > at(firstShower_).raiseOrder)) firstShower_ = i;
    }
    if (firstShower_ < 0) return -1;
  }
  // A position is offered until SetShownHand marks it, so the caller must record each hand before
  // asking for the next. From the first shower the search goes once round the table, and -1 means
  // the level has shown.
  if (!at(firstShower_).shown) return firstShower_;
  for (int16_t i = static_cast<int16_t>((firstShower_ + 1) % count_); i != firstShower_;
       i = static_cast<int16_t>((i + 1) % count_)) {
    if (atLevel(i) && !at(i).shown) return i;
  }
  return -1;
}

void KIVPotManager::SetShownHand(int16_t position, KIVHandValue value) {
  if (!Valid(position)) return;
  Position& p = at(position);
  p.shown = 1;
  // The one value serves both ways; FindPotWinner chooses whether the highest or the lowest wins.
  p.highValue = value;
  p.lowValue = value;
}

int32_t KIVPotManager::SplitSidePot() {
  // The next level: the most that a position still to show (an all-in with less
  // in) has put in.
  int32_t nextBets = 0, nextAntes = 0;
  // Every position at the current level must have shown by now: one that had not would set the
  // next level to this one, and nothing would be split off. When all have shown, the next level is
  // 0 and the rest of the stakes is paid out.
  for (const Position& p : positions_) {
    if (p.folded || p.shown) continue;
    if (p.bets > nextBets) nextBets = p.bets;
    if (p.antes > nextAntes) nextAntes = p.antes;
  }
  int32_t amount = levelAntes_ > nextAntes ? levelAntes_ - nextAntes : 0;
  pot_ -= amount;
  antePool_ -= amount;
  for (Position& p : positions_) {
    // Winnings hold one level only, so the caller must collect them before the next split clears
    // them.
    if (p.shown) p.winnings = 0;
    if (p.bets > nextBets) {
      // Folded chips count too. With stakes of 100 and 100, an all-in of 40 and a folded 70, this
      // level takes 60 + 60 + 30 = 150, and 40 from each of the four stays for the next.
      const int32_t excess = p.bets - nextBets;
      pot_ -= excess;
      amount += excess;
      p.bets = nextBets;
    }
    if (!p.folded && p.antes > nextAntes) p.antes = nextAntes;
  }
  return amount;
}

int16_t KIVPotManager::FindPotWinner(uint32_t high) {
  if (!showdownOpen_ || count_ == 0) return -1;
  // Clears what an earlier level left for NextPaidSeat; only the tied winners are opened again
  // below.
  for (Position& p : positions_) p.announced = 1;
  // The holders of the best shown value at this level, in position order.
  std::vector<int16_t> holders;
  KIVHandValue best;
  for (int16_t i = 0; i < count_; ++i) {
    const Position& p = at(i);
    if (p.folded || !p.shown || p.bets != levelBets_ || p.antes != levelAntes_) continue;
    const KIVHandValue v = high ? p.highValue : p.lowValue;
    const bool better = holders.empty() || (high ? v > best : v < best);
    if (better) {
      best = v;
      holders.assign(1, i);
    } else if (v == best) {
      holders.push_back(i);
    }
  }
  // Must follow the search above, which compares stakes with the level: the split lowers those
  // stakes. It must also come before the payment, because it sets the winnings to 0.
  const int32_t amount = SplitSidePot();
  if (holders.empty()) {
    // Nobody at this level showed: the chips go back into the pot for the
    // level below rather than vanish.
    pot_ += amount;
    return -1;
  }
  if (holders.size() == 1) {
    at(holders[0]).winnings = amount;
    return holders[0];
  }
  const int32_t n = static_cast<int32_t>(holders.size());
  // Whole chips only: 101 between two is 50 each with 1 over.
  const int32_t share = amount / n;
  const int32_t rest = amount % n;
  // The odd chips go to the tied winner who bet or raised last; to the first
  // holder when none of them did.
  int16_t oddTaker = holders[0];
  for (int16_t h : holders) {
    Position& p = at(h);
    p.winnings += share;
    p.announced = 0;
    // Orders below count_ are only starting values and earn nothing. With four positions and
    // holders 1 and 3, order 6 at position 3 takes the odd chips; if neither has bet, holder 1
    // keeps them.
    if (p.raiseOrder >= count_ && p.raiseOrder > at(oddTaker).raiseOrder) oddTaker = h;
  }
  at(oddTaker).winnings += rest;
  // The caller fetches the tied positions one by one from NextPaidSeat; a single winner is named
  // by the return value instead.
  return kTiedWinners;
}

int16_t KIVPotManager::NextPaidSeat() {
  for (int16_t i = 0; i < count_; ++i) {
    if (!at(i).announced) {
      // Marked as it is handed out, so each tied winner comes once, in position order, and then
      // -1.
      at(i).announced = 1;
      return i;
    }
  }
  return -1;
}

}  // namespace netpoker
