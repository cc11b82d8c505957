// A hand of the local game among computer players, in the scripts' order.

#include "netpoker/sim/KIVLocalTable.h"

#include <algorithm>
#include <set>

namespace netpoker::sim {

namespace {

// Plays poker hands by moving money between the seats' banks and the pot manager's books. PlayHand
// resets the seats, numbers those dealt in, takes the antes and deals, then runs BettingRound,
// Draw and BettingRound again and ends in Showdown or TakeUncontested. The pot manager answers in
// positions and bet units, so its answers go through SeatOfPosition and its payouts are multiplied
// by SafeUnit. bettingOver_ and afterDraw_ carry the hand's state from step to step, and current_
// is the seat being served during antes, deal, betting and draw. KIVRunComputerHands repeats
// PlayHand and adds up the reports.
constexpr uint16_t kMostRaises = 3;
// A card byte has the suit, 1 to 4, in its high four bits and the rank, 0 to 12, in the low four.
// In the constructor's loop suit 2 and rank 5 give 0x10 + 2 * 0x10 + 5 = 0x35, stored at index 2 *
// 13 + 5 = 31.
constexpr uint8_t kSuitStep = 0x10, kFirstSuit = 0x10;
constexpr int32_t kRanks = 13, kSuits = 4;

// Folded and all-in seats pass too, so a seat that went all in on its ante is still dealt its five
// cards.
bool Dealt(const KIVSimSeat& s) { return s.playState != kOutOfHand; }
bool ToAct(const KIVSimSeat& s) { return s.playState == kInHand; }
// An all-in seat can bet no more but still draws and holds live cards, so it passes here and not
// in ToAct.
bool Drawing(const KIVSimSeat& s) { return s.kind != kEmptySeat && (s.playState == kInHand || s.playState == kAllIn); }
bool Computer(const KIVSimSeat& s) { return s.kind == kComputerPlayer; }

KIVCardSet SetOf(const std::vector<uint8_t>& cards) {
  KIVCardSet set;
  for (uint8_t c : cards) set.Add(KIVCardValue::FromByte(c));
  return set;
}

}  // namespace

KIVLocalTable::KIVLocalTable(uint32_t seed, int32_t players) {
  random_.Seed(seed);
  const int32_t n = std::clamp(players, 2, kHandSeats);
  for (int32_t i = 0; i < n; ++i) {
    KIVSimSeat& s = seats_[static_cast<size_t>(i)];
    s.kind = kComputerPlayer;
    s.bank = kStartingBank;
    s.playState = kInHand;
    s.computer->InitAI();
  }
  for (int32_t suit = 0; suit < kSuits; ++suit) {
    for (int32_t rank = 0; rank < kRanks; ++rank)
      deck_[static_cast<size_t>(suit * kRanks + rank)] = static_cast<uint8_t>(kFirstSuit + suit * kSuitStep + rank);
  }
  // Drawn from the table's own generator right after seeding, so the same seed and player count
  // give the same first dealer.
  dealer_ = static_cast<int32_t>(random_.Range(static_cast<uint32_t>(n)));
  limits_ = KIVLimitsOfLevel(1);
}

int64_t KIVLocalTable::TableMoney() const {
  int64_t total = 0;
  for (const KIVSimSeat& s : seats_) total += s.kind != kEmptySeat ? s.bank : 0;
  return total;
}

// Looks at the given seat last, after a full circle, and also returns it when no seat is accepted.
// A caller can't tell the two cases apart.
int32_t KIVLocalTable::FirstAfter(int32_t seat, bool (*accept)(const KIVSimSeat&)) const {
  int32_t s = seat;
  for (int32_t i = 0; i < kHandSeats; ++i) {
    s = NextSeat(s);
    if (accept(seats_[static_cast<size_t>(s)])) return s;
  }
  return seat;
}

// Positions run in seat order without gaps: with seats 0, 2 and 5 dealt in, position 1 is seat 2.
// Seats out of the hand hold -1 and so match no real position; an unknown position falls back to
// seat 0.
int32_t KIVLocalTable::SeatOfPosition(int32_t position) const {
  for (int32_t s = 0; s < kHandSeats; ++s) {
    if (seats_[static_cast<size_t>(s)].position == position) return s;
  }
  return 0;
}

void KIVLocalTable::ReshuffleMuck() {
  // Uniform over what is left of the muck, as the table's deck shuffles it.
  for (int32_t i = static_cast<int32_t>(muck_.size()) - 1; i > muckIndex_; --i) {
    const int32_t j = muckIndex_ + static_cast<int32_t>(random_.Range(static_cast<uint32_t>(i - muckIndex_ + 1)));
    std::swap(muck_[static_cast<size_t>(i)], muck_[static_cast<size_t>(j)]);
  }
  // Cards thrown in after this lie beyond muckEnd_ and stay unshuffled until the dealing reaches
  // that mark.
  muckEnd_ = static_cast<int32_t>(muck_.size());
}

void KIVLocalTable::DealCard(KIVSimSeat& seat) {
  uint8_t card;
  if (dealIndex_ < kDeckSize) {
    card = deck_[static_cast<size_t>(dealIndex_)];
    // The muck is shuffled as the last deck card leaves, so the next card can come straight from
    // muck_[muckIndex_].
    if (++dealIndex_ == kDeckSize) ReshuffleMuck();
  } else if (muckIndex_ < static_cast<int32_t>(muck_.size())) {
    card = muck_[static_cast<size_t>(muckIndex_)];
    // At the end of the shuffled stretch the later discards are shuffled in. If 6 cards were
    // shuffled and 3 more thrown in since, dealing the sixth shuffles those 3 and moves muckEnd_
    // from 6 to 9.
    if (++muckIndex_ >= muckEnd_) ReshuffleMuck();
  } else {
    return;  // deck and muck both dealt out
  }
  seat.hand.insert(seat.hand.begin(), card);
}

// The result points at this table's pot and at the seat's computer player, so it is built anew for
// each decision and must not outlive the table.
ai::KIVDrawTable KIVLocalTable::TableFor(int32_t seat) {
  ai::KIVDrawTable table;
  for (int32_t s = 0; s < kHandSeats; ++s) {
    const KIVSimSeat& t = seats_[static_cast<size_t>(s)];
    table.seats[static_cast<size_t>(s)] = {t.kind, t.playState, t.position, t.discardCount, 0};
  }
  table.currentSeat = seat;
  table.pot = &pot_;
  table.hand = SetOf(seats_[static_cast<size_t>(seat)].hand);
  table.player = seats_[static_cast<size_t>(seat)].computer.get();
  return table;
}

void KIVLocalTable::ReturnUncalled() {
  // The seat is found by position and the units become money. TakeReturnedBet clears the amount,
  // so a second call pays nothing.
  if (pot_.GetReturnedBet() > 0) seats_[static_cast<size_t>(SeatOfPosition(pot_.GetReturnedBetSeat()))].bank +=
      pot_.TakeReturnedBet() * limits_.SafeUnit();
  bettingOver_ = true;
}

// Once bettingOver_ is set no further round is played, but the hand is still contested, hence
// true: the draw and the showdown go ahead.
bool KIVLocalTable::BettingRound() {
  if (bettingOver_) return true;
  current_ = FirstAfter(dealer_, ToAct);
  pot_.StartBettingRound(static_cast<int16_t>(seats_[static_cast<size_t>(current_)].position), kMostRaises);
  // The decisions work in bet units while the limits hold money, so all three limits are converted
  // first.
  ai::KIVBetLimits units{limits_.Units(limits_.minimumBet), limits_.Units(limits_.maxBeforeDraw),
                         limits_.Units(limits_.maxAfterDraw)};
  for (int32_t turn = 0; turn < 64 * kHandSeats; ++turn) {
    KIVSimSeat& s = seats_[static_cast<size_t>(current_)];
    const ai::KIVTurnDecision d = ai::KIVDecideComputerTurn(TableFor(current_), units, afterDraw_ ? 0 : 1, players_, stillIn_);
    int32_t action = d.action;
    // A seat whose bank is worth fewer units than the minimum bet checks instead of betting.
    if (action == kActBet && limits_.Units(s.bank) < limits_.Units(limits_.minimumBet)) action = kActCheck;
    // The rules work on this copy, and bank and play state are written back after the switch. The
    // fold branch must therefore change money.playState, as a change to s.playState would be
    // overwritten.
    KIVSeatMoney money{s.bank, s.playState};
    int16_t result;
    switch (action) {
      case kActCheck: result = KIVRuleCheck(pot_).result; break;
      case kActBet: result = KIVRuleBet(money, pot_, limits_, afterDraw_, false, d.amount).result; break;
      case kActCall: result = KIVRuleCall(money, pot_, limits_, false).result; break;
      case kActRaise: result = KIVRuleRaise(money, pot_, limits_, afterDraw_, false, d.amount).result; break;
      default:
        money.playState = kFolded;
        // The cards are copied to the muck but also stay in s.hand. LiveCardsDistinct skips folded
        // seats, so such a card dealt out again is not counted twice.
        for (int32_t i = kCardsEach - 1; i >= 0; --i) {
          if (i < static_cast<int32_t>(s.hand.size())) muck_.push_back(s.hand[static_cast<size_t>(i)]);
        }
        --stillIn_;
        result = pot_.Fold();
        break;
    }
    s.bank = money.bank;
    s.playState = money.playState;
    // A result from 0 up is the next position to act, not a seat; the negative results end the
    // round.
    if (result >= 0 && result < players_) {
      current_ = SeatOfPosition(result);
      continue;
    }
    if (result == kUncontested) return false;
    if (result == kBettingOver) ReturnUncalled();
    return true;
  }
  return true;  // a round that never ends is cut off; the hand goes on
}

void KIVLocalTable::Draw() {
  afterDraw_ = true;
  // -1 marks a seat that has not drawn yet. Later seats see the real counts of earlier ones
  // through TableFor.
  for (KIVSimSeat& s : seats_) s.discardCount = -1;
  current_ = FirstAfter(dealer_, Drawing);
  for (int32_t i = 0; i < kHandSeats; ++i) {
    KIVSimSeat& s = seats_[static_cast<size_t>(current_)];
    if (Drawing(s) && Computer(s)) {
      int32_t flags[kCardsEach] = {};
      ai::KIVChooseDrawDiscards(TableFor(current_), flags, stillIn_);
      s.discardCount = 0;
      // Going from the last card down keeps the lower indexes valid after each erase: with cards 1
      // and 3 flagged, removing 3 leaves 1 in place. Replacements wait until the loop is done,
      // because DealCard inserts at the front and would shift the cards.
      for (int32_t c = kCardsEach - 1; c >= 0; --c) {
        if (!flags[c] || c >= static_cast<int32_t>(s.hand.size())) continue;
        muck_.push_back(s.hand[static_cast<size_t>(c)]);
        s.hand.erase(s.hand.begin() + c);
        ++s.discardCount;
      }
      for (int32_t c = 0; c < s.discardCount; ++c) DealCard(s);
    }
    // The circle ends at the dealer even if the dealer has folded, so the dealer's seat draws
    // last.
    if (current_ == dealer_) break;
    current_ = NextSeat(current_);
  }
}

bool KIVLocalTable::Showdown() {
  bool shown = false;
  // Each pass settles one level of the pot. The hands must be set before FindPotWinner compares
  // them, and the level is paid at once, so GetWinnings has to answer for this level alone.
  while (pot_.StartShowdown()) {
    for (int16_t p = pot_.NextShowdownSeat(); p >= 0 && p < players_; p = pot_.NextShowdownSeat()) {
      const int32_t seat = SeatOfPosition(p);
      pot_.SetShownHand(p, SetOf(seats_[static_cast<size_t>(seat)].hand).EvaluateHand(1, 1, 1, 1, 0, 0, 0));
      for (KIVSimSeat& observer : seats_) {
        if (observer.kind != kEmptySeat)
          observer.computer->RecordDrawShowdown(static_cast<int16_t>(seat), static_cast<int16_t>(players_));
      }
      shown = true;
    }
    const int16_t w = pot_.FindPotWinner(1);
    if (w == kTiedWinners) {
      // Tied winners are fetched one by one until NextPaidSeat answers no valid position; there
      // can be at most players_ of them.
      for (int32_t i = 0; i < players_; ++i) {
        const int16_t q = pot_.NextPaidSeat();
        if (q < 0 || q >= players_) break;
        seats_[static_cast<size_t>(SeatOfPosition(q))].bank += pot_.GetWinnings(q) * limits_.SafeUnit();
      }
    } else if (w >= 0 && w < players_) {
      seats_[static_cast<size_t>(SeatOfPosition(w))].bank += pot_.GetWinnings(w) * limits_.SafeUnit();
    }
  }
  return shown;
}

void KIVLocalTable::TakeUncontested() {
  const int32_t seat = SeatOfPosition(pot_.FirstUnfoldedSeat());
  for (KIVSimSeat& observer : seats_) {
    if (observer.kind != kEmptySeat)
      observer.computer->RecordDrawUncontestedWin(static_cast<int16_t>(seat), static_cast<int16_t>(players_));
  }
  seats_[static_cast<size_t>(seat)].bank += pot_.AwardUncontested() * limits_.SafeUnit();
}

bool KIVLocalTable::LiveCardsDistinct() const {
  std::set<uint8_t> live;
  for (const KIVSimSeat& s : seats_) {
    if (!Drawing(s)) continue;
    for (uint8_t c : s.hand) {
      if (!live.insert(c).second) return false;
    }
  }
  return true;
}

KIVHandReport KIVLocalTable::PlayHand() {
  KIVHandReport report;
  const int64_t before = TableMoney();
  // The limits follow the average bank of those who can ante.
  int64_t total = 0;
  int32_t able = 0;
  for (const KIVSimSeat& s : seats_) {
    // This still uses the unit of the previous hand's limits. The seats are tested again below
    // with the new unit, so a seat counted in the average may yet be left out.
    if (s.kind == kEmptySeat || s.bank < limits_.SafeUnit()) continue;
    total += s.bank;
    ++able;
  }
  limitLevel_ = KIVLimitLevelFor(able ? total / able : 0);
  limits_ = KIVLimitsOfLevel(limitLevel_);
  players_ = stillIn_ = 0;
  bettingOver_ = afterDraw_ = false;
  for (int32_t seat = 0; seat < kHandSeats; ++seat) {
    KIVSimSeat& s = seats_[static_cast<size_t>(seat)];
    s.hand.clear();
    s.discardCount = -1;
    if (s.kind != kEmptySeat && s.bank >= limits_.SafeUnit()) {
      s.playState = kInHand;
      s.position = players_++;
      ai::KIVResetDrawSeat(seat);
      s.computer->UpdateTournamentMood(false);
    } else {
      s.playState = kOutOfHand;
      s.position = -1;
    }
  }
  stillIn_ = players_;
  report.players = players_;
  // The report then keeps its default of played = false, with no card dealt and no money moved.
  if (players_ < 2) return report;
  report.played = true;
  dealer_ = FirstAfter(dealer_, Dealt);
  // A uniform shuffle; the muck starts empty.
  for (int32_t i = kDeckSize - 1; i > 0; --i)
    std::swap(deck_[static_cast<size_t>(i)], deck_[random_.Range(static_cast<uint32_t>(i + 1))]);
  // The deck needs no rebuilding between hands: dealing only reads it and shuffling only swaps, so
  // it keeps its 52 cards.
  dealIndex_ = 0;
  muck_.clear();
  muckIndex_ = muckEnd_ = 0;
  pot_.Init(static_cast<int16_t>(players_));
  current_ = FirstAfter(dealer_, Dealt);
  pot_.StartBlinds(limits_.ante, static_cast<int16_t>(seats_[static_cast<size_t>(current_)].position));
  // Each ante names the next position to post. If the antes alone end the betting, the uncalled
  // part goes back and both betting rounds are skipped.
  for (int32_t i = 0; i < players_; ++i) {
    KIVSimSeat& s = seats_[static_cast<size_t>(current_)];
    KIVSeatMoney money{s.bank, s.playState};
    const int16_t result = KIVRuleAnte(money, pot_, limits_, 1).result;
    s.bank = money.bank;
    s.playState = money.playState;
    if (result >= 0 && result < players_) {
      current_ = SeatOfPosition(result);
      continue;
    }
    if (result == kBettingOver) ReturnUncalled();
    break;
  }
  current_ = FirstAfter(dealer_, Dealt);
  // One card at a time around the table. Eight players take 5 * 8 = 40 cards, so the deal never
  // reaches the muck.
  for (int32_t card = 0; card < kCardsEach * players_; ++card) {
    DealCard(seats_[static_cast<size_t>(current_)]);
    current_ = FirstAfter(current_, Dealt);
  }
  for (KIVSimSeat& observer : seats_) {
    for (int32_t seat = 0; observer.kind != kEmptySeat && seat < kHandSeats; ++seat) {
      if (seats_[static_cast<size_t>(seat)].playState == kInHand)
        observer.computer->RecordDrawDeal(static_cast<int16_t>(seat), static_cast<int16_t>(players_));
    }
  }
  report.cardsDistinct = LiveCardsDistinct();
  bool contested = BettingRound();
  if (contested) {
    Draw();
    report.cardsDistinct = report.cardsDistinct && LiveCardsDistinct();
    contested = BettingRound();
  }
  if (contested) report.showdown = Showdown();
  else TakeUncontested();
  // Units left in the pot manager would be missing from the banks, so the hand counts as whole
  // only when both tests hold.
  report.conserved = TableMoney() == before && pot_.GetUnawarded() == 0;
  return report;
}

KIVSimRun KIVRunComputerHands(int64_t hands, uint32_t seed, int32_t players) {
  KIVSimRun run;
  Random decisions;
  decisions.Seed(seed ^ 0x9e3779b9u);
  // The computer players' generator is kept apart from the table's. It is a local, so the pointer
  // is cleared before the function returns.
  SetApplicationRandom(&decisions);
  auto table = std::make_unique<KIVLocalTable>(seed, players);
  for (int64_t hand = 0; hand < hands; ++hand) {
    KIVHandReport report = table->PlayHand();
    // The hand is played again at the new table, so it still counts as one. tables starts at 1,
    // which gives the second table seed + 1.
    if (!report.played) {
      // One player has all the money: a new table.
      table = std::make_unique<KIVLocalTable>(seed + static_cast<uint32_t>(run.tables), players);
      ++run.tables;
      report = table->PlayHand();
    }
    ++run.hands;
    if (report.showdown) ++run.showdowns;
    if ((!report.conserved || !report.cardsDistinct) && run.firstFault < 0) run.firstFault = hand;
    run.conserved = run.conserved && report.conserved;
    run.cardsDistinct = run.cardsDistinct && report.cardsDistinct;
  }
  // Only the last table's banks are reported, not those of tables given up earlier.
  for (int32_t seat = 0; seat < kHandSeats; ++seat) run.money[static_cast<size_t>(seat)] = table->Seat(seat).bank;
  SetApplicationRandom(nullptr);
  return run;
}

}  // namespace netpoker::sim
