// Settling a hand on the video poker machine: the lit pay table, the win
// sounds and message, the demonstration hand and leaving the room.

#include <algorithm>
#include <cstdio>

#include "casino/CasinoRoom.h"
#include "framework/qorCycle.h"
#include "framework/qorSound.h"
#include "framework/qorText.h"
#include "games/videopoker/VideoPoker.h"
#include "games/videopoker/VideoPokerInternal.h"
#include "games/videopoker/VideoPokerSounds.h"
#include "games/videopoker/rules/VPMachineTypes.h"

using namespace vpres;
using namespace vpscreen;
using videopoker::Phase;

namespace {

constexpr int32_t kSmallWin = 20, kMediumWin = 100;
constexpr uint8_t kOpaque = 255;

int32_t RowTop(int32_t type, int32_t row) { return kPayY + PayRowTop(videopoker::MachineTypeOf(type).rowCount, row); }

}  // namespace

void VideoPoker::LightPayTable() {
  if (!game_) return;
  const int32_t coins = game_->CoinsBet() > 0 ? game_->CoinsBet() : lastResult_.coins;
  columnLight_->SetScript(nullptr);
  if (coins > 0) {
    columnLight_->SetPosition(kPayX + PayColumnLeft(coins), kPayY);
    columnLight_->Show();
  } else {
    columnLight_->Hide();
  }
  litCoins_ = coins;
  // While holding the dealt hand's row is lit; after the draw the paid one.
  lastRow_ = game_->GetPhase() == Phase::kHolding ? game_->CurrentRow() : lastResult_.row;
  rowLight_->SetScript(nullptr);
  rowLight_->SetOpacity(kOpaque);
  if (lastRow_ >= 0 && !demo_) {
    rowLight_->SetPosition(kPayX + 4, RowTop(type_, lastRow_));
    rowLight_->Show();
    // Steady while holding; the paid row flashes.
    if (game_->GetPhase() == Phase::kBetting) rowLight_->SetScript(new VPFlashScript());
  } else {
    rowLight_->Hide();
  }
}

void VideoPoker::StartChase() {
  columnLight_->SetScript(nullptr);
  columnLight_->Hide();
  rowLight_->SetScript(nullptr);
  rowLight_->Hide();
  litCoins_ = 0;
  lastRow_ = -1;
  chase_->SetCel(0);
  chase_->SetCycle(new qorForward());
  chase_->Show();
}

void VideoPoker::StopChase() {
  chase_->SetCycle(nullptr);
  chase_->Hide();
}

void VPColumnSweep::EnterState(int32_t state) {
  qorScript::EnterState(state);
  auto* light = dynamic_cast<qorProp*>(GetClient());
  if (!light) return;
  const int32_t coins = std::min(from_ + state, to_);
  light->SetPosition(kPayX + PayColumnLeft(coins), kPayY);
  if (coins < to_) {
    SetNextState(state + 1);
    WakeAfter(kChaseTicks);
  }
}

void VPFlashScript::EnterState(int32_t state) {
  qorScript::EnterState(state);
  auto* light = dynamic_cast<qorProp*>(GetClient());
  if (!light) return;
  light->SetOpacity(state % 2 == 0 ? 0 : kOpaque);
  if (state + 1 < 2 * kFlashes) {
    SetNextState(state + 1);
    WakeAfter(kFlashTicks);
  }
}

void VideoPoker::DealDemonstrationHand() {
  demo_ = true;
  const int32_t row = game_->DealDemonstration();
  for (int32_t p = 0; p < videopoker::kHandSize; ++p) {
    ShowCard(p, true);
    heldTags_[p]->Hide();
  }
  char text[32] = "GAME OVER";
  if (row >= 0) std::snprintf(text, sizeof text, "WON: %d", videopoker::PayoutCredits(type_, row, 1));
  SetText(resultText_.get(), text);
  lastResult_ = {};
  LightPayTable();
  demo_ = false;
}

void VideoPoker::SettleHand() {
  const int32_t win = lastResult_.win;
  if (win > 0) {
    const bool top = lastResult_.row == 0;
    winSound_->SetLoop(win <= kSmallWin ? 3 : win <= kMediumWin ? 5 : top ? 16 : 5);
    winSound_->Play(kSoundWin, -1, nullptr, -1);
    if (win > kMediumWin) {
      if (top) bigWinSound_->SetLoop(3);
      bigWinSound_->Play(kSoundBigWin, -1, nullptr, -1);
    }
  }
  pendingWin_ = 0;
  char text[32] = "GAME OVER";
  if (win > 0) std::snprintf(text, sizeof text, "WON: %d", win);
  SetText(resultText_.get(), text);
  LightPayTable();
  if (lastResult_.cashedOut) {
    // The win went over the machine's cap and was paid out: it stands empty.
    PlaySound(0, kSoundCashOut);
    StartChase();
  }
  UpdateMeters();
  if (CasinoRoom* room = casinoroom::Room()) room->EnableCommand(kCommandPlayers, true);
  GoTo(VPokerRoomScript::kIdle);
}

void VideoPoker::SettleBeforeLeaving() {
  if (!game_) return;
  const videopoker::HandResult result = game_->SettleBeforeLeaving();
  if (result.coins > 0) lastResult_ = result;
  pendingWin_ = 0;
  // The room may go on (the players were changed): coins still falling are
  // cut short and the room script goes on as their end would have sent it.
  if (EndCoinDrop()) GoTo(VPokerRoomScript::kMeters);
  busy_ = false;
  drawn_ = false;
  UpdateMeters();
}
