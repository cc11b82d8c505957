#pragma once
// The poker tables: five-card draw, five-card draw lowball, seven-card stud and
// Texas hold'em for up to eight seats, one deck shuffled by the kernel's
// generator for each hand.
//
// The house rules: every hand starts with an ante of a fifth of the stake
// from each seat that takes part (a seat with no more than the ante is all in
// on it); there are no blinds. Bets and raises are spread limit, from the
// stake to four times the stake, at most three raises a round (heads-up
// without a cap), and a seat may always go all in for less. The first seat in
// the hand after the dealer acts first in every round and draws first. A stud
// hand deals at most seven seats (seven cards each from the one deck), the
// seats after the dealer first. Hold'em deals the board one card at a time,
// three of them before the second betting round.
//
// The betting, the returned uncalled bet and the side pots are the networked
// table's pot manager's; hands are valued by the table's evaluator, lowball
// ace-to-five. A missed decision checks when it can and folds otherwise (a
// missed ante sits out, a missed draw stands pat).
//
// What each player is sent is only what it may see: its own cards, the stud
// up cards and the board, and at the showdown the hands shown; every other card
// of the deck, of another seat's hand or of its discards travels as the hidden
// code, and another seat's hand text stays empty until that hand is shown. The
// table state sent just before the showdown turns the shown hands over.

#include <cstdint>
#include <vector>

#include "net/proto/PokerPlay.h"
#include "net/proto/Records.h"
#include "netpoker/pot/KIVPotManager.h"
#include "server/GameTable.h"

namespace tabled {

namespace pokerplay {
// The messages' codes are the wire's; the rest is the house's.
using namespace net::pokerplay;
inline constexpr int kMaxRaises = 3;
inline constexpr int kStudSeats = 7;

enum class Family : uint8_t { kDraw, kLowball, kStud, kHoldem };
Family FamilyOf(net::GameKind game);
/// Cards each seat holds after the deal, and in all.
int DealCards(Family family);
int HandCards(Family family);
/// The card at this place of a hand is shown to everybody (stud up cards, the board).
bool PublicCard(Family family, int index);
int32_t Ante(int stake);
int32_t MinBet(int stake);
int32_t MaxBet(int stake);

/// What a betting decision is checked against.
struct BetContext {
  int32_t toCall = 0;
  int32_t bank = 0;  // the seat's money left in dollars
  int32_t minBet = 0;
  int32_t maxBet = 0;
  bool canRaise = false;
};
/// The decision keeps the rules: the action fits what is to call, the amount is
/// what the action puts in, inside the limits and the bank (all in for less is
/// always allowed).
bool LegalBet(const BetContext& context, int8_t action, int32_t amount, int32_t raise);
/// The discard list (up to the first zero, at most five) names distinct cards of
/// the hand; `count` is its length.
bool DiscardsInHand(const uint8_t hand[7], const uint8_t discards[6], int* count);
}  // namespace pokerplay

class PokerTable final : public GameTable {
 public:
  PokerTable(Server& server, net::GameKind game, int stake, int64_t id);

 protected:
  void MaskFor(int recipient, uint8_t* state) const override;
  void DefaultDecision(int seat) override;
  void OnGamePlay(int player, const net::PlayMessage& play, const std::vector<uint8_t>& bytes) override;
  void OnSeated(int player) override;
  void OnSeatLeaving(int player) override;
  bool CanChangeMoney(int seat) const override;
  void OnBankChanged(int player) override;
  std::vector<uint8_t> PlayBytes(int32_t subCode, int32_t value, uint32_t seatFlags, int32_t value2) const override;

 private:
  net::PokerTableState& T() { return *reinterpret_cast<net::PokerTableState*>(State().data()); }
  const net::PokerTableState& T() const { return *reinterpret_cast<const net::PokerTableState*>(State().data()); }
  net::PokerSeatRecord& R(int seat) { return T().seats[seat]; }
  const net::PokerSeatRecord& R(int seat) const { return T().seats[seat]; }

  // The hand's steps.
  void NewHand();
  void OnAnte(int seat, bool in);
  void Deal();
  void StartBetting();
  void RequestBet(int seat);
  bool OnBet(int seat, int8_t action, int32_t amount, int32_t raise);
  void AfterAction(int16_t result);
  void NextStreet();
  void NextDrawer();
  bool OnDiscards(int seat, const uint8_t discards[6]);
  void AddCards();
  void Showdown();
  void EndHand();

  /// A card may be seen by `recipient` (its own, a public one, a shown hand).
  bool Sees(int recipient, uint8_t card) const;
  void MaskDeck(int recipient, uint8_t* deck) const;
  /// A play message made for each seated player.
  void SendPlayEach(const net::PokerPlayMessage& play, int handTextSeat, int discardsSeat);
  void Give(int seat, uint8_t card);
  int Cards(int seat) const;
  int32_t Stack(int seat) const;
  void ShowBank(int seat);
  void WriteHandText(int seat);
  int Position(int seat) const;
  int32_t SeatMoney(int seat) const;

  pokerplay::Family family_;
  bool running_ = false;
  int32_t round_ = 0;
  uint32_t inHand_ = 0;  // seats dealt into the hand (folded ones too)
  int8_t lastDealer_ = -1;
  int bettingRound_ = 0;
  int order_[net::kPokerSeats] = {};  // betting position -> seat
  int positions_ = 0;
  netpoker::KIVPotManager pot_;
  int32_t put_[net::kPokerSeats] = {};     // dollars each seat put in this hand
  int32_t returned_[net::kPokerSeats] = {};  // an uncalled bet handed back at the showdown
  bool settling_ = false;  // the showdown's settlement is on its way to the store
  int8_t owner_[pokerplay::kDeckCards] = {};  // card -> seat holding it (-1 none, -2 the board)
  bool dealt_[pokerplay::kDeckCards] = {};
  std::vector<uint8_t> muck_;
  int drawer_ = -1;
  int nextDrawPosition_ = 0;
  uint8_t board_[5] = {};
  int boardCards_ = 0;
};

}  // namespace tabled
