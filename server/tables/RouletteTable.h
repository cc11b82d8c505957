#pragma once
// The roulette table at the server: four seats round one wheel. Each spin the
// table clears the layout, asks every seated player who can cover the least
// bet for bets for the spin timer, announces each bet, change and take-back it
// accepts (every bet message is checked by the round and a refused one moves
// nothing), spins the wheel from the cryptographic generator once everyone is
// done or the timer runs out, settles the spin in the bank store as one
// transaction and sends
// the whole table state with the new number, what each slot pays and the
// banks. The steps are paced for the players' programs (--pace).

#include <cstdint>
#include <vector>

#include "server/GameTable.h"
#include "server/tables/RouletteRound.h"

namespace tabled {

class RouletteTable final : public GameTable {
 public:
  RouletteTable(Server& server, net::GameKind game, int stake, int64_t id);

  /// Presentation steps (--pace) the table waits after a spin before the next
  /// one opens: the dolly's flight, the lit number, the winnings and the chips.
  static constexpr double kStepsAfterSpin = 10;
  /// Steps between the last player done and the spin.
  static constexpr double kStepsBeforeSpin = 1;
  /// The spin timer shown is this much shorter than the table's own decision
  /// time, so that a program that sees its message late still answers in time.
  static constexpr int kSpinTimerGraceMs = 3000;

 protected:
  void DefaultDecision(int seat) override;
  void OnGamePlay(int player, const net::PlayMessage& play, const std::vector<uint8_t>& bytes) override;
  void OnSeated(int player) override;
  void OnSeatLeaving(int player) override;
  /// A bank filled while the table waits for someone with money opens a spin.
  void OnBankChanged(int player) override;
  bool CanChangeMoney(int seat) const override;
  void OnBankWritten(int seat, int64_t cents) override;
  void ClearSeatFields(int seat) override;

 private:
  enum class Step { kIdle, kBetting, kSpinning };

  net::RouletteTableState* Record() { return reinterpret_cast<net::RouletteTableState*>(State().data()); }
  void OpenSpin();
  void Announce(int seat, const RouletteBetOutcome& out);
  /// Spins once every asked seat is done.
  void SpinWhenAllDone();
  void Spin();
  void Spun(const RouletteSettlement& settlement, bool ok);

  RouletteRound round_;
  Step step_ = Step::kIdle;
  int32_t spins_ = 0;
};

}  // namespace tabled
