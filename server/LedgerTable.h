#pragma once
// The ledger test table: it deals nothing. Each round the table asks every
// seated player with money for a stake, and a scripted outcome (the same for a
// given table, round and seat) pays it or takes it. The settled round goes to
// the bank store as one transaction, so the ledger can be proven under load,
// crashes and hostile clients before any game's table runs on it.

#include <array>
#include <cstdint>
#include <vector>

#include "server/Table.h"

namespace tabled {

class LedgerTable final : public Table {
 public:
  using Table::Table;

  /// The scripted outcome: true when the seat wins its stake in that round.
  static bool SeatWins(int64_t table, int32_t round, int seat);

 protected:
  void OnSeatRecord(int player, const std::vector<uint8_t>& record) override;
  void OnPlay(int player, const std::vector<uint8_t>& play) override;
  void OnLeaving(int player) override;
  void OnBankChanged(int player) override;

 private:
  struct Stake {
    bool asked = false;
    bool answered = false;
    int32_t bet = 0;
    int8_t result = 0;
  };

  void StartRound();
  void Timeout();
  void CheckAllAnswered();
  void Settle();
  void Settled(bool ok, const std::vector<int64_t>& accounts, const std::vector<int64_t>& balances);
  std::vector<uint8_t> State(int32_t subCode, int markedSeat) const;
  int32_t MaxBet() const;

  int8_t phase_ = 0;  // 0 waiting, 1 betting, 2 settling
  int32_t round_ = 0;
  std::array<Stake, net::kTableSeats> stakes_{};
};

}  // namespace tabled
