// The poker room and its room script: what the casino asks of the current
// room at the poker table, the turn highlight, the hint, the casino menu's
// betting commands and the table's side of a casino tournament.

#include "poker/room/PokerRoom.h"

#include <cstring>

#include "casino/GamblersBank.h"
#include "casino/Game.h"
#include "casino/characters/BoardCharacter.h"
#include "casino/dialogs/CasinoGameDialog.h"
#include "casino/dialogs/TutorialDialog.h"
#include "casino/dialogs/TutorialRecords.h"
#include "casino/records/PlayerRecord.h"
#include "casino/room/RoomHelpers.h"
#include "platform/runtime/Application.h"
#include "platform/sound/Sounder.h"
#include "poker/room/PokerRoomArt.h"

namespace {

// Set by the room's constructor and cleared as the last step of its destructor. The script finds
// its room through this pointer on every state, so it has to test for null.
RoomPoker* gRoom = nullptr;
// The three commands are consecutive and in the order of the play dialog's buttons. DoGameAction's
// range check and its arithmetic both rest on that.
constexpr int32_t kCheckCallCommand = 501;
constexpr int32_t kRaiseOpenCommand = 502;
constexpr int32_t kFoldCommand = 503;

}  // namespace

RoomPoker* ThePokerRoom() { return gRoom; }

qorRoom* BuildPokerRoom() { return new RoomPoker(); }

// --- the room script ---------------------------------------------------------------

void RoomPokerScript::GoTo(int32_t state) {
  SetNextState(state);
  WakeAfter(0);
}

// Each state names its successor with SetNextState, and the script then waits until something
// wakes it. GoTo does both at once, for steps that wait for nobody.
void RoomPokerScript::EnterState(int32_t state) {
  RoomPoker* room = ThePokerRoom();
  // Read before the switch, so on the first pass through kTable this is still null. That case
  // works through the room alone.
  PokerTable* table = room ? room->Table() : nullptr;
  switch (state) {
    case pokerstate::kStart:
      GoTo(pokerstate::kTable);
      break;
    case pokerstate::kTable:
      if (!room) return;
      room->SetupTable();
      if (room->IsTournamentRunning()) {
        // The tournament dialog's OK leads through StartTournament to
        // ResetTournament, which wakes this script before the first hand.
        room->ShowTournDialog();
        // The next state is set without a wake, so no hand can begin while the tournament dialog
        // is open.
        SetNextState(pokerstate::kBeforeHand);
        return;
      }
      GoTo(pokerstate::kBeforeHand);
      break;
    case pokerstate::kBeforeHand:
      // When the tournament has ended, the return leaves no next state and no wake, which stops
      // the loop of hands. The check must come before the deal prompt opens.
      if (!room || !table || room->CheckTournamentEnd()) return;
      table->OpenDealDialog();
      // The Deal button starts the hand and wakes this script.
      SetNextState(pokerstate::kPlay);
      break;
    case pokerstate::kPlay:
      // The state re-enters itself as long as the hand has steps left. The first false from
      // StepHand, also given when no hand runs, moves on to kAfterHand.
      if (table && table->StepHand()) {
        SetNextState(pokerstate::kPlay);
        WakeAfter(1);
        return;
      }
      GoTo(pokerstate::kAfterHand);
      break;
    case pokerstate::kAfterHand:
    default:
      GoTo(pokerstate::kBeforeHand);
      break;
  }
}

// --- the room ----------------------------------------------------------------------

RoomPoker::RoomPoker() {
  gRoom = this;
  if (qorGame* game = GetGame()) game->SetTitle("Poker");
  SetPic(pokerroom::kRoomPicture);
}

RoomPoker::~RoomPoker() {
  if (qorGame* game = GetGame()) game->SetTitle("");
  // The script goes first, while the room and table it works on still exist. The highlight comes
  // off before the table is destroyed, because active_ points at one of the table's seats.
  SetScript(nullptr);
  if (active_) SetActiveGambler(nullptr, false);
  table_.reset();
  gRoom = nullptr;
}

