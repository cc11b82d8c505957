#pragma once
// The roulette table played at an online table of four seats. The server
// spins and decides every bet; this client mirrors its table state (the
// history of numbers and each seat's 25 bet slots), turns the server's
// messages into moves of the ordinary roulette table (the chips each seat has
// on each spot, the betting dialog with its spin timer, the dolly flying to
// the number, the winnings plaques, the chips going to the house or to their
// owners, the banks) and sends the person's chips and "Done" to the server.

#include <cstdint>

#include "games/roulette/RouletteNet.h"
#include "net/TableClientVELK.h"
#include "net/proto/Records.h"

class RouletteVELK : public TableClientVELK, public RouletteNetLink {
 public:
  /// The roulette table's play sub-codes.
  static constexpr int32_t kResetRound = 0;
  static constexpr int32_t kRequestBet = 1;
  static constexpr int32_t kBet = 2;
  static constexpr int32_t kSpin = 3;
  static constexpr int32_t kDoneArea = 255;
  static constexpr int32_t kNoAmount = -1;

  explicit RouletteVELK(VELK* session);
  ~RouletteVELK() override;
  static GameVELK* Make(VELK* session);
  /// The one client, or null.
  static RouletteVELK* Current();

  void Detach() override;

  // The room's operations (RouletteNetLink).
  void StartTable() override;
  /// Only while betting and before I am done: an amount of 0 or more goes up to
  /// the table minimum, down to the maximum and to my bank; a take-back goes as
  /// it is. Nothing is placed here: the server's answer places it.
  void SendBet(int32_t spot, int32_t amount) override;
  void SendDoneBetting() override;
  void UpdateDoneIndicators() override;
  void ShowSpinResult() override;
  void AnimateBetResults() override;
  void SettleBets() override;
  int32_t MySeat() const override { return TableClientVELK::MySeat(); }

  const net::RouletteTableState& Table() const {
    return *reinterpret_cast<const net::RouletteTableState*>(State().data());
  }
  /// The winning number of the last spin record: the last history entry (0
  /// with none).
  int32_t WinningNumber() const;
  /// Spins shown and settled at this table.
  int32_t SpinsSettled() const { return spinsSettled_; }

 protected:
  bool ControllerExists() const override;
  bool ControllerReady() const override;
  const char* ProgramName() const override { return "Roulette"; }
  void ResetGameFields() override;
  void BeginRebuild() override;
  void RebuildSeat(int32_t seat) override;
  void OnSeatApplied(int32_t seat) override;
  void OnSeatCleared(int32_t seat) override;
  void OnPlay(const net::PlayMessage& play) override;
  void OnStatePlay(int32_t subCode, const uint8_t* state) override;
  void OnCharacterChanged(int32_t seat) override;
  void OnPartialBank(int32_t seat) override;

 private:
  net::RouletteTableState& Mutable() { return *reinterpret_cast<net::RouletteTableState*>(MutableState().data()); }
  net::RouletteSeatRecord& SeatOf(int32_t seat) { return Mutable().seats[seat]; }
  void DoResetRound();
  void DoRequestBet(const net::PlayMessage& play);
  void DoBet(const net::PlayMessage& play);
  void DoSpin(const uint8_t* state);
  /// The seat's gambler's bank := the record's.
  void ShowSeatBank(int32_t seat);

  int32_t spinsSettled_ = 0;
};
