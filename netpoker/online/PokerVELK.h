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

#include <array>
#include <cstdint>

#include "net/GameVELK.h"
#include "net/proto/Records.h"
#include "netpoker/KIVPokerClient.h"

class qorScript;
namespace netpoker {
class KIVPokerCard;
}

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
  /// The preferences were applied: my picture, and after a buy-in the part of
  /// the bank I bring to the table, go to the server (which echoes them).
  void SendCharacter() override;
  /// The server takes a buy-in only while none of my money is in a hand: one
  /// asked for during a hand waits for its end (or the next ante question).
  void SendPartialBank() override;
  void OpenChatLog(int32_t x, int32_t y, int32_t lines) override;
  void CreateChatBalloon(int32_t seat, int32_t x, int32_t y, int32_t style) override;

  const net::PokerTableState& Table() const { return t_; }
  /// My bank as my seat shows it (cents), -1 without a seat.
  int64_t ShownBankCents() const;
  /// The game code the "game" option names (10..43), -1 when none.
  static int8_t CodeOfOption(const char* option);

  // ---- the card scripts (PokerCardScripts.cpp) ----------------------------------------
  /// The first seat after `seat`, going round 0..7, that is in the hand; the
  /// seat after it when none of the eight is.
  int32_t NextSeatedSeat(int32_t seat) const;
  /// Deals the seat's card byte at `index`: the card sound (and, with sound
  /// effects on, a quarter second's wait on the game's clock before it flies),
  /// then its flight from the dealer's plaque to its place in the hand or on the
  /// board. `script` is woken when it lands, at once when there is nothing to
  /// fly (no such card, or the seat holds it already).
  void DealCardTo(int32_t seat, int32_t index, uint32_t faceUp, qorScript* script);
  /// A card script's last state: every card of the copy is on the table, the
  /// table takes the server's messages again and the room's script drops the
  /// card script (the caller is deleted: nothing of it may run afterwards).
  void FinishCardScript();
  int32_t Dealer() const { return t_.dealer; }
  bool IsInHand(int32_t seat) const;
  /// Cards each seat in the hand is dealt at the start of a hand.
  int32_t CardsDealtEach() const;
  bool IsHoldem() const;
  bool IsLowball() const;
  bool IsStud() const;

 private:
  void OnPlay(const net::PokerPlayMessage& m);
  /// Stores a seat record in the copy of the table; false when it is not kept.
  bool ApplySeat(const net::PokerSeatRecord& r);
  /// A person's record drawn on the seat's character and plaque alone (not kept).
  void ShowSeatOnly(const net::PokerSeatRecord& r);
  void Render();
  void ShowTurn();
  /// The deck's card shown for each card byte of each seat: its own card, or
  /// for a card hidden from this player one of the deck's cards not on the
  /// table, the same one for as long as the copy holds the same cards.
  std::array<std::array<netpoker::KIVPokerCard*, 7>, 8> TableCards() const;
  /// Runs a card script as the room script's sub-script; the table takes no
  /// server message until it ends. Without a room script the cards are laid
  /// out at once.
  void StartCardScript(qorScript* script);
  void ShowAppropriateDialog(int32_t minimum, int32_t maximum, uint32_t permission);
  bool IsPhaseDialogOpen() const;
  bool Asked() const;
  void SendPlay(const net::PokerPlayMessage& m);
  void SaveMyBank();
  /// Whether the server would change my bank now: no hand holds my money.
  bool MyBankMayChange() const;
  /// Sends the buy-in that waits, once the server can take it.
  void SendWaitingBuyIn();
  int Family() const;
  /// The game type whose title the table shows for the table's game.
  int16_t TitleType() const;

  net::PokerTableState t_{};
  netpoker::KIVTableMirror mirror_;
  int8_t code_ = -1;
  /// How many of each seat's card bytes are on the table while a card script
  /// deals the rest; kAllCards when every one is.
  static constexpr int8_t kAllCards = -1;
  std::array<int8_t, 8> onTable_{};
  bool closed_ = false;
  /// The buy-in asked for and not yet sent, in dollars (-1: none).
  int32_t waitingBuyIn_ = -1;
};
