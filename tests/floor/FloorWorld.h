#pragma once
// The casino floor's test world: the characters' world (headless host, built
// data, the casino's game object) whose room table holds the real floor rooms,
// stand-in tables for the rooms that are open (blackjack, craps, poker) and no
// builder for the rest (closed for now). Input goes through the room as the
// window's would; message boxes and questions are recorded.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "casino/CasinoRoom.h"
#include "floor/HotSpot.h"
#include "floor/Map.h"
#include "floor/Navigator.h"
#include "floor/Room0.h"
#include "floor/RoomChar.h"
#include "floor/RoomIntro.h"
#include "floor/SpecialRooms.h"
#include "framework/qorEvent.h"
#include "framework/qorPlane.h"
#include "platform/host/WinMessages.h"
#include "tests/casino/characters/CharacterWorld.h"

namespace floor_test {

inline std::vector<std::string>& Messages() {
  static std::vector<std::string> messages;
  return messages;
}
inline int32_t g_answer = host::IDYES;
inline int32_t Record(const char* text, const char* caption, uint32_t) {
  Messages().push_back(std::string(caption) + ": " + text);
  return g_answer;
}

inline const RoomTableEntry kFloorRooms[] = {
    {kRoomBlackjack, "Blackjack", characters_test::BuildTable},
    {kRoomCraps, "Craps", characters_test::BuildTable},
    {kRoomKeno, "Keno", nullptr},
    {kRoomPaiGow, "Pai Gow Poker", nullptr},
    {kRoomPoker, "Poker", characters_test::BuildTable},
    {kRoomRoulette, "Roulette", nullptr},
    {kRoomSlots, "Slots", nullptr},
    {kRoomVideoPoker, "Video Poker", nullptr},
    {kRoomHorseRacing, "Horse Racing", nullptr},
    {kRoomDizizAdizid, "Diziz Adizid", nullptr},
    {kRoomDoroVezad, "Doro Vezad", nullptr},
    {kRoomDovurOdeRova, "Dovur ode Rova", nullptr},
    {kRoomSpeechTest, "speech test", BuildSpeechTestRoom},
    {kRoomCasinoFloor, "casino floor", BuildCasinoFloor},
    {kRoomIntroMovie, "intro movie", BuildIntroRoom},
    {kRoomEndScreen, "end screen", BuildEndRoom},
    {kRoomCredits, "credits", BuildCreditsRoom},
    {kRoomFirstChoice, "first choice", BuildFirstChoiceRoom},
};

inline bool IsOpenInTests(int32_t room) {
  for (const RoomTableEntry& e : kFloorRooms)
    if (e.number == room) return e.build != nullptr;
  return false;
}

class FloorWorld : public characters_test::CharacterWorld {
 protected:
  explicit FloorWorld(bool onHardDisk = true) : CharacterWorld(TAVLO_DATA_DIR "/", onHardDisk) {
    Game::SetRoomTable(kFloorRooms, std::size(kFloorRooms));
    CasinoRoom::SetMessageBoxHook(Record);
    Navigator::SetQuestionHook(Record);
    Messages().clear();
    g_answer = host::IDYES;
    Navigator::SetCurrentArea(0);
  }
  ~FloorWorld() override {
    CasinoRoom::SetMessageBoxHook(nullptr);
    Navigator::SetQuestionHook(nullptr);
  }

  /// Seats persons (so no sign-in is wanted) and enters room `room`.
  qorRoom* Enter(int32_t room, int32_t persons = 1) {
    People(persons, 0);
    game_->RequestRoom(room);
    Frame();
    return game_->GetRoom();
  }
  Room0* Floor() { return dynamic_cast<Room0*>(game_->GetRoom()); }
  Navigator* Nav() { return Floor() ? Floor()->GetNavigator() : nullptr; }

  /// One event at screen point (x, y), routed by the room as the window does.
  void Send(int32_t type, int32_t x, int32_t y) {
    qorRoom* room = game_->GetRoom();
    qorEvent e{};
    e.type = type;
    e.x = x;
    e.y = y;
    e.modifiers = MOD_LEFT_BUTTON;
    e.plane = room->TargetPlaneAt(x, y);
    room->HandleEvent(&e);
  }
  void Click(int32_t x, int32_t y) {
    Send(MOUSE_MOVE, x, y);
    Send(MOUSE_DOWN, x, y);
    Send(MOUSE_UP, x, y);
  }
  void ClearRequest() { game_->qorGame::RequestRoom(-1); }
};

/// A point on the hot spot's painted shape and one inside its rectangle that is
/// not (x = -1 when its rectangle has no such point).
struct ShapePoints {
  int32_t inX = -1, inY = -1, outX = -1, outY = -1;
};
inline ShapePoints PointsOf(HotSpot* spot) {
  ShapePoints p;
  const qorRECT& r = spot->GetCelRect();
  const int32_t cx = (r.left + r.right) / 2, cy = (r.top + r.bottom) / 2;
  // The solid point nearest the middle; the open point is a corner just
  // outside the outline, next to a solid pixel on the same row.
  for (int32_t d = 0; d < 40 && p.inX < 0; ++d)
    for (int32_t y = cy - d; y <= cy + d && p.inX < 0; ++y)
      for (int32_t x = cx - d; x <= cx + d; ++x)
        if (spot->Contains(x, y)) {
          p.inX = x, p.inY = y;
          break;
        }
  for (int32_t y = r.top; y < r.bottom && p.outX < 0; ++y)
    for (int32_t x = r.left; x + 1 < r.right; ++x)
      if (!spot->Contains(x, y) && spot->Contains(x + 1, y)) {
        p.outX = x, p.outY = y;
        break;
      }
  return p;
}

}  // namespace floor_test
