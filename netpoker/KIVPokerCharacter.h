#pragma once
// The seated character of the networked table and its talk: each event of
// the game (a computer player's fold, check, call, bet or raise, the pot it
// takes, a reaction to the person taking one, the end of a local game) is
// turned into a speech situation with its importance. A broke or far-behind
// computer player may speak instead; when nothing is said the waiting script
// goes on at once. Every event wakes its caller exactly once.

#include <cstdint>

#include "casino/characters/BoardCharacter.h"
#include "framework/qorScript.h"

namespace netpoker {

class KIVPokerPlayer;

class KIVPokerCharacter : public BoardCharacter {
 public:
  KIVPokerCharacter(int32_t x, int32_t y, int32_t seat);
  int32_t GetSeat() const { return seat_; }

  void Talk(qorScript* caller, int32_t situation, double importance);

  void TalkFold(qorScript* c);
  void TalkFoldBigPot(qorScript* c);
  void TalkCheck(qorScript* c);
  void TalkBet(qorScript* c);
  void TalkRaise(qorScript* c);
  void TalkCall(qorScript* c);
  void TalkAllIn(qorScript* c);
  void TalkStandPat(qorScript* c);
  void TalkDrawSingle(qorScript* c);
  void TalkDrawMany(qorScript* c);
  void ReactStandPat(qorScript* c);
  void ReactDrawSingle(qorScript* c);
  void ReactDrawMany(qorScript* c);
  void TalkWinShowdown(qorScript* c);
  void TalkWinBigPot(qorScript* c);
  void TalkWinSmallPot(qorScript* c);
  /// A pot taken with a straight or better: the strong-hand line when the
  /// person also held one, else the ordinary boast.
  void TalkWinStrongHand(qorScript* c);
  void TalkWinUncontested(qorScript* c);
  void TalkSplitPot(qorScript* c);
  void ReactHumanWin(qorScript* c);
  void ReactHumanWinStrongHand(qorScript* c);
  void ReactHumanWinBigPot(qorScript* c);
  void ReactHumanWinSmallPot(qorScript* c);
  void ReactLoseWithStrongHand(qorScript* c);
  void ReactHumanWinUncontested(qorScript* c);
  void TalkLeading(qorScript* c, uint32_t close);
  void TalkTrailing(qorScript* c, uint32_t close);

 private:
  int32_t seat_;
};

/// The seat's character as a talker, null for none.
KIVPokerCharacter* KIVCharacterOf(const KIVPokerPlayer* player);

}  // namespace netpoker
