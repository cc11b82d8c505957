#pragma once
// The casino's game object: chooses the first room and builds rooms by number.

#include <cstdint>
#include <functional>
#include <map>

#include "framework/qorGame.h"

class qorRoom;

/// Room numbers.
inline constexpr int32_t kRoomBlackjack = 0;
inline constexpr int32_t kRoomCasinoFloor = 9000;
inline constexpr int32_t kRoomIntroMovie = 9002;
inline constexpr int32_t kRoomEndScreen = 9004;
inline constexpr int32_t kRoomCredits = 9006;
inline constexpr int32_t kRoomNetworkWaiting = 9008;
inline constexpr int32_t kRoomFirstChoice = 9014;

class Game : public qorGame {
 public:
  using RoomBuilder = std::function<qorRoom*()>;

  Game();
  ~Game() override;

  void BuildRoom(int32_t room) override;

  /// Registers the builder of room `number`, replacing any earlier one.
  static void RegisterRoom(int32_t number, RoomBuilder builder);
  static bool HasRoom(int32_t number);

  /// Quits at once when forced, else asks the player first.
  int32_t RequestQuit(int32_t force) { return Quit(force); }
  /// Shows whether the window fills the screen (the menus mark it).
  void UpdateFillScreenCheck(int32_t fullScreen) { fillScreen_ = fullScreen; }
  int32_t GetFillScreenCheck() const { return fillScreen_; }
  int32_t SoundEffectsEnabled() const { return soundEffects_; }

 private:
  static std::map<int32_t, RoomBuilder>& Builders();
  int32_t fillScreen_ = 0;
  int32_t soundEffects_ = 1;
};

/// The casino's game object while it exists, else null.
Game* GetCasinoGame();

/// A command from the menu of the window.
void OnWindowCommand(uintptr_t command);
