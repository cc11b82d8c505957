// The table characters' talk: the table as the talk rules see it, and the
// situation each event asks for.

#include "netpoker/KIVPokerCharacter.h"

#include "netpoker/KIVDrawPlayScript.h"
#include "netpoker/KIVPokerGame.h"

namespace netpoker {

namespace s = situation;

namespace {

// Importance handed through Talk to KIVPlanTalk: an ordinary fold or a check counts 0.25, a fold
// into a big pot 0.75, and bets, raises and pot results 1.0.
constexpr double kLow = 0.25, kMiddle = 0.5, kHigh = 0.75, kFull = 1.0;

// Lets a waiting script go on with no delay; an event raised without a script passes null and
// needs nothing.
void Wake(qorScript* caller) {
  if (caller) caller->WakeAfter(0);
}

}  // namespace

KIVPokerCharacter::KIVPokerCharacter(int32_t x, int32_t y, int32_t seat) : BoardCharacter(x, y), seat_(seat) {}

// The cast gives null both for a seat without a figure and for a figure of another class, so
// callers must test the result.
KIVPokerCharacter* KIVCharacterOf(const KIVPokerPlayer* player) {
  return player ? dynamic_cast<KIVPokerCharacter*>(player->Figure()) : nullptr;
}

// Takes a snapshot of the seats, lets KIVPlanTalk choose who speaks and what, then hands the
// caller to that speaker's lip sync. Each path without speech wakes the caller itself, because the
// script would otherwise be left waiting.
void KIVPokerCharacter::Talk(qorScript* caller, int32_t situation, double importance) {
  const KIVPokerGame* game = TheKIVGame();
  // Events mapped to kNone, such as TalkAllIn, end here in silence.
  if (!game || situation == s::kNone) {
    Wake(caller);
    return;
  }
  KIVTalkTable table;
  // Stays -1 when this figure sits at none of the seats.
  int32_t talker = -1;
  for (int32_t seat = 0; seat < kTableSeats; ++seat) {
    // Needs a player in each seat, which CreatePlayers provides, before any event may talk.
    const KIVPokerPlayer* p = game->GetPlayer(seat);
    const BoardCharacter* figure = p->Figure();
    KIVTalkSeat& t = table[static_cast<size_t>(seat)];
    t.playState = p->IsPlaying();
    // Only a computer player with a non-human figure is not a person here; empty seats and seats
    // without a figure are marked as persons too.
    t.person = !figure || figure->IsHuman() || p->GetPlayerKind() != kComputerPlayer;
    t.bank = p->GetBank();
    t.farAhead = game->IsFarAhead(p) != 0;
    t.farBehind = game->IsFarBehind(p) != 0;
    if (figure == this) talker = seat;
  }
  const KIVTalkPlan plan = KIVPlanTalk(table, talker, situation, importance);
  BoardCharacter* speaker = plan.speaker >= 0 ? game->GetPlayer(plan.speaker)->Figure() : nullptr;
  if (!speaker) {
    Wake(caller);
    return;
  }
  // The speaker may sit at another seat than this one. The caller goes along with the speech, so
  // it is not woken here as well.
  speaker->DoLipSyncComplete(plan.situation, plan.fallback, plan.fallbackChance, plan.importance, caller, 0);
}

void KIVPokerCharacter::TalkFold(qorScript* c) { Talk(c, s::kFold, kLow); }
void KIVPokerCharacter::TalkFoldBigPot(qorScript* c) { Talk(c, s::kFold, kHigh); }
void KIVPokerCharacter::TalkCheck(qorScript* c) { Talk(c, s::kCheck, kLow); }
void KIVPokerCharacter::TalkBet(qorScript* c) { Talk(c, s::kBet, kFull); }
void KIVPokerCharacter::TalkRaise(qorScript* c) { Talk(c, s::kRaise, kFull); }
void KIVPokerCharacter::TalkCall(qorScript* c) { Talk(c, s::kCall, kHigh); }
void KIVPokerCharacter::TalkAllIn(qorScript* c) { Talk(c, s::kNone, kFull); }
void KIVPokerCharacter::TalkStandPat(qorScript* c) { Talk(c, s::kNone, kMiddle); }
void KIVPokerCharacter::TalkDrawSingle(qorScript* c) { Talk(c, s::kNone, kMiddle); }
void KIVPokerCharacter::TalkDrawMany(qorScript* c) { Talk(c, s::kNone, kMiddle); }
void KIVPokerCharacter::ReactStandPat(qorScript* c) { Talk(c, s::kNone, kMiddle); }
void KIVPokerCharacter::ReactDrawSingle(qorScript* c) { Talk(c, s::kNone, kMiddle); }
void KIVPokerCharacter::ReactDrawMany(qorScript* c) { Talk(c, s::kNone, kMiddle); }
void KIVPokerCharacter::TalkWinShowdown(qorScript* c) { Talk(c, s::kWinPot, kFull); }
void KIVPokerCharacter::TalkWinBigPot(qorScript* c) { Talk(c, s::kWinPot, kFull); }
void KIVPokerCharacter::TalkWinSmallPot(qorScript* c) { Talk(c, s::kWinPot, kFull); }
// With no game there is no human hand to look at, so the ordinary kWinPot is chosen and Talk then
// wakes the caller.
void KIVPokerCharacter::TalkWinStrongHand(qorScript* c) {
  const KIVPokerGame* game = TheKIVGame();
  const bool humanStrong = game && KIVHoldsStraightOrBetter(game->GetPlayer(kLocalHumanSeat));
  Talk(c, humanStrong ? s::kWinBothStrong : s::kWinPot, kFull);
}
void KIVPokerCharacter::TalkWinUncontested(qorScript* c) { Talk(c, s::kWinUncontested, kFull); }
void KIVPokerCharacter::TalkSplitPot(qorScript* c) { Talk(c, s::kNone, kFull); }
void KIVPokerCharacter::ReactHumanWin(qorScript* c) { Talk(c, s::kHumanWinsPot, kFull); }
void KIVPokerCharacter::ReactHumanWinStrongHand(qorScript* c) { Talk(c, s::kHumanWinsPot, kFull); }
void KIVPokerCharacter::ReactHumanWinBigPot(qorScript* c) { Talk(c, s::kHumanWinsPot, kFull); }
void KIVPokerCharacter::ReactHumanWinSmallPot(qorScript* c) { Talk(c, s::kHumanWinsPot, kFull); }
void KIVPokerCharacter::ReactLoseWithStrongHand(qorScript* c) { Talk(c, s::kLoseStrongHand, kFull); }
void KIVPokerCharacter::ReactHumanWinUncontested(qorScript* c) { Talk(c, s::kHumanWinsUncontested, kFull); }
void KIVPokerCharacter::TalkLeading(qorScript* c, uint32_t close) {
  Talk(c, close ? s::kCloseLeading : s::kLeading, kFull);
}
void KIVPokerCharacter::TalkTrailing(qorScript* c, uint32_t close) {
  Talk(c, close ? s::kCloseTrailing : s::kTrailing, kFull);
}

}  // namespace netpoker
