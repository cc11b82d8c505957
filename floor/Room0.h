#pragma once
// Room 9000, the casino floor: the hub from which every game is reached. It
// shows the navigator's areas, opens the sign-in dialog when nobody is signed
// in, plays the floor music, a welcome line, the keno call and a rotation of
// ambient speech lines, and animates the area's props through its script.

#include <cstdint>
#include <memory>

#include "casino/CasinoRoom.h"
#include "framework/qorScript.h"

class Navigator;
class qorSound;

class Room0 : public CasinoRoom {
 public:
  static constexpr int32_t kAmbientInterval = 5400;  // 90 seconds of floor steps
  static constexpr int32_t kKenoCallEarliest = 7080;
  static constexpr int32_t kKenoCallLatest = 7200;
  static constexpr int32_t kPropAnimationTicks = 70;

  Room0();
  ~Room0() override;
  void Init() override;
  int32_t HandleEvent(qorEvent* event) override;
  void Step() override;
  void ApplyPlayers(PlayerRecord records[kSeatCount]) override;

  void StopAmbientSound();
  void OnLoginClosed();
  void PlayAmbientSound(int32_t sound);
  void SayNextAmbientLine();
  static void ShuffleAmbientLines();
  void AnimateAmbientProps();

  Navigator* GetNavigator() const { return navigator_.get(); }
  qorSound* GetAmbientSound() const { return ambient_.get(); }
  int32_t IsWelcomed() const { return welcomed_; }
  int32_t GetAmbientTicks() const { return ambientTicks_; }
  /// The ambient line order and the index of the next line (run-wide).
  static const int32_t* GetAmbientOrder();
  static int32_t GetAmbientIndex();

 private:
  std::unique_ptr<Navigator> navigator_;
  int32_t welcomed_ = 0;
  int32_t ambientTicks_ = 0;
  std::unique_ptr<qorSound> ambient_;
};

/// The floor's script: animates the props every 70 ticks.
class Room0Script : public qorScript {
 public:
  void EnterState(int32_t state) override;
};

/// The floor room last built (never cleared).
Room0* CurrentFloorRoom();

/// Builds room 9000 for the room table.
qorRoom* BuildCasinoFloor();
