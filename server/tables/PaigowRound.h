#pragma once
// One round of the pai gow table at the server, with no sockets and no timers:
// who bets, the deal of the 53-card deck to the four seats and the house, each
// seat's hand checked (its own cards, a legal split; an illegal split is set by
// the house way instead), the house's hand by the house way, and the
// settlement against the house (a win pays 95 % of the stake in whole dollars:
// the house keeps the rest as its commission). It also makes the copy of the
// table and of the deal that one player may see: another place's cards, and
// those of a place nobody plays, travel as the hidden code until they are
// turned.

#include <array>
#include <cstdint>

#include "games/paigow/rules/PaigowAI.h"
#include "games/paigow/rules/PaigowCards.h"
#include "games/paigow/rules/PaigowSettlement.h"
#include "net/proto/Records.h"
#include "server/GameTable.h"

namespace tabled {

namespace paigowwire {
/// The play sub-codes of the pai gow table.
inline constexpr int32_t kResetRound = 0;
inline constexpr int32_t kRequestBet = 1;
inline constexpr int32_t kBet = 2;
inline constexpr int32_t kDeal = 3;
inline constexpr int32_t kRequestHand = 4;
inline constexpr int32_t kSetHand = 5;
inline constexpr int32_t kShowdown = 6;
/// The phases of the table state.
inline constexpr int8_t kPhaseNone = 0;
inline constexpr int8_t kPhaseBetting = 1;
inline constexpr int8_t kPhaseDealt = 2;
inline constexpr int8_t kPhaseSettingHands = 3;
inline constexpr int8_t kPhaseShowdown = 4;
inline constexpr int32_t kPlaces = 5;
inline constexpr int32_t kHouse = 4;
inline constexpr int32_t kDealtCards = kPlaces * paigow::kHoldingSize;
}  // namespace paigowwire

class PaigowRound {
 public:
  using Deck = std::array<paigow::CardByte, paigow::kDeckSize>;

  struct Seat {
    bool asked = false;     // asked for a bet this round
    bool answered = false;  // answered the bet request
    int32_t bet = 0;        // whole dollars; 0 sits the round out
    bool handSet = false;
    bool byHouseWay = false;  // the house way set it (illegal split, no answer)
    paigow::SetHand hand{};   // its seven cards in hand order and its two-card hand
    paigow::SeatResult result = paigow::kResultLost;
    bool fiveWin = false, twoWin = false;
    int64_t netCents = 0;         // what the round moves into the seat's bank
    int64_t commissionCents = 0;  // what the house kept of a win
    bool left = false;  // its player left after the deal: the round plays on for it
  };

  /// What a player's message did.
  enum class Answer { kAccepted, kHouseWay, kRefused };

  PaigowRound();

  /// A fresh round: the seats marked in `playing` are asked for a bet.
  void StartBetting(const std::array<bool, net::kTableSeats>& playing);
  /// A bet in whole dollars: 0 sits out, else from `least` to `most` and no
  /// more than the bank holds.
  Answer Bet(int seat, int32_t amount, int32_t least, int32_t most, int64_t bankCents);
  /// The seat's player left before the deal: whatever it staked is void and
  /// it plays no more of this round (a player who takes the seat next waits
  /// for the next).
  void Drop(int seat);
  /// The seat's player left. Before the deal its stake is void (Drop, false).
  /// Once it has been dealt its stake stays in play (true): a hand not yet set
  /// is set the house way and the showdown settles it as any other, while the
  /// table shows the seat as one that plays no hand.
  bool Leave(int seat);
  /// The seat plays this round, its player gone.
  bool Left(int seat) const { return seats_[seat].left; }
  /// The asked seats that have not answered sit the round out.
  void SitOutUnanswered();
  bool AllBetsIn() const;
  /// Some seat has money on the table.
  bool AnyBet() const;
  /// The seat plays this round's hand.
  bool Plays(int seat) const { return seats_[seat].answered && seats_[seat].bet > 0; }

  /// Deals the shuffled deck: seven cards a place, five blocks from
  /// `firstPlace` (0..4) round the table; seats without a bet get cards too.
  void Deal(const Deck& shuffled, int firstPlace);
  /// A two-card hand: refused unless both are the seat's own cards, distinct,
  /// and the seat still has to set its hand; an illegal split is set by the
  /// house way instead.
  Answer SetHand(int seat, paigow::CardByte first, paigow::CardByte second);
  /// The seat gets the house way (it did not answer in time); false when it
  /// has no hand to set.
  bool SetByHouseWay(int seat);
  /// Every playing seat that has not set its hand gets the house way.
  void SetUnsetByHouseWay();
  bool AllHandsSet() const;
  /// The house sets its hand by the house way; its cards are shown to all.
  void SetHouseHand();
  /// Every place's cards may be seen by all: the hands are about to be turned.
  void RevealAll() { revealed_.fill(true); }
  /// Compares every playing seat with the house and works out the money; the
  /// showdown shows every place.
  void Settle();
  /// The store refused the round: nothing moved, every stake is returned.
  void Void();

  /// The table code, the phase, the current place, the cards and the bets;
  /// names and banks are the table's to write.
  const net::PaigowTableState& State() const { return state_; }
  net::PaigowTableState& MutableState() { return state_; }
  /// The table state as `recipient` (0..7; 8 and above see nothing) may see it.
  net::PaigowTableState CopyFor(int recipient) const;
  /// Hides in `state` the cards `recipient` may not see.
  void MaskFor(int recipient, net::PaigowTableState& state) const;
  /// The deal as `recipient` may see it: its own seven, the rest hidden.
  net::PaigowPlayMessage DealFor(int recipient) const;
  /// A seat's set hand as `recipient` may see it.
  net::PaigowPlayMessage SetHandFor(int seat, int recipient) const;
  /// The house's set hand, sent once its cards are shown.
  net::PaigowPlayMessage HouseHand() const;

  const Seat& SeatAt(int seat) const { return seats_[seat]; }
  const paigow::SetHand& House() const { return house_; }
  int FirstPlace() const { return firstPlace_; }
  /// The place that holds dealt card `index` (0..34).
  int PlaceOfDealt(int index) const;
  /// Everyone may see `place`'s cards (after the house turned them, or at
  /// the showdown).
  bool Revealed(int place) const { return revealed_[place]; }

 private:
  uint8_t* PlaceCards(int place);
  void SetSeatHand(int seat, paigow::CardByte first, paigow::CardByte second, bool byHouseWay);
  /// A seat's cards are its player's while it plays them; a place no one
  /// plays (a seat sitting the round out, or one whose player left, where
  /// someone may sit down before the hands are turned) is no one's.
  bool MaySee(int recipient, int place) const {
    return revealed_[place] ||
           (recipient == place && place < net::kTableSeats && Plays(place) && !seats_[place].left);
  }

  paigow::PaigowAI ai_;
  net::PaigowTableState state_{};
  std::array<Seat, net::kTableSeats> seats_{};
  paigow::SetHand house_{};
  std::array<bool, paigowwire::kPlaces> revealed_{};
  int firstPlace_ = 0;
};

}  // namespace tabled
