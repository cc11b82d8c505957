// The networked poker room: its room script, the phase panel that prepares the
// person's dialogs, and the play menu's commands.

#include "netpoker/KIVRoomPoker.h"

#include <cstdio>

#include "casino/Game.h"
#include "casino/characters/BoardCharacter.h"
#include "casino/room/RoomHelpers.h"
#include "framework/qorGame.h"
#include "netpoker/KIVDrawPlayScript.h"
#include "netpoker/KIVPokerClient.h"
#include "netpoker/NetPokerArt.h"
#include "platform/host/Host.h"

namespace netpoker {

namespace {

KIVRoomPoker* gRoom = nullptr;

constexpr int32_t kChatX = 100, kChatY = 200, kChatLines = 5;

void SetPotTitle(qorDialogBox& dialog) {
  const KIVPokerGame* game = TheKIVGame();
  qorText* pot = game ? game->PotText() : nullptr;
  char title[64];
  std::snprintf(title, sizeof title, "Betting         Pot: %s", pot && pot->GetText() ? pot->GetText() : "$0");
  dialog.SetTitle(title, art::kTitleFont);
}

}  // namespace

KIVRoomPoker* TheKIVRoom() { return gRoom; }
qorRoom* BuildNetPokerRoom() { return new KIVRoomPoker(); }

// --- the room script ------------------------------------------------------------------

void KIVRoomPokerScript::EnterState(int32_t state) {
  qorScript::EnterState(state);
  KIVRoomPoker* room = TheKIVRoom();
  if (!room) return;
  KIVPokerClient* client = ThePokerClient();
  switch (state) {
    case 0:
      room->CreateGame();
      if (client) {
        // Online the client drives the table from here on; the script stays.
        client->OpenChatLog(kChatX, kChatY, kChatLines);
        room->Game()->SetReadyForMessages(1);
        client->ResetTable();
        for (int32_t seat = 0; seat < kTableSeats; ++seat) room->Game()->GetPlayer(seat)->SetBank(-1);
        client->SendMySeat();
      } else {
        room->UseOwnClock();
      }
      break;
    case 1:
      for (int32_t seat = 0; seat < kTableSeats; ++seat) {
        KIVPokerPlayer* p = room->Game()->GetPlayer(seat);
        if (p->GetPlayerKind() != kEmptySeat) p->ShowSeat();
      }
      if (room->Game()->GetFamily() == kFamilyDraw) room->StartHandScript();
      SetNextState(2);
      break;
    case 2:
      if (!room->Game()->CheckGameOver()) {
        // The ante question for the next hand; its answer starts the deal,
        // whose end wakes this script.
        room->ShowPhaseDialog(kPhaseAnte);
        SetNextState(1);
        break;
      }
      // The game is over: a remark on the standings first, which wakes this script.
      SetNextState(3);
      room->Game()->CommentOnLeader();
      break;
    case 3:
      room->Game()->IsGameOver(nullptr, 0, nullptr);
      SetNextState(4);
      WakeAfter(0);
      break;
    case 4: {
      char title[64];
      KIVPokerGame* game = room->Game();
      game->IsGameOver(title, sizeof title, nullptr);
      if (!game->GetStandingsDialog()) {
        auto dialog = std::make_unique<KIVPokerStandingsDialog>();
        dialog->SetPic(art::kStandingsPicture, 0);
        dialog->Build();
        dialog->Center(0, 0);
        game->SetStandingsDialog(std::move(dialog));
      }
      // The OK button starts the next game, which sends this script to state 1.
      game->GetStandingsDialog()->Show(title);
      break;
    }
    default:
      break;
  }
}

// --- the room ------------------------------------------------------------------------

KIVRoomPoker::KIVRoomPoker() {
  gRoom = this;
  if (qorGame* game = GetGame()) game->SetTitle("Poker");
  SetPic(art::kRoomPicture);
  answers_.fill(kAnswerPending);
}

KIVRoomPoker::~KIVRoomPoker() {
  if (qorGame* game = GetGame()) game->SetTitle("");
  const ::Game* casino = casinoroom::TheGame();
  if (ownClock_ && casino && casino->IsInternetMode()) {
    if (host::Host* h = host::Host::Get()) h->FollowWallClock(true);
  }
  SetScript(nullptr);
  game_.reset();
  gRoom = nullptr;
  ante_.reset();
  makePlay_.reset();
  bet_.reset();
  discard_.reset();
}

void KIVRoomPoker::Init() {
  CasinoRoom::Init();
  answers_.fill(kAnswerPending);
  SetScript(new KIVRoomPokerScript());
}

void KIVRoomPoker::Step() {
  CasinoRoom::Step();
  if (!game_) return;
  game_->Step();
  // A standings dialog its OK button has hidden goes: the next game over builds anew.
  if (game_->GetStandingsDialog() && game_->GetStandingsDialog()->IsHidden()) game_->DeleteStandingsDialog();
}

int32_t KIVRoomPoker::CanLeaveNow() {
  return !IsOnline() && game_ && game_->GetHandsPlayed() == 0 ? 1 : 0;
}

bool KIVRoomPoker::DoGameAction(int32_t command) {
  if (command < kCommandCheckCall || command > kCommandFold) return false;
  KIVDialogButton* button = makePlay_ ? makePlay_->ButtonOfCommand(command) : nullptr;
  if (button && button->IsEnabled()) button->Activate();
  return true;
}

void KIVRoomPoker::CreateGame() {
  game_ = std::make_unique<KIVPokerGame>();
  game_->Setup();
  game_->ResetForNewGame();
}

void KIVRoomPoker::ShowPhaseDialog(int16_t phase) {
  auto prepare = [](auto& slot, int32_t picture, const char* title) {
    if (slot) return;
    using Dialog = typename std::remove_reference_t<decltype(slot)>::element_type;
    slot = std::make_unique<Dialog>();
    slot->SetPic(picture, 0);
    slot->Init();
    slot->Center(0, 0);
    if (title) slot->SetTitle(title, art::kTitleFont);
  };
  switch (phase) {
    case kPhaseMakePlay:
      prepare(makePlay_, art::kMakePlayPicture, nullptr);
      SetPotTitle(*makePlay_);
      makePlay_->Hide();
      break;
    case kPhaseBet:
      prepare(bet_, art::kBetDialogPicture, nullptr);
      SetPotTitle(*bet_);
      bet_->Hide();
      break;
    case kPhaseDiscard:
      prepare(discard_, art::kDiscardDialogPicture, "Select Discards");
      discard_->Hide();
      break;
    case kPhaseAnte:
      prepare(ante_, art::kAnteDialogPicture, "Ante");
      ante_->Open();
      break;
    default:
      break;
  }
  SetAnswer(phase, kAnswerPending);
}

void KIVRoomPoker::HidePhaseDialogs() {
  if (ante_) ante_->Hide();
  if (makePlay_) makePlay_->Hide();
  if (bet_) bet_->Hide();
  if (discard_) discard_->Hide();
}

void KIVRoomPoker::WakeHandScript() {
  qorScript* script = GetScript();
  if (qorScript* sub = script ? script->GetSubScript() : nullptr) sub->WakeAfter(0);
}

void KIVRoomPoker::SendScriptTo(int32_t state) {
  if (qorScript* script = GetScript()) script->SetNextState(state);
}

void KIVRoomPoker::StartDealScript() {
  if (IsOnline()) return;  // online the server deals
  if (qorScript* script = GetScript()) script->SetSubScript(new KIVDealDrawScript());
}

void KIVRoomPoker::UseOwnClock() {
  // The session keeps the program's clock to the wall clock for its waits on
  // the table server; the local game waits on none.
  if (host::Host* h = host::Host::Get()) h->FollowWallClock(false);
  ownClock_ = true;
}

void KIVRoomPoker::StartHandScript() {
  if (IsOnline()) return;  // online the server plays the hand
  if (qorScript* script = GetScript()) script->SetSubScript(new KIVPokerDrawPlayScript());
}

}  // namespace netpoker
