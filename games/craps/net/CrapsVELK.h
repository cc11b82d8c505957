#pragma once
// The craps table at the table server: the client keeps the server's table
// state, turns its messages into the craps room's moves (the open areas, the
// betting with its roll timer, every seat's bets, the dice, the winnings and
// the chips) and sends the player's bets and "done". The server decides every
// bet and roll; the banks shown are always the server's.

#include <cstdint>

#include "games/craps/CrapsOnline.h"
#include "net/TableClientVELK.h"
#include "net/proto/Records.h"

class CrapsVELK final : public TableClientVELK, public CrapsNetLink {
 public:
  /// The play sub-codes of the craps table.
  enum SubCode : int32_t { kResetRound = 0, kRequestBet = 1, kBet = 2, kRoll = 3 };
  /// The area index of a done message.
  static constexpr int32_t kDoneArea = 255;
  static constexpr int32_t kAreaCount = 84;
  /// A done message carries a random number below this.
  static constexpr int32_t kDoneNoise = 38;
  static constexpr int32_t kChipSound = 100001;
  static constexpr int32_t kWinSound = 6004;
  static constexpr int32_t kLoseSound = 6003;
  static constexpr int32_t kResultTicks = 60;

  explicit CrapsVELK(VELK* session);
  ~CrapsVELK() override;
  static GameVELK* Make(VELK* session);
  static CrapsVELK* Current();

  void Detach() override;
  /// "my-bet" while the table waits for my bets and my "done".
  const char* WaitingFor() const override;
  /// My bank as my plaque shows it (dollars; 0 without a seat).
  int32_t ShownBank() const;

  // ---- the room's calls (CrapsNetLink) ----------------------------------------
  int32_t MySeat() const override { return TableClientVELK::MySeat(); }
  void TableOpened() override;
  /// In the betting only: a positive amount raised to the table minimum, cut
  /// to the table maximum and to my bank; a take-back goes as it is.
  void SendBet(int32_t area, int32_t amount) override;
  void SendDoneBetting() override;
  void UpdateDoneIndicators() override;
  void ShowRollResult() override;
  void AnimateBetResults() override;
  void SettleBets() override;

  const net::CrapsTableState& Table() const { return *reinterpret_cast<const net::CrapsTableState*>(State().data()); }
  /// The table limits of the online tables by stakes (25, 100, 500, 2500).
  static void LimitsFor(int32_t stakes, int32_t* minimum, int32_t* maximum);

 protected:
  bool ControllerExists() const override;
  bool ControllerReady() const override;
  const char* ProgramName() const override { return "Craps"; }
  void ResetGameFields() override;
  void RebuildSeat(int32_t seat) override;
  /// The table joined: its point stands on the layout.
  void EndRebuild() override;
  void OnSeatApplied(int32_t seat) override;
  void OnSeatCleared(int32_t seat) override;
  void OnPlay(const net::PlayMessage& play) override;
  void OnStatePlay(int32_t subCode, const uint8_t* state) override;
  void OnCharacterChanged(int32_t seat) override;
  void OnPartialBank(int32_t seat) override;

 private:
  net::CrapsTableState& Mutable() { return *reinterpret_cast<net::CrapsTableState*>(MutableState().data()); }
  void DoResetRound(const net::PlayMessage& play);
  void DoRequestBet(const net::PlayMessage& play);
  void DoBet(const net::PlayMessage& play);
  void DoRoll(const uint8_t* state);
};
