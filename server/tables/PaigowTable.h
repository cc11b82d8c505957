#pragma once
// The pai gow poker table: four seats against the house, which banks every
// round. Each round asks the seated players with money for a bet, deals the
// 53-card deck from the server's secure shuffle, asks each playing seat for
// its two-card hand (checked: its own cards, a legal split, else the house way;
// no answer in time: the house way), sets the house's hand by the house way,
// turns every hand and settles through the bank store (a win pays 95 % of the
// stake: the house keeps the commission). A player sees its own seven cards
// only until the hands are turned.

#include <cstdint>
#include <vector>

#include "server/GameTable.h"
#include "server/tables/PaigowRound.h"

namespace tabled {

class PaigowTable final : public GameTable {
 public:
  PaigowTable(Server& server, net::GameKind game, int stake, int64_t id);

 protected:
  void MaskFor(int recipient, uint8_t* state) const override;
  void DefaultDecision(int seat) override;
  void OnGamePlay(int player, const net::PlayMessage& play, const std::vector<uint8_t>& bytes) override;
  void OnSeated(int player) override;
  void OnSeatLeaving(int player) override;
  /// Dealt a hand this round: leaving does not take the stake back.
  bool StakeInPlay(int seat) const override;
  /// A seat's account was filled: a table waiting for money starts a round.
  void OnBankChanged(int player) override;
  bool CanChangeMoney(int seat) const override;
  void OnBankWritten(int seat, int64_t cents) override;
  void ClearSeatFields(int seat) override;

 private:
  enum class Step { kIdle, kBetting, kDealing, kSettingHands, kShowdown };

  void StartRound();
  void TakeBet(int seat, int32_t amount);
  void CloseBetting();
  void Deal();
  void AskHands();
  void HandSet(int seat);
  void HouseTurn();
  void Showdown();
  void EndRound();
  /// Copies the round's cards, bets and results into the table state.
  void Sync();
  void SendPlay(const net::PaigowPlayMessage& play);
  void SendPlayEach(const std::function<net::PaigowPlayMessage(int recipient)>& make);
  /// The seats that play this round and whose players are still there.
  uint32_t PlayingFlags() const;

  PaigowRound round_;
  Step step_ = Step::kIdle;
  int32_t roundNumber_ = 0;
};

}  // namespace tabled
