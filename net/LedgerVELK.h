#pragma once
// The table server's test table ("Ledger Test"): it deals nothing, and each
// round asks the seated players for a stake that a scripted outcome pays or
// takes. Its client mirrors the table and sits every round out (it stakes
// nothing); its room shows the table, the online bank and the players, and
// leaving it returns to the network waiting room.

#include <cstdint>
#include <string>

#include "casino/CasinoRoom.h"
#include "framework/qorOwnedFeatures.h"
#include "net/NetArt.h"
#include "net/GameVELK.h"
#include "net/proto/Records.h"

class qorText;

class LedgerVELK : public ClientVELK {
 public:
  static constexpr const char* kTableName = "Ledger Test";

  explicit LedgerVELK(VELK* session);
  ~LedgerVELK() override;
  static GameVELK* Make(VELK* session);
  /// The one client, or null.
  static LedgerVELK* Current();

  int32_t IsGameActive() override;
  int32_t IsReadyForMessages() override;
  int16_t IsSharedTurn() override { return 0; }
  int32_t IsInPlay() override { return IsGameActive(); }
  void OnPlayersKnown() override;
  int32_t OnPlayerJoined(int32_t) override { return 0; }
  int32_t OnPlayerLeft(int32_t player) override;
  int16_t TableCode() override { return tableCode_; }
  void HandleServerMessage(int32_t from, char type, const uint8_t* payload, int32_t length) override;
  void Detach() override;

  /// Tells the table who sits here (the seat record with the online bank).
  void SendMySeat();
  const std::string& Option() const { return option_; }
  int32_t Round() const { return round_; }
  /// Rounds the table asked this seat about (each sat out).
  int32_t RoundsSatOut() const { return satOut_; }

 private:
  std::string option_;
  int16_t tableCode_ = 0;
  int32_t round_ = 0;
  int32_t satOut_ = 0;
};

/// The room of the test table.
class RoomNetTest : public CasinoRoom {
 public:
  static constexpr int32_t kPicture = kNetRoomPicture;
  static constexpr int32_t kPanelView = kNetWaitingPanelPicture;
  static constexpr int32_t kLines = 4;

  RoomNetTest();
  ~RoomNetTest() override;
  void Init() override;
  void Step() override;
  static RoomNetTest* Current();
  /// Shows the table's name, the online bank, the players and the round.
  void Refresh();

 private:
  qorOwnedFeatures owned_;
  qorText* lines_[kLines] = {};
  bool seated_ = false;
};

qorRoom* BuildNetTestRoom();
