#pragma once
// The poker tables' network client. It keeps a copy of the server's table
// state, follows each play message on it as the Parts of a hand go (antes,
// the deal seat after seat from the deck the server showed, bets, draws, added
// cards, the showdown), shows the table on the networked poker room after
// every message, and sends the person's seat, ante, bet and discards.
//
// The server sends each player only what it may see: another seat's cards and
// discards, and the deck beyond them, arrive as the hidden code and are shown
// as card backs (any card of the deck not on the table stands in for them)
// until a table state turns the shown hands over. A seat record whose version
// is newer than this program can follow closes the game.

#include <cstdint>

#include "net/GameVELK.h"
#include "net/proto/Records.h"
#include "netpoker/KIVPokerClient.h"

class PokerVELK final : public ClientVELK, public netpoker::KIVPokerClient {
 public:
  explicit PokerVELK(VELK* session);
  ~PokerVELK() override;
  static GameVELK* Make(VELK* session);
  static PokerVELK* Current();

  // ---- the session's operations ---------------------------------------------
  int32_t IsGameActive() override;
  int32_t IsReadyForMessages() override;
  int16_t IsSharedTurn() override { return 0; }
  int32_t IsInPlay() override { return IsGameActive(); }
  void OnPlayersKnown() override;
  int32_t IsHoldingMessages() override { return 0; }
  int32_t PlayAgain(int32_t, Message*) override { return 0; }
  int32_t OnPlayerJoined(int32_t) override { return 0; }
  int32_t OnPlayerLeft(int32_t player) override;
  void HandlePeerMessage(int32_t, Message*) override {}
  int16_t TableCode() override;
  void HandleServerMessage(int32_t from, char type, const uint8_t* payload, int32_t length) override;
  void Detach() override;
  const char* WaitingFor() const override;

  // ---- the table's operations -------------------------------------------------
  int32_t OwnSeat() const override;
  const netpoker::KIVTableMirror& Mirror() const override { return mirror_; }
  void ResetTable() override;
  void SendMySeat() override;
  void SendAnte() override;
  void SendBet() override;
  void SendDiscards() override;
  uint32_t IsPartialBankSet(int16_t seat) const override;

  const net::PokerTableState& Table() const { return t_; }
  /// My bank as my seat shows it (cents), -1 without a seat.
  int64_t ShownBankCents() const;
  /// The game code the "game" option names (10..43), -1 when none.
  static int8_t CodeOfOption(const char* option);

 private:
  void OnPlay(const net::PokerPlayMessage& m);
  void ApplySeat(const net::PokerSeatRecord& r);
  void Render();
  void ShowAppropriateDialog(int32_t minimum, int32_t maximum, uint32_t permission);
  bool IsPhaseDialogOpen() const;
  bool Asked() const;
  void SendPlay(const net::PokerPlayMessage& m);
  void SaveMyBank();
  int Family() const;

  net::PokerTableState t_{};
  netpoker::KIVTableMirror mirror_;
  int8_t code_ = -1;
  bool closed_ = false;
};
