/*
 * Looks up the game, its room and the bottom plane afresh on each call and builds the shared steps
 * of tables and machines on them: settings queries, computer players, and the views, texts and
 * buttons of a table. Nothing is cached here, so a change of game or room takes effect at the next
 * call.
 */
#include "casino/room/RoomHelpers.h"

#include "casino/CasinoRoom.h"
#include "casino/Gambler.h"
#include "casino/Game.h"
#include "casino/bets/BetAmountControls.h"
#include "framework/controls/qorButton.h"
#include "framework/qorGame.h"
#include "framework/qorText.h"
#include "platform/host/Host.h"
#include "platform/system/Random.h"

namespace casinoroom {

// Null also when the running game is not a casino Game, since the cast then fails.
Game* TheGame() { return dynamic_cast<Game*>(GetGame()); }

CasinoRoom* Room() { return GetCasinoRoom(); }

qorPlane* TablePlane() {
  qorGame* game = GetGame();
  qorRoom* room = game ? game->GetRoom() : nullptr;
  return room ? room->GetBottomPlane() : nullptr;
}

bool Online() {
  Game* game = TheGame();
  return game && game->IsInternetMode();
}

uint32_t NowMs() {
  host::Host* h = host::Host::Get();
  // Cut to 32 bits, so the clock wraps after about 49.7 days; elapsed times have to be taken as
  // unsigned differences.
  return h ? static_cast<uint32_t>(h->Milliseconds()) : 0;
}

std::optional<uint32_t> DeckSeed() {
  const host::Host* window = host::Host::Get();
  // Having no host counts as headless: both take a seed from the program's generator.
  if (window && !window->IsHeadless()) return std::nullopt;
  return static_cast<uint32_t>(RandomRange(0x7fffffff));
}

bool TutorialOn() {
  Game* game = TheGame();
  return game && game->IsTutorialMode();
}

bool SoundEffectsOn() {
  const Game* game = TheGame();
  return !game || game->SoundEffectsEnabled();
}

bool ComputersOff() {
  Game* game = TheGame();
  return game && !game->CharactersEnabled();
}

void FollowComputerSetting(bool canLeave, bool& computersOff) {
  CasinoRoom* room = Room();
  if (!room || !TheGame() || !canLeave || room->IsTournamentRunning()) return;
  const bool off = ComputersOff();
  if (off == computersOff) return;
  // Noted before the seats change, so the next call with the same setting returns above.
  computersOff = off;
  if (off) room->RemoveComputers();
  else room->FillOpenSeats();
}

void OpenBettingTurn(Gambler& person) {
  CasinoRoom* room = Room();
  // Without a room or its controls the pile below is still shown.
  if (BetAmountControls* controls = room ? room->GetBetAmountControls() : nullptr) {
    controls->Enable();
    controls->UpdateForGambler(&person);
  }
  Money bet = person.GetBet();
  person.ShowChipPile(&bet, false);
}

void MakeTableText(std::unique_ptr<qorText>& slot, int32_t x, int32_t y, int32_t w, int32_t h, int32_t font,
                   int32_t justify, int32_t priority) {
  slot = std::make_unique<qorText>();
  if (qorPlane* plane = TablePlane()) slot->SetPlane(plane);
  slot->InitWithText(font, "", w, h, x, y, priority, justify | qorText::kJustifyMiddle);
  slot->Hide();
}

void InitTableButton(qorButton& button, int32_t view, int32_t x, int32_t y, int32_t priority) {
  if (qorPlane* plane = TablePlane()) button.SetPlane(plane);
  button.SetView(view);
  button.InitWithLabel(0, 0);
  button.SetPosition(x, y);
  button.SetPriority(priority);
  button.Disable();
  button.Show();
}

}  // namespace casinoroom
