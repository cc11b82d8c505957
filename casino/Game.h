#pragma once
// The casino's game object: chooses the first room and builds rooms by number
// from the room table the application shell installs.

#include <cstddef>
#include <cstdint>

#include "casino/RoomNumbers.h"
#include "framework/qorGame.h"

class qorRoom;

/// One line of the room table: a room number and what builds that room.
struct RoomTableEntry {
  int32_t number;
  const char* name;
  qorRoom* (*build)();
};

class Game : public qorGame {
 public:
  Game();
  ~Game() override;

  /// A room the table doesn't have is refused with a trace and no change. A
  /// room the table lists without a builder yet is an empty room, as is a first
  /// room the table lacks, so the window still answers.
  void RequestRoom(int32_t room) override;
  void BuildRoom(int32_t room) override;

  /// The rooms that can be built; the table is not copied and must outlive the game.
  static void SetRoomTable(const RoomTableEntry* entries, size_t count);
  static const RoomTableEntry* FindRoom(int32_t number);
  static bool HasRoom(int32_t number) { return FindRoom(number) != nullptr; }

  /// Quits at once when forced, else asks the player first.
  int32_t RequestQuit(int32_t force) { return Quit(force); }
  /// Shows whether the window fills the screen (the menus mark it).
  void UpdateFillScreenCheck(int32_t fullScreen) { fillScreen_ = fullScreen; }
  int32_t GetFillScreenCheck() const { return fillScreen_; }
  int32_t SoundEffectsEnabled() const { return soundEffects_; }

 private:
  int32_t fillScreen_ = 0;
  int32_t soundEffects_ = 1;
};

/// The casino's game object while it exists, else null.
Game* GetCasinoGame();

/// A command from the menu of the window.
void OnWindowCommand(uintptr_t command);
