/*
 * Answers what the casino asks of the current room for the blackjack table, mostly by asking the
 * controller, and moves the controller's script on when a bet is placed or a turn or round starts
 * over. The controller exists only from Init to the destructor, so the methods check for it and
 * give a neutral answer without it. Play itself happens in the script's states; a method here
 * picks the next state and returns.
 */
#include "games/blackjack/BjRoom.h"

#include <cstring>

#include "casino/Game.h"
#include "casino/GamblersBank.h"
#include "casino/characters/BoardCharacter.h"
#include "casino/room/RoomHelpers.h"
#include "framework/qorEvent.h"
#include "framework/qorProp.h"
#include "platform/runtime/Application.h"
#include "platform/sound/Sounder.h"
#include "games/blackjack/Bj.h"
#include "games/blackjack/BjDialogs.h"
#include "games/blackjack/BjOnline.h"
#include "games/blackjack/BjScripts.h"
#include "games/blackjack/BlackjackResources.h"

namespace {

BjRoom* gRoom = nullptr;
constexpr uint8_t kSpace = ' ';

}  // namespace

BjRoom* TheBjRoom() { return gRoom; }

qorRoom* BuildBlackjackRoom() { return new BjRoom(); }

BjRoom::BjRoom() {
  gRoom = this;
  if (qorGame* game = GetGame()) game->SetTitle("Blackjack");
  SetPic(bj::kTablePicture);
}

BjRoom::~BjRoom() {
  if (qorGame* game = GetGame()) game->SetTitle("");
  // The script goes before the controller its states call. gRoom is cleared last, so TheBjRoom
  // still answers while the controller is being destroyed.
  SetScript(nullptr);
  bj_.reset();
  gRoom = nullptr;
}

void BjRoom::Init() {
  CasinoRoom::Init();
  // One of the casino's songs plays at the table while background audio is on.
  Game* game = casinoroom::TheGame();
  VApplication* app = GetApplication();
  if (game && game->BackgroundAudioEnabled() && app && app->GetSounder()) app->GetSounder()->PlaySong(-1);
  // The controller must exist before the script, whose states do nothing without one; a second
  // Init keeps the one already there.
  if (!bj_) bj_ = std::make_unique<Bj>();
  SetScript(new BjRoomScript());
}

int32_t BjRoom::HandleEvent(qorEvent* event) {
  const int32_t claimed = CasinoRoom::HandleEvent(event);
  if (claimed || !bj_) return claimed;
  if (event->type == MOUSE_DOWN) {
    qorProp* reach = bj_->DealerReach();
    qorProp* base = bj_->DealerBase();
    // A visible arm means a card is on its way, so a click hurries the deal; the deal and hit
    // scripts clear the flag when they end. Returning 0 leaves the click unclaimed.
    if ((reach && reach->IsVisible()) || (base && base->IsVisible())) bj_->fastDeal = true;
    return 0;
  }
  if (event->type == KEY_CHAR && event->key == kSpace) {
    event->claimed = 1;
    BjPlayer* p = bj_->CurrentPlayer();
    BjRoomScript* script = bj_->Script();
    // PlaceHumanBet stands last because it acts: it may run only when a person is to bet. The
    // space bar stays claimed even if no bet is placed.
    if (p && p->IsHuman() && script && script->GetState() == kStateBetting && bj_->PlaceHumanBet()) OnBetPlaced();
    return 1;
  }
  return 0;
}

int32_t BjRoom::CanLeaveNow() {
  return bj_ && !casinoroom::Online() && bj_->IsPhase(bj::kPhaseBetting);
}

Gambler* BjRoom::GetCurrentGambler() { return bj_ ? bj_->CurrentPlayer() : nullptr; }

Gambler* BjRoom::GetGamblerAt(int32_t seat) { return bj_ ? bj_->GetPlayer(seat) : nullptr; }

void BjRoom::GetAmountOnTable(int32_t seat, Money* out) {
  if (bj_ && seat >= 0 && seat < bj::kPlayerSeats) *out = bj_->AmountOnTable(seat);
}

int32_t BjRoom::GetMinimumBet() {
  const int32_t minimum = CasinoRoom::GetMinimumBet();
  BjPlayer* p = bj_ ? bj_->CurrentPlayer() : nullptr;
  if (!p || !p->GetBank()) return minimum;
  for (int32_t s = 0; s < bj::kPlayerSeats; ++s) {
    BjPlayer* other = bj_->GetPlayer(s);
    // A player whose bank also serves another seat must bet twice the minimum, 10 instead of 5; a
    // third seat on the same bank does not raise it further.
    if (s != bj_->CurrentSeat() && other && other->GetBank() == p->GetBank()) return 2 * minimum;
  }
  return minimum;
}

void BjRoom::OnBetPlaced() {
  BjRoomScript* script = bj_ ? bj_->Script() : nullptr;
  if (BjOnlineTable* online = TheBjOnline(); online && bj_) {
    // The chips lie on the spot; the table takes the bet and deals.
    online->SendBet(static_cast<int32_t>(MoneyToCents(bj_->AmountOnTable(bj_->CurrentSeat())) / 100));
    if (script) script->GoTo(kStateNextRound);
    return;
  }
  if (script && script->GetState() == kStateBetting) script->GoTo(kStateNextTurn);
}

int32_t BjRoom::AreBetTagsShown() { return bj_ ? bj_->Options().showBetAmounts : 1; }

