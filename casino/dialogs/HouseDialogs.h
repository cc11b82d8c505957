#pragma once
// The house dialogs as the casino room opens them: this installs itself as the
// room's dialog hooks and keeps one pointer per dialog kind, set while that
// dialog is up. The entry points below are what menus and rooms call.

#include <cstdint>

#include "casino/dialogs/OpenDialogs.h"
#include "casino/room/RoomDialogs.h"

class HouseDialogs : public RoomDialogs, public OpenHouseDialogs {
 public:
  bool OpenGameDialog(CasinoRoom* room, int32_t tab) override;
  bool IsGameDialogOpen() override { return gameDialog_ != nullptr; }
  void ShowOutOfMoney(CasinoRoom* room, Gambler* gambler) override;
  bool ShowCashier(CasinoRoom* room) override;
  void ShowCredit(CasinoRoom* room) override;
  void ShowHallOfFame(CasinoRoom* room) override;
  void ShowGamblerStats(CasinoRoom* room, Gambler* gambler, int32_t x, int32_t y) override;
  void CloseGamblerStats() override;
  /// "Real Person" in the Players tab: the sign-in dialog in change-player
  /// mode on the working record (installed by the players' code).
  void OpenSignInForSeat(CasinoRoom* room, PlayerRecord* record) override;
  bool IsSignInDialogOpen() override;
  /// The face dialogs (also the players' code).
  void ShowSaveFace(CasinoRoom* room, int32_t mode) override;
  void CloseSaveFace() override;
  bool ShowFaceMaker(CasinoRoom* room, const char* faceFile) override;
  void CloseFaceMaker() override;
  /// The dialogs of the players' code that sign persons in (null: none).
  void SetSignInDialogs(RoomDialogs* dialogs) { signIn_ = dialogs; }
  /// The keno tickets dialog and its clock texts (installed by the keno
  /// room's code; null: refused).
  void SetKenoDialogs(RoomDialogs* dialogs) { keno_ = dialogs; }
  bool OpenKenoTickets(CasinoRoom* room) override;
  void ShowKenoClock(int32_t gameNumber, int32_t ticksLeft, bool newGame) override;
  void ReloadKenoTickets() override;
  void RefreshKenoTickets() override;
  /// The room's tutorial panel (the global one), made and built the first
  /// time at (x, y); shown and laid out, or hidden.
  void UpdateTutorialPanel(CasinoRoom* room, bool shown, int32_t x, int32_t y) override;
  /// A panel held open by a hint lets go.
  void ReleaseTutorialHold() override;

 private:
  RoomDialogs* signIn_ = nullptr;
  RoomDialogs* keno_ = nullptr;
};

/// The program's one set of house dialogs; installed as the room's hooks by
/// InstallHouseDialogs (the application does it at start).
HouseDialogs& GetHouseDialogs();
void InstallHouseDialogs();

/// Entry points for the menus: the game options dialog on a tab (0 Controls,
/// 1 Setup, 2 Players, 3 Stats) through the current room's checks; the
/// current room's cashier; the hall of fame. Each answers whether it opened.
bool ShowGameOptionsDialog(int32_t tab);
bool ShowCashier();

/// Rooms with ambient sounds of their own (the casino floor, the special
/// machines) stop or restart them when background audio is switched by the
/// Controls tab's Apply; the room installs the hook, null removes it.
using BackgroundAudioHook = void (*)(CasinoRoom* room, bool on);
void SetBackgroundAudioHook(BackgroundAudioHook hook);
void NotifyBackgroundAudio(CasinoRoom* room, bool on);
