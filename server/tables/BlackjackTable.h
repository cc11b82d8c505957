#pragma once
// The blackjack table: four seats and the dealer, six decks shuffled by the
// kernel's generator and reshuffled once half the shoe is dealt, insurance
// against an ace, late surrender, the dealer standing on every 17, up to three
// splits (aces too) and doubles on any two cards, after a split as well.
// Bets run from the table's stake to its limit.
//
// The shoe is the table's: each player's copy of the table state shows only
// the cards on the table, the hole card as the hidden code until the dealer
// plays, and the cards to come as the hidden code, except that just before a
// message makes the players' programs deal (the deal, a hit, a double, a
// split, the dealer's draws) each is sent the table state with exactly those
// cards shown. Every play is checked against the phase, the turn, the limits,
// the seat's money and the rules; a refused one moves nothing. A round's
// money moves at its showdown, as one store transaction.

#include <cstdint>

#include "games/blackjack/rules/BjRules.h"
#include "net/proto/Records.h"
#include "server/GameTable.h"

namespace tabled {

class BlackjackTable final : public GameTable {
 public:
  BlackjackTable(Server& server, net::GameKind game, int stake, int64_t id);

  /// The table's house rules (the internet column of the rules).
  static bj::Rules HouseRules();
  /// The index at which the shoe is due a shuffle before a round.
  static int ShufflePoint();
  /// What a settled seat wins (negative: loses) in cents by the record's
  /// hand states, doubles and insurance against the dealer's hand.
  static int64_t SeatResultCents(const net::BlackjackSeatRecord& seat, bool dealerNatural);
  /// What a play message is checked against: the table, the seat, whether it
  /// was asked and has answered, its money (cents) and its first decision.
  struct PlayContext {
    const net::BlackjackTableState* table = nullptr;
    int seat = 0;
    bool asked = false;
    bool answered = false;
    int64_t moneyCents = 0;
    int32_t minBet = 0;
    int32_t maxBet = 0;
    bool firstDecision = false;
  };
  /// True when the play keeps the phase, the turn, the limits, the seat's
  /// money and the rules (bet, insurance and action sub-codes; any other false).
  static bool Legal(const PlayContext& context, const net::PlayMessage& play);
  /// Sets each hand's state at the showdown against the dealer's hand.
  static void DecideHands(net::BlackjackTableState& table, uint32_t seatsInHand);
  /// The seat's player left in the middle of the round: every hand it has not
  /// finished stands (one split off and still waiting for its second card has
  /// not been played: its stake is returned), an insurance not taken is not.
  static void StandForLeaver(net::BlackjackSeatRecord& seat);
  /// What the seat of a player who left wins or loses against the dealer's
  /// finished hand in `table` (its record `seat`, not the table's).
  static int64_t LeaverResultCents(const net::BlackjackTableState& table, const net::BlackjackSeatRecord& seat,
                                   int place);

 protected:
  void MaskFor(int recipient, uint8_t* state) const override;
  void DefaultDecision(int seat) override;
  void OnGamePlay(int player, const net::PlayMessage& play, const std::vector<uint8_t>& bytes) override;
  void OnSeated(int player) override;
  void OnSeatLeaving(int player) override;
  bool StakeInPlay(int seat) const override { return (inHand_ >> seat) & 1u; }
  bool CanChangeMoney(int seat) const override;
  void OnBankWritten(int seat, int64_t cents) override;

 private:
  net::BlackjackTableState& T() { return *reinterpret_cast<net::BlackjackTableState*>(State().data()); }
  const net::BlackjackTableState& T() const {
    return *reinterpret_cast<const net::BlackjackTableState*>(State().data());
  }
  void Shuffle();
  void NewRound();
  void RequestBets();
  void Deal();
  void AfterDeal();
  void AfterInsurance();
  void NextSeat();
  void RequestAction(int seat);
  void DealerTurn();
  void Showdown();
  /// Sends every player the state with the shoe shown up to `upTo` (and the
  /// hole card when `hole`), just before the message that deals from it.
  void Reveal(int upTo, bool hole);
  void ShowBank(int seat);
  bool OnBet(int seat, int32_t amount);
  bool OnInsurance(int seat, int32_t yes);
  bool OnAction(int seat, int32_t action);
  void OnBankChanged(int player) override;
  PlayContext Context(int seat) const;
  int64_t FreeCents(int seat) const;

  bool running_ = false;
  int32_t round_ = 0;
  uint32_t inHand_ = 0;    // seats dealt into the round
  int shownUpTo_ = 0;      // shoe places a player may see (normally the next index)
  bool holeShown_ = false;
  int holePlace_ = -1;     // the hole card's place in the shoe
  bool firstDecision_[net::kTableSeats] = {};
  // The seats whose players left in the middle of the round, and their hands
  // as they left them, stood: the dealer plays against them and the showdown
  // settles them, though the table shows their seats empty.
  uint32_t leftInHand_ = 0;
  net::BlackjackSeatRecord left_[net::kTableSeats] = {};
};

}  // namespace tabled