void RoomPoker::Init() {
  CasinoRoom::Init();
  tutorial::SelectTutorial(tutorial::kNone);
  Game* game = casinoroom::TheGame();
  VApplication* app = GetApplication();
  if (game && game->BackgroundAudioEnabled() && app && app->GetSounder())
    app->GetSounder()->PlaySong(pokerroom::kSongPoker);
  // The table is not made here but in the script's kTable state, so until then table_ is null and
  // the methods below must allow for it.
  SetScript(new RoomPokerScript());
}

RoomPokerScript* RoomPoker::Script() const { return dynamic_cast<RoomPokerScript*>(GetScript()); }

void RoomPoker::SetupTable() {
  // A repeated call keeps the existing table, with its seats and its tournament hand number.
  if (table_) return;
  table_ = std::make_unique<PokerTable>();
  table_->Setup();
}

void RoomPoker::Step() {
  CasinoRoom::Step();
  if (!table_) return;
  table_->StepCaptions();
  // The seat to act is highlighted while it acts.
  poker::PokerGame& game = table_->Game();
  // Null when nobody acts, whatever the current seat is, so the highlight goes out between turns.
  Gambler* acting = game.IsActing() ? table_->Seat(game.GetCurrentSeat()) : nullptr;
  // The highlight is set only on a change. A turn passing straight from one seat to another takes
  // a single call, with no switching off between.
  if (acting && acting != active_) {
    active_ = acting;
    SetActiveGambler(acting, true);
  } else if (!acting && active_) {
    active_ = nullptr;
    SetActiveGambler(nullptr, false);
  }
}

int32_t RoomPoker::CanLeaveNow() {
  // Before the first hand leaving is free. After that it is allowed only while the deal prompt is
  // up and no hand runs.
  if (!table_ || !table_->DealDialog() || !table_->HandStarted()) return 1;
  return table_->DealDialog()->IsShown() && !table_->HandRunning() ? 1 : 0;
}

Gambler* RoomPoker::GetCurrentGambler() {
  if (!table_) return nullptr;
  const int32_t seat = table_->Game().GetCurrentSeat();
  return seat >= 0 ? table_->Seat(seat) : nullptr;
}

Gambler* RoomPoker::GetGamblerOf(SeatedCharacter* character) {
  if (!table_ || !character) return nullptr;
  for (int32_t s = 0; s < poker::kSeatCount; ++s) {
    PokerSeat* seat = table_->Seat(s);
    if (seat && seat->GetCharacter() == character) return seat;
  }
  return nullptr;
}

Gambler* RoomPoker::GetGamblerAt(int32_t seat) { return table_ ? table_->Seat(seat) : nullptr; }

Gambler* RoomPoker::GetGamblerByName(const char* name) {
  if (!table_ || !name) return nullptr;
  for (int32_t s = 0; s < poker::kSeatCount; ++s) {
    PokerSeat* seat = table_->Seat(s);
    // Only a human seat can match, so a computer player with the same name is passed over.
    if (seat && seat->IsHuman() && std::strcmp(seat->GetName(), name) == 0) return seat;
  }
  return nullptr;
}

void RoomPoker::GetAmountOnTable(int32_t seat, Money* out) {
  if (!out) return;
  *out = Money{};
  // While leaving is allowed no hand is in play, and the amount stays zero.
  if (table_ && !CanLeaveNow()) out->dollars = table_->Game().GetAmountOnTable(seat);
}

void RoomPoker::RestartRound() {
  if (table_) table_->RestartRound();
}

void RoomPoker::ShowHint(int32_t) {
  if (!table_) return;
  switch (tutorial::CurrentKey()) {
    case tutorial::kPokerBet:
      if (table_->PlayDialog()) table_->PlayDialog()->ShowHint();
      break;
    case tutorial::kPokerDiscard:
      if (table_->DiscardDialog()) table_->DiscardDialog()->ShowHint();
      break;
    default:
      break;
  }
}

