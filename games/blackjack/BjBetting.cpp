// The betting at the blackjack table: the bet spots, the person's bet with its
// refusals, and the tutorial's betting advice.

#include "games/blackjack/Bj.h"

#include <cstdio>

#include "casino/CasinoRoom.h"
#include "casino/bets/BetArt.h"
#include "casino/dialogs/TutorialDialog.h"
#include "casino/media/CasinoSounds.h"
#include "casino/room/RoomHelpers.h"
#include "framework/controls/MBDialog.h"
#include "framework/qorEvent.h"
#include "games/blackjack/BjInternal.h"
#include "games/blackjack/BjScripts.h"
#include "games/blackjack/rules/BjAdvice.h"

namespace {

constexpr uint32_t kRefusalFlags = 0x2000 | 0x30;  // task-modal, exclamation

}  // namespace

using bjtable::PlayRoomSound;

// --- the bet spots -----------------------------------------------------------------------

int32_t BjBetArea::CanBetNow(bool) {
  Bj* bj = TheBj();
  if (!bj || !bj->Script() || bj->Script()->GetState() != kStateBetting) return 0;
  if (bj->CurrentSeat() != GetAreaId()) return 0;
  BjPlayer* p = bj->CurrentPlayer();
  return p && p->IsHuman();
}

// A press on the spot marks it; the release places the person's bet (left
// button) or takes the stake back (right button), as every bet area does.
int32_t BjBetArea::HandleEvent(qorEvent* event) {
  if (event->claimed) return event->claimed;
  if (!pressed_ && !Contains(event->x, event->y)) return 0;
  if (event->type == MOUSE_DOWN && (event->modifiers & (MOD_LEFT_BUTTON | MOD_RIGHT_BUTTON))) {
    if (!CanBetNow(true)) return 0;
    pressed_ = 1;
    event->claimed = 1;
    return 1;
  }
  if (event->type != MOUSE_UP || !pressed_) return 0;
  pressed_ = 0;
  event->claimed = 1;
  if (!CanBetNow(true)) return 1;
  if (event->modifiers & MOD_RIGHT_BUTTON) {
    const Money zero{};
    PlaceBet(false, &zero, 0, true);
  } else if ((event->modifiers & MOD_LEFT_BUTTON) && TheBj()->PlaceHumanBet()) {
    if (CasinoRoom* room = casinoroom::Room()) room->OnBetPlaced();
  }
  return 1;
}

// --- the person's bet --------------------------------------------------------------------

void Bj::BeginBetting() {
  BjPlayer* p = CurrentPlayer();
  BjRoomScript* script = Script();
  if (!p) {
    script->GoTo(kStateNextTurn);
    return;
  }
  if (!p->IsHuman()) {
    PlaceComputerBet();
    return;
  }
  // The person's bet: the script waits for a click on the bet spot or the space bar.
  if (casinoroom::TutorialOn()) {
    tutorial::SelectTutorial(tutorial::kBlackjackBet);
    ShowBettingAdvice(static_cast<int16_t>(table_->GetCount().RoundStartCount()));
  } else {
    tutorial::SelectTutorial(tutorial::kNone);
  }
}

bool Bj::PlaceHumanBet() {
  BjPlayer* p = CurrentPlayer();
  CasinoRoom* room = casinoroom::Room();
  if (!p || !room) return false;
  const Money bet = p->GetBet();
  const int64_t cents = MoneyToCents(bet);
  const int32_t minimum = room->GetMinimumBet();
  const int32_t maximum = room->GetMaximumBet();
  const char* caption = nullptr;
  char text[80] = "";
  if (cents > static_cast<int64_t>(maximum) * 100) {
    caption = "Max Bet";
    std::snprintf(text, sizeof text, "You've bet the maximum amount!");
  } else if (cents > MoneyToCents(p->SeatWallet().GetMoney())) {
    caption = "Bank Exceeded";
    std::snprintf(text, sizeof text, "You don't have enough money to place this bet.");
  } else if (cents < static_cast<int64_t>(minimum) * 100) {
    caption = "Min Bet";
    std::snprintf(text, sizeof text, "The minimum bet is $%d.", minimum);
  }
  if (caption) {
    ShowMessageBox(nullptr, text, caption, kRefusalFlags);
    return false;
  }
  if (!table_->GetSeat(CurrentSeat()).PlaceMainBet(bet)) return false;
  PlayRoomSound(kChipSound);
  p->ClearChipPile();
  RefreshSeat(CurrentSeat());
  return true;
}

void Bj::ShowBettingAdvice(int16_t trueCount) {
  char text[bj::kAdviceTextSize];
  bj::BettingAdviceText(trueCount, text, sizeof text);
  tutorial::SetPageText(tutorial::kStrategyPage, bjtable::kStrategyTitle, text);
}
