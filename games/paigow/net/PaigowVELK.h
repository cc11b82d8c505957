#pragma once
// The pai gow poker table played against a table server. The server seats the
// players, asks for the bets, deals, asks each seat for its two-card hand,
// sets the house's hand, decides every result and keeps every bank; this
// client keeps a byte-for-byte copy of the server's table, moves the ordinary
// pai gow table from it and from the server's play messages, and sends the
// person's seat, bet and two-card hand. A card the server hides (another
// place's, until the hands are turned) is laid as a card back.

#include <cstdint>
#include <string>

#include "framework/qorScript.h"
#include "games/paigow/PaigowOnline.h"
#include "net/TableClientVELK.h"
#include "net/proto/Records.h"

class PaigowVELK : public TableClientVELK, public PaigowNetLink {
 public:
  /// The play sub-codes.
  static constexpr int32_t kResetRound = 0, kRequestBet = 1, kBet = 2, kDeal = 3, kRequestHand = 4, kSetHand = 5,
                           kShowdown = 6;
  /// A card the server does not show this player.
  static constexpr uint8_t kHiddenCard = 0xFE;
  static constexpr int32_t kHousePlace = 4;

  explicit PaigowVELK(VELK* session);
  ~PaigowVELK() override;
  static GameVELK* Make(VELK* session);
  /// The one client, or null.
  static PaigowVELK* Current();

  void Detach() override;

  // ---- the table's road (PaigowNetLink) ---------------------------------------
  int32_t NetPhase() override { return Phase(); }
  int32_t MySeat() override { return TableClientVELK::MySeat(); }
  void RoomStarted() override;
  void SendBet(int32_t dollars) override;
  void SendHand() override;

  const net::PaigowTableState& Mirror() const { return *reinterpret_cast<const net::PaigowTableState*>(State().data()); }
  /// The sort value of a card byte: 14 for the joker and an ace, else rank.
  static int32_t CardSortValue(uint8_t card);
  /// Seven bytes sorted highest first (equal values keep their order).
  static void SortHand(uint8_t* cards);
  /// Lays the place's mirrored cards face down in its hand (hidden ones as
  /// card backs) and wakes `script` 15 ticks after they are laid out.
  void DealHandTo(int32_t place, qorScript* script);

 protected:
  bool ControllerExists() const override;
  bool ControllerReady() const override;
  int16_t DeriveTableCode(const std::string& option) const override;
  const char* ProgramName() const override { return "Pai Gow Poker"; }
  void ResetGameFields() override;
  void BeginRebuild() override;
  void RebuildSeat(int32_t seat) override;
  void EndRebuild() override;
  void OnSeatApplied(int32_t seat) override;
  void OnSeatCleared(int32_t seat) override;
  void OnPlayPayload(const net::PlayMessage& play, const uint8_t* payload) override;
  void OnStatePlay(int32_t subCode, const uint8_t* state) override;
  void OnCharacterChanged(int32_t seat) override;
  void OnPartialBank(int32_t seat) override;
  void FillMySeat(uint8_t* record) override;

 private:
  net::PaigowTableState& M() { return *reinterpret_cast<net::PaigowTableState*>(MutableState().data()); }
  uint8_t* PlaceCards(int32_t place);
  /// Puts the place's cards and its two-card hand (when set) on the table.
  void LayPlace(int32_t place, bool faceDown);
  void ShowSeatBank(int32_t seat);
  void ShowSeatResult(int32_t seat);
  void ShowAppropriateAction();
  void DoResetRound();
  void DoRequestBet(const net::PlayMessage& play);
  void DoBet(const net::PlayMessage& play);
  void DoDeal(const net::PlayMessage& play, const uint8_t* cards);
  void DoRequestHand(const net::PlayMessage& play, const uint8_t* cards);
  void DoSetHand(const net::PlayMessage& play);
  void DoShowdown(const uint8_t* state);
};

/// The online deal's animation: each place's seven cards from the first
/// place round the table, 15 ticks apart, then the hands of empty seats hidden.
class DealPaigowScriptVELK : public qorScript {
 public:
  explicit DealPaigowScriptVELK(int16_t firstPlace) : firstPlace_(firstPlace) {}
  void EnterState(int32_t state) override;

 private:
  int16_t firstPlace_;
  int16_t place_ = 0;
};
