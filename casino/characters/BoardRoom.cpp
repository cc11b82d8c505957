/*
 * Marks who is playing, either by lighting seated characters or by putting one marker picture
 * beside a seat. Characters arrive as base pointers and are cast to BoardCharacter, so null and
 * other kinds of character are passed over. The marker is made by Init in game rooms alone;
 * without it ShowSeatMarker does nothing.
 */
#include "casino/characters/BoardRoom.h"

#include "casino/Game.h"
#include "casino/Tethered.h"
#include "casino/bets/BetArt.h"
#include "casino/characters/BoardCharacter.h"
#include "casino/characters/CharacterResources.h"
#include "framework/qorGame.h"
#include "framework/qorSound.h"
#include "framework/qorView.h"
#include "platform/runtime/Application.h"
#include "platform/sound/Sounder.h"

namespace {
ResourceManager* AppResources() {
  VApplication* app = GetApplication();
  return app ? app->GetDefaultResourceManager() : nullptr;
}

BoardCharacter* AsBoard(Character* c) { return dynamic_cast<BoardCharacter*>(c); }
}  // namespace

BoardRoom::BoardRoom() {
  for (auto& s : sounds_) s = std::make_unique<qorSound>(AppResources());
}

// The game must already hold the new room numbers at this point, since they decide whether the
// song plays on.
BoardRoom::~BoardRoom() {
  VApplication* app = GetApplication();
  qorGame* game = GetGame();
  if (app && app->GetSounder() && game) {
    const int32_t from = game->GetPreviousRoom(), to = game->GetCurrentRoom();
    const bool floorAndKeno = (from == kRoomCasinoFloor && to == kRoomKeno) || (from == kRoomKeno && to == kRoomCasinoFloor);
    if (!floorAndKeno) app->GetSounder()->StopSong();
  }
  DeleteTethered(marker_);
}

void BoardRoom::Init() {
  qorRoom::Init();
  qorGame* game = GetGame();
  const int32_t room = game ? game->GetCurrentRoom() : -1;
  if (IsGameRoom(room) && !marker_) {
    marker_ = new Tethered<qorView>(&marker_);
    marker_->SetView(kSeatMarkerView);
    marker_->SetCel(0);
    marker_->SetPriority(kMarkerPriority);
    marker_->Init();
  }
}

void BoardRoom::Step() { qorRoom::Step(); }


// Asking again for the same character changes nothing. Otherwise the seats are all cleared before
// the new one is lit, so passing null just clears them.
void BoardRoom::HighlightTurn(Character* character) {
  if (character == highlighted_) return;
  if (Game* game = GetCasinoGame()) {
    for (int32_t seat = 0; seat < kSeatCount; ++seat) {
      const PlayerRecord* r = game->GetPlayerRecord(seat);
      if (BoardCharacter* c = r ? AsBoard(r->character) : nullptr) c->SetHighlight(0);
    }
  }
  highlighted_ = character;
  if (BoardCharacter* c = AsBoard(character)) c->SetHighlight(1);
}

// An index outside the seats, such as -1, clears every highlight.
void BoardRoom::HighlightSeat(Character* const seats[8], int32_t index) {
  for (int32_t i = 0; i < kSeatCount; ++i) {
    if (BoardCharacter* c = AsBoard(seats[i])) c->SetHighlight(i == index ? 1 : 0);
  }
}

void BoardRoom::ShowSeatMarker(Character* character) {
  if (!marker_) return;
  BoardCharacter* c = AsBoard(character);
  if (!c) {
    marker_->Hide();
    return;
  }
  // A left-half seat at (200, 100) puts the marker at (202, 170), a right-half one at (284, 170).
  marker_->SetPosition(c->GetSeatX() + (c->IsLeftHalf() ? kMarkerLeftDx : kMarkerRightDx), c->GetSeatY() + kMarkerDy);
  marker_->Show();
}
