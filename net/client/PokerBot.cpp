/*
 * Plays poker automatically over a NetClient while keeping its own copy of the table. Start seats
 * the bot, after which the owner must keep calling Pump or PumpWait, since frames are handled only
 * inside those calls. OnFrame sorts them by type and size: seat and table records update table_,
 * play messages go to OnPlay, and a full table sent as a play is a showdown. OnPlay follows each
 * step of the hand and, when the bot's seat is asked, answers through SendPlay, Bet or Discard.
 * Showdown records sit behind showdownLock_ so that another thread can copy them.
 */
#include "net/client/PokerBot.h"

#include <algorithm>
#include <cstring>

#include "net/client/BotSupport.h"
#include "net/proto/Frame.h"
#include "net/proto/LibraryApi.h"
#include "net/proto/Params.h"
#include "net/proto/PokerPlay.h"
#include "net/proto/Protocol.h"

namespace net {
namespace {

using namespace pokerplay;

// Cards each seat gets in the first deal. The stud and hold'em hands grow later through
// kRequestAddCards.
int DealCards(GameKind g) { return g == GameKind::kStud ? 3 : g == GameKind::kHoldem ? 2 : 5; }

}  // namespace

PokerBot::PokerBot(ConnectRequest request, uint32_t seed) : request_(std::move(request)), random_(seed) {}

bool PokerBot::Start(int timeoutMs) {
  if (!SeatBot(client_, request_, timeoutMs)) return false;
  // Read only after seating has succeeded, because MyNumber gives 0 while no seat is known.
  me_ = client_.MyNumber();
  PokerSeatRecord seat{};
  seat.head.version = seatVersion_;
  seat.head.character = static_cast<uint8_t>(random_() % 46);
  seat.head.seat = static_cast<int8_t>(me_);
  seat.bank = kNoBank;
  const auto frame =
      EncodeFrame(kMySeat, &seat, sizeof seat, static_cast<uint8_t>(InfoOf(request_.game).tableCodes[request_.stake]));
  return client_.SendFrame(frame.data(), frame.size());
}

void PokerBot::SendPlay(const PokerPlayMessage& play) {
  const auto frame =
      EncodeFrame(kMyPlay, &play, sizeof play, static_cast<uint8_t>(InfoOf(request_.game).tableCodes[request_.stake]));
  client_.SendFrame(frame.data(), frame.size());
}

int PokerBot::Pump() {
  return client_.TakeFrames([this](const uint8_t* frame, size_t length) { OnFrame(frame, length); });
}

// Pumps even when the wait times out, so that queued callbacks and waiting joins are still
// handled.
int PokerBot::PumpWait(int timeoutMs) {
  client_.WaitForFrame(timeoutMs);
  return Pump();
}

std::vector<PokerShowdownRecord> PokerBot::Showdowns() {
  std::lock_guard lock(showdownLock_);
  return records_;
}

// Only the value 1 counts as marked; other non-zero seat states are passed over. Gives -1 when no
// seat is marked.
int PokerBot::FirstMarked(const PokerPlayMessage& m) const {
  for (int s = 0; s < kPokerSeats; ++s)
    if (m.seats[s] == 1) return s;
  return -1;
}

void PokerBot::OnFrame(const uint8_t* frame, size_t length) {
  const uint8_t type = frame[kTypeOffset];
  const uint8_t* payload = frame + kFrameHeaderSize;
  const size_t n = length - kFrameHeaderSize;
  if (type == kEject) {
    if (GetIntParameter(payload, n, kParamPlayer, 0, kMaxPlayers) == me_) ejected_ = true;
    return;
  }
  if (type == kTableState && n == sizeof(PokerTableState)) {
    PokerTableState st;
    // Copied rather than cast, because the payload's address need not be aligned for the record.
    std::memcpy(&st, payload, sizeof st);
    for (int s = 0; s < kPokerSeats; ++s) {
      // Only the lowest marked seat matters. If it is another player's, just that record is taken
      // over; if it is the bot's own, or none is marked, the whole table is replaced.
      if (!st.seats[s].head.updateMarker) continue;
      if (s != me_) {
        table_.seats[s] = st.seats[s];
        seatsChanged_ = true;
        return;
      }
      break;
    }
    table_ = st;
    return;
  }
  if (type == kSeat && n == sizeof(PokerSeatRecord)) {
    PokerSeatRecord r;
    std::memcpy(&r, payload, sizeof r);
    if (r.head.seat >= 0 && r.head.seat < kPokerSeats) table_.seats[r.head.seat] = r;
    seatsChanged_ = true;
    return;
  }
  if (type != kPlay) return;
  if (n == sizeof(PokerTableState)) return OnShowdown(payload);
  if (n != sizeof(PokerPlayMessage)) return;
  PokerPlayMessage m;
  std::memcpy(&m, payload, sizeof m);
  OnPlay(m);
}

void PokerBot::OnPlay(const PokerPlayMessage& m) {
  PokerTableState& t = table_;
  switch (m.subCode) {
    case kResetRound:
      t.seatToAct = -1;
      t.roundTotal = 0;
      return;
    case kRequestAnte:
      t.phase = 1;
      t.ante = m.value;
      t.pot = t.betToMatch = 0;
      seatsChanged_ = false;
      for (int s = 0; s < kPokerSeats; ++s) {
        t.seats[s].head.present = m.seats[s];
        t.seats[s].seatBet = 0;
        std::memset(t.seats[s].cards, 0, 7);
        // Taken before any ante is deducted, so the showdown record can show what each seat held
        // when the hand began.
        bankAtAnte_[s] = t.seats[s].bank;
      }
      // Counted even while held, so requests that the bot leaves unanswered show up too.
      if (m.seats[me_] == 1) ++requests_;
      if (m.seats[me_] == 1 && !hold_) {
        PokerPlayMessage a{};
        a.subCode = kAnte;
        a.value = random_() % 20 == 0 ? 0 : 1;
        SendPlay(a);
      }
      return;
    case kAnte:
      t.betToMatch = std::max(t.betToMatch, m.value);
      for (int s = 0; s < kPokerSeats; ++s) {
        // Zero leaves a seat untouched, 1 pays, and any other value only changes its state. With a
        // value of 5 and two seats marked 1, the pot grows by 10 and each bank falls by 5.
        if (!m.seats[s]) continue;
        t.seats[s].head.present = m.seats[s];
        if (m.seats[s] != 1) continue;
        t.seats[s].bank -= m.value;
        t.seats[s].seatBet = m.value;
        t.pot += m.value;
      }
      return;
    case kRequestDeal: {
      t.phase = 2;
      t.dealer = static_cast<int8_t>(m.value);
      std::memcpy(t.deck, m.deck, kDeckCards);
      int index = 0;
      for (int s = 0; s < kPokerSeats; ++s) {
        t.seats[s].head.present = m.seats[s];
        std::memset(t.seats[s].cards, 0, 7);
        if (m.seats[s] != 1) continue;
        // Each seat takes its whole hand in a row from the deck. In hold'em with seats 0 and 2 in,
        // seat 0 gets cards 0 and 1, seat 2 gets 2 and 3, and deckIndex ends at 4.
        for (int k = 0; k < DealCards(request_.game) && index < kDeckCards; ++k) t.seats[s].cards[k] = t.deck[index++];
      }
      t.deckIndex = static_cast<int8_t>(index);
      for (int k = 0; k < 7; ++k) hiddenOwn_ += t.seats[me_].cards[k] == kHiddenCard ? 1 : 0;
      return;
    }
    case kRequestBet:
      t.phase = 3;
      t.seatToAct = static_cast<int8_t>(FirstMarked(m));
      if (t.seatToAct == me_) ++requests_;
      if (t.seatToAct == me_ && !hold_) {
        Bet(m);
      }
      return;
    case kBet: {
      const int s = FirstMarked(m);
      if (s < 0) return;
      PokerSeatRecord& r = t.seats[s];
      const int8_t action = static_cast<int8_t>(m.deck[0]);
      checksSeen_ += action == kCheck ? 1 : 0;
      foldsSeen_ += action == kFold ? 1 : 0;
      if (action == kFold) {
        // The folded seat keeps its seatBet, since that money stays in the pot and is still part
        // of the hand.
        r.head.present = 3;
        std::memset(r.cards, 0, 7);
      } else if (m.value > 0) {
        // The value is what this action adds, not a new total: a seat with 5 in that puts in 10
        // stands at 15, and betToMatch rises only if 15 is the highest.
        r.seatBet += m.value;
        r.bank -= m.value;
        t.pot += m.value;
        t.betToMatch = std::max(t.betToMatch, r.seatBet);
        t.roundTotal += m.value;
      }
      return;
    }
    case kRequestDiscards:
      t.phase = 4;
      t.seatToAct = static_cast<int8_t>(FirstMarked(m));
      if (t.seatToAct == me_) ++requests_;
      if (t.seatToAct == me_ && !hold_) {
        Discard();
      }
      return;
    case kDiscard: {
      const int s = FirstMarked(m);
      if (s < 0) return;
      int n = 0;
      while (n < 5 && m.discards[n]) ++n;
      std::memcpy(t.deck, m.deck, kDeckCards);
      int index = m.value2;
      PokerSeatRecord& r = t.seats[s];
      uint8_t kept[7] = {};
      int k = 0;
      int removed = 0;
      for (int i = 0; i < 5; ++i) {
        const uint8_t c = r.cards[i];
        bool out = false;
        // A known card goes when it is listed. Hidden cards all look alike, so they go only until
        // n are removed: five hidden cards and two hidden discards leave three.
        for (int d = 0; d < n && !out; ++d) out = m.discards[d] == c && (c != kHiddenCard || removed < n);
        if (out) {
          ++removed;
          continue;
        }
        kept[k++] = c;
      }
      // Another seat's discards travel hidden: its last cards make room.
      k = std::min(k, 5 - n);
      std::memset(r.cards, 0, 7);
      std::memcpy(r.cards, kept, size_t(k));
      // New cards follow the kept ones, starting at the deck position sent in value2. If B and D
      // leave A B C D E, the hand becomes A C E and then two new cards.
      for (int i = 0; i < n && index >= 0 && index < kDeckCards; ++i) r.cards[k + i] = t.deck[index++];
      t.deckIndex = static_cast<int8_t>(index);
      if (s == me_)
        for (int i = 0; i < 5; ++i) hiddenOwn_ += r.cards[i] == kHiddenCard ? 1 : 0;
      return;
    }
    case kRequestAddCards: {
      std::memcpy(t.deck, m.deck, kDeckCards);
      int index = m.value2;
      for (int s = 0; s < kPokerSeats; ++s) {
        t.seats[s].head.present = m.seats[s];
        if (m.seats[s] != 1 || index < 0 || index >= kDeckCards) continue;
        uint8_t* cards = t.seats[s].cards;
        int slot = 0;
        while (slot < 7 && cards[slot]) ++slot;
        if (slot < 7) cards[slot] = t.deck[index];
        if (s == me_ && cards[slot < 7 ? slot : 6] == kHiddenCard) ++hiddenOwn_;
        // In stud each seat draws its own card; otherwise all share one, and the index moves once
        // after the loop. From index 10 with three seats in, stud deals 10, 11 and 12 and ends at
        // 13, while the other case gives everyone card 10 and ends at 11.
        if (request_.game == GameKind::kStud) ++index;
      }
      if (request_.game != GameKind::kStud) ++index;
      t.deckIndex = static_cast<int8_t>(index);
      return;
    }
    default: return;
  }
}

// Chooses an action from one roll of 0 to 99. With nothing to call it checks or opens; otherwise
// rolls below 15 fold, those up to 39 raise if the request and the bank allow it, and the rest
// call.
void PokerBot::Bet(const PokerPlayMessage& request) {
  const PokerSeatRecord& me = table_.seats[me_];
  const int32_t toCall = std::max(0, table_.betToMatch - me.seatBet);
  const int32_t bank = std::max(0, me.bank);
  // hi is never below lo, so the range in pick holds at least one amount and the modulo never
  // divides by zero.
  const int32_t lo = request.value, hi = std::max(request.value, request.value2);
  const bool mayRaise = request.deck[0] != 0;
  PokerPlayMessage a{};
  a.subCode = kBet;
  const int roll = static_cast<int>(random_() % 100);
  auto pick = [&] { return lo + static_cast<int32_t>(random_() % uint32_t(hi - lo + 1)); };
  int8_t action;
  if (toCall == 0) {
    if (roll < 55 || bank == 0) {
      action = kCheck;
    } else {
      action = kOpen;
      a.value = std::min(bank, roll < 60 ? hi : pick());
      if (a.value == bank) ++allIns_;
    }
  } else if (roll < 15) {
    action = kFold;
  } else if (roll < 40 && mayRaise && bank > toCall) {
    action = kRaise;
    a.value2 = roll < 45 ? hi : pick();
    // Trims the raise to the bank before the total is formed. With 10 to call, a raise of 20 and a
    // bank of 25, the raise becomes 15 and the total 25. The sum is made in 64 bits so that it
    // cannot overflow.
    if (int64_t(toCall) + a.value2 >= bank) {
      a.value2 = bank - toCall;
      ++allIns_;
    }
    a.value = toCall + a.value2;
    ++raises_;
  } else {
    action = kCall;
    // A bank smaller than the call goes in whole: 6 against 10 to call sends 6 and counts as all
    // in.
    a.value = std::min(toCall, bank);
    if (bank <= toCall) ++allIns_;
  }
  a.deck[0] = static_cast<uint8_t>(action);
  SendPlay(a);
}

// Picks an upper limit of 0 to 3 cards and then gives each card an even chance, so fewer may be
// chosen. The answer is sent even with no discards, but draws_ counts only real exchanges.
void PokerBot::Discard() {
  PokerPlayMessage a{};
  a.subCode = kDiscard;
  const int n = static_cast<int>(random_() % 4);
  int chosen = 0;
  for (int i = 0; i < 5 && chosen < n; ++i)
    if (random_() % 2) a.discards[chosen++] = table_.seats[me_].cards[i];
  draws_ += chosen > 0 ? 1 : 0;
  SendPlay(a);
}

void PokerBot::OnShowdown(const uint8_t* payload) {
  PokerTableState st;
  std::memcpy(&st, payload, sizeof st);
  PokerShowdownRecord rec;
  const PokerSeatRecord& mine = table_.seats[me_];
  // Compares the hands only if both the server and the mirror have the bot still in. Sorting makes
  // the order of the cards irrelevant, and only the first five are compared.
  if (st.seats[me_].head.present == 1 && mine.head.present == 1) {
    uint8_t a[5], b[5];
    std::copy(mine.cards, mine.cards + 5, a);
    std::copy(st.seats[me_].cards, st.seats[me_].cards + 5, b);
    std::sort(a, a + 5);
    std::sort(b, b + 5);
    if (!std::equal(a, a + 5, b)) ++mismatches_;
  }
  for (int s = 0; s < kPokerSeats; ++s) {
    const PokerSeatRecord& r = st.seats[s];
    rec.state[s] = r.head.present;
    rec.put[s] = r.seatBet;
    rec.bankBefore[s] = bankAtAnte_[s];
    rec.bankAfter[s] = r.bank;
    std::memcpy(rec.cards[s], r.cards, 7);
    rec.shown[s] = r.handShown;
    rec.winner[s] = r.winner;
  }
  rec.pot = st.pot;
  // A player who lost everything has the house fill the account again.
  if (st.seats[me_].bank == 0 && !hold_) client_.SaveData(kOnlineBankKey, "0", 1);
  rec.seatsChanged = seatsChanged_;
  // Replaces the mirror only now, because the comparison above needs the hand as the bot had
  // followed it.
  table_ = st;
  {
    std::lock_guard lock(showdownLock_);
    records_.push_back(rec);
  }
  // Raised after the record is stored, so a thread that sees RoundsSettled go up will find that
  // record in Showdowns.
  ++showdowns_;
}

}  // namespace net