void RoomPoker::SettleBeforeLeaving() {
  if (table_ && table_->HandRunning()) table_->ReturnBets();
}

void RoomPoker::RefreshAllChips() {
  if (table_) table_->Refresh();
}

bool RoomPoker::DoGameAction(int32_t command) {
  if (command < kCheckCallCommand || command > kFoldCommand) return false;
  PokerPlayDialog* dialog = table_ ? table_->PlayDialog() : nullptr;
  // The command becomes a button number from 1 to 3: 502 - 501 + 1 = 2, open/raise. With the
  // dialog hidden nothing is pressed, yet the command still counts as handled.
  if (dialog && dialog->IsShown()) dialog->Press(command - kCheckCallCommand + 1);
  return true;
}

bool RoomPoker::SetTutorialCharacter(int32_t character) {
  if (!table_) return false;
  table_->Game().SetTutorialCharacter(character);
  return true;
}

bool RoomPoker::CheckTournamentEnd() {
  if (!table_ || !IsTournamentRunning()) return false;
  poker::PokerGame& game = table_->Game();
  // The room's table keeps the hand number, so the game gets it before it judges whether the
  // tournament is over.
  game.SetTournamentHand(table_->TournamentHand());
  int32_t winner = -1;
  if (game.TournamentEndsBeforeHand(&winner)) {
    // The winner is named and paid the bankroll (a person into his own bank),
    // and the floor is asked for.
    FinishTournament(winner);
    return true;
  }
  for (int32_t s = 0; s < poker::kSeatCount; ++s) {
    poker::PokerPlayer* p = game.GetPlayer(s);
    if (p && p->GetKind() == poker::kComputerPlayer) p->UpdateTournamentMood();
  }
  ShowTournStatus(table_->TournamentHand());
  return false;
}

void RoomPoker::StartTournament() {
  if (!table_) return;
  int32_t minimum = 0, maximum = 0;
  if (Game* game = casinoroom::TheGame()) game->GetTableLimits(&minimum, &maximum);
  table_->Game().SetLimits(minimum);
  if (PokerDealDialog* deal = table_->DealDialog()) deal->SetLimitsText(poker::DealLimitsText(minimum).c_str());
  SplitBanks();
  for (int32_t s = 0; s < poker::kSeatCount; ++s) {
    PokerSeat* seat = table_->Seat(s);
    if (!seat || !seat->GetBank()) continue;
    seat->GetBank()->Load();
    seat->SetBetAmount(CasinoRoom::GetMinimumBet(), 0);
  }
  // If the dialog does not open there will be no OK to lead on, so the reset is called directly.
  if (!OpenGameDialog(0, CasinoGameDialog::kPlayersTab, true)) ResetTournament();
}

void RoomPoker::ResetTournament() {
  CasinoRoom::ResetTournament();
  // The hand number is -1 until the first reset, which makes it 1 and wakes the waiting script. On
  // a later call only the base class's part runs, so a hand in progress is not interrupted.
  if (!table_ || table_->TournamentHand() != -1) return;
  table_->SetTournamentHand(1);
  table_->Game().SetTournamentHand(1);
  if (RoomPokerScript* script = Script()) script->GoTo(pokerstate::kBeforeHand);
}

int32_t RoomPoker::GetLeaderBank() {
  if (!table_) return 0;
  int32_t best = 0;
  for (int32_t s = 0; s < poker::kSeatCount; ++s) {
    if (table_->Game().IsPresent(s)) best = std::max(best, table_->Game().GetPlayer(s)->GetMoney());
  }
  return best;
}

// The hand number counts from 1 and includes the current hand: at hand 4, three are played. The
// initial -1 would give -2 and is raised to 0.
int32_t RoomPoker::GetRoundsPlayed() { return table_ ? std::max(0, table_->TournamentHand() - 1) : 0; }
