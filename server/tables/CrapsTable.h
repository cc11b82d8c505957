#pragma once
// The craps table at the server: up to four players bet on one layout while
// the server throws the dice. Each roll: the round's open line bets and the
// shooter (reset), the call for bets with the roll timer, every bet, change,
// take-back and "done" as it is taken (a refused one moves nothing and is
// echoed to nobody), then the dice from the kernel's generator, every stake
// settled by the craps rules and the seats' bank changes committed to the
// store as one round before the roll and the table are sent. The shooter keeps
// the dice until he sevens out; they pass to the next seat round the table.

#include <array>
#include <cstdint>
#include <vector>

#include "server/GameTable.h"
#include "server/tables/CrapsGame.h"

namespace tabled {

class CrapsTable final : public GameTable {
 public:
  /// The play sub-codes of the craps table.
  enum SubCode : int32_t { kResetRound = 0, kRequestBet = 1, kBet = 2, kRoll = 3 };
  static constexpr int32_t kDoneArea = 255;

  CrapsTable(Server& server, net::GameKind game, int stake, int64_t id);

 protected:
  void DefaultDecision(int seat) override;
  void OnGamePlay(int player, const net::PlayMessage& play, const std::vector<uint8_t>& bytes) override;
  void OnSeated(int player) override;
  void OnSeatLeaving(int player) override;
  bool CanChangeMoney(int seat) const override;
  void OnBankChanged(int player) override;
  void ClearSeatFields(int seat) override;
  /// The shared messages, then the partial bank followed into the game.
  void OnPlay(int player, const std::vector<uint8_t>& bytes) override;

 private:
  enum RollPhase : int8_t { kIdle = 0, kBetting = 1, kRolling = 2 };

  net::CrapsTableState& Record() { return *reinterpret_cast<net::CrapsTableState*>(State().data()); }
  void WriteSeat(int seat);
  void WriteTable();
  void StartRound();
  /// The round's open line bets (Pass Line and Don't Pass on the come-out,
  /// their odds once the point is on) and the shooter by the seat flag, to
  /// `player` alone or to everyone (-1).
  void SendReset(int player);
  void RequestBets();
  void TakeDone(int seat);
  void RollDice();
  void Rolled(const CrapsRollOutcome& outcome, bool committed);
  /// Commits each seat's bank change since the last commit (one store round).
  void Commit(std::vector<int> seats, std::function<void(bool)> done);
  int32_t TimerSeconds() const;

  CrapsGame game_;
  /// Each seat's bank as far as the store has been told (dollars).
  std::array<int64_t, net::kTableSeats> told_{};
  int32_t round_ = 0;
  bool running_ = false;
  /// A roll's bank changes are on their way to the store.
  bool committing_ = false;
};

}  // namespace tabled
