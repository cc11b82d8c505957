/*
 * Drives one hand of a family as numbered states and holds the registry of script makers. Step
 * enters a state, whose actions choose the next state and the wait before it; with no choice made,
 * the number grows by one and the script waits for the view. The money and dialog helpers change
 * the game or the choice first and then tell the view.
 */
#include "poker/game/PokerFamilyScript.h"

#include <algorithm>
#include <utility>

namespace poker {
namespace {

// Each family's hand script, by family (draw, stud, hold'em); filled in as the
// family's scripts join the table.
std::array<FamilyScriptMaker, 3> familyScripts{nullptr, nullptr, nullptr};

bool ValidFamily(int32_t family) { return family >= 0 && family < static_cast<int32_t>(familyScripts.size()); }

}  // namespace

FamilyScriptMaker FamilyScriptOf(int32_t family) { return ValidFamily(family) ? familyScripts[family] : nullptr; }

FamilyScriptMaker ReplaceFamilyScript(int32_t family, FamilyScriptMaker maker) {
  if (!ValidFamily(family)) return nullptr;
  return std::exchange(familyScripts[family], maker);
}

void PokerFamilyScript::Begin(PokerGame& game, PokerHandView& view) {
  game_ = &game;
  view_ = &view;
  state_ = -1;
  next_ = 0;
  waitTicks_ = 0;
  waitForView_ = false;
  finished_ = showdown_ = discardOpen_ = false;
  discardAnswer_ = kAnswerNone;
}

void PokerFamilyScript::WakeAfter(int32_t ticks) {
  waitTicks_ = std::max(ticks, 0);
  waitForView_ = false;
}

// The shared end states count from 0 and the family's from firstEndState: with 20 as the first,
// state 22 runs end state 2, whose next state 0 becomes 20.
void PokerFamilyScript::EnterHandEnd(HandEndFamily& family, int32_t firstEndState, int32_t state) {
  const HandEndStep step = RunHandEnd(*game_, family, state - firstEndState);
  if (step.done) {
    Finish();
    return;
  }
  SetNextState(firstEndState + step.next);
  // Nothing to set for a spoken remark: Step has already turned on waiting for the view.
  if (step.ticks != kWaitForView) WakeAfter(step.ticks);
}

bool PokerFamilyScript::Step() {
  if (finished_ || !game_) return false;
  if (waitTicks_ > 0 && !skipWaits_) {
    // The step that brings the count to 0 goes on at once, so a wait of 3 enters the next state on
    // the third Step.
    if (--waitTicks_ > 0) return true;
  }
  if (waitForView_ && view_->IsBusy()) return true;
  state_ = next_ >= 0 ? next_ : state_ + 1;
  // These defaults must be set before EnterState, which may replace them through SetNextState and
  // WakeAfter.
  next_ = -1;
  waitTicks_ = 0;
  waitForView_ = true;
  EnterState(state_);
  return !finished_;
}

void PokerFamilyScript::MoveToPot(int32_t seat, int32_t dollars) {
  PokerPlayer* player = game_->GetPlayer(seat);
  if (!player || dollars <= 0) return;
  player->SubtractMoney(dollars);
  view_->OnChipsToPot(seat, dollars);
}

void PokerFamilyScript::PayFromPot(int32_t seat, int32_t dollars) {
  PokerPlayer* player = game_->GetPlayer(seat);
  if (!player || dollars <= 0) return;
  player->AddMoney(dollars);
  view_->OnChipsToSeat(seat, dollars);
}

void PokerFamilyScript::OpenPlayDialog(int32_t raiseAmount, int32_t blindRound, int32_t suggested) {
  playChoice_.Setup(*game_, raiseAmount, blindRound, suggested);
  view_->OpenPlayDialog(playChoice_);
}

void PokerFamilyScript::OpenDiscardDialog(int32_t mostDiscards, const std::array<int32_t, kDiscardButtons>& suggested,
                                          const std::string& advice) {
  discardChoice_.Start(mostDiscards, suggested);
  discardOpen_ = true;
  discardAnswer_ = kAnswerNone;
  view_->OpenDiscardDialog(discardChoice_, advice);
}

}  // namespace poker
