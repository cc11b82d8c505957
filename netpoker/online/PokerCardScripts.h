#pragma once
// The poker client's card scripts: they fly the cards that a deal, a draw or an
// added street has put into the client's copy of the table onto the table, one
// card after the other from the dealer's place, each waiting for the one before
// to land. Each runs as the room script's sub-script; while one runs the table
// takes no server message, and its last state lets the next one in.

#include <cstdint>

#include "framework/qorScript.h"

/// The hand's first cards, round by round: one card to each seat in the hand,
/// starting after the dealer and ending with the dealer.
class DealDrawScriptVELK : public qorScript {
 public:
  /// `shuffleTicks`: the shuffle's wait before the first card.
  explicit DealDrawScriptVELK(int32_t shuffleTicks = 0) : shuffleTicks_(shuffleTicks) {}
  void EnterState(int32_t state) override;

 private:
  int32_t shuffleTicks_;
  int32_t round_ = 0;
  int32_t seat_ = 0;
};

/// One seat's replacement cards after its draw, until it holds five again.
class DiscardDrawScriptVELK : public qorScript {
 public:
  /// `shuffleTicks`: the wait of a reshuffle of the discards before the first card.
  DiscardDrawScriptVELK(int32_t seat, int32_t shuffleTicks) : seat_(seat), shuffleTicks_(shuffleTicks) {}
  void EnterState(int32_t state) override;

 private:
  int32_t seat_;
  int32_t shuffleTicks_;
  int32_t next_ = 0;  // the card byte dealt next
};

/// One more card to every seat in the hand (at hold'em the board card, the
/// same one flown to the board once for each seat).
class AddCardsScriptVELK : public qorScript {
 public:
  void EnterState(int32_t state) override;

 private:
  int32_t seat_ = 0;
};

/// The quarter second the table waits after each card sound when sound
/// effects are on, and the shuffle's second and a half, in game ticks.
inline constexpr int32_t kCardSoundTicks = 15;
inline constexpr int32_t kShuffleSoundTicks = 90;
/// Plays the shuffle sound when `play`; the ticks to wait after it (none with
/// the sound effects off).
int32_t ShuffleTicks(bool play);
