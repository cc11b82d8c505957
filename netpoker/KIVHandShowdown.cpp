// The hand script's draw, showdown and settlement: each player in the hand
// throws cards away and gets as many new ones, from the first player after
// the dealer round to the dealer; the showdown level by level with each
// level's payment; the pot taken without a showdown; the closing remark.

#include "casino/Game.h"
#include "casino/room/RoomHelpers.h"
#include "netpoker/KIVComputerTurns.h"
#include "netpoker/KIVDrawPlayScript.h"
#include "netpoker/KIVPokerCharacter.h"
#include "netpoker/KIVPokerGame.h"
#include "netpoker/KIVRoomPoker.h"
#include "platform/system/Random.h"

namespace netpoker {

namespace {

constexpr int32_t kShortPause = 4, kShowPause = 30, kLevelPause = 10, kUncontestedPause = 45;
// Used both as the dialog's limit and as the cap when its marks are read back.
constexpr int32_t kHumanMostDiscards = 3;

// Precondition for everything below: a game must exist, since the pointer is dereferenced
// directly.
KIVPokerGame& Table() { return *TheKIVGame(); }
KIVHandCounts& Counts() { return Table().HandCounts(); }
KIVPokerPlayer* Current() { return Table().GetPlayer(Table().GetCurrentSeat()); }

int32_t PlaySpeed() {
  const Game* game = casinoroom::TheGame();
  return game ? game->GetPlaySpeed(1) : 0;
}

// An all-in player has no more to bet but still draws cards.
bool InDraw(const KIVPokerPlayer* p) {
  return p && p->GetPlayerKind() != kEmptySeat && (p->IsPlaying() == kInHand || p->IsPlaying() == kAllIn);
}

bool IsComputer(const KIVPokerPlayer* p) { return p && p->GetPlayerKind() == kComputerPlayer; }

void Highlight(const KIVPokerPlayer* p) {
  // A null player passes a null figure to the room; Showdown does this at the start of a level.
  if (KIVRoomPoker* room = TheKIVRoom()) room->HighlightTurn(p ? p->Figure() : nullptr);
}

/// A position of this hand, or -1.
int16_t CheckedPosition(int16_t p) { return p >= 0 && p < Counts().players ? p : -1; }

/// Pays the level's winnings of position q to its seat.
KIVPokerPlayer* PayWinnings(int16_t q) {
  KIVPokerGame& g = Table();
  KIVPokerPlayer* p = g.GetPlayer(g.SeatOfPosition(q));
  // The pot manager works in positions of the hand and in bet units, while the table works in
  // seats and money. Winnings of 12 units at a bet unit of 5 add 60 to the bank.
  p->AddToBank(g.PotManager().GetWinnings(q) * g.GetBetUnit());
  p->UpdateBankText(0);
  p->ShowSeatMarker();
  return p;
}

/// The computer player at `place` (0-based) among those `match` accepts.
template <typename Match>
KIVPokerPlayer* ComputerAt(int32_t place, Match match) {
  KIVPokerGame& g = Table();
  // KIVNthSeat's negative result turns into null, so callers must cope with no computer matching.
  const int32_t seat = KIVNthSeat(place, [&](int32_t s) { return IsComputer(g.GetPlayer(s)) && match(g.GetPlayer(s)); });
  return seat >= 0 ? g.GetPlayer(seat) : nullptr;
}

template <typename Match>
int32_t CountComputers(Match match) {
  // Call this with the same predicate as ComputerAt, so that a random number below the count names
  // a matching seat.
  int32_t n = 0;
  for (int32_t seat = 0; seat < kTableSeats; ++seat) {
    if (IsComputer(Table().GetPlayer(seat)) && match(Table().GetPlayer(seat))) ++n;
  }
  return n;
}

// A negative n is raised to 0 before the cast, which would otherwise turn -1 into a huge unsigned
// range.
int32_t RandomBelow(int32_t n) { return static_cast<int32_t>(RandomRange(static_cast<uint32_t>(n > 0 ? n : 0))); }

}  // namespace

// Each call handles one state, names the next and lets the script sleep until it is woken. A
// computer goes through kComputerDiscards, kDrawRemark and kThrowAway, a human through
// kHumanDiscarded and kDiscardPosted; both meet at kReplace, which deals the new cards.
// kNextDrawer then moves on one seat, until the dealer has had a turn and kSecondRound follows.
void KIVPokerDrawPlayScript::Draw(int32_t state) {
  KIVPokerGame& g = Table();
  KIVHandCounts& c = Counts();
  KIVRoomPoker* room = TheKIVRoom();
  switch (state) {
    case hand::kStartDraw: {
      for (int32_t seat = 0; seat < kTableSeats; ++seat) {
        g.GetPlayer(seat)->ClearCaptions();
        // -1 means no draw yet, which is distinct from 0, standing pat.
        g.GetPlayer(seat)->discardCount = -1;
      }
      c.afterDraw = 1;
      // Starting on the dealer and advancing before each test makes the dealer the last seat
      // tried. The loop is bounded by the number of seats, so it ends even when nobody can draw.
      g.SetCurrentSeat(g.GetDealer());
      for (int32_t i = 0; i < kTableSeats; ++i) {
        g.AdvanceCurrentSeat();
        if (InDraw(Current())) break;
      }
      SetNextState(hand::kDrawTurn);
      WakeAfter(0);
      return;
    }
    // The posted record has already removed the cards and set discardCount, so only the dealing is
    // left.
    case hand::kDiscardPosted:
      SetNextState(hand::kReplace);
      WakeAfter(0);
      return;
    case hand::kDrawTurn: {
      KIVPokerPlayer* p = Current();
      Highlight(p);
      // kReplace counts through this field across several wakes, so it has to start at zero for
      // each drawer.
      c.replacementsDealt = 0;
      c.drawingSeat = g.GetCurrentSeat();
      if (InDraw(p) && g.IsHumanPlayer(p)) {
        c.discardFlags.fill(0);
        // The next state is set before the dialog opens, and no wake is scheduled: the script
        // rests here until the person has answered.
        SetNextState(hand::kHumanDiscarded);
        room->ShowPhaseDialog(kPhaseDiscard);
        room->DiscardDialog()->ShowCards(p, kHumanMostDiscards, nullptr);
        return;
      }
      if (InDraw(p) && IsComputer(p)) {
        SetNextState(hand::kComputerDiscards);
      } else if (g.GetCurrentSeat() == g.GetDealer()) {
        SetNextState(hand::kSecondRound);
      } else {
        g.AdvanceCurrentSeat();
        SetNextState(hand::kDrawTurn);
      }
      WakeAfter(0);
      return;
    }
    case hand::kComputerDiscards: {
      KIVPokerPlayer* p = Current();
      c.discardFlags.fill(0);
      KIVComputerDiscards(g, c.discardFlags.data(), c.stillIn);
      p->discardCount = 0;
      // Flags without a card behind them are not counted. The count has to match what kThrowAway
      // removes, because kReplace deals exactly that many cards.
      for (size_t i = 0; i < c.discardFlags.size() && i < p->Hand().size(); ++i) {
        if (c.discardFlags[i]) ++p->discardCount;
      }
      SetNextState(hand::kDrawRemark);
      WakeAfter(PlaySpeed());
      return;
    }
    case hand::kDrawRemark: {
      KIVPokerPlayer* p = Current();
      SetNextState(hand::kThrowAway);
      KIVPokerCharacter* talker = KIVCharacterOf(p);
      const int32_t n = p->discardCount;
      // Drawing two or three cards goes without comment, and so does any draw by the dealer. That
      // leaves 0, 1 and 4 or more to the talk calls below, which receive the script instead of a
      // WakeAfter.
      if (!talker || n == 2 || n == 3 || g.GetCurrentSeat() == g.GetDealer()) {
        WakeAfter(0);
      } else if (n == 0) {
        talker->TalkStandPat(this);
      } else if (n == 1) {
        talker->TalkDrawSingle(this);
      } else {
        talker->TalkDrawMany(this);
      }
      return;
    }
    case hand::kThrowAway: {
      KIVPokerPlayer* p = Current();
      std::vector<KIVPokerCard*>& cards = p->MutableHand();
      // Going from the back keeps the remaining indexes valid. With flags 1 and 3 set, card 3 goes
      // first and then card 1; the other way round, erasing card 1 would shift card 3 into slot 2.
      // Here flag i means hand index i, unlike the discard record, whose flags run in the opposite
      // direction.
      for (int32_t i = 4; i >= 0; --i) {
        if (!c.discardFlags[static_cast<size_t>(i)] || i >= static_cast<int32_t>(cards.size())) continue;
        KIVPokerCard* card = cards[static_cast<size_t>(i)];
        if (KIVPokerCardActor* actor = card->GetActor()) actor->Hide();
        g.AddToMuck(card);
        cards.erase(cards.begin() + i);
      }
      p->LayOutHandAfterDiscard(0);
      SetNextState(hand::kReplace);
      WakeAfter(kShortPause);
      return;
    }
    case hand::kHumanDiscarded: {
      room->SetAnswer(kPhaseDiscard, 0);
      uint8_t bytes[5] = {};
      int32_t marked = 0;
      for (int32_t i = 0; i < 5; ++i) {
        // The dialog lets at most three be marked; a record never carries more.
        if (room->GetDiscardMark(i) && marked < kHumanMostDiscards) {
          bytes[i] = 1;
          ++marked;
        }
      }
      // Must come before PostMessage, which applies the record at once and wakes the hand script;
      // the wake has to find kDiscardPosted as the next state.
      SetNextState(hand::kDiscardPosted);
      g.PostMessage(KIVPokerGame::kMessageDiscard, bytes);
      return;
    }
    case hand::kReplace: {
      KIVPokerPlayer* p = Current();
      g.ShowHands(static_cast<int16_t>(g.GetCurrentSeat()), 1, 0);
      SetNextState(hand::kReplaced);
      // The clamp turns the unset -1 into 0 and keeps the caption offset between 0 and 5, so the
      // captions must follow kStandPat in order of cards drawn.
      const int32_t n = p->discardCount < 0 ? 0 : (p->discardCount > 5 ? 5 : p->discardCount);
      p->ShowActionCaption(caption::kStandPat + n, 0);
      if (c.replacementsDealt >= n) {
        WakeAfter(kShortPause);
        return;
      }
      ++c.replacementsDealt;
      // One card is dealt per wake. With n = 2, the first visit deals a card and returns to
      // kReplace; the second deals the last one and leaves kReplaced, set above, as the next
      // state.
      if (c.replacementsDealt < n) SetNextState(hand::kReplace);
      g.DealCards(p, 1, 0, this, 0, 0, 0);  // the card's landing wakes the script
      return;
    }
    case hand::kReplaced: {
      KIVPokerPlayer* p = Current();
      g.ShowHands(static_cast<int16_t>(g.GetCurrentSeat()), 1, 0);
      // Sorting has to precede the layout, since a card's place on the table follows from its
      // index in the hand.
      p->SortCards(0);
      const bool human = g.IsHumanPlayer(p) != 0;
      if (human && InDraw(p)) p->LayOutHand(1);
      p->LayOutHandAfterDiscard(human ? 1 : 0);
      // Only a human who still has betting ahead draws a reaction; an all-in human goes straight
      // to the next drawer.
      SetNextState(human && p->IsPlaying() == kInHand ? hand::kDrawReaction : hand::kNextDrawer);
      WakeAfter(0);
      return;
    }
    case hand::kDrawReaction: {
      SetNextState(hand::kNextDrawer);
      const KIVPokerPlayer* human = Current();
      const int32_t count = CountComputers([](const KIVPokerPlayer* p) { return p->IsPlaying() == kInHand; });
      KIVPokerCharacter* reactor = nullptr;
      if (count > 0) {
        const int32_t place = RandomBelow(count);
        // No one reacts when the human is the dealer. The reactor then stays null and the chain
        // below ends in WakeAfter(0), so the script keeps going.
        if (g.GetCurrentSeat() != g.GetDealer())
          reactor = KIVCharacterOf(ComputerAt(place, [](const KIVPokerPlayer* p) { return p->IsPlaying() == kInHand; }));
      }
      const int32_t n = human->discardCount;
      if (reactor && n == 0) reactor->ReactStandPat(this);
      else if (reactor && n == 1) reactor->ReactDrawSingle(this);
      else if (reactor && n >= 4) reactor->ReactDrawMany(this);
      else WakeAfter(0);
      return;
    }
    case hand::kNextDrawer:
      // The dealer draws last, so reaching that seat closes the draw.
      if (g.GetCurrentSeat() == g.GetDealer()) {
        SetNextState(hand::kSecondRound);
      } else {
        g.AdvanceCurrentSeat();
        SetNextState(hand::kDrawTurn);
      }
      WakeAfter(kShortPause);
      return;
    case hand::kSecondRound:
      SetNextState(hand::kStartRound);
      WakeAfter(kShowPause);
      return;
    default:
      return;
  }
}

// Runs in a loop: kShowdownLevel opens a level, kShow turns up one hand per wake, kPayLevel pays
// it and goes back to kShowdownLevel. When StartShowdown reports no further level, the closing
// remark follows. kUncontested is a separate entry that pays the pot without showing any hand and
// joins at the same remark.
void KIVPokerDrawPlayScript::Showdown(int32_t state) {
  KIVPokerGame& g = Table();
  KIVHandCounts& c = Counts();
  KIVPotManager& pm = g.PotManager();
  switch (state) {
    case hand::kShowdownLevel:
      Highlight(nullptr);
      for (int32_t seat = 0; seat < kTableSeats; ++seat) g.GetPlayer(seat)->ClearCaptions();
      SetNextState(pm.StartShowdown() ? hand::kShow : hand::kClosingRemark);
      WakeAfter(0);
      return;
    case hand::kShow: {
      const int16_t p = CheckedPosition(pm.NextShowdownSeat());
      // -1 means that everyone due to show at this level has done so.
      if (p < 0) {
        SetNextState(hand::kPayLevel);
        WakeAfter(kLevelPause);
        return;
      }
      const int32_t seat = g.SeatOfPosition(p);
      KIVPokerPlayer* shower = g.GetPlayer(seat);
      // Sorts the hand and turns it face up before it is evaluated and named.
      shower->ShowDrawHand(0);
      const KIVHandValue value = shower->GetHandSet().EvaluateHand(1, 1, 1, 1, 0, 0, 0);
      shower->ShowHandName(value.GetCategory());
      // The value is filed under the hand position, not the seat, and must be in place before
      // kPayLevel asks for the winner.
      pm.SetShownHand(p, value);
      for (int32_t observer = 0; observer < kTableSeats; ++observer) {
        if (g.GetPlayer(observer)->GetPlayerKind() != kEmptySeat) KIVComputerNoteShowdown(g, observer, seat, c.players);
      }
      // The state names itself as next, so the following hand appears only after the pause.
      SetNextState(hand::kShow);
      WakeAfter(kShowPause);
      return;
    }
    case hand::kPayLevel: {
      const int16_t w = pm.FindPotWinner(1);
      if (w == kTiedWinners) {
        c.remarkKind = remark::kNone;
        c.remarkSeat = -1;
        bool computerMet = false;
        // NextPaidSeat hands out one tied winner at a time; the player count caps the loop in case
        // -1 does not come first.
        for (int32_t i = 0; i < c.players; ++i) {
          const int16_t q = CheckedPosition(pm.NextPaidSeat());
          if (q < 0) break;
          KIVPokerPlayer* winner = PayWinnings(q);
          if (!IsComputer(winner)) {
            if (!computerMet) c.remarkKind = remark::kNone;
          } else if (!computerMet || RandomBelow(2) == 0) {
            computerMet = true;
            c.remarkKind = remark::kSplit;
            c.remarkSeat = winner->GetSeat();
          }
        }
      } else if (CheckedPosition(w) >= 0) {
        const int32_t won = pm.GetWinnings(w) * g.GetBetUnit();
        KIVPokerPlayer* winner = PayWinnings(w);
        c.remarkSeat = winner->GetSeat();
        // The flag is cleared below, so only the first level paid after the draw is graded by pot
        // size; later levels get the plain showdown remark. Each level paid overwrites the remark,
        // so the last one decides who speaks.
        c.remarkKind = c.showdownAfterDraw ? KIVPotRemarkKind(won, c.players, g.Limits(), true) : remark::kShowdown;
      }
      c.showdownAfterDraw = 0;
      SetNextState(hand::kShowdownLevel);
      WakeAfter(kShowPause);
      return;
    }
    case hand::kUncontested: {
      const int16_t p = CheckedPosition(pm.FirstUnfoldedSeat());
      // Position 0 stands in when no unfolded position is reported, which keeps the seat lookup
      // within the hand.
      const int32_t seat = g.SeatOfPosition(p < 0 ? 0 : p);
      KIVPokerPlayer* winner = g.GetPlayer(seat);
      winner->ShowSeatMarker();
      for (int32_t observer = 0; observer < kTableSeats; ++observer) {
        if (g.GetPlayer(observer)->GetPlayerKind() != kEmptySeat)
          KIVComputerNoteUncontested(g, observer, seat, c.players);
      }
      // The award comes back in bet units and is turned into money before it reaches the bank and
      // the remark choice.
      const int32_t pot = pm.AwardUncontested() * g.GetBetUnit();
      winner->AddToBank(pot);
      winner->UpdateBankText(0);
      c.remarkSeat = seat;
      c.remarkKind = KIVPotRemarkKind(pot, c.players, g.Limits(), false);
      SetNextState(hand::kClosingRemark);
      WakeAfter(kUncontestedPause);
      return;
    }
    case hand::kClosingRemark:
      // Set before the call, because ClosingRemark may hand the script to a character.
      SetNextState(hand::kEndPause);
      ClosingRemark();
      return;
    default:
      return;
  }
}

// Each path ends in one talk or react call that receives the script, or falls through to the
// WakeAfter at the bottom; a path with neither would leave the hand stuck.
void KIVPokerDrawPlayScript::ClosingRemark() {
  KIVPokerGame& g = Table();
  KIVHandCounts& c = Counts();
  const KIVPokerPlayer* at = g.GetPlayer(c.remarkSeat);
  int32_t kind = c.remarkKind;
  const bool showdownKind = kind == remark::kShowdown || kind == remark::kSmallPot || kind == remark::kBigPot;
  if (kind != remark::kNone && IsComputer(at)) {
    KIVPokerCharacter* winner = KIVCharacterOf(at);
    // Tried before the remarks on pot size, so a strong hand displaces them when the random draw
    // gives 0.
    if (winner && showdownKind && KIVHoldsStraightOrBetter(at) && RandomBelow(2) == 0) return winner->TalkWinStrongHand(this);
    if (winner && kind == remark::kShowdown) return winner->TalkWinShowdown(this);
    if (winner && kind == remark::kSmallPot) return winner->TalkWinSmallPot(this);
    if (winner && kind == remark::kBigPot) return winner->TalkWinBigPot(this);
    if (winner && kind == remark::kUncontested) return winner->TalkWinUncontested(this);
    if (winner && kind == remark::kSplit) return winner->TalkSplitPot(this);
  } else if (kind != remark::kNone && at && g.IsHumanPlayer(at)) {
    // A computer player reacts: one still in the hand when there is one, else any.
    auto stillIn = [](const KIVPokerPlayer* p) { return p->IsPlaying() == kInHand; };
    auto seated = [](const KIVPokerPlayer*) { return true; };
    // Null when no computer is still in the hand; the reaction then falls to any seated computer.
    KIVPokerPlayer* first = ComputerAt(RandomBelow(CountComputers(stillIn)), stillIn);
    KIVPokerPlayer* second = ComputerAt(RandomBelow(CountComputers(seated)), seated);
    KIVPokerCharacter* reactor = KIVCharacterOf(first ? first : second);
    // Any computer qualifies as second, so null here means there is none at the table, and first
    // is null as well.
    if (!second) kind = remark::kNone;
    if (kind == remark::kUncontested) {
      // Uses second rather than first, since in an uncontested win the other players need not be
      // in the hand any more.
      if (KIVPokerCharacter* r = KIVCharacterOf(second)) return r->ReactHumanWinUncontested(this);
    } else if (showdownKind && reactor) {
      if (first && KIVHoldsStraightOrBetter(first) && RandomBelow(2) == 0) return reactor->ReactLoseWithStrongHand(this);
      if (kind == remark::kSmallPot) return reactor->ReactHumanWinSmallPot(this);
      if (KIVHoldsStraightOrBetter(at)) return reactor->ReactHumanWinStrongHand(this);
      if (kind == remark::kShowdown) return reactor->ReactHumanWin(this);
      return reactor->ReactHumanWinBigPot(this);
    }
  }
  // Reached when there is nothing to say, for example after a split pot whose remark seat is a
  // human's.
  WakeAfter(1);
}

}  // namespace netpoker
