#pragma once
// The tables' wire records: fixed-size byte records, integers little-endian,
// copied to and from the wire as they stand. Money in them is whole dollars,
// -1 meaning no bank given. Every size and offset is checked here at compile time.

#include <bit>
#include <cstddef>
#include <cstdint>

namespace net {

static_assert(std::endian::native == std::endian::little, "the records are copied to the wire as they stand");

inline constexpr int kTableSeats = 4;
inline constexpr int kPokerSeats = 8;
inline constexpr int kMaxPlayers = 8;
inline constexpr size_t kNameSize = 16;
inline constexpr int32_t kNoBank = -1;
/// A card a recipient may not see yet travels as this byte (a card back).
inline constexpr uint8_t kHiddenCard = 0xFE;

/// The start every seat record shares.
struct SeatHeader {
  uint8_t updateMarker;
  int8_t version;
  uint8_t present;  // poker: the seat state
  uint8_t character;
  int8_t seat;
  uint8_t doIt;
  uint8_t didIt;
  uint8_t gameByte;
  char name[kNameSize];
};
static_assert(sizeof(SeatHeader) == 24 && offsetof(SeatHeader, name) == 8);

/// The start every table state shares.
struct TableHeader {
  int32_t subCode;  // only when the whole state is a play message's payload
  int8_t tableCode;
  int8_t phase;
};

/// The play message of the four-seat tables: 16 bytes.
struct PlayMessage {
  int32_t subCode;
  int32_t value;
  int32_t value2;
  uint8_t seats[kTableSeats];
};
static_assert(sizeof(PlayMessage) == 16);

/// Sub-codes every table reads alike.
inline constexpr int32_t kSubCharacter = 100;
inline constexpr int32_t kSubPartialBank = 101;

// --- blackjack ---------------------------------------------------------------
inline constexpr int kBlackjackHands = 4;
inline constexpr int kBlackjackHandCards = 22;
inline constexpr int kShoeCards = 312;

struct BlackjackSeatRecord {
  SeatHeader head;  // gameByte: asked
  uint8_t hands[kBlackjackHands][kBlackjackHandCards];
  uint8_t doubled[kBlackjackHands];
  uint8_t handState[kBlackjackHands];
  int8_t currentHand;
  uint8_t reserved121[3];
  int32_t bet;
  uint8_t insurance;
  uint8_t reserved129[3];
  int32_t bank;
  int8_t bankCents;
  uint8_t partialBank;
  uint8_t reserved138[2];
};
static_assert(sizeof(BlackjackSeatRecord) == 140);
static_assert(offsetof(BlackjackSeatRecord, hands) == 24 && offsetof(BlackjackSeatRecord, doubled) == 112 &&
              offsetof(BlackjackSeatRecord, handState) == 116 && offsetof(BlackjackSeatRecord, currentHand) == 120 &&
              offsetof(BlackjackSeatRecord, bet) == 124 && offsetof(BlackjackSeatRecord, insurance) == 128 &&
              offsetof(BlackjackSeatRecord, bank) == 132 && offsetof(BlackjackSeatRecord, bankCents) == 136 &&
              offsetof(BlackjackSeatRecord, partialBank) == 137);

struct BlackjackTableState {
  int32_t subCode;
  int8_t tableCode;
  int8_t phase;
  int8_t currentSeat;
  uint8_t reserved7;
  uint8_t nextCard;
  uint8_t reserved9;
  uint8_t dealer[15];
  uint8_t shoe[kShoeCards];
  uint8_t reserved337[3];
  BlackjackSeatRecord seats[kTableSeats];
};
static_assert(sizeof(BlackjackTableState) == 900);
static_assert(offsetof(BlackjackTableState, nextCard) == 8 && offsetof(BlackjackTableState, dealer) == 10 &&
              offsetof(BlackjackTableState, shoe) == 25 && offsetof(BlackjackTableState, seats) == 340);

// --- craps and roulette ------------------------------------------------------
inline constexpr int kBetSlots = 25;
inline constexpr uint8_t kEmptySlot = 255;

struct CrapsSeatRecord {
  SeatHeader head;
  int32_t bank;
  uint8_t area[kBetSlots];
  uint8_t reserved53[3];
  int32_t amount[kBetSlots];
  uint8_t result[kBetSlots];
  uint8_t partialBank;
  uint8_t reserved182[2];
};
static_assert(sizeof(CrapsSeatRecord) == 184);
static_assert(offsetof(CrapsSeatRecord, bank) == 24 && offsetof(CrapsSeatRecord, area) == 28 &&
              offsetof(CrapsSeatRecord, amount) == 56 && offsetof(CrapsSeatRecord, result) == 156 &&
              offsetof(CrapsSeatRecord, partialBank) == 181);

struct CrapsTableState {
  int32_t subCode;
  int8_t tableCode;
  int8_t phase;
  uint8_t die1;
  uint8_t die2;
  int8_t point;
  uint8_t reserved9[3];
  CrapsSeatRecord seats[kTableSeats];
};
static_assert(sizeof(CrapsTableState) == 748 && offsetof(CrapsTableState, seats) == 12);

inline constexpr int kRouletteHistory = 26;

struct RouletteSeatRecord {
  SeatHeader head;
  int32_t bank;
  uint8_t area[kBetSlots];
  uint8_t reserved53[3];
  int32_t amount[kBetSlots];
  uint8_t partialBank;
  uint8_t reserved157[3];
};
static_assert(sizeof(RouletteSeatRecord) == 160);
static_assert(offsetof(RouletteSeatRecord, bank) == 24 && offsetof(RouletteSeatRecord, area) == 28 &&
              offsetof(RouletteSeatRecord, amount) == 56 && offsetof(RouletteSeatRecord, partialBank) == 156);

struct RouletteTableState {
  int32_t subCode;
  int8_t tableCode;
  int8_t phase;
  uint8_t history[kRouletteHistory];
  RouletteSeatRecord seats[kTableSeats];
};
static_assert(sizeof(RouletteTableState) == 672 && offsetof(RouletteTableState, seats) == 32);

// --- pai gow poker -----------------------------------------------------------
struct PaigowSeatRecord {
  SeatHeader head;  // gameByte: asked
  uint8_t cards[7];
  uint8_t unused31;
  int32_t bank;
  int8_t bankCents;
  uint8_t unused37[3];
  int32_t bet;
  uint8_t fiveCardWin;
  uint8_t twoCardWin;
  uint8_t twoCardHand[2];
  uint8_t partialBank;
  uint8_t unused49[3];
};
static_assert(sizeof(PaigowSeatRecord) == 52);
static_assert(offsetof(PaigowSeatRecord, cards) == 24 && offsetof(PaigowSeatRecord, bank) == 32 &&
              offsetof(PaigowSeatRecord, bankCents) == 36 && offsetof(PaigowSeatRecord, bet) == 40 &&
              offsetof(PaigowSeatRecord, twoCardHand) == 46 && offsetof(PaigowSeatRecord, partialBank) == 48);

struct PaigowTableState {
  int32_t subCode;
  int8_t tableCode;
  int8_t phase;
  int8_t currentPlace;
  uint8_t houseCards[7];
  uint8_t houseTwoCard[2];
  uint8_t deck[52];
  uint8_t unused68[4];
  PaigowSeatRecord seats[kTableSeats];
};
static_assert(sizeof(PaigowTableState) == 280);
static_assert(offsetof(PaigowTableState, houseCards) == 7 && offsetof(PaigowTableState, houseTwoCard) == 14 &&
              offsetof(PaigowTableState, deck) == 16 && offsetof(PaigowTableState, seats) == 72);

struct PaigowPlayMessage {
  int32_t subCode;
  int32_t value;
  int32_t value2;
  uint8_t seats[kTableSeats];
  uint8_t cards[36];
};
static_assert(sizeof(PaigowPlayMessage) == 52 && offsetof(PaigowPlayMessage, cards) == 16);

// --- poker -------------------------------------------------------------------
struct PokerSeatRecord {
  SeatHeader head;  // present: seat state; gameByte: action state
  uint8_t cards[7];
  char handText[20];
  uint8_t discardCount;
  uint8_t reshuffle;
  uint8_t unused53[3];
  int32_t bank;
  int32_t seatBet;
  int32_t lastAmount;
  int32_t lastRaise;
  int8_t lastAction;
  uint8_t winner;
  uint8_t discarded;
  uint8_t handShown;
  uint8_t partialBank;
  uint8_t unused77[3];
};
static_assert(sizeof(PokerSeatRecord) == 80);
static_assert(offsetof(PokerSeatRecord, cards) == 24 && offsetof(PokerSeatRecord, handText) == 31 &&
              offsetof(PokerSeatRecord, discardCount) == 51 && offsetof(PokerSeatRecord, bank) == 56 &&
              offsetof(PokerSeatRecord, seatBet) == 60 && offsetof(PokerSeatRecord, lastAmount) == 64 &&
              offsetof(PokerSeatRecord, lastRaise) == 68 && offsetof(PokerSeatRecord, lastAction) == 72 &&
              offsetof(PokerSeatRecord, partialBank) == 76);

struct PokerTableState {
  int32_t subCode;
  int8_t gameCode;
  int8_t phase;
  uint8_t unused6;
  uint8_t unused7;
  int32_t ante;
  int32_t pot;
  int32_t betToMatch;
  int32_t roundTotal;
  int8_t seatToAct;
  int8_t dealer;
  int8_t deckIndex;
  uint8_t deck[52];
  uint8_t unused79;
  PokerSeatRecord seats[kPokerSeats];
};
static_assert(sizeof(PokerTableState) == 720);
static_assert(offsetof(PokerTableState, ante) == 8 && offsetof(PokerTableState, seatToAct) == 24 &&
              offsetof(PokerTableState, deck) == 27 && offsetof(PokerTableState, seats) == 80);

struct PokerPlayMessage {
  int32_t subCode;
  int32_t value;
  int32_t value2;
  char handText[20];
  uint8_t seats[kPokerSeats];
  uint8_t discards[6];
  uint8_t deck[52];
  uint8_t unused98[2];
};
static_assert(sizeof(PokerPlayMessage) == 100);
static_assert(offsetof(PokerPlayMessage, handText) == 12 && offsetof(PokerPlayMessage, seats) == 32 &&
              offsetof(PokerPlayMessage, discards) == 40 && offsetof(PokerPlayMessage, deck) == 46);

// --- the ledger test table ---------------------------------------------------
// A table that deals nothing: each round every seated player stakes an amount
// and the house's scripted outcome pays or takes it. It proves the bank store.
struct LedgerSeatRecord {
  SeatHeader head;
  int32_t bank;
  int32_t bet;
  int8_t result;  // 0 none, 1 won, 2 lost, 3 void
  uint8_t partialBank;
  uint8_t missed;
  uint8_t reserved35;
};
static_assert(sizeof(LedgerSeatRecord) == 36 && offsetof(LedgerSeatRecord, bank) == 24);

struct LedgerTableState {
  int32_t subCode;
  int8_t tableCode;
  int8_t phase;  // 0 none, 1 betting, 2 settling
  uint8_t reserved6[2];
  int32_t round;
  LedgerSeatRecord seats[kTableSeats];
};
static_assert(sizeof(LedgerTableState) == 156 && offsetof(LedgerTableState, seats) == 12);

/// The ledger table's play sub-codes.
inline constexpr int32_t kLedgerRequestBet = 1;  // server: seats asked; value: the least bet, value2: the most
inline constexpr int32_t kLedgerBet = 2;         // client: value the amount (0 sits the round out)
inline constexpr int32_t kLedgerSettle = 3;      // server: the whole table state, results and banks

// Every table state starts as the shared header does: the clients read its
// table code and phase at the same bytes of each game's state.
static_assert(offsetof(TableHeader, subCode) == 0 && offsetof(TableHeader, tableCode) == 4 &&
              offsetof(TableHeader, phase) == 5);
template <class State>
inline constexpr bool kStartsWithTableHeader = offsetof(State, subCode) == offsetof(TableHeader, subCode) &&
                                               offsetof(State, phase) == offsetof(TableHeader, phase);
static_assert(kStartsWithTableHeader<BlackjackTableState> && kStartsWithTableHeader<CrapsTableState> &&
              kStartsWithTableHeader<RouletteTableState> && kStartsWithTableHeader<PaigowTableState> &&
              kStartsWithTableHeader<PokerTableState> && kStartsWithTableHeader<LedgerTableState>);
static_assert(offsetof(BlackjackTableState, tableCode) == 4 && offsetof(CrapsTableState, tableCode) == 4 &&
              offsetof(RouletteTableState, tableCode) == 4 && offsetof(PaigowTableState, tableCode) == 4 &&
              offsetof(PokerTableState, gameCode) == 4 && offsetof(LedgerTableState, tableCode) == 4);

/// A name field as text (never read past its 16 bytes).
inline size_t NameLength(const char (&name)[kNameSize]) {
  size_t n = 0;
  while (n < kNameSize && name[n]) ++n;
  return n;
}

}  // namespace net
