#pragma once
// The blackjack table's network client: it keeps the server's table state,
// replays each message on it as every player's program does (the deal, the
// actions and the dealer's draws take the cards of the shoe the server
// showed), shows the table through the blackjack room after each message, and
// sends the person's bet and actions. Outcomes and banks are the server's: the
// showdown's record replaces the table, and the person's bank there becomes
// the online bank.

#include <cstdint>

#include "games/blackjack/BjOnline.h"
#include "net/TableClientVELK.h"
#include "net/proto/Records.h"

class BlackjackVELK : public TableClientVELK, public BjOnlineTable {
 public:
  explicit BlackjackVELK(VELK* session);
  ~BlackjackVELK() override;
  static GameVELK* Make(VELK* session);
  /// The one client, or null.
  static BlackjackVELK* Current();

  void Detach() override;
  const char* WaitingFor() const override {
    return myBet_ ? "my-bet" : myAction_ ? "my-turn" : held_ && asking_ ? "end-of-hand" : "";
  }
  /// My bank as my seat shows it (cents), -1 without a seat.
  int64_t ShownBankCents() const;

  // The room's calls.
  void RoomOpened() override;
  void SendBet(int32_t dollars) override;
  void SendAction(int32_t action) override;
  void SendInsurance(bool yes);
  void EndOfHandShown() override;
  void StopAskingAtEndOfHand() override { askAtEnd_ = false; }

  const net::BlackjackTableState& Table() const {
    return *reinterpret_cast<const net::BlackjackTableState*>(State().data());
  }
  /// The server asks me for a bet, or an action, now.
  bool WaitsForMyBet() const { return myBet_; }
  bool WaitsForMyAction() const { return myAction_; }

 protected:
  bool ControllerExists() const override;
  /// Messages wait while the end of a hand is shown.
  bool ControllerReady() const override { return !held_; }
  int16_t DeriveTableCode(const std::string& option) const override;
  const char* ProgramName() const override { return "Casino"; }
  void ResetGameFields() override;
  void EndRebuild() override { Show(); }
  void OnSeatApplied(int32_t seat) override;
  void OnSeatCleared(int32_t seat) override;
  void OnPlay(const net::PlayMessage& play) override;
  void OnStatePlay(int32_t subCode, const uint8_t* state) override;
  void SendPlayerLeft(int32_t player) override;

 private:
  net::BlackjackTableState& T() { return *reinterpret_cast<net::BlackjackTableState*>(MutableState().data()); }
  /// The table as the room shows it.
  void Show();
  void SaveMyBank();

  bool myBet_ = false;
  bool myAction_ = false;
  bool showing_ = false;
  /// The end of a hand is being shown (the dialog when asking_).
  bool held_ = false;
  bool asking_ = false;
  /// Ask at the end of each hand: set when I sit down, cleared by "Don't ask
  /// me again".
  bool askAtEnd_ = false;
  /// My seat has been applied since I sat down.
  bool seated_ = false;
};
