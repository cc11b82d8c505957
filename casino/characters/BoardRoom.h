#pragma once
// The room base of every place where characters sit (the casino room of every
// table and machine, the character speech test room): the turn highlight over
// the seated characters, a seat marker beside a seat, three game operations
// with neutral defaults, and the rule that the music stops when a table is left.

#include <cstdint>
#include <memory>

#include "framework/qorRoom.h"

class Character;
class qorSound;
class qorView;

class BoardRoom : public qorRoom {
 public:
  static constexpr int32_t kMarkerPriority = 120;
  static constexpr int32_t kMarkerLeftDx = 2, kMarkerRightDx = 84, kMarkerDy = 70;

  BoardRoom();
  /// Stops the song unless the change goes between the casino floor and keno.
  ~BoardRoom() override;
  /// The seat marker in game rooms (hidden until a game places it).
  void Init() override;
  void Step() override;

  virtual int32_t CanLeaveNow() { return 1; }
  virtual void ResetTable() {}
  virtual void ApplyGameOptions() {}

  void HighlightTurn(Character* character);
  /// Highlights the seat at `index` of the table's eight seat characters.
  void HighlightSeat(Character* const seats[8], int32_t index);
  void ShowSeatMarker(Character* character);

  Character* GetHighlighted() const { return highlighted_; }
  qorView* GetSeatMarker() const { return marker_; }
  qorSound* GetRoomSound(int32_t i) const { return sounds_[i].get(); }

 private:
  Character* highlighted_ = nullptr;
  qorView* marker_ = nullptr;  // tethered: it also sits in the plane
  std::unique_ptr<qorSound> sounds_[2];
};
