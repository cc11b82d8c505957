#pragma once
// Room 9008, the network waiting room: the door between the casino and the
// table server. Entering it creates the session (or resets the one that
// exists), waits until the server has seated the player, learns the table
// from the library's "game" option, installs the matching client and sends the
// player to the game's room. A lost connection, or leaving the network, ends
// the session and returns to the casino floor.

#include <cstdint>

#include "casino/CasinoRoom.h"
#include "framework/qorOwnedFeatures.h"
#include "net/NetArt.h"
#include "framework/qorScript.h"

class GameVELK;
class VELK;
class qorText;
class qorView;

/// One row of the tables the program can play: the name the option text holds,
/// the room, and the client (null while that game's client is not built).
struct NetworkGame {
  const char* name;
  int32_t room;
  GameVELK* (*make)(VELK* session);
};
/// In the order they are tried (a longer name before the shorter it contains).
extern const NetworkGame kNetworkGames[];
extern const int32_t kNetworkGameCount;
/// The first row whose name `option` contains (case-sensitive); null for none.
const NetworkGame* FindNetworkGame(const char* option);
/// 1 when the program can play the table `name` names, else 0 (the library's
/// game-attempted callback; it reads nothing but its argument).
int32_t IsKnownNetworkGame(const char* name);
/// The shell installs the client of a game whose code lives above this layer
/// (the row named exactly `name`); null removes it. False for an unknown name.
bool SetNetworkGameCreator(const char* name, GameVELK* (*make)(VELK* session));
/// The creator of a row: the one installed, else the row's own (null: none).
GameVELK* (*NetworkGameCreator(const NetworkGame* row))(VELK* session);

class RoomVELK : public CasinoRoom {
 public:
  static constexpr int32_t kPicture = kNetRoomPicture;
  static constexpr int32_t kPanelView = kNetWaitingPanelPicture;
  static constexpr int32_t kStatusFont = 2;
  static constexpr int32_t kStatusWidth = 210, kStatusHeight = 25;
  /// How long the room waits for the server to seat the player.
  static constexpr int32_t kSeatWaitTicks = 5 * 60;

  explicit RoomVELK(int32_t room);
  ~RoomVELK() override;
  void Init() override;
  int32_t GameRoom() const { return targetRoom_; }
  /// The client of the table the option names, or null (the target room is
  /// then unchanged); `known` tells whether the option named a table at all.
  GameVELK* CreateGameClient(VELK* session, bool* known = nullptr);

  static RoomVELK* Current();
  /// The waiting panel and the status text while the room exists.
  static qorView* Panel();
  static qorText* Status();
  static void SetStatus(const char* text);
  /// The room's own features (the panel, the status text), deleted with it.
  qorOwnedFeatures& Owned() { return owned_; }

 private:
  int32_t targetRoom_;
  qorOwnedFeatures owned_;
};

class RoomVELKScript : public qorScript {
 public:
  void EnterState(int32_t state) override;

 private:
  int32_t waitedTicks_ = 0;
};

/// Builds room 9008 with the program's auto-return room, which is cleared.
qorRoom* BuildNetworkWaitingRoom();
