/*
 * Holds one row of sizes, seats and codes per game and answers from it which payloads are
 * acceptable. RuleFor turns a game, a sender and a message type into a PayloadRule, and
 * PayloadFits then tests a received payload against that rule. The record sizes come from sizeof
 * and offsetof, so a changed record struct changes the accepted lengths with it. The remaining
 * functions translate between games, stakes and the option text.
 */
#include "net/proto/Games.h"

#include <cstddef>
#include <cstring>

#include "net/proto/Frame.h"
#include "net/proto/Params.h"
#include "net/proto/Records.h"

namespace net {
namespace {

// One row per game, in the order of GameKind.
constexpr GameInfo kGames[kGameCount] = {
    {GameKind::kBlackjack, "Blackjack", sizeof(BlackjackSeatRecord), sizeof(BlackjackTableState),
     sizeof(PlayMessage), sizeof(BlackjackSeatRecord), offsetof(BlackjackSeatRecord, bank), kTableSeats, {'2', '3', '4', '5'}, 10, 1},
    {GameKind::kCraps, "Craps", sizeof(CrapsSeatRecord), sizeof(CrapsTableState), sizeof(PlayMessage), 0, offsetof(CrapsSeatRecord, bank),
     kTableSeats, {'<', '=', '>', '?'}, 10, 1},
    {GameKind::kRoulette, "Roulette", sizeof(RouletteSeatRecord), sizeof(RouletteTableState), sizeof(PlayMessage),
     0, offsetof(RouletteSeatRecord, bank), kTableSeats, {'F', 'G', 'H', 'I'}, 10, 1},
    {GameKind::kPaigow, "Pai Gow", sizeof(PaigowSeatRecord), sizeof(PaigowTableState), sizeof(PaigowPlayMessage),
     0, offsetof(PaigowSeatRecord, bank), kTableSeats, {'P', 'Q', 'R', 'S'}, 10, 1},
    {GameKind::kDraw, "5-Card Draw", sizeof(PokerSeatRecord), sizeof(PokerTableState), sizeof(PokerPlayMessage),
     sizeof(PokerSeatRecord), offsetof(PokerSeatRecord, bank), kPokerSeats, {10, 11, 12, 13}, 29, 20},
    {GameKind::kLowball, "5-Card Draw Lowball", sizeof(PokerSeatRecord), sizeof(PokerTableState),
     sizeof(PokerPlayMessage), sizeof(PokerSeatRecord), offsetof(PokerSeatRecord, bank), kPokerSeats, {20, 21, 22, 23}, 29, 20},
    {GameKind::kStud, "7-Card Stud", sizeof(PokerSeatRecord), sizeof(PokerTableState), sizeof(PokerPlayMessage),
     sizeof(PokerSeatRecord), offsetof(PokerSeatRecord, bank), kPokerSeats, {30, 31, 32, 33}, 29, 20},
    {GameKind::kHoldem, "Texas Hold'em", sizeof(PokerSeatRecord), sizeof(PokerTableState),
     sizeof(PokerPlayMessage), sizeof(PokerSeatRecord), offsetof(PokerSeatRecord, bank), kPokerSeats, {40, 41, 42, 43}, 29, 20},
    {GameKind::kLedger, "Ledger Test", sizeof(LedgerSeatRecord), sizeof(LedgerTableState), sizeof(PlayMessage), 0, offsetof(LedgerSeatRecord, bank),
     kTableSeats, {'L', 'M', 'N', 'O'}, 10, 1},
};

// Indexed like kStakes, so both arrays must keep the same order.
constexpr const char* kStakeTexts[kStakeCount] = {"$25", "$100", "$500", "$2,500"};

}  // namespace

// The row is found by position alone, so kGames must follow the enum's order. The remainder keeps
// a value past the last game inside the array: 9 wraps to row 0.
const GameInfo& InfoOf(GameKind kind) { return kGames[static_cast<int>(kind) % kGameCount]; }

// The comparison is case-sensitive and covers the whole name; on false, `kind` is left untouched.
bool GameByName(const std::string& name, GameKind* kind) {
  for (const GameInfo& g : kGames) {
    if (name == g.name) {
      *kind = g.kind;
      return true;
    }
  }
  return false;
}

const char* StakeText(int stakeIndex) {
  return (stakeIndex >= 0 && stakeIndex < kStakeCount) ? kStakeTexts[stakeIndex] : "";
}

// For example 500 gives 2, the index that StakeText turns back into "$500".
int StakeIndex(int32_t dollars) {
  for (int i = 0; i < kStakeCount; ++i)
    if (kStakes[i] == dollars) return i;
  return -1;
}

// A stake index out of range adds no stake text, so the result then ends in the blank.
std::string OptionText(GameKind kind, int stakeIndex) {
  return std::string(InfoOf(kind).name) + " " + StakeText(stakeIndex);
}

// The sender picks the switch and the game supplies the sizes, so a type can be accepted in one
// direction only: kHello gets the parameter rule from a client but falls to the default from the
// server. An empty PayloadRule means refused, because that is the default of its kind.
PayloadRule RuleFor(GameKind game, Sender sender, uint8_t type) {
  const GameInfo& g = InfoOf(game);
  auto exact = [](size_t n, size_t n2 = 0) {
    return PayloadRule{PayloadKind::kExact, static_cast<uint16_t>(n), static_cast<uint16_t>(n2)};
  };
  const PayloadRule params{PayloadKind::kParams};
  const PayloadRule text{PayloadKind::kText};
  if (sender == Sender::kClient) {
    switch (type) {
      case kMySeat: return exact(g.seatSize);
      case kAcknowledge: return exact(0);
      case kMyPlay: return exact(g.playSize);
      // A zero size marks a game without this record, such as Craps; exact(0) would instead accept
      // an empty frame.
      case kPlayerLeftRecord: return g.leftRecordSize ? exact(g.leftRecordSize) : PayloadRule{};
      case kChatText: return text;
      case kVersionRequest:
      case kVersionReply:
      case kRemoteDebugRequest:
      case kRemoteTrace:
      case kChatSound:
      case kEject:
      case kPing:
      case kPingAnswer:
      case kHello:
      case kSaveData:
      case kGameClose:
      case kAudit:
      case kServerStats: return params;
      default: return {};
    }
  }
  switch (type) {
    case kTableState: return exact(g.tableSize);
    // The showdown-like sub-codes carry a whole table state as a play message.
    case kPlay: return exact(g.playSize, g.tableSize);
    case kSeat: return exact(g.seatSize);
    case kRemoveMeNow: return exact(0);
    case kChatText: return text;
    case kVersionReply:
    case kChatSound:
    case kEject:
    case kPing:
    case kPingAnswer:
    case kWelcome:
    case kRefused:
    case kJoined:
    case kLeft:
    case kBank:
    case kServiceChat:
    case kAudit:
    case kServerStats: return params;
    default: return {};
  }
}

// Checks form only; what the fields or parameters say is left to whoever reads them.
bool PayloadFits(const PayloadRule& rule, const uint8_t* payload, size_t length) {
  if (length > kMaxPayload) return false;
  switch (rule.kind) {
    case PayloadKind::kRefused: return false;
    // The second size counts only when set; otherwise its default 0 would let an empty payload
    // pass every exact rule.
    case PayloadKind::kExact: return length == rule.size || (rule.size2 && length == rule.size2);
    // The length test comes first, since length - 1 would wrap at 0. An earlier NUL inside the
    // text is accepted here, unlike in a parameter text.
    case PayloadKind::kText: return length >= 1 && payload[length - 1] == 0;
    case PayloadKind::kParams: return IsParameterText(payload, length);
  }
  return false;
}

}  // namespace net