int32_t BjRoom::IsOutOfMoney(Gambler* gambler) {
  if (!bj_ || IsTournamentRunning() || !bj_->IsPhase(bj::kPhaseBetting)) return 0;
  Gambler* p = gambler ? gambler : bj_->CurrentPlayer();
  if (!p || p->CanCoverMinimum() || (p->IsHuman() && p->IsSkipping())) return 0;
  for (int32_t s = 0; s < bj::kPlayerSeats; ++s) {
    BjPlayer* other = bj_->GetPlayer(s);
    if (!other || other == p || other->IsHuman() != p->IsHuman()) continue;
    // Seats with the same name and kind count as one player: chips still lying at one of them keep
    // the player in the game, even with an empty bank.
    if (std::strcmp(other->GetName(), p->GetName()) == 0 && MoneyToCents(bj_->AmountOnTable(s)) != 0) return 0;
  }
  return 1;
}

void BjRoom::SettleBeforeLeaving() {
  if (!bj_) return;
  const bool between = CanLeaveNow() != 0;
  for (int32_t s = 0; s < bj::kPlayerSeats; ++s) {
    if (between) {
      bj_->RemoveBetsOf(s);
    } else {
      // Bets of a round left unfinished are lost.
      bj_->GetTable().GetSeat(s).ForfeitStakes();
    }
  }
}

void BjRoom::ResumeTurn() {
  if (!bj_) return;
  // The next-turn step moves on from the current seat, so going back one lands on the same seat
  // again: 2 becomes 1, then 2.
  bj_->SetCurrentSeat(bj_->CurrentSeat() - 1);
  if (BjRoomScript* script = bj_->Script()) script->GoTo(kStateNextTurn);
}

void BjRoom::ClearAllBets() {
  if (!bj_) return;
  for (int32_t s = 0; s < bj::kPlayerSeats; ++s) {
    bj_->GetTable().GetSeat(s).ReturnStakes();
    bj_->RefreshSeat(s);
  }
}

void BjRoom::RestartRound() {
  if (!bj_) return;
  // -1 stands before seat 0, so the next turn begins with the first seat.
  bj_->SetCurrentSeat(-1);
  if (BjRoomScript* script = bj_->Script()) script->GoTo(kStateNextTurn);
}

void BjRoom::RefreshAllChips() {
  if (!bj_) return;
  for (int32_t s = 0; s < bj::kPlayerSeats; ++s) {
    if (BjPlayer* p = bj_->GetPlayer(s)) UpdateBankDisplay(p, false);
    bj_->RefreshSeat(s);
  }
}

void BjRoom::ResetTable() {
  if (bj_) bj_->ResetRound();
}

void BjRoom::ApplyGameOptions() {
  if (!bj_) return;
  bj_->LoadRules();
  if (bj_->Options().cardCount) bj_->ShowCardCount();
}

int32_t BjRoom::UsesPerspectiveCards() { return bj_ ? bj_->Options().perspectiveCards : 1; }

void BjRoom::ShowHint(int32_t) {
  if (!bj_ || !casinoroom::TutorialOn() || IsTournamentRunning()) return;
  if (ActionDialog* d = bj_->GetActionDialog(); d && d->IsShown()) {
    if (ActionButton* b = d->GetButton(bj_->RecommendedAction(bj_->CurrentSeat()))) b->ShowHighlight();
    bj_->ShowPlayAdvice();
  }
  if (BjInsuranceDialog* d = bj_->GetInsuranceDialog(); d && d->IsShown()) d->ShowHint();
}

bool BjRoom::DoGameAction(int32_t command) {
  static constexpr int32_t kActions[][2] = {{Bj::kCommandHit, bj::kActionHit},
                                            {Bj::kCommandStand, bj::kActionStand},
                                            {Bj::kCommandDouble, bj::kActionDouble},
                                            {Bj::kCommandSplit, bj::kActionSplit},
                                            {Bj::kCommandSurrender, bj::kActionSurrender}};
  if (!bj_) return false;
  for (const auto& a : kActions) {
    if (a[0] != command) continue;
    if (bj_->CanAct(a[1])) bj_->ChooseAction(a[1]);
    // A known command counts as handled even when the action is not allowed now; false is left for
    // commands that are not the table's.
    return true;
  }
  return false;
}

int32_t BjRoom::GetLeaderBank() { return bj_ ? bj_->GetLeaderBank() : 0; }
int32_t BjRoom::GetLeadMargin() { return bj_ ? bj_->GetLeadMargin() : 0; }
int32_t BjRoom::GetRoundsPlayed() { return bj_ ? bj_->GetRoundsPlayed() : 0; }

void BjRoom::StartTournament() {
  if (!bj_) return;
  // Open seats take random computer players; a person's later seats too.
  BoardCharacter* figures[bj::kPlayerSeats] = {};
  for (int32_t s = 0; s < bj::kPlayerSeats; ++s) {
    BjPlayer* p = bj_->GetPlayer(s);
    figures[s] = p ? dynamic_cast<BoardCharacter*>(p->GetCharacter()) : nullptr;
  }
  PrepareTournamentSeats(figures, bj::kPlayerSeats);
  // Banks are split before bets are set, because GetMinimumBet doubles the minimum when the
  // current player shares a bank.
  SplitBanks();
  for (int32_t s = 0; s < bj::kPlayerSeats; ++s) {
    BjPlayer* p = bj_->GetPlayer(s);
    if (!p || !p->GetBank()) continue;
    p->GetBank()->Load();
    p->SetBetAmount(GetMinimumBet(), 0);
  }
  bj_->FillSeats();
  bj_->SetRoundsPlayed(0);
  // Closing the dialog starts round 1; when it cannot be opened, the start is made here.
  if (!OpenGameDialog(2, 1)) ResetTournament();
}

void BjRoom::ResetTournament() {
  CasinoRoom::ResetTournament();
  if (bj_) bj_->BeginTournament();
}
