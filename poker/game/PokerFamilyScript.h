#pragma once
// How a game family (draw, stud, hold'em) plays its hands at the table: one
// script per hand, its deal part and its play part as numbered states, stepped
// once per game step by the room (or run flat out without a window by the
// simulator). The script acts on the PokerGame and tells the room what to show
// through PokerHandView; the human answers through the play and discard
// choices the script opens, which the room's dialogs press.

#include <array>
#include <cstdint>
#include <memory>
#include <string>

#include "poker/game/BettingChoice.h"
#include "poker/game/DrawHints.h"
#include "poker/game/HandEnding.h"
#include "poker/game/PokerGame.h"
#include "poker/game/TableTalk.h"

namespace poker {

/// The table's sounds.
enum class PokerSound : int32_t { kShuffle = 0, kCard = 1, kChip = 2, kCheck = 3 };

/// What the room shows of a hand. It is also the game's PokerTableView (the
/// card flights) and the table's speaker. Every call is optional: the base
/// shows nothing, is never busy and keeps every character quiet, which is how
/// the simulator runs a hand.
class PokerHandView : public PokerTableView, public TableSpeaker {
 public:
  ~PokerHandView() override = default;
  /// True while something the script waits for goes on: a card in flight, a
  /// character speaking.
  virtual bool IsBusy() const { return false; }
  /// The casino's play-speed setting (0 fastest).
  virtual int32_t GetPlaySpeed() const { return 0; }
  void Speak(int32_t /*seat*/, const TalkLine& /*line*/) override {}
  virtual void PlaySound(PokerSound /*sound*/) {}
  /// Chips went from the seat into the pot (a blind, bet, call, raise, ante).
  virtual void OnChipsToPot(int32_t /*seat*/, int32_t /*dollars*/) {}
  /// Chips went from the pot to the seat (a pot level won, a bet returned).
  virtual void OnChipsToSeat(int32_t /*seat*/, int32_t /*dollars*/) {}
  /// The seat's cards are laid out again, face up or face down (the human's
  /// hand, a showdown).
  virtual void ShowCards(int32_t /*seat*/, bool /*faceUp*/) {}
  /// The seat's cards leave the table (a fold, the draw's discards).
  virtual void HideCards(int32_t /*seat*/) {}
  /// The human's turn: the choice is set up and open; the dialog's buttons
  /// press it, which closes it.
  virtual void OpenPlayDialog(BettingChoice& /*choice*/) {}
  /// The human's draw: the choice is started; `advice` is the strategy page.
  /// The dialog's OK ends it through PokerFamilyScript::AnswerDiscard.
  virtual void OpenDiscardDialog(DiscardChoice& /*choice*/, const std::string& /*advice*/) {}
  /// The tutorial panel's strategy page for the human's decision (the draw
  /// and stud scripts write ComposeStrategyText after opening the play
  /// dialog, the hold'em scripts their board hints).
  virtual void ShowAdvice(const std::string& /*text*/) {}
  /// The name of the player at the seat, as the casino knows it.
  virtual std::string SeatName(int32_t /*seat*/) const { return std::string(); }
  /// The table's two rule lines (the board hints); empty texts hide them.
  virtual void ShowRuleLines(const std::string& /*first*/, const std::string& /*second*/) {}
};

/// One hand of a family. The room makes it when the deal dialog's Deal has
/// passed the money check, Begins it and Steps it every game step until Step
/// answers false; the script has banked the hand (PokerGame::EndHand) by then.
class PokerFamilyScript {
 public:
  virtual ~PokerFamilyScript() = default;
  PokerFamilyScript() = default;
  PokerFamilyScript(const PokerFamilyScript&) = delete;
  PokerFamilyScript& operator=(const PokerFamilyScript&) = delete;

  /// The hand starts: state 0 is entered at the first Step.
  void Begin(PokerGame& game, PokerHandView& view);
  /// One game step: counts down a wait, or waits while the view is busy after
  /// a state that set no wait, else enters the next state. False once ended.
  bool Step();
  /// Waits count as over at once (the simulator).
  void SetSkipWaits(bool skip) { skipWaits_ = skip; }
  bool IsFinished() const { return finished_; }
  int32_t GetState() const { return state_; }
  /// Whether cards were shown down in this hand.
  bool HadShowdown() const { return showdown_; }

