// The hand script's questions to the computer players, asked with the table's
// picture.

#include "netpoker/KIVComputerTurns.h"

#include "netpoker/KIVPokerGame.h"

namespace netpoker {

namespace {

// Gives null for a missing player or an empty seat, which turns the three note functions below
// into no-ops for such an observer.
ai::KIVComputerPlayer* ObserverOf(KIVPokerGame& game, int32_t observer) {
  KIVPokerPlayer* p = game.GetPlayer(observer);
  return p && p->GetPlayerKind() != kEmptySeat ? &p->Computer() : nullptr;
}

}  // namespace

// Copies the seats' public state by value, but the pot and the player are pointers into the game.
// The picture is therefore built anew for each question and must not outlive the game. Every seat
// index must have a player object, empty seats included, because the loop reads it without a test.
ai::KIVDrawTable KIVDrawTableOf(KIVPokerGame& game) {
  ai::KIVDrawTable table;
  for (int32_t seat = 0; seat < kTableSeats; ++seat) {
    const KIVPokerPlayer* p = game.GetPlayer(seat);
    ai::KIVSeatView& v = table.seats[static_cast<size_t>(seat)];
    v.kind = p->GetPlayerKind();
    v.playState = p->IsPlaying();
    v.bettingPosition = p->GetBettingPosition();
    v.discardCount = p->discardCount;
    v.openerFlag = p->openerFlag;
  }
  table.currentSeat = game.GetCurrentSeat();
  table.pot = &game.PotManager();
  // With no player at the current seat, the hand and the player keep the defaults of the table
  // structure.
  if (KIVPokerPlayer* current = game.GetPlayer(table.currentSeat)) {
    table.hand = current->GetHandSet();
    table.player = &current->Computer();
  }
  return table;
}

// The pot and the decisions count in bet units, so the three limits are converted before the call.
// Passing the plain amounts would put them on another scale than the pot.
ai::KIVTurnDecision KIVComputerTurn(KIVPokerGame& game, bool beforeDraw, int32_t dealt, int32_t stillIn) {
  const KIVHandLimits limits = game.Limits();
  ai::KIVBetLimits units;
  units.minimumBet = limits.Units(limits.minimumBet);
  units.maxBetBeforeDraw = limits.Units(limits.maxBeforeDraw);
  units.maxBetAfterDraw = limits.Units(limits.maxAfterDraw);
  return ai::KIVDecideComputerTurn(KIVDrawTableOf(game), units, beforeDraw ? 1 : 0, dealt, stillIn);
}

void KIVComputerDiscards(KIVPokerGame& game, int32_t flags[5], int32_t stillIn) {
  ai::KIVChooseDrawDiscards(KIVDrawTableOf(game), flags, stillIn);
}

// Called by the deal script once for each seat it deals in, before any ante or card. The draw plan
// is reset by seat number, while the mood and the count of hands belong to the player object.
void KIVComputerNewHand(KIVPokerGame& game, int32_t seat) {
  KIVPokerPlayer* p = game.GetPlayer(seat);
  if (!p) return;
  ai::KIVResetDrawSeat(seat);
  p->Computer().UpdateTournamentMood(false);
  ++p->handsPlayed;
}

void KIVComputerNoteDeal(KIVPokerGame& game, int32_t observer, int32_t seat, int32_t players) {
  if (ai::KIVComputerPlayer* c = ObserverOf(game, observer))
    c->RecordDrawDeal(static_cast<int16_t>(seat), static_cast<int16_t>(players));
}

void KIVComputerNoteShowdown(KIVPokerGame& game, int32_t observer, int32_t seat, int32_t players) {
  if (ai::KIVComputerPlayer* c = ObserverOf(game, observer))
    c->RecordDrawShowdown(static_cast<int16_t>(seat), static_cast<int16_t>(players));
}

void KIVComputerNoteUncontested(KIVPokerGame& game, int32_t observer, int32_t seat, int32_t players) {
  if (ai::KIVComputerPlayer* c = ObserverOf(game, observer))
    c->RecordDrawUncontestedWin(static_cast<int16_t>(seat), static_cast<int16_t>(players));
}

}  // namespace netpoker
