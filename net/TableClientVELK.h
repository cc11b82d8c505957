#pragma once
// What the clients of the four-seat tables (blackjack, craps, roulette, pai
// gow) do alike: the table code and stakes from the table's "game" option, the
// copy of the server's table state, the seat records (applied, cleared, the
// version check), the first-marked-seat rule of a table-state message, the
// character and partial-bank messages, the player's own seat record, and the
// pacing by the game's ready-for-messages flag. A game's client derives from
// it and fills the hooks: its controller, its rebuild of the table and its
// own play messages.
//
// The payload of every message is checked against the game's record sizes
// before it is read; a message of another size changes nothing.

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "net/GameVELK.h"
#include "net/proto/Games.h"
#include "net/proto/Records.h"

class SeatedCharacter;

class TableClientVELK : public ClientVELK {
 public:
  /// `partialBankOffset`: where the game's seat record keeps its flag.
  TableClientVELK(VELK* session, net::GameKind game, size_t partialBankOffset);
  ~TableClientVELK() override;

  // ---- the session's operations ----------------------------------------------
  int32_t IsGameActive() override { return ControllerExists() ? 1 : 0; }
  int32_t IsReadyForMessages() override { return ControllerExists() && ControllerReady() ? 1 : 0; }
  int16_t IsSharedTurn() override { return 0; }
  int32_t IsInPlay() override { return IsGameActive(); }
  void OnPlayersKnown() override;
  int32_t OnPlayerJoined(int32_t) override { return 0; }
  /// Tells the server (SendPlayerLeft), and the session forgets the player.
  int32_t OnPlayerLeft(int32_t player) override;
  int16_t TableCode() override;
  void HandleServerMessage(int32_t from, char type, const uint8_t* payload, int32_t length) override;
  void Detach() override;

  // ---- the shared behaviour ------------------------------------------------------
  /// Empties the table state (code derived again, phase 0, every seat open).
  void ResetTable();
  /// Derives the table code, shows the option as the window subtitle and sets
  /// the table stakes.
  void ReadTableOptions();
  /// 0x40: my seat's record with my seat number, the online bank, my character
  /// and version 1 (the server writes the name and the bank it holds).
  void SendMySeat();
  /// 0x42 {100, my character}; 0x42 {101, the online bank}.
  void SendCharacter();
  void SendPartialBank();
  /// A play message {subCode, value, value2}, the rest zero.
  void SendPlay(int32_t subCode, int32_t value, int32_t value2 = 0);
  void SendAcknowledge();
  /// The partial-bank flag of a present seat, 0 for an open one or outside 0..3.
  int32_t PartialBankOfSeat(int32_t seat) const;

  /// My seat number, -1 when the session's number names no seat here.
  int32_t MySeat() const;
  int32_t Stakes() const { return stakes_; }
  const std::string& Option() const { return option_; }
  int8_t Phase() const { return static_cast<int8_t>(state_[5]); }
  const std::vector<uint8_t>& State() const { return state_; }
  const uint8_t* SeatRecord(int32_t seat) const { return state_.data() + seatsAt_ + size_t(seat) * seatSize_; }
  const net::SeatHeader& Head(int32_t seat) const {
    return *reinterpret_cast<const net::SeatHeader*>(SeatRecord(seat));
  }
  int32_t SeatBank(int32_t seat) const;

  /// This program was found out of date at some table (stays set).
  static bool IsOutOfDate();
  /// Any networked table's client that meets a newer program sets the flag.
  static void MarkOutOfDate();
  static void ClearOutOfDateForTests();

  /// The game kind and its client's sizes.
  net::GameKind Kind() const { return game_; }

 protected:
  /// Where a seat's chat balloon stands, and its style.
  struct ChatBalloonPlace {
    int32_t seat, x, y, style;
  };
  /// The table's chat as its room opens: the window at its usual place (or the
  /// place the player left it) and a balloon for each seat given.
  void OpenTableChat(const ChatBalloonPlace* balloons, size_t count);
  /// The balloon of every seated character of the first `seats` seats at
  /// (seat x - 220, seat y - 100), style 2, as craps and roulette place them.
  void OpenTableChatBySeats(SeatedCharacter* (*characterAt)(int32_t seat), int32_t seats);

  std::vector<uint8_t>& MutableState() { return state_; }
  uint8_t* MutableSeat(int32_t seat) { return state_.data() + seatsAt_ + size_t(seat) * seatSize_; }
  net::SeatHeader& MutableHead(int32_t seat) { return *reinterpret_cast<net::SeatHeader*>(MutableSeat(seat)); }
  void SetSeatBank(int32_t seat, int32_t dollars);
  void SetPhase(int8_t phase) { state_[5] = static_cast<uint8_t>(phase); }
  /// The first seat whose flag is 1 (-1 none).
  static int32_t FirstFlagged(const net::PlayMessage& play);

  // ---- the game's hooks ----------------------------------------------------------
  virtual bool ControllerExists() const = 0;
  virtual bool ControllerReady() const = 0;
  /// The code of the table the option names (the default: the stake texts,
  /// the last match winning, "$25" when none matches).
  virtual int16_t DeriveTableCode(const std::string& option) const;
  /// The program's name in the out-of-date message ("Casino", "Craps", ...).
  virtual const char* ProgramName() const = 0;
  /// Empties the game's own header and seat fields (ResetTable).
  virtual void ResetGameFields() {}
  /// A whole table state was copied in: the game rebuilds its table. Before,
  /// between and after the seats, which the base applies or clears in order.
  virtual void BeginRebuild() {}
  virtual void RebuildSeat(int32_t /*seat*/) {}
  virtual void EndRebuild() {}
  /// A seat record was applied or cleared: the board character, the bank.
  virtual void OnSeatApplied(int32_t /*seat*/) {}
  virtual void OnSeatCleared(int32_t /*seat*/) {}
  /// The game's play messages (sub-codes other than 100 and 101), and a
  /// whole-state play message (a showdown, a roll, a spin).
  virtual void OnPlay(const net::PlayMessage& /*play*/) {}
  /// The same with the whole payload (the game's play size), for the games
  /// whose play messages carry more than the 16-byte head (pai gow's cards).
  virtual void OnPlayPayload(const net::PlayMessage& play, const uint8_t* /*payload*/) { OnPlay(play); }
  virtual void OnStatePlay(int32_t /*subCode*/, const uint8_t* /*state*/) {}
  virtual void OnCharacterChanged(int32_t /*seat*/) {}
  virtual void OnPartialBank(int32_t /*seat*/) {}
  /// A player left: the game's notice to the server (a bare 0x41 by default).
  virtual void SendPlayerLeft(int32_t player);
  /// The game's own field of my seat record before it is sent.
  virtual void FillMySeat(uint8_t* /*record*/) {}

 private:
  void HandleTableState(const uint8_t* record);
  void HandlePlayerRecord(const uint8_t* record);
  /// Both false once the game was found out of date.
  bool ApplySeatRecord(const uint8_t* record);
  void ClearSeat(const uint8_t* record);
  void DoPlay(const uint8_t* payload, int32_t length);

  const net::GameKind game_;
  const size_t seatSize_;
  const size_t seatsAt_;
  const size_t bankOffset_;
  const size_t partialOffset_;
  std::vector<uint8_t> state_;
  std::string option_;
  int16_t tableCode_ = 255;
  bool codeDerived_ = false;
  int32_t stakes_ = 25;
  bool closeRequested_ = false;
};