  /// The human's open choices, for the room's dialogs and hints (null when
  /// none is open).
  BettingChoice* OpenPlayChoice() { return playChoice_.IsOpen() ? &playChoice_ : nullptr; }
  DiscardChoice* OpenDiscardChoice() { return discardOpen_ ? &discardChoice_ : nullptr; }
  /// The discard dialog's OK.
  void AnswerDiscard() {
    if (discardOpen_) discardOpen_ = false, discardAnswer_ = kAnswerOk;
  }

 protected:
  /// Runs the actions of the state entered.
  virtual void EnterState(int32_t state) = 0;

  /// The state entered at the next advance (otherwise the state number + 1).
  void SetNextState(int32_t state) { next_ = state; }
  /// Advance after `ticks` game steps (0 or 1: the next step). Without it the
  /// script advances once the view is no longer busy.
  void WakeAfter(int32_t ticks);
  /// The hand is over: no further state is entered.
  void Finish() { finished_ = true; }
  void MarkShowdown() { showdown_ = true; }
  /// Enters a state of the end of the hand (RunHandEnd), the family's first
  /// end state being `firstEndState`: the next state and its wait follow, and
  /// the banked hand finishes the script.
  void EnterHandEnd(HandEndFamily& family, int32_t firstEndState, int32_t state);

  PokerGame& Game() const { return *game_; }
  PokerHandView& View() const { return *view_; }

  /// Money out of the seat into the pot (the family has sized it to what the
  /// seat holds); the view sees the chips go.
  void MoveToPot(int32_t seat, int32_t dollars);
  /// Money out of the pot to the seat.
  void PayFromPot(int32_t seat, int32_t dollars);
  /// A computer remark through the view; false when the remark is silent (the
  /// script then goes on without waiting for speech).
  bool Remark(int32_t seat, TalkRemark remark) { return SayRemark(view_, seat, remark); }

  /// Opens the play dialog for the game's current seat (BettingChoice::Setup).
  void OpenPlayDialog(int32_t raiseAmount, int32_t blindRound, int32_t suggested);
  /// 0 while the play dialog is open, else its button (1 check/call, 2
  /// open/raise, 3 fold).
  int32_t PlayAnswer() const { return playChoice_.IsOpen() ? kAnswerNone : playChoice_.GetAnswer(); }
  /// Opens the discard dialog with the draw's limit and the suggestion by hand
  /// position.
  void OpenDiscardDialog(int32_t mostDiscards, const std::array<int32_t, kDiscardButtons>& suggested,
                         const std::string& advice);
  /// 32700 once the discard dialog's OK was pressed, else 0.
  int32_t DiscardAnswer() const { return discardOpen_ ? kAnswerNone : discardAnswer_; }
  const DiscardChoice& Discards() const { return discardChoice_; }

 private:
  PokerGame* game_ = nullptr;
  PokerHandView* view_ = nullptr;
  int32_t state_ = -1;
  int32_t next_ = 0;
  int32_t waitTicks_ = 0;
  bool waitForView_ = false;
  bool skipWaits_ = false;
  bool finished_ = false;
  bool showdown_ = false;
  BettingChoice playChoice_;
  DiscardChoice discardChoice_;
  bool discardOpen_ = false;
  int32_t discardAnswer_ = kAnswerNone;
};

/// Makes one hand's script of a family.
using FamilyScriptMaker = std::unique_ptr<PokerFamilyScript> (*)();

/// The family's maker (null while the family's scripts are not at the table).
FamilyScriptMaker FamilyScriptOf(int32_t family);
/// Puts another maker in the family's place and answers the one it replaced
/// (tests play the room with scripts of their own).
FamilyScriptMaker ReplaceFamilyScript(int32_t family, FamilyScriptMaker maker);

}  // namespace poker
