#pragma once
// The room that stands for the casino floor until the floor is built: it
// opens the sign-in dialog when nobody is signed in, as the floor does.

#include "framework/qorRoom.h"

class qorText;

namespace players {

class SignInRoom : public qorRoom {
 public:
  void Init() override;
  /// The sign-in dialog is gone: the player signed in is greeted.
  void OnLoginClosed();

 private:
  qorText* welcome_ = nullptr;
};

/// Builds the room (for the room table).
qorRoom* BuildSignInRoom();

}  // namespace players
